#pragma once
// CouponInfoHandler: the extra-information handler of coupons ("couponKey"): the coupon goes to the
// live events' coupon manager, which redeems it at once or keeps it until the map is entered.
// Owned by the extra-information manager.

#include "platform/IExtraInfoHandler.h"

namespace platform {

class CouponInfoHandler : public IExtraInfoHandler {
public:
    static constexpr const char* KEY_COUPON = "couponKey";

    std::string TypeName() const override { return "CouponInfoHandler"; }
    bool HandleInfo(const ExtraInfo& info, const std::string& source) override;
};

} // namespace platform
