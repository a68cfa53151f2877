#include "online/client/FacebookUserInfo.h"

#include "runtime/base/Format.h"

namespace online {

std::string FacebookUserInfo::ToString() const {
    return base::Format("{0}, {1}: {2}, {3}: {4}, {5}: {6}, {7}: {8}", ResultInfo::ToString(), "Id", id_,
                        "Name", name_, "AvatarUrl", avatarUrl_, "FaultReason",
                        FacebookFaultReasonName(FaultReason));
}

} // namespace online
