#include "online/liveops/GameTopRewardManager.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct TopRewardState {
    bool hasEnterMainScene = false;
};
} // namespace

bool GameTopRewardManager::HasEnterMainScene() {
    return studio::detail::World<TopRewardState>().hasEnterMainScene;
}

void GameTopRewardManager::set_HasEnterMainScene(bool entered) {
    studio::detail::World<TopRewardState>().hasEnterMainScene = entered;
}

} // namespace online
