#pragma once
// CompetitionSceneManager: the scene manager of one visit of the obstacle competition (scene
// Competition, 90, entered from the map). It loads the arena scene beside its own and finds the
// track there, lets the player choose a level (the tutorial run starts level 1 at once), plays the
// entry camera sequence and the countdown, then runs the rider along the track: position along the
// path with the frame time, jumps on press and hold, stamina drained with time, with held jumps
// and with faults, and an optional time limit. A run ends at the finish line, with the stamina or
// with the time; it is scored and ranked by the visit's CompetitionData, the leaderboard shows the
// result, and the gift box (places 1 to 3) or a paid retry (4th or worse) follows before the map.
// The camera sequences, the crowd sound and the podium live in CompetitionSceneManagerCamera.cpp.
// The scene owns the component; its routines and tweens end with it.

#include "game/competition/GuideRange.h"
#include "game/competition/OpponentPair.h"
#include "game/competition/OpponentsConfig.h"
#include "game/core/TrackConfig.h"
#include "game/competition/TriggerType.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameStatus.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class OpponentControl;

class ActivityMission;
class ColliderTrigger;
class CompetitionData;
class CompetitionPlayerMoveControl;
class CompetitionUIControl;
class CountDownProgress;
class GameCameraAniControl;
class LevelInfoManager;
class LevelSelectPopup;
class TouchControl;
class TrackManager;
enum class ObstacleType;

// What a CompetitionSceneManager holds once it runs; a clone of its template starts without it.
struct CompetitionSceneManagerRun {
    // --- Collaborators (taken from the game context when the scene starts; tests may set them) ---
    engine::Ref<game::TouchControl> TouchControl;
    std::shared_ptr<CompetitionData> SceneData;
    std::shared_ptr<LevelInfoManager> levelInfoManager;
    // The level selection while it is open (the scene forgets it when its close is reported).
    engine::Ref<LevelSelectPopup> _levelSelectPopup;

    // --- Scene references set by the scene content ---
    // The display and its two bars; the run keeps its own stamina and time and shows them there.
    engine::Ref<CompetitionUIControl> _uiControl;
    engine::Ref<CountDownProgress> _timeProgress;
    engine::Ref<CountDownProgress> _staminaProgress;

    // --- Run state ---
    GameStatus _curGameStatus = GameStatus::PrepareStart;
    std::vector<GuideRange> _FTUEGuideList;
    bool haveGuideJump = true;
    bool _perfectRun = true;
    bool _isDestroyed = false;
    int _combo = 0;
    bool initOver = false;
    bool _inCameraAnim = false;
    bool _playerAdmissionBool = false;
    bool _haveSlect = false;
    bool _haveGuideFirst = false;
    bool _guideShowing = false;
    float _curPercent = 0.0f;
    bool _isTestMode = false;
    bool sceneComplete = false;
    bool isPlayEnd = false;
    bool isInShake = false;
    const std::vector<std::string> _hitObstacleSound = {"horse_hit_obstacle_1", "horse_hit_obstacle_2",
                                                        "horse_hit_obstacle_3", "horse_hit_obstacle_4"};
    const std::vector<std::string> _hitWaterSound = {"land_on_water_1", "land_on_water_2", "land_on_water_3",
                                                     "land_on_water_4"};
    // The sound holders, made at set-up.
    engine::Ref<engine::GameObject> _bgmTRK, _cheerTRK1, _cheerTRK2, _cheerTRK3, _tempCheer;

    // Whether the current press is on a display element: taken from the touch control at each
    // press (set directly where there is none).
    bool pointerOnUI = false;
    // The shake clip, made on the first shake.
    engine::Ref<GameCameraAniControl> shakeAnim;
};

struct CompetitionSceneManagerHeld {
    // The run's photo while its PNG is being encoded.
    std::shared_future<std::vector<std::uint8_t>> _photoEncode;
    std::vector<std::string> _enterCameraAnim;
    std::vector<engine::Ref<GameCameraAniControl>> _enterCameraClips;
    std::vector<OpponentPair> _horseAndGirlPairs;
    OpponentPair marisolPair;
    bool _startSequenceRunning = false;
    float _staminaValue = 0.0f;
    float _staminaFull = 0.0f;
    float _timeLeft = 0.0f;
    bool _timeBarShown = false;
    bool _barsCounting = false;
    bool _staminaOverSent = false;
    bool _timeOverSent = false;
    OpponentsConfig _opponentField;
    // The data's draws (ranking, opponents), seeded from the engine's source when the scene starts.
    base::Random _random;
    inject::ListenerId enterId_ = 0;
    inject::ListenerId exitId_ = 0;
    inject::ListenerId passId_ = 0;
    bool listening_ = false;
    base::Subscription pauseOpen_;
    base::Subscription pauseClose_;
    // The podium's gift box was opened (once per visit).
    bool _giftShown = false;
    // The run started and not ended with a result.
    std::unique_ptr<ActivityMission> _mission;
};

