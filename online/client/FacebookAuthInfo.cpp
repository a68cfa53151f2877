#include "online/client/FacebookAuthInfo.h"

#include "online/client/BaaSUtil.h"
#include "runtime/base/Format.h"

namespace online {

std::string FacebookAuthInfo::ToString() const {
    return base::Format("{0}, {1}: {2}, {3}: {4}, {5}: {6}", ResultInfo::ToString(), "Mode",
                        SignModeName(Mode()), "Id", BaaSUtil::Mask(Id()), "FaultReason",
                        FacebookFaultReasonName(FaultReason));
}

} // namespace online
