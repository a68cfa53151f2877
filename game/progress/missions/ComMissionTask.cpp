/*
 * Fills the card of one task from its TaskData and passes the card's button presses to the row
 * that owns it.
 */
#include "game/progress/missions/ComMissionTask.h"

#include "game/progress/missions/ComMissionItem.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"

namespace game {

void ComMissionTask::InitData(const TaskData& pTask) {
    selfData = pTask;
    if (engine::GameObject* done = completeUi.get()) {
        // A task in CountDown shows the done mark too, since only its wait is left; the go button
        // appears for None alone.
        done->SetActive(pTask.status != MissionStatus::None);
    }
    if (engine::GameObject* go = goBtn.get()) {
        go->SetActive(pTask.status == MissionStatus::None);
    }
    if (engine::Text* progress = progressText.get()) {
        progress->set_text(ComMissionItem::ProgressText(pTask));
    }
    btnGray = false;
}

void ComMissionTask::OnChildBtnClick(const std::string& pName) {
    // InitData doesn't set parentMission, so clicks do nothing until the card's creator has linked
    // it.
    ComMissionItem* row = parentMission.get();
    if (row == nullptr) {
        return;
    }
    if (pName == "goBtn") {
        row->ClickTaskGoBtn(this);
    } else if (pName == "rushBtn") {
        row->ClickTaskRushBtn(this);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComMissionTask)
