/*
 * Shows one of two marks on the button by asking the mission control about its activity, when the
 * button starts and whenever it is enabled.
 */
#include "game/care/GameStableSelectUI.h"

#include "game/progress/missions/UiMissionControl.h"
#include "game/ui/ObjectShow.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(game::GameStableSelectUI)

namespace game {

namespace {

} // namespace

void GameStableSelectUI::Start() {
    studio::MirraUINormalButton::Start();
    SetMissionTip();
}

void GameStableSelectUI::OnEnable() {
    studio::MirraUINormalButton::OnEnable();
    SetMissionTip();
}

void GameStableSelectUI::SetMissionTip() {
    bool open = false;
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        const TaskData* task = missions->CheckHaveTask(MissionType::CompleteScene, type);
        // A missing task and a Complete one both give false. Nothing here refreshes the marks
        // while the button simply stays enabled.
        open = task != nullptr && task->status != MissionStatus::Complete;
    }
    SetShown(missionTip, open);
    SetShown(noMissionTip, !open);
}

} // namespace game
