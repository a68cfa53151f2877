#include "online/contest/game/FashionContestBuildDebugData.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct ContestDebugSettings {
    int lastContestUpdateSeconds = FashionContestBuildDebugData::kDefaultLastContestUpdateSeconds;
};
} // namespace

int FashionContestBuildDebugData::LastContestUpdateSeconds() {
    return studio::detail::World<ContestDebugSettings>().lastContestUpdateSeconds;
}

void FashionContestBuildDebugData::set_LastContestUpdateSeconds(int seconds) {
    studio::detail::World<ContestDebugSettings>().lastContestUpdateSeconds = seconds < 0 ? 0 : seconds;
}

} // namespace online
