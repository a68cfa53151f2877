#include "game/competition/DressageRankControl.h"

#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

DressageRankControl& DressageRankControl::Current() {
    return studio::detail::World<DressageRankControl>();
}

void DressageRankControl::CheckSeasonReward() {
    engine::Debug::Log("DressageRankControl->CheckSeasonReward: no season reward to check");
}

} // namespace game
