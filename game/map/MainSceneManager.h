#pragma once
// MainSceneManager: the scene manager of the map (scene id Map). It moves the map camera's rig in
// one of two modes (far: the rig slides over the map; near: the rig turns about its own axis),
// eases it toward its target every frame, turns drags and pinches into target changes and taps
// into building selection, horse reactions and prop animations. It owns the process lock that
// keeps the cloud-save prompts away from the map's own start-up work, and launches the cloud-save
// start-up flow with a busy test of its own: the flow waits while a popup is open or the lock is
// held. The game module manager relaunches that flow when the player accepts the privacy consent
// while the map is the current scene. Every frame it opens at most one popup of the pending-popup
// queue of the global data; it answers the map's HUD buttons, enters the competition and dressage
// scenes through the busy and satisfaction gates, plays the map's music and lays out the girl and
// the horse (MainSceneManagerAvatars.cpp). Its start-up routine is in MainSceneManagerFlow.cpp.
// Owned by the engine; it lives and dies with the map scene.

#include "game/core/GameGenericSceneBase.h"
#include "game/core/BuildingState.h"
#include "game/core/BuildingType.h"
#include "game/map/SelectHorseData.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include "studio/core/scenes/MirraSceneID.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Camera;
class EventTrigger;
class PointerEventData;
} // namespace engine

namespace studio {
class MirraPopupShowSignal;
}

namespace gestures {
struct PinchGesture;
}

