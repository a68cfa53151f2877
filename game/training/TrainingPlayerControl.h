#pragma once
// TrainingPlayerControl: the player's horse in the horse-training scene. It makes the horse from the
// game record under its root, keeps the horse's animator, and plays the horse's answers to the
// trick-drawing game: the trick of the game's current animation index after a drawn gesture, a
// yawp after a miss, each telling the game when it may go on. The scene's manager drives the run
// (InitPlayer, PlayStandBy). Owned by the engine with the scene.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

class GameRoleControl;
class DanceControl;
class TrainingSceneManager;

// What a TrainingPlayerControl holds once it runs; a clone of its template starts without it.
struct TrainingPlayerControlRun {
    engine::Ref<GameRoleControl> horse0Control;
    engine::Ref<engine::Animator> horseAnim;
    engine::Ref<TrainingSceneManager> sceneManager;
    // The trick-drawing game of the scene: its current animation index picks the trick, and its
    // animation-playing flag is cleared once the trick has played. Unset, a gesture plays nothing.
    engine::Ref<DanceControl> danceControl;
};

struct TrainingPlayerControlHeld {
    base::Subscription m_EnterSubscription;
    inject::ListenerId m_SuccessListener = 0;
    inject::ListenerId m_MissListener = 0;
};

class TrainingPlayerControl : public fw::GameView,
                              public base::FreshOnCopyFields<TrainingPlayerControlRun>,
                              private base::FreshOnCopyFields<TrainingPlayerControlHeld> {
    HF_COMPONENT(TrainingPlayerControl, "game::TrainingPlayerControl")
    HF_INJECTABLE(TrainingPlayerControl, fw::GameView);

public:
    static constexpr const char* kAnimatorPath = "Animator/NewTraining";
    static constexpr const char* kRunState = "slowrush";
    static constexpr const char* kStandByState = "standby01";
    static constexpr const char* kMissState = "horse_yawp";
    static constexpr float kMissSeconds = 2.533f;
    static constexpr int kAnimationCount = 8;

    TrainingPlayerControl() = default;
    TrainingPlayerControl(const TrainingPlayerControl&) = default;

    engine::Ref<engine::Transform> _animRoot;
    engine::Ref<engine::Transform> moveRoot;
    const std::array<std::string, kAnimationCount> animationNameList{
        "walk_stop 0",   "walk_stop 1", "walk_stop 2", "training_jump",
        "training_trot", "horse_run",   "walk_stop",   "training_doublejump"};

    // The horse state of a 1-based animation index; empty outside 1 to 8.
    std::string GetAnimationName(int index) const;
    // Seconds until the drawing game may go on after the animation; 0 outside 1 to 8.
    static float AnimationSeconds(int index);

    void InitPlayer();
    void PlayStandBy();
    void OnDrawSuccess(engine::Vector3 position, bool complete);
    void OnMiss();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateHorse();
    void OnAnimStateEnter(engine::Animator& animator, const std::string& state);
    engine::Routine ClearAnimationLater(float seconds);
};

} // namespace game
