#pragma once
// CouponInfoHandler: the extra-information handler of coupons ("couponKey"): the coupon goes to the
// live events' coupon manager, which redeems it at once or keeps it until the map is entered.
// Owned by the extra-information manager. ICouponReceiver: that coupon manager, as the live events
// provide it (base::Provided<ICouponReceiver>); without it a coupon is taken, logged and dropped.

#include "platform/IExtraInfoHandler.h"
#include "runtime/base/Provided.h"

#include <string>

namespace platform {

class ICouponReceiver {
public:
    virtual ~ICouponReceiver() = default;
    virtual void ShowCoupon(const std::string& key, const std::string& source) = 0;
};
inline const base::Provided<ICouponReceiver>::Listing kCouponReceiverSlot{"platform::ICouponReceiver"};

class CouponInfoHandler : public IExtraInfoHandler {
public:
    static constexpr const char* KEY_COUPON = "couponKey";

    std::string TypeName() const override { return "CouponInfoHandler"; }
    bool HandleInfo(const ExtraInfo& info, const std::string& source) override;
};

} // namespace platform
