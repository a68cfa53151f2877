#include "online/client/GoogleAuthInfo.h"

#include "online/client/BaaSUtil.h"
#include "runtime/base/Format.h"

namespace online {

std::string GoogleAuthInfo::ToString() const {
    return base::Format("{0}, {1}: {2}, {3}: {4}, {5}: {6}", ResultInfo::ToString(), "Mode",
                        SignModeName(Mode()), "Id", BaaSUtil::Mask(id_), "LinkId",
                        linkId_.empty() ? std::string() : BaaSUtil::Mask(linkId_));
}

} // namespace online
