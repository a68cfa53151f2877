#pragma once
// ComMissionPopup: the mission list, with a narrative tab (index 0, also listing the generic
// missions) and a daily tab (index 1): one row per mission, the claim with its rewards, the daily
// progress and the gem rush of the wait for the next daily set, the replacement of one daily
// mission, and the go routing (ProcessGoBtn, a class-wide operation that also runs outside the
// popup). The mission control opens it. A claim writes the removal and every reward in one save
// before any icon flies; the icons only present what was saved. Owned by the engine; it lives on
// the game's popup stack.

#include "game/core/ActivityType.h"
#include "game/core/BuildingType.h"
#include "game/core/GameRewardData.h"
#include "game/core/MissionData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/AnimationCurve.h"
#include "runtime/engine/math/Vector2.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/core/scenes/MirraSceneID.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace game {

class BuildingStateManager;
class ComMissionItem;
class GameGlobalData;
class GameRecordStateModel;

// Where a task's go button leads.
struct MissionGoDestination {
    BuildingType building = BuildingType::None;
    BuildingType cameraBuilding = BuildingType::None;
    studio::MirraSceneID scene = studio::MirraSceneID::None;
    bool routedOnMap = false;
    ActivityType dressActivity = ActivityType::None;
};

// What the routing reads and drives; ProcessGoBtn(mission, task) fills it from the running game.
// The current scene is the global data's when that is set.
struct MissionGoContext {
    std::shared_ptr<GameGlobalData> globalData;
    engine::Ref<BuildingStateManager> buildings;
    studio::MirraSceneID curScene = studio::MirraSceneID::None;
    std::function<void(studio::MirraSceneID)> enterScene;
};

// What the ComMissionPopup holds once it runs; a clone of its template starts without it.
struct ComMissionPopupRun {
    // --- Popup ---
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<GameGlobalData> globalData;
    int completeMissionAmount = 0;
    int sumMissionAmount = 0;
    int defaultTab = 0;
    int curMissionTab = -1;
    int haveUiEffect = 0;
    engine::Ref<engine::GameObject> handTipUi;
    bool showFinished = false;
    // The list's scroll view (the item parent's enclosing one), found at start.
    engine::Ref<engine::ScrollRect> scrollRect;
};

struct ComMissionPopupHeld {
    std::vector<engine::Ref<ComMissionItem>> m_Items;
    base::EventToken m_ScrollListener{};
    float m_NextDailyUpdate = 0.0f;
    base::Subscription m_DailySubscription;
    base::Subscription m_NarrativeSubscription;
    std::shared_ptr<studio::MirraTouchHold> m_ClaimHold;
    engine::Ref<ComPopupBase> m_DailyGift;
    bool updateDailyUi = false;
};

class ComMissionPopup : public ComPopupBase,
                        public base::FreshOnCopyFields<ComMissionPopupRun>,
                        private base::FreshOnCopyFields<ComMissionPopupHeld> {
    HF_COMPONENT(ComMissionPopup, "game::ComMissionPopup")
public:
    static constexpr const char* kTemplatePath = "UI/ComMissionPopup";
    // Seconds a rebuilt list stays still before it scrolls again.
    static constexpr float kScrollResumeDelay = 0.1f;
    // The list's view (reference units) and the gap between its rows.
    static constexpr engine::Vector2 kListViewSize{900.0f, 1200.0f};
    static constexpr float kRowSpacing = 10.0f;

    ComMissionPopup() = default;
    ComMissionPopup(const ComMissionPopup& other);

    // --- Go routing ---
    static void ProcessGoBtn(const MissionData& pMission, const TaskData& pTask);
    static void ProcessGoBtn(const MissionData& pMission, const TaskData& pTask,
                             const MissionGoContext& context);
    static MissionGoDestination GoDestination(const TaskData& pTask, const GameGlobalData* globalData);
    static BuildingType GetBuildingTypeByActivity(ActivityType pType);

    engine::Ref<engine::Transform> missionItemsParent;
    engine::Ref<engine::GameObject> narrativeTabUi;
    engine::Ref<engine::GameObject> dailyTabUi;
    engine::Ref<engine::GameObject> narrativeEmptyUi;
    engine::Ref<engine::Text> dailyEmptyText;
    engine::Ref<engine::Text> dailyProgressText;
    engine::Ref<engine::Text> costText;
    // The daily progress bar (its parent is the progress panel) and its gift icon.
    engine::Ref<engine::Slider> dailySlider;
    engine::Ref<engine::GameObject> giftUi;
    // The narrative tab's badge while the daily tab shows; the daily tab's badge, always hidden.
    engine::Ref<engine::GameObject> haveNarrativeClaimUi;
    engine::Ref<engine::GameObject> haveDailyClaimUi;
    // The backgrounds of the two tabs.
    engine::Ref<engine::GameObject> dailyImageBg;
    engine::Ref<engine::GameObject> narraImageBg;
    // The gift icon's shake: its rotation about the view axis is the curve's value times 20 degrees.
    engine::AnimationCurve shakeCurve;
    int openTab = -1;
    float itemOutAnimTime = 0.2f;
    float itemUpAnimTime = 0.2f;
    const std::string claimTipKey = "claimTipKey";

    // Shows the tab (0 narrative and generic, 1 daily); nothing when it shows already.
    void SelectMissionTab(int pIndex);
    int curTab() const { return curMissionTab; }
    void ClickChildBtn(const std::string& pName) override;
    // The rows of the list, in order.
    std::vector<ComMissionItem*> items();

    void ProcessMissionClaim(ComMissionItem* pItem);
    void ProcessMissionGoBtn(const MissionData& pMission, const TaskData& pTask);
    void ProcessRefreshMission(ComMissionItem* pItem);
    void UpdateDailyMissionUi();
    // The gems of the rush for the wait until the next daily set.
    int DailyRushPrice();
    // Ends the daily set: the next set's time, the set removed, the set's gift box opened. The
    // gift box's grant saves the reset with the gift; without a gift box it is saved at once.
    void ResetDailyMission();
    // The daily set was all claimable when the popup opened: the bar fills, the gift shakes, the
    // set ends and its gift box opens.
    engine::Routine ShowDailyAllCompleteEffect();
    void OnShowFinished() override;
    void CloseBtnClick() override;
    // Removes the first-time hand pointer; the first mission's pointer moves the flow from 6 to 7.
    void DestoryHandTip();
    // Fast scrolls the hand pointer survives.
    int dragCount = 4;
    // While the hand pointer shows: a fast vertical scroll after the opening uses up one of
    // dragCount; the one after the last removes the pointer.
    void OnScrollRectChanged(engine::Vector2 position);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // After a claim: waits for the experience bar, opens the mission's gift boxes one after the
    // other, then asks for generic missions or closes the list when everything was claimed.
    // After the claim's icons: the gift boxes of the rewards granted with the claim, then the rest.
    engine::Routine WaitForXpBar(std::vector<GameRewardData> gifts);
    void AfterClaim();
    // The hand pointer 20 units right of the button; in automated play the button is pressed 1 s later.
    void PointAt(ComMissionItem* item, engine::GameObject* button, const char* buttonName);
    void CreateMissionItems();
    // Stacks the rows from the top of the list, each as tall as it shows, and sizes the list.
    void LayOutRows();
    ComMissionItem* CreateItem(const MissionData& mission, int siblingIndex);
    void OnUpdateNewDailyMissionEvent();
    void OnNewNaMissionAdded();
    void Rush();
    void ListenToScrolling();
    void StopListeningToScrolling();
};

} // namespace game
