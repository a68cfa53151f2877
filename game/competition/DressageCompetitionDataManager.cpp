#include "game/competition/DressageCompetitionDataManager.h"

#include "game/core/GameSaveModule.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

GameSaveModule* DressageCompetitionDataManager::SaveData() {
    return studio::MirraRoot::TryGetInstance<GameSaveModule>().get();
}

std::optional<DressageCompetiitonSaveData> DressageCompetitionDataManager::CurSaveData() {
    GameSaveModule* save = SaveData();
    if (save == nullptr) {
        return std::nullopt;
    }
    return DressageCompetiitonSaveData(save->DressageSaveData());
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageCompetitionDataManager)
