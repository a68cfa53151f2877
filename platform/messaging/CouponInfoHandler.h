#pragma once
// CouponInfoHandler: the extra-information handler that takes the coupons that come with extra information. Owned by the extra-information manager.

#include "platform/IExtraInfoHandler.h"

namespace platform {

class CouponInfoHandler : public IExtraInfoHandler {
public:
    std::string TypeName() const override { return "CouponInfoHandler"; }
};

} // namespace platform
