#include "online/client/GoogleAuthInfo.h"

#include "runtime/base/Format.h"

namespace online {

std::string GoogleAuthInfo::ToString() const {
    return base::Format("{0}, {1}: {2}, {3}: {4}, {5}: {6}", ResultInfo::ToString(), "Mode",
                        SignModeName(Mode()), "Id", id_, "LinkId", linkId_);
}

} // namespace online
