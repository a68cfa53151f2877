#pragma once
// TrainingSceneManager: the horse ring's training scene ("Training"). The player picks the running
// or the jump training on a choice button; once paid, the ring's work timer starts and the horse
// runs its laps with the boy coach watching until the timer ends (or is rushed); then experience
// and the training's skill experience fly into the heads-up bars and the choice screen returns.
// Leaving the scene keeps the timer; entering while the ring works resumes the run at once. The
// scene also hosts the taming game and its return paths, and the trick-drawing game: its button on
// the choice screen starts it with the progress bar empty; a full bar flies the running
// training's rewards and brings the choice screen back, a failure opens the fail popup, whose retry
// plays it again. The taming game's button does the same for the jump training's game. Owned by the engine; it lives and dies
// with the scene, its pieces placed by TrainingSceneContent.

#include "game/core/ActivityType.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/BuildingType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

class BuildingCountDownControl;
class ComUiBarBase;
class GameRoleControl;
class GameUISelectButton;
class TamingGameControl;
class TrainingGameControl;
class TrainingPlayerControl;

enum class TrainingGameState : std::int32_t { None = 0, Start = 1, Training = 2, Taming = 3, End = 4 };

// What a TrainingSceneManager holds once it runs; a clone of its template starts without it.
struct TrainingSceneManagerRun {
    engine::Ref<engine::Transform> sceneRoot;
    engine::Ref<TamingGameControl> m_TamingControl;
    engine::Ref<GameRoleControl> _mainRole;
    engine::Ref<engine::GameObject> rope;
    engine::Ref<engine::Transform> _cameraMoveRoot;
    engine::Ref<engine::GameObject> _guideRoot;
    engine::Ref<GameUISelectButton> _runButton;
    engine::Ref<TrainingPlayerControl> playerControl;
    engine::Ref<TrainingGameControl> _trainingGameControl;
    engine::Ref<engine::Transform> camParent;
    TrainingGameState gameState = TrainingGameState::None;
    engine::Ref<engine::GameObject> selectUI;
    engine::Ref<engine::GameObject> trainingBackbtn;
    std::vector<engine::Ref<ComUiBarBase>> ComUiBars;
    ActivityType gameType = ActivityType::None;
    engine::Ref<GameUISelectButton> trainingButton;
    engine::Ref<GameUISelectButton> tamingButton;
    engine::Ref<BuildingCountDownControl> _buildingCountDownControl;
    engine::Ref<engine::Text> _powerText;
    engine::Ref<engine::Image> countDown;
    engine::Ref<engine::CanvasGroup> whiteImg;
    float timeCount = 0.0f;
    std::string gameName;
    bool isTryAgain = false;
    bool isHorseDown = false;
    std::vector<engine::Ref<engine::GameObject>> allButton;
    engine::Ref<engine::GameObject> xpPos;
    engine::Ref<engine::GameObject> skillPos;
};

struct TrainingSceneManagerHeld {
    engine::Ref<engine::Animator> m_CameraAnimator;
    engine::Coroutine m_CountDown;
    engine::Coroutine m_StartGame;
    bool m_CountDownRunning = false;
    inject::ListenerId m_TamingListener = 0;
    inject::ListenerId m_ProcessListener = 0;
    inject::ListenerId m_CompleteListener = 0;
    int m_RewardFlights = 0;
    ActivityType m_Chosen = ActivityType::None;
    bool m_DanceGame = false;
    bool m_TamingGame = false;
};

