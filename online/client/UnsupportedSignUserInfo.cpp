/*
 * Faults at construction; the mode is not stored and survives only inside the message text.
 */
#include "online/client/UnsupportedSignUserInfo.h"

#include "runtime/base/Format.h"

namespace online {

UnsupportedSignUserInfo::UnsupportedSignUserInfo(SignMode mode) {
    set_Status(ResultStatus::Faulted);
    set_Message(base::Format("not supported sign mode [{0}]", SignModeName(mode)));
}

} // namespace online
