// The game's base names competitions through these hooks (GameHooks.h).

#include "game/competition/CompetitionData.h"
#include "game/competition/LevelInfoManager.h"
#include "game/core/GameHooks.h"
#include "studio/core/modules/MirraRoot.h"

#include <string>

namespace game {

namespace {

const base::Hook<std::string(int)>::Registrar kCompetitionHookName{
    GameHooks::CompetitionNameOfLevel, [](int level) {
        // The level map's index of the level; the level number itself while no map is there.
        int index = level;
        if (auto* levels = studio::MirraRoot::TryGetInstance<LevelInfoManager>().get()) {
            auto it = levels->levelDataMap().find(level);
            if (it != levels->levelDataMap().end()) {
                index = it->second.LevelIndex;
            }
        }
        return CompetitionData::GetNameByLanguage(index);
    }};

} // namespace

} // namespace game