class CompetitionSceneManager : public GameGenericSceneBase,
                                public base::FreshOnCopyFields<CompetitionSceneManagerRun>,
                                private base::FreshOnCopyFields<CompetitionSceneManagerHeld> {
    HF_COMPONENT(CompetitionSceneManager, "game::CompetitionSceneManager")
    HF_INJECTABLE(CompetitionSceneManager, GameGenericSceneBase);

public:
    CompetitionSceneManager();
    CompetitionSceneManager(const CompetitionSceneManager&);
    ~CompetitionSceneManager() override;

    static constexpr const char* FtueCostEnergyKey = "FTUEENergy";
    static constexpr const char* EnvironmentSceneName = "CompetitionEnvironment";
    static constexpr const char* LevelSelectKey = "LevelSelect";
    static constexpr const char* LevelSelectTemplate = "LevelSelect";
    static constexpr const char* LeadboardKey = "leadboard";
    static constexpr const char* GiftRewardKey = "GiftReward";
    // Tweens of the camera sequences carry this id, so a skip kills those and nothing else.
    static constexpr const char* SequenceTweenId = "CompetitionSceneManager.Sequence";

    // The story step that opens level 3's tip on the selection.
    static constexpr const char* SelectLevelStoryStep = "NC8";
    static constexpr int SelectLevelStoryLevel = 3;

    // --- Scene references (set by the scene content) ---
    engine::Ref<engine::GameObject> _opponentRoot;
    engine::Ref<engine::GameObject> _pauseButton;
    engine::Ref<game::TrackManager> TrackManager;
    engine::Ref<CompetitionPlayerMoveControl> playerMoveControl;
    engine::Ref<engine::Transform> _cameraAnimRoot;
    engine::Ref<engine::Transform> _cameraTempRoot;
    engine::Ref<engine::Transform> _camParent;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Transform> _normalPos;
    engine::Ref<engine::Transform> _cameraParent;
    engine::Ref<engine::Transform> _podium;

    // --- The run's bars: stamina (full = the data's stamina) and the optional time limit ---
    float StaminaValue() const { return _staminaValue; }
    float TimeLeft() const { return _timeLeft; }
    bool TimeBarShown() const { return _timeBarShown; }
    // Takes stamina off the bar; falling below 1 ends the run (once per run).
    void ReduceStamina(float amount);

    // True when no popup is open and the run is in Play.
    bool CanOperate() const;
    bool DirectStart() const;

    // --- Flow ---
    // The level-select popup's choice: prepares the level and starts the entry sequence.
    void OnSelectLevel(const TrackConfig& config);
    // The "NC8" story step (status 0): the selection's guide off and level 3's tip opened; true
    // when it ran.
    bool ProcessSelectLevelStory();
    void StartGameLogic();
    void DoStartGame();
    void BeginGame();
    void InitState();
    void MovePlayer();
    void SetCameraRoot(engine::Vector3 position, engine::Vector3 forward);
    void InitProgress();
    void Move(float deltaTime);
    void UpdateGuide();
    void OnRunOver();
    void DoComplete();
    void DoGameOver();
    void ShowResult();
    void OnScoreShowFinish();
    void ShowGift();
    void RetryGame();
    void DoSkipStep();
    // "DressListBtn": the skill popup over the scene, showing the saved clothes' style and the
    // skills of the role kept in the visit's data.
    void ShowSKillPopup();
    int InitType() const;
    void UpdateRecordType(int roleType);
    void DoSpecialRank(int rank);
    void InitMarisolInfo();
    void OntoggleChange(bool value) { _isTestMode = value; }
    void ResetClick();
    void InitGame();

    // Input and events.
    void ProcessJump(bool pressed);
    void EnterObstacleTrigger(ColliderTrigger* trigger);
    void ExitObstacleTrigger(ColliderTrigger* trigger);
    void OnSuccessPass(ObstacleType type);
    void OnCountDownOver();
    void OnStaminaOver();
    void OnPauseOpen();
    void OnPauseClose();

    // --- Camera sequences and sound (CompetitionSceneManagerCamera.cpp) ---
    void InitEnterAnim(SceneSize size);
    const std::vector<std::string>& EnterCameraAnim() const { return _enterCameraAnim; }
    engine::Routine PrepareBeginGame();
    engine::Routine EntranceCameraAnim();
    engine::Routine ShowCameraAnimList();
    engine::Routine GirlAnim();
    engine::Routine PlayerAdmission();
    engine::Routine CloseupView();
    engine::Routine OpponentCamera();
    void DoSkipCameraAnim();
    // A tap's skip: only when the press is not on a display element.
    void SkipCameraAnim();
    void StopEnterCameraAnim();
    // The entry clips made by InitEnterAnim (cached by the clip control), establishing shot first.
    const std::vector<engine::Ref<GameCameraAniControl>>& EnterCameraClips() const { return _enterCameraClips; }
    void DoCompleteAnim();
    void SwitchToAward();
    engine::Routine AwardCameraAnim();
    engine::Routine FinishLineAnim();
    engine::Routine MoveToStartPos();
    // The shake of the camera; ignored while one runs (isInShake).
    void PlayShake();
    engine::Routine ShakeCamera();
    void ResumeTRK(engine::GameObject* holder);

    // --- Head pictures and the display pairs ---
    // Photographs the player's pair, the rival and seven riders, one per frame, into the data, and
    // keeps the player's pair and three riders for the display slots (slot 0: the player).
    engine::Routine TakeHeadPic();
    const std::vector<OpponentPair>& HorseAndGirlPairs() const { return _horseAndGirlPairs; }
    const OpponentPair& MarisolPair() const { return marisolPair; }
    void PlayBGM1();
    void PlayBGM2();
    void PlayScoreSound();
    void PlayAfterScoreSound();
    void PlayPassObstacleSound();
    void FadeIn(engine::GameObject* holder, const std::string& name);
    // The audio source on a sound holder, or null.
    static engine::AudioSource* SourceOf(engine::GameObject* holder);
    void FadeOut(engine::GameObject* holder, float time);
    void HideSound();
    // How long a camera clip holds the camera when its template gives no length.
    static constexpr float DefaultClipSeconds = 2.0f;
    // The start tip shows this long into the entry sequence.
    static constexpr float kStartTipDelay = 2.0f;
    bool StartSequenceRunning() const { return _startSequenceRunning; }

    // The opponents of the level (they point into this field, which the result saves).
    OpponentsConfig& OpponentField() { return _opponentField; }

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    // Scene-manager hooks.
    void OnLoadingFinished() override;
    void OnLoadingStart(studio::MirraSceneID nextScene) override;
    void OnPopupClose(const std::string& popupKey) override;
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    void OnBackButtonClick() override;

protected:
    void Start() override;
    void initScene() override;
    void initUI() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void PlayEnd() override;
    void OnUnRegister() override;
    void OnDestroy() override;

private:
    engine::Routine SetUpScene();
    engine::Routine AfterLoading();
    // Photographs the run once, some seconds in; the PNG is encoded off the frame and reaches the
    // data on a later frame (TakeEncodedPhoto).
    engine::Routine PhotoRoutine();
    // Puts the photo's PNG into the data once it is encoded; with wait, waits for the encode (the
    // result needs the photo the run took).
    void TakeEncodedPhoto(bool wait);
    engine::Routine DelayedCall(float seconds, std::function<void()> action);
    engine::Routine WaitPantThenGameOver();
    engine::Routine FinishSlowDown(float fromSpeed);
    void FindCollaborators();
    void WireTouch();
    void MoveCameraToRun();
    void MoveCameraToScore();
    // The start tip with the chosen level's welcome text fades in (true) or out (false, which also
    // drops a pending timer that would show it).
    void ShowStartTip(bool show);
    // The leaderboard of the result; its closing ("leadboard") leads on.
    void OpenLeadboard();
    void OpenLevelSelect();
    void EnterMap();
    // Counts the run, takes the level's opponents and orders them.
    void InitLevelInfo();
    // Scores and ranks the run, grants the gift and saves the game save.
    void SettleResult();
    // Grants BoxGift; its transaction is reported as the competition gift box of this level.
    void GrantBoxGift();
    void OnCompleteEnd();
    void StopBars();
    void ShowPlanes();
    void HideGuide();
    void PlayRandom(const std::vector<std::string>& sounds);
    void ShowObstacleAndRole(bool show);

    // Shows the pair in the display slot (child `slot` of the opponent root).
    void ShowPairInSlot(const OpponentPair& pair, int slot);
    // The display place of that slot (its control made when the arena lacks one); null without it.
    OpponentControl* OpponentSlot(int slot) const;
    // Destroys the rival's and every display pair's avatars.
    void ReleasePairs();
    // Plays a clip and waits its length (DefaultClipSeconds without a clip, logged).
    engine::Routine PlayClipToEnd(engine::Ref<GameCameraAniControl> clip, std::string name);
    // Destroys the entry clips, the shake clip and every cached clip of the world.
    void ReleaseCameraClips();

    // --- The "C1" mission events ---
    // The started event of the level's run, with the level's energy cost as its spend.
    void SendMissionStarted(int level);
    // The run's result: the failed events of the notebook missions it misses, else the "C1"
    // completed (places 1 to 3) or failed event.
    void SendMissionResult();
};

} // namespace game
