#pragma once
// ComMissionItem: one row of the mission popup's list: the mission's title, tasks, progress and
// rewards, and the buttons that fit its state (go, claim, rush, refresh). It runs the countdown of
// tasks that wait on a timer, sells the rest of that wait for gems, and reports the player's choices
// to the popup through its three events. The row reads and changes its mission in the game record
// (found by id each time, so a list change never leaves it pointing at another mission). A mission
// without tasks shows without task lines, progress and go. Owned by the engine; the popup creates
// and destroys rows.

#include "game/core/MissionData.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace game {

class ComMissionRewardUi;
class ComMissionTask;
class GameGlobalData;
class GameRecordStateModel;

class ComMissionItem;

// What the ComMissionItem holds once it runs; a clone of its template starts without it.
struct ComMissionItemRun {
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<GameGlobalData> globalData;
    float timeTemp = 0.0f;
    bool shouldShowTime = false;
    bool isFashionMission = false;
    bool isRefreshSuccess = false;
    std::vector<engine::Ref<ComMissionTask>> allTasks;
    std::map<std::string, engine::Ref<ComMissionRewardUi>> rewardUiDic;
    base::Event<ComMissionItem*> onClaimEvent;
    base::Event<const MissionData&, const TaskData&> onGoEvent;
    base::Event<ComMissionItem*> onRefreshEvent;
    // The replacement a paid refresh stored with its price, shown when the refresh popup closes.
    std::optional<MissionData> refreshedMission;
};

struct ComMissionItemHeld {
    std::string m_MissionId;
};

class ComMissionItem : public engine::MonoBehaviour,
                       public base::FreshOnCopyFields<ComMissionItemRun>,
                       private base::FreshOnCopyFields<ComMissionItemHeld> {
    HF_COMPONENT(ComMissionItem, "game::ComMissionItem")
public:
    static constexpr const char* kTemplatePath = "ComMissionItemPrefab";
    static constexpr const char* kRefreshPopupPath = "UI/RefreshMissionPopup";
    static constexpr float kRewardLineHeight = 57.0f;
    // The row's width and its buttons' size (reference units).
    static constexpr float kRowWidth = 860.0f;
    static constexpr engine::Vector2 kButtonSize{220.0f, 90.0f};
    // Where the progress bar, else the title, sits in a row without rewards.
    static constexpr float kNoRewardProgressX = -245.0f;
    static constexpr float kNoRewardTitleY = -26.0f;

    ComMissionItem() = default;
    // A copy (Instantiate) takes the template's settings, not its mission or listeners.
    ComMissionItem(const ComMissionItem& other);

    engine::Ref<engine::GameObject> goBtn;
    engine::Ref<engine::GameObject> goBtn_daily;
    engine::Ref<engine::GameObject> rushBtn;
    engine::Ref<engine::GameObject> claimBtn;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> rushCostText;
    engine::Ref<engine::GameObject> completeUi;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Transform> taskUiParent;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> newTagUi;
    engine::Ref<engine::GameObject> refreshButton;
    engine::Ref<engine::Transform> rewardParent;
    float bgSizeY = 165.0f;

    // The mission shown; set by the popup before the row starts.
    void SetMission(const MissionData& mission) { m_MissionId = mission.id; }
    const std::string& missionId() const { return m_MissionId; }
    // The mission in the record, or null once it left the record.
    MissionData* selfMission();
    // Replaces the row's mission in the record by a new daily mission in its place (its laundry
    // clothes leave the laundry list) and saves; none, with nothing changed, when no other mission
    // can be offered.
    std::optional<MissionData> ReplaceMission();

    // The row's buttons by object name: "rushBtn", "claimBtn", "goBtn", "RefreshMission".
    void OnChildBtnClick(const std::string& pName);
    void ClickTaskGoBtn(ComMissionTask* pTask);
    void ClickTaskRushBtn(ComMissionTask*) {}
    // Raises onGoEvent unless a building task of the mission still waits to be built.
    void ProcessGotBtn(const TaskData& pTask);
    // Button and mark states from the mission's status.
    void InitUiStatus();
    // Turns every waiting task into Complete, saves and lets the controller recount.
    void RushTimeOver();

    // The gems the rush costs now (as shown), from the tasks' waits.
    int RushPrice();
    // "{0:D2}:{1:D2}h" from one hour, "{0:D2}:{1:D2}m" from one minute, else "{0:D2}:{1:D2}s".
    static std::string FormatRemaining(double seconds);
    // The text of a task's progress ("{0}/{1}") and its fraction; empty when it shows none.
    static std::string ProgressText(const TaskData& task, float* fraction = nullptr);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ClickRushBtn(MissionData* mission);
    void ClickClaimBtn();
    void ClickGoBtn(MissionData& mission);
    void ClickRefreshBtn(MissionData& mission);
    // The waiting tasks end a second ago, in memory; the caller saves.
    void EndCountdowns(MissionData& mission);
    // The controller recounts the claims and the row shows the ended countdown.
    void ShowCountdownsEnded();
    void UpdateCountdown();
    // One badge per reward, in order, and the row's layout for them.
    void InitRewards(const MissionData& mission);
    // The largest and the summed remaining seconds of the waiting tasks; false when none waits.
    bool Remaining(double& largest, double& sum);
};

} // namespace game
