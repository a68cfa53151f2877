#include "game/store/ads/MirraAdsControl.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct AdsReadiness {
    bool rvReady = false;
    MirraAdsControl* instance = nullptr;
};
} // namespace

MirraAdsControl* MirraAdsControl::Instance() {
    return studio::detail::World<AdsReadiness>().instance;
}

bool MirraAdsControl::RVReady() {
    return studio::detail::World<AdsReadiness>().rvReady;
}

void MirraAdsControl::set_RVReady(bool ready) {
    studio::detail::World<AdsReadiness>().rvReady = ready;
}

bool MirraAdsControl::RequesetRV(IMirraLockableStateControl* /*stateControl*/) {
    return false;
}

} // namespace game
