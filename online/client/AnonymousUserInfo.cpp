/*
 * Builds the profile's text from the base result, the masked id and the name in full.
 */
#include "online/client/AnonymousUserInfo.h"

#include "online/client/BaaSUtil.h"

namespace online {

std::string AnonymousUserInfo::ToString() const {
    return ResultInfo::ToString() + ", Id: " + BaaSUtil::Mask(id_) + ", Name: " + name_;
}

} // namespace online
