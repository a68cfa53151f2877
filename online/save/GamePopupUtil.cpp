#include "online/save/GamePopupUtil.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct LinkRewardState {
    bool showing = false;
};
} // namespace

bool GamePopupUtil::IsLinkRewardGrantEffectShowing() {
    return studio::detail::World<LinkRewardState>().showing;
}

void GamePopupUtil::set_IsLinkRewardGrantEffectShowing(bool showing) {
    studio::detail::World<LinkRewardState>().showing = showing;
}

} // namespace online
