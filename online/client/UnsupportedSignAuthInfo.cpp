/*
 * Faults at construction, so the object already carries its failure when a caller first sees it.
 */
#include "online/client/UnsupportedSignAuthInfo.h"

#include "runtime/base/Format.h"

namespace online {

UnsupportedSignAuthInfo::UnsupportedSignAuthInfo(SignMode mode) : mode_(mode) {
    set_Status(ResultStatus::Faulted);
    set_Message(base::Format("not supported sign mode [{0}]", SignModeName(mode)));
}

} // namespace online
