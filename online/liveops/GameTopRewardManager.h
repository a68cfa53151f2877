#pragma once
// GameTopRewardManager: the coupons and top-reward pages of the live events. A coupon that arrives
// before the player reached the map (a push, a deep link) is kept and shown by the map's start-up;
// on the map it is checked against the backend document's coupon groups and the coupons already
// used (BESaveData), reported as "couponCheck", and either granted or answered with an error tip.
// A coupon is marked used and saved before its reward is granted, so a failed save grants nothing
// and a later try can still claim it once. Coupon keys are masked in logs. State per engine
// world; main thread.

#include "runtime/engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace online {

class GameTopRewardManager {
public:
    enum class CouponResult { Stored, Ignored, Invalid, Used, Failed, Success };
    struct PendingCoupon {
        std::string key;
        std::string source;
    };

    static constexpr const char* kUsedTipKey = "txt_coupon_used";
    // The game record's key of the coupons used (a JSON array of keys); a coupon counts as used
    // when this list or the backend save's holds it.
    static constexpr const char* kUsedCouponsKey = "UsedCoupons";
    static constexpr const char* kInvalidTipKey = "txt_coupon_invalid";
    static constexpr const char* kFailedTipKey = "txt_coupon_failed";
    static constexpr const char* kTipPopup = "ComTipPopup";

    static GameTopRewardManager* Instance();

    static bool HasEnterMainScene();
    static void set_HasEnterMainScene(bool entered);

    // See the class note. A coupon arriving while another is being shown is ignored.
    CouponResult ShowCoupon(const std::string& key, const std::string& source);
    // The coupon kept before the map, if any.
    const std::optional<PendingCoupon>& PendingCouponData() const { return m_Pending; }
    // The map's start-up: shows the kept coupon (and forgets it); Stored when there was none.
    CouponResult ShowCachedCoupon();
    // A coupon's reward or error tip is on screen.
    bool InShowing() const;

private:
    CouponResult Check(const std::string& key, const std::string& source);
    void ShowTip(const char* textKey);

    std::optional<PendingCoupon> m_Pending;
    bool m_Checking = false;
    engine::Ref<engine::GameObject> m_ShownPopup;
};

} // namespace online
