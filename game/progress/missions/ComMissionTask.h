#pragma once
// ComMissionTask: the card of one task of a mission row with several tasks: its title, done mark,
// progress and go button, which reports to its row. Owned by the engine, under its row.

#include "game/core/TaskData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class ComMissionItem;

// What a ComMissionTask holds once it runs; a clone of its template starts without it.
struct ComMissionTaskRun {
    TaskData selfData;
    engine::Ref<ComMissionItem> parentMission;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> goBtn;
    engine::Ref<engine::GameObject> completeUi;
    engine::Ref<engine::Text> progressText;
    float titleWidthShort = 320.0f;
    float titleWidthLong = 470.0f;
    float bgSizeY = 68.0f;
    bool btnGray = false;
};

class ComMissionTask : public engine::MonoBehaviour, public base::FreshOnCopyFields<ComMissionTaskRun> {
    HF_COMPONENT(ComMissionTask, "game::ComMissionTask")
public:
    ComMissionTask() = default;
    ComMissionTask(const ComMissionTask&) = default;

    void InitData(const TaskData& pTask);
    void SetBtnGray(bool pGray) { btnGray = pGray; }
    // The card's buttons: "goBtn" and "rushBtn".
    void OnChildBtnClick(const std::string& pName);
};

} // namespace game
