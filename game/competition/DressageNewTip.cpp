/*
 * Shows or hides the marker from the game record, tournament save and design data, which Update
 * looks up again on each frame, so a gained level or a first visit takes effect without an event.
 */
#include "game/competition/DressageNewTip.h"

#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageCompetitionGLDData.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

// Reaching the unlock level exactly is enough: level 5 passes an unlock level of 5.
bool DressageNewTip::ShouldShow(int playerLevel, int unlockLevel, bool visited) {
    return playerLevel >= unlockLevel && !visited;
}

void DressageNewTip::Update() {
    engine::GameObject* marker = m_mainRoot.get();
    if (marker == nullptr) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    // Without a record or a tournament save there is nothing new to point at.
    const bool show = record && save &&
                      ShouldShow(record->level(), DressageCompetitionGLDData::Current().UnLockLevel,
                                 save->DressageNewTip());
    // SetActive runs only on a change, not every frame.
    if (marker->activeSelf() != show) {
        marker->SetActive(show);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageNewTip)
