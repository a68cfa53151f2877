#pragma once
// TrainingGirlSceneManager: the riding centre's rider-training scene ("TrainingGirl"). The player's
// rider trains on the centre's horse: the training button (after the skill popup took the rider
// power) starts the centre's work timer, the pair mounts and loops the training animation until the
// timer ends or is rushed; then experience and speed-skill experience fly into the bars and the
// choice screen returns. Leaving keeps the timer; entering while the centre works resumes the
// training at once. Owned by the engine; it lives and dies with the scene, its pieces placed by
// TrainingGirlSceneContent.

#include "game/core/ActivityType.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/BuildingType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class GameBuildingModelCreator;
class GameRoleControl;
class TrainingGirlMiniGame;
class TrainingGirlUIControl;

// What a TrainingGirlSceneManager holds once it runs; a clone of its template starts without it.
struct TrainingGirlSceneManagerRun {
    engine::Ref<TrainingGirlUIControl> _trainingGirlUIControl;
    engine::Ref<engine::Transform> _camParent;
    engine::Ref<engine::Transform> _animRoot;
    engine::Ref<TrainingGirlMiniGame> _minigame;
    engine::Ref<GameRoleControl> _mainRoleControl;
    engine::Ref<engine::Animator> _cameraAnim;
    engine::Ref<engine::Animator> _fackHorse;
    engine::Ref<engine::Text> _powerText;
    engine::Ref<GameBuildingModelCreator> _buildingModelCreator;
    engine::Ref<engine::GameObject> _shadow;
    engine::Ref<engine::Transform> _root;
};

struct TrainingGirlSceneManagerHeld {
    engine::Coroutine m_StartRoutine;
    inject::ListenerId m_CompleteListener = 0;
};

class TrainingGirlSceneManager : public GameGenericSceneBase,
                                 public base::FreshOnCopyFields<TrainingGirlSceneManagerRun>,
                                 private base::FreshOnCopyFields<TrainingGirlSceneManagerHeld> {
    HF_COMPONENT(TrainingGirlSceneManager, "game::TrainingGirlSceneManager")
    HF_INJECTABLE(TrainingGirlSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* kRiderAnimatorPath = "Animator/TrainingGirl";
    static constexpr float kMountSeconds = 3.1f;

    TrainingGirlSceneManager() = default;
    TrainingGirlSceneManager(const TrainingGirlSceneManager&) = default;

    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    void OnLoadingFinished() override;

    bool CheckBuildingWorking();
    void DoStartMiniGame(ActivityType type);
    void StartTraining();
    void OnMiniGameOver(BuildingType buildingType, ActivityType activityType);
    void BackToSelectUI();

    engine::Routine DoStartGame();
    engine::Routine ShowGameCompleteAnim(ActivityType activityType);
    // Flies the rider training's rewards of its requirement row (each saved as it starts); false,
    // logged, without a row.
    bool FlyRewards();
    // The bars the rewards flew to go after the flight.
    engine::Routine CoinToFly();
    engine::Routine WaitStory();

    // The start routine is still running.
    bool starting() const { return m_StartRoutine && !m_StartRoutine.IsFinished(); }

    void LateUpdate() override;

protected:
    void Start() override;
    void initCharacter() override;
    void initUI() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void ShowPower();
    void SetCameraPlay(bool play);
};

} // namespace game
