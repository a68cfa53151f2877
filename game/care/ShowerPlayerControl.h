#pragma once
// ShowerPlayerControl: the holder of the horse in the washing scene. When it starts it creates the
// horse (the fixed first-time horse while the first-time flow is early, else the record's horse,
// dressed), puts it under animRoot with the washing animations, gives it its bone colliders and
// puts it on the "Player" layer. It listens to the animator state events for the scene's poses but
// does nothing with them yet. Owned by the engine; it lives on the scene object that holds the
// horse, and the horse it made goes with animRoot.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
class Transform;
struct AnimatorStateInfo;
} // namespace engine

namespace game {

class GameRoleControl;

// What a ShowerPlayerControl holds once it runs; a clone of its template starts without it.
struct ShowerPlayerControlRun {
    engine::Ref<GameRoleControl> horse0Control;
    engine::Ref<engine::Animator> horseAnim;
};

struct ShowerPlayerControlHeld {
    base::Subscription m_EnterConnection;
    base::Subscription m_ExitConnection;
};

class ShowerPlayerControl : public engine::MonoBehaviour,
                            public base::FreshOnCopyFields<ShowerPlayerControlRun>,
                            private base::FreshOnCopyFields<ShowerPlayerControlHeld> {
    HF_COMPONENT(ShowerPlayerControl, "game::ShowerPlayerControl")
public:
    // Below this first-time flow step the fixed first-time horse is washed.
    static constexpr int kFirstTimeHorseStep = 6;
    static constexpr const char* kAnimatorController = "ShowerAnimatorControl";
    static constexpr const char* kPlayerLayer = "Player";
    // The layer's number where the layer table does not name it.
    static constexpr int kPlayerLayerNumber = 12;

    ShowerPlayerControl() = default;
    ShowerPlayerControl(const ShowerPlayerControl&) = default;

    engine::Ref<engine::Transform> animRoot;
    engine::Ref<engine::Transform> moveRoot;

    // Creates and places the horse unless it is there (Start calls it; the scene manager may
    // call it first). Answers the horse, or none when it could not be made.
    GameRoleControl* EnsureHorse();

    // Hooks of the holder family; the washing scene needs none of them.
    virtual void ProcessUpdate() {}
    virtual void PlayStandBy() {}
    virtual void InitPlayer() {}
    virtual void MovePlayer() {}

protected:
    void Start() override;
    void OnDestroy() override;

    // The record's horse, dressed, or the fixed first-time horse.
    virtual GameRoleControl* CreateHorse();
    virtual std::string ControllerName() const { return kAnimatorController; }
    // The record's horse (the first-time horse when the record holds none).
    static GameRoleControl* CreateRecordHorse();

    virtual void OnAnimStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, const std::string&) {}
    virtual void OnAnimStateExit(engine::Animator&, const engine::AnimatorStateInfo&, const std::string&) {}
};

} // namespace game
