/*
 * Joins the ridden-horse base to a shared CompetitionData: speed and jump height are read from it
 * at each call, and Init hands it the avatars. InitSceneData has to run before Init, or the data
 * gets no horse and girl; without data both values are 0.
 */
#include "game/competition/CompetitionPlayerMoveControl.h"

#include "game/competition/CompetitionData.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::CompetitionPlayerMoveControl)

namespace game {

void CompetitionPlayerMoveControl::InitSceneData(std::shared_ptr<CompetitionData> data) {
    _competitionData = std::move(data);
    if (_competitionData) {
        SetConfig(_competitionData->Config());
    }
}

float CompetitionPlayerMoveControl::JumpHeight() {
    return _competitionData ? _competitionData->JumpHeight() : 0.0f;
}

float CompetitionPlayerMoveControl::MoveSpeed() {
    return _competitionData ? _competitionData->MoveSpeed() : 0.0f;
}

void CompetitionPlayerMoveControl::Init() {
    PlayerMoveControlBase::Init();
    if (_competitionData) {
        _competitionData->Horse = horse0Control;
        _competitionData->Girl = girl0Control;
    }
}

} // namespace game
