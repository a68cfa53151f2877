#include "game/store/ads/MirraAdsControl.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct AdsReadiness {
    bool rvReady = false;
};
} // namespace

bool MirraAdsControl::RVReady() {
    return studio::detail::World<AdsReadiness>().rvReady;
}

void MirraAdsControl::set_RVReady(bool ready) {
    studio::detail::World<AdsReadiness>().rvReady = ready;
}

} // namespace game