class TrainingSceneManager : public GameGenericSceneBase,
                             public base::FreshOnCopyFields<TrainingSceneManagerRun>,
                             private base::FreshOnCopyFields<TrainingSceneManagerHeld> {
    HF_COMPONENT(TrainingSceneManager, "game::TrainingSceneManager")
    HF_INJECTABLE(TrainingSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* key = "TrainingRunGuide";
    static constexpr const char* standbyHash = "horse_pullstandby";
    static constexpr const char* pose = "training_interaction";
    static constexpr const char* trainStandby = "training_standby";
    static constexpr const char* trainClapping = "training_clapping";
    static constexpr const char* kBoyAnimatorPath = "Animator/TrainingBoy";
    static constexpr int kRunWinXp = 60;
    static constexpr int kJumpWinXp = 70;
    // The choice screen's button of the trick-drawing game.
    static constexpr const char* kDanceButton = "DanceGame";
    // The choice screen's button of the taming game.
    static constexpr const char* kTamingButton = "TamingGame";

    TrainingSceneManager() = default;
    TrainingSceneManager(const TrainingSceneManager&) = default;

    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    void OnLoadingFinished() override;
    void OnPopupClose(const std::string& popupKey) override;

    void InitGame();
    void StartTraining();
    void StartTaming();
    void StartChosenTraining(ActivityType type, const char* name, int winXp);
    // The camera at its start and the mini game of the type on the player's horse and route.
    void InitMiniGameOf(ActivityType type);
    // The coach clapping at his place and the camera holder on the moving root.
    void PlaceCoachAndCamera();
    // The taming game from the choice screen (only there); false when it cannot start now.
    bool StartTamingGame();
    // The trick-drawing game from the choice screen (only there): the bar restarts at 0, the game's
    // UI is made and its prompts begin. False when it cannot start now.
    bool StartDanceGame();
    // A trick-drawing game started here has not been left since (won or failed included).
    bool dancePlaying() const { return m_DanceGame; }
    // A taming game started here has not been left since.
    bool tamingPlaying() const { return m_TamingGame; }
    void StartTrainingGame();
    void DoStartMiniGame(ActivityType type);
    bool CheckBuildingWorking();
    void OnMiniGameOver(BuildingType buildingType, ActivityType activityType);
    void OnSucess();
    void BackToSelcetUI();
    void BackTamingToSelcetUI();
    void GetDownHorse();
    void HideAllUI();
    void InitCameraPosition();

    // The run's rewards fly to their bars (each saved as it starts), then the bars go; with
    // `flown` the rewards were flown (and stored) already and only the bars go.
    engine::Routine CoinToFly(ActivityType type, bool flown = false);
    // Flies the run's rewards of the activity's requirement row; false without a row.
    bool FlyRunRewards(ActivityType type);
    // The rewards of a full progress bar; after a trick game, then back to the choice screen.
    // Without `paid` nothing flies.
    engine::Routine MiniGameWon(ActivityType type, bool paid);
    engine::Routine ShowGameCompleteAnim(ActivityType activityType);
    engine::Routine TryAgainGame(engine::Ref<GameUISelectButton> button);
    engine::Routine StartCountDown(ActivityType type);
    engine::Routine StartGame();
    engine::Routine SetButtonActive();
    engine::Routine SetButtonUnActive();
    engine::Routine SetTopAndBottomButtonState(bool shown);

    // The horse's animator (none before the horse exists).
    engine::Animator* HorseAnimator() const;
    // The routine that ran the last reward flight has ended.
    int rewardFlights() const { return m_RewardFlights; }

    void Update() override;

protected:
    void Start() override;
    void initUI() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine StartUp();
    engine::Routine StoryThenButtons();
    void ShowPower();
    void PlayBoth(const char* state);
    void SetMissionPanel(bool shown);
    // Back to the choice screen after a retry was asked for or a run failed.
    void StandBy();
    // The training chosen or running: the global data's when it names one, else the scene's own.
    ActivityType CurrentActivity() const;
    // Ends a trick game started here (its UI goes, time runs normally again).
    void StopDanceGame();
    // A won game pays only while the ring's work timer runs, and once per run of it (logged when
    // it pays nothing): the run's end time is kept in the game record, written by the same commit
    // as the won game's rewards. True when this win paid.
    bool TakeWinReward(ActivityType type);
};

} // namespace game
