/*
 * Appends the sign mode and the masked id to the base result's text.
 */
#include "online/client/AnonymousAuthInfo.h"

#include "online/client/BaaSUtil.h"

namespace online {

std::string AnonymousAuthInfo::ToString() const {
    return base::Format("{0}, {1}: {2}, {3}: {4}", ResultInfo::ToString(), "Mode", SignModeName(mode_), "Id",
                        BaaSUtil::Mask(id_));
}

} // namespace online
