#pragma once
// StableSceneManager: the stable scene. The player's first horse stands in the stable; a selection
// screen offers the horseshoe activity (shoe the hooves that carry worn shoes, one goods "Horseshoe"
// each) and the stable cleaning (fill the empty wheat-pack slots, a fixed amount of "Wheat" each).
// The manager starts an activity (analytics and its flow), plays both flows with their tools, runs
// the completion step (experience by the stable's level, satisfaction, the stable's rest timer,
// analytics), flies the reward back and returns to the selection screen. What is left of a set
// survives leaving the scene in the two progress files (StableProgressFile). Owned by the engine; it
// lives and dies with its scene, and its routines end with it.

#include "game/care/StableProgressFile.h"
#include "game/core/ActivityType.h"
#include "game/core/GameGenericSceneBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animation;
class CanvasGroup;
class Camera;
class Image;
class RuntimeAnimatorController;
class Text;
class Transform;
} // namespace engine

namespace game {

class GameRoleControl;
class StableClevisDragTool;
class StackItemControl;
class WheatStackDragTool;
class ActivityMission;

// One level row's draw range and reward.
struct StableRequestRow {
    int fewest = 0;
    int most = 0;
    int xp = 0;
};

// What the StableSceneManager holds once it runs; a clone of its template starts without it.
struct StableSceneManagerRun {
    engine::Ref<GameRoleControl> horseRoleControl;
    std::map<std::string, std::vector<int>> horseShoesDic;
    std::string requireKey = StableProgressFile::requireKey;
    std::string fixedKey = StableProgressFile::fixedKey;
    std::string clevisTipKey = "clevisTipKey";
    bool needTip = false;
    ActivityType activityType = ActivityType::None;
    bool sceneComplete = false;
    bool isStartGame = false;
    bool startGame = false;
    int xpReward = 0;
    int energyReward = 0;
    std::array<engine::Ref<engine::GameObject>, 4> clevisModes;
    std::vector<int> stackIndexList;
    int maxIndex = 0;
};

struct StableSceneManagerHeld {
    base::EventToken clevisWorkToken_ = 0;
    base::EventToken clevisPressToken_ = 0;
    base::EventToken stackWorkToken_ = 0;
    // The analytics mission of the activity being played (made when it starts).
    std::unique_ptr<ActivityMission> m_Mission;
};

class StableSceneManager : public GameGenericSceneBase,
                           public base::FreshOnCopyFields<StableSceneManagerRun>,
                           private base::FreshOnCopyFields<StableSceneManagerHeld> {
    HF_COMPONENT(StableSceneManager, "game::StableSceneManager")
    HF_INJECTABLE(StableSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* kHorseshoeSection = "Stable Horseshoe Activity Request List";
    static constexpr const char* kCleaningSection = "Stable Cleaning Activity Request List";
    static constexpr const char* kClevisTemplate = "house_clevis_prefab";
    static constexpr const char* kStableHandKey = "isShowStableHand";
    static constexpr int kHandTipIndex = 110;
    static const std::array<const char*, 4>& HoofBones();

    StableSceneManager();
    StableSceneManager(const StableSceneManager& other);
    ~StableSceneManager() override;

    engine::Ref<engine::RuntimeAnimatorController> horseAnimController;
    std::array<engine::Vector3, 4> camPosVecArray;
    std::array<engine::Vector3, 4> camEulrVecArray;
    engine::Vector3 camDefaultPos{-2.764611f, 1.795f, 1.515376f};
    engine::Vector3 camDefaultEulr{14.0f, 117.277f, -0.61f};
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> rootTrans;
    engine::Ref<StableClevisDragTool> dragTool;
    engine::Ref<WheatStackDragTool> stableDragTool;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Animation> planListAnim;
    engine::Ref<engine::Text> progresStableText;
    engine::Ref<engine::Image> progressStableImage;
    engine::Ref<engine::Animation> planListStableAnim;
    std::vector<engine::Ref<engine::GameObject>> allButton;
    engine::Ref<engine::GameObject> backToMainsceneButton;
    engine::Ref<engine::GameObject> backToSelectButton;
    engine::Ref<engine::Transform> centerUiTrans;
    engine::Ref<engine::CanvasGroup> whiteImg;
    std::vector<engine::Ref<StackItemControl>> stackList;
    engine::Ref<engine::GameObject> hourseShadow;
    engine::Ref<engine::GameObject> handTip;

    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    void OnPopupClose(const std::string& popupKey) override;

    // Ignored while an activity runs; 5 plays the horseshoes, anything else the wheat packs.
    void StartGame(ActivityType type);
    void InitGame();
    engine::Routine SetButtonActive();
    engine::Routine SetButtonUnActive();
    engine::Routine CheckShowHandTip();

    // --- Horseshoes ---
    void InitChangeHorseShoeGame();
    void InitBrokenClevis();
    engine::Routine PrepareStartGame();
    engine::Routine CheckRemainingClevis();
    void OnClevisPressDownEvent();
    void OnClevisDragWorkEvent();
    engine::Routine ProcessDragWorkEffect();
    void UpdateProgressUi();
    void SaveProgress();
    void ProcessReward();

    // --- Wheat packs ---
    engine::Routine InitStableGame();
    void SetItemData();
    void SaveStackProgress();
    void OnStackDragWorkEvent(StackItemControl* slot);
    engine::Routine PlayStackItemEffect(engine::Ref<StackItemControl> item);
    engine::Routine StackProcessReward();
    engine::Routine StableBackToSelect();

    // --- Both ---
    engine::Routine CoinToFly();
    void BackToSelcetUI();

    // The level row of the section (rows from firstRowOffset below the name row) for the level;
    // none (logged) when the table or section is missing or broken. Counts come back ordered and
    // clamped to 1..limit.
    static std::optional<StableRequestRow> RequestRow(const char* section, int firstRowOffset, int level, int limit);
    // The activity's mission for analytics: "A12" for the horseshoes, else "A15".
    static ActivityMission StableMission(ActivityType type);

protected:
    void Start() override;
    void PlayEnd() override;

private:
    std::vector<int>& RequireList() { return horseShoesDic[requireKey]; }
    std::vector<int>& FixedList() { return horseShoesDic[fixedKey]; }
    int PlayerLevel() const;
    int StableLevel() const;
    void BindClevisTool(bool bind);
    void BindStackTool(bool bind);
    void CompleteActivity(ActivityType type);
    void MoveCamera(engine::Vector3 position, engine::Vector3 euler, float seconds);
    engine::Transform* CameraRig() const;
    void SetProgress(engine::Image* image, engine::Text* text, float fill);

    ActivityMission& Mission(ActivityType type);
};

} // namespace game