namespace game {

class BuildingStateManager;
struct ClothesData;
class FCUpdateRoleSingal;
class CommonLock;
struct BuildingStateStruct;
class GameRoleControl;
class MainSceneBuildingTag;
class RoleAiBehavior;
struct MissionData;
struct ComPopupData;

// What a MainSceneManager holds once the map runs; a clone of its template starts without it.
struct MainSceneManagerRun {
    // Camera
    // 1: far mode, 0: near mode; the stored preference "MapOpeType" when the scene starts.
    int camMode = 0;
    engine::Ref<engine::Camera> mainCam;          // its parent transform is the rig
    bool enableLerp = false;                      // easing and drags are active
    engine::Vector3 camPos{-6.0f, 20.06f, 25.0f}; // far-mode target of the rig's local position
    float camEulrY = 165.0026f;                   // near-mode target yaw of the rig
    float camLerpSpeed = 15.0f;
    float camDragSpeed = 15.0f;
    float buildingCenterSpeed = 5.0f;
    float dragThreshold = 6.0f;
    engine::Vector3 defaultPos0{-0.07f, 1.85f, 8.14f};
    engine::Vector3 defaultEulr0{0.0f, 165.0026f, 0.0f};
    engine::Vector3 defaultCamEulr0{0.0f, 0.0f, 0.0f};
    engine::Vector3 defaultPos1{-6.0f, 20.06f, 25.0f};
    engine::Vector3 defaultEulr1{0.0f, 180.0f, 0.0f};
    engine::Vector3 defaultCamEulr1{25.0f, 0.0f, 0.0f};
    engine::Vector3 tempFarPos{-6.0f, 20.06f, 25.0f}; // rig position to return to from near mode
    engine::Vector3 tempNearPos;                      // camera position to return to from near mode
    bool usePinch = false;
    bool draggedScreen = false;
    // The map horse's behaviour (taps on it make it play).
    engine::Ref<RoleAiBehavior> horseBehavior;
    // The building tags by type; the first tag of a type wins.
    std::map<BuildingType, engine::Ref<MainSceneBuildingTag>> allBuildingTags;
    // The process lock (a plain flag; everything runs on the main thread).
    bool isProcessLocking = false;
    // Pending-popup queue
    // Queued popups that are not forced wait until this is on (after the first-time flow).
    bool enableAutoPopup = false;
    // HUD and scenes
    bool isWaitMissionPop = false;
    bool showFashionContest = false;
    std::string curBgMusic;
    bool competitionUiShowed = false;
    // The competition buttons that slide out above the cup button.
    std::vector<engine::Ref<engine::Transform>> competitionUis;
    engine::Ref<CommonLock> dressageLock;
    // The dressage tournament's unlock level shown on the dressage lock.
    int dressageUnlockLevel = 0;
    engine::Ref<engine::Transform> missionUiParent;
    // Multi-touch as found when the scene started; restored when play ends.
    bool recordTouch = false;
    // Answers whether the horse's satisfaction allows a scene (and shows its own tip when not); while
    // it is unset, the satisfaction manager's check answers (every scene allowed without one).
    std::function<bool(studio::MirraSceneID)> satisfactionCheck;
    std::string introBgm = "intro_music";
    std::string introBgs = "ambiance_intro";
    std::string introBgsLoop = "ambiance_loop";
    std::string intro2Bgm = "music_part_2_loop";
    std::string intro3Bgm = "music_part_3";
    // Start-up routines
    // Blocks the map's touches while the first-time check runs (a scene value; may be absent).
    engine::Ref<engine::GameObject> shieldCanvas;
    // The area under the HUD that takes the map's drags and taps; the start-up subscribes to it.
    engine::Ref<engine::EventTrigger> touchArea;
    // Avatars (MainSceneManagerAvatars.cpp)
    engine::Ref<engine::GameObject> girl0Controler; // the girl's anchor; her model is its child
    engine::Ref<engine::GameObject> girl0Model;
    engine::Ref<engine::GameObject> handrailModel;
    engine::Ref<engine::Animator> headsetAnim;
    engine::Ref<engine::Animator> phoneAnim;
    engine::Ref<engine::Animator> foodAnim;
    bool girlEnable = true;
    bool horseEnable = true;
    bool girlPose1 = false;
    // Game time at which the next idle pose plays.
    float roleAnimTime = 10000000.0f;
    float editorRate = 0.2f;
    bool processSelectHorse = false;
    // The candidates offered by the horse choice and the table they come from.
    std::vector<SelectHorseData> allHorseGldDatas;
    std::vector<SelectHorseData> showHorseDatas;
    // The girl and horse models (the girl's is girl0Model's control), and the camera that takes
    // their profile pictures.
    engine::Ref<GameRoleControl> girl0Control;
    engine::Ref<GameRoleControl> horse0Control;
    engine::Ref<engine::Camera> avatarCam;
    // The candidate horse models by name, and those on offer in the order of showHorseDatas.
    std::map<std::string, engine::Ref<GameRoleControl>> selectHorseDic;
    std::vector<engine::Ref<GameRoleControl>> horseModels;
};

struct MainSceneManagerHeld {
    std::vector<base::Subscription> m_MapSubscriptions;
    std::shared_ptr<studio::MirraPopupShowSignal> popShowSignal;
    std::shared_ptr<FCUpdateRoleSingal> updateRoleSingal;
    engine::Ref<BuildingStateManager> m_WorkSignalOwner;
    std::uint64_t m_WorkListener = 0;
    bool m_LevelUpListening = false;
    // The touch area the listeners were added to, and the indices of the entries added there.
    engine::Ref<engine::EventTrigger> m_TouchOwner;
    std::vector<std::pair<std::size_t, int>> m_TouchEntries;
};

class MainSceneManager : public GameGenericSceneBase,
                         public base::FreshOnCopyFields<MainSceneManagerRun>,
                         private base::FreshOnCopyFields<MainSceneManagerHeld> {
    HF_COMPONENT(MainSceneManager, "game::MainSceneManager")
    HF_INJECTABLE(MainSceneManager, GameGenericSceneBase);

public:
    MainSceneManager() = default;
    MainSceneManager(const MainSceneManager&) = default;

    // --- Camera ---
    // Reads the stored camera mode, takes the main camera and puts it into the mode's default pose.
    void InitCamera();
    void InitCamToDefalut();
    // Collects the tags under the building models (the first tag of a type wins).
    void CollectBuildingTags(engine::GameObject* root);
    // One frame of easing toward the target; runs while enableLerp is on.
    void UpdateCameraLerp(float deltaTime);
    // phase 0 begin, 1 move, 2 end.
    void ProcessDragScreen(int phase, const engine::PointerEventData& data);
    void OnPinchEvent(const gestures::PinchGesture& pinch);
    void ProcessClickScreen(const engine::PointerEventData& data);
    void OnCenterCameraEvent(BuildingType type);
    void OnCameraModeChange(int mode);
    void CheckScreenEdge();
    // Layers of what taps reach: animated props, and buildings with the horse and the stop sign.
    static constexpr int kPropLayer = 18;
    static constexpr int kBuildingLayer = 14;

    // A popup of the game's popup stack is open.
    bool HasShowingPopup() const;
    // The cloud-save flows wait while this is true.
    bool IsBusy() const { return HasShowingPopup() || isProcessLocking; }

    void RetainProcessLock();
    // Clears the lock at its first step and ends two frame ends later.
    engine::Routine ReleaseProcessLock();
    // Starts the cloud-save start-up flow with the map's busy test.
    void LaunchStartupFlow();
    // The level-up flow of the cloud save with the same busy test.
    void LaunchLevelUpFlow(const std::function<void()>& endAction);
    // Asks for the cloud-sync check unless a popup shows or the lock is held (then it is dropped).
    void CheckCloudSync();
    void OnDataChangeHandler() { CheckCloudSync(); }
    // Stops the cloud-save bridge's running flow and clears the lock.
    void StopLaunchingFlow();

    // --- Pending-popup queue ---
    // The queue holds an entry that may still open. An entry whose save-key counter already
    // reached its limit never opens; it stays queued but is not counted, so it cannot hold back
    // the campaign messages for the rest of the session.
    bool HasPendingPopup() const;
    // One frame's turn of the queue: opens at most one entry and removes it.
    void UpdatePopupQueue();
    void ShowSpecialPopup(const ComPopupData& entry);
    // Queues the what's-new popup (order -1, no override) unless a special version needs no
    // role compensation.
    void ShowWhatsNewPopup();
    // Plays the campaign messages while no popup shows and none is pending.
    engine::Routine PlayCampaignMessage();

    // --- HUD and scenes ---
    // The debug popup opens once per process on the map when debug panels are enabled.
    static bool& shouldShowDebugPop();

    void ShowHideCompetitionUis(bool show, bool skip);
    // Refused (false) with the busy popup while the horse or the girl works in a building, and by
    // the satisfaction check; otherwise enters the scene.
    bool DoEnterCompetition(studio::MirraSceneID sceneId);
    void UpdateBgMusic(bool ignoreFlowStep);
    void OnFestivalSateChange(const std::string& festival, int from, int to);
    void OnUpdateMusicEvent(bool force);
    void OnPopupShow(const std::string& popupKey);
    void OnPopupClose(const std::string& popupKey) override;
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    void InitDressageLock();
    // Listener of the XP bar's level-up signal: the dressage lock follows the new level.
    void OnLevelUp(int level);
    // Listener of the building tags' enter-scene event: only the competition building enters a scene.
    void OnEnterSceneEvent(BuildingType type);
    // The mission-popup routine, unless one runs already (the mission bar's claimable missions,
    // and once at the end of the start-up).
    void CheckAllDailyMissonComplete(const std::vector<MissionData>& missions = {});
    // Whether the daily-mission dialog may open at once: never over a campaign popup; yes when the
    // mission popup is the topmost popup; otherwise while any popup is open.
    bool CanShowDirectlyDialog_35() const;
    void OnIconClickEvent() {}

    // --- Start-up routines ---
    // The map's start-up: avatars, tags, sync wait, lock, first-time steps, story, missions and
    // the automatic popups; runs once when the scene starts.
    engine::Routine PrepareStartGame();
    // Shows the shield canvas and holds the player's touch while the first-time steps run.
    engine::Routine CheckFTUE();
    // One hook per step of the first-time flow; none of them does anything yet.
    engine::Routine ProcessFtue(int index);
    // The HUD parts a step of the first-time flow shows: one hook per step, none of them acts yet.
    void ShowHudByFlowStep(int step);
    engine::Routine ProcessIntroMusic();
    // Waits the end of 8 frames when a store holds data for the start-up sync; else ends at once.
    engine::Routine WaitForSyncCheck();
    // Waits until the XP bar shows no effect; the first time every daily mission can be claimed,
    // plays the daily-mission dialog (over the mission popup unless it may open at once); when the
    // first story cluster is among the finished clusters of the claimable missions, shows the
    // cleaning centre's tip and centres the camera on it; opens the mission popup when every daily
    // mission of the record can be claimed. Clears isWaitMissionPop at its end.
    engine::Routine WaitToOpenMissionPop(std::vector<MissionData> missions);
    // The record's daily missions exist and can all be claimed.
    bool AllDailyMissionsClaimable() const;
    // Record key set once the daily-mission dialog has played.
    static constexpr const char* kDailyDialogShownKey = "ShowedDialog_35";
    static constexpr const char* kDailyDialogName = "Dialog_35";
    static constexpr const char* kWashTipPopup = "FtueWashBuildingTipPopup";
    // Where the map looks once it is set up: a forced building (no popup open) first, else the
    // mission whose go button brought the player here (its routing runs again on the map), else the
    // building the last scene was about. The mission, task and building are cleared after.
    void ApplyStartFocus();
    // The start-up's automatic offer by the record's offer step (nothing while a popup shows): the
    // starter pack at steps -1, 1 and 2, the special offer at step 5, each at most once per process.
    // Answers the popup it asked for ("StarterPackPopup", "SpecialOfferPopup"), or empty.
    std::string ShowSpecialOfferByStep();
    // The festival calendar is checked at once, so a festival that began queues its popup now.
    void ShowFestivalPopups();
    // Subscribes (once) drags and taps of the touch area; RemoveTouchListeners undoes it.
    void AddTouchListeners();
    void RemoveTouchListeners();

    // --- Avatars (MainSceneManagerAvatars.cpp) ---
    // Builds the girl from the record under her anchor (the horse too when its behaviour holds no
    // model yet) and takes both profile pictures. A model already in place is kept.
    void CreateRole();
    // Replaces the horse model with one dressed from the record (hidden until show and the horse is
    // free) and takes its picture again.
    void RecreateHorse(bool show);
    // The horse's defaults carry its chosen hair and tail.
    void SetHorseDefaultHair();
    // Destroys the candidate models of a horse choice.
    void DestroySelectHorses();

    // Picks the girl's pose: pose 1 past step 12 of the first-time flow with a draw above 0.3.
    void PickGirlPose();
    // One frame of the girl's idle-pose timer.
    void UpdateRolePose();
    void InitRoleModels();
    bool CheckGirlIsVisible() const;
    void OnAiStateStartEvent(int status);
    void OnMiniGameStateChangeEvent(BuildingType type, int from, int to);
    void OnBuildingWorkStateChange(BuildingType type, BuildingState::Status from, BuildingState::Status to) {
        OnMiniGameStateChangeEvent(type, static_cast<int>(from), static_cast<int>(to));
    }
    // Horse only (200), one choice at a time.
    void OnClikcProfilePopAvatarEvent(int roleType);
    // Listener of the fashion contest's outfit change: the girl wears the clothes without head gear
    // and both profile pictures are taken again.
    void UpdateRoleDress(const std::vector<ClothesData>& clothes);
    // The horse choice: builds the candidates, lets the player pick one, charges its body once.
    engine::Routine StartSelectHorse();
    // Charges a body not yet purchased, coins when the wallet holds them, else gems, and runs `take`
    // (the horse taking the body) in the same commit; false when neither suffices or the commit
    // failed (nothing charged or stored).
    bool ChargeHorseBody(const SelectHorseData& choice, const std::function<bool()>& take = nullptr);
    // The candidates on offer (showHorseDatas) from the table: the first five always, the last two
    // once their body is owned; each with its body's id as lockId, and its model (horseModels) in a
    // row under the map.
    void CreateSelectHorse();
    // Where the index-th of count candidates stands along the row.
    static float SelectHorseSlotX(int index, int count);
    // Reads the candidates of "Locked horses cost in gems", sorted by gems, then coins.
    void ReadSelectHorseTable();
    engine::Routine CreateGirlAvatar();
    engine::Routine CreateHorseAvatar();

    void Update() override;

protected:
    void Start() override;
    void initCharacter() override;
    void initUI() override;
    void PlayEnd() override;
    void AddListeners() override;
    void OnUnRegister() override;
    void OnDestroy() override;

private:
    // The entry chosen to open this frame, or none.
    const ComPopupData* ChoosePopup(bool markSaveKey);
    void ShowBusyPopup(BuildingStateStruct* busy, studio::MirraSceneID sceneId);

    engine::Transform* CameraRig() const;
    void SwitchToNear(engine::Transform* rig, engine::Transform* cam);
    void SwitchToFar(engine::Transform* rig, engine::Transform* cam);
};

} // namespace game
