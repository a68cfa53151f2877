// Coupons that reach the game through extra information (deep links, pushes) go to the live
// events' top-reward manager.

#include "online/liveops/GameTopRewardManager.h"
#include "platform/messaging/CouponInfoHandler.h"
#include "runtime/base/Provided.h"

namespace online {

namespace {

class TopRewardCouponReceiver final : public platform::ICouponReceiver {
public:
    void ShowCoupon(const std::string& key, const std::string& source) override {
        if (GameTopRewardManager* rewards = GameTopRewardManager::Instance()) {
            rewards->ShowCoupon(key, source);
        }
    }
};

TopRewardCouponReceiver kTopRewardCouponReceiver;
const base::Provided<platform::ICouponReceiver>::Registrar kTopRewardCouponReceiverRow{
    kTopRewardCouponReceiver};

} // namespace

} // namespace online
