#pragma once
// RoleAiBehavior: the map horse's behaviour: idle, walking and running about, coming to the centre
// when it left the screen, reacting to a tap, answering the girl's whistle and going to be fed.
// Every status change is announced through stateStartEvent. The engine owns the component with
// the horse's object on the map.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

// The horse's behaviour statuses (RoleAiBehavior::Status).
enum class RoleAiStatus {
    Idle = 0,
    FreeWalk = 1,
    FreeRun = 2,
    MoveCenter = 10,
    PlayPos = 15,
    GirlWhistle = 20,
    MoveToGirl = 21,
    FeedHorse = 22,
};

// What a RoleAiBehavior holds once it runs; a clone of its template starts without it.
struct RoleAiBehaviorRun {
    RoleAiStatus curStatus = RoleAiStatus::Idle;
    bool startAI = false;
    // (new status) raised by every status change.
    base::Event<RoleAiStatus> stateStartEvent;
};

struct RoleAiBehaviorHeld {
    engine::Ref<engine::GameObject> roleModel_;
    engine::Ref<engine::Animator> roleAnimator_;
};

class RoleAiBehavior : public engine::MonoBehaviour,
                       public base::FreshOnCopyFields<RoleAiBehaviorRun>,
                       private base::FreshOnCopyFields<RoleAiBehaviorHeld> {
    HF_COMPONENT(RoleAiBehavior, "game::RoleAiBehavior")

public:
    using Status = RoleAiStatus;

    RoleAiBehavior() = default;
    RoleAiBehavior(const RoleAiBehavior&) = default;

    engine::Vector3 avoidPos; // the point the horse keeps away from

    void SetBehaviorStatus(Status status);
    // When the main camera no longer sees the horse, it comes back to the centre.
    void CheckScreenEdge();
    // Takes the role model and its animator from the behaviour's children.
    void InitRole();
    engine::GameObject* roleModel() const;
    engine::Animator* roleAnimator() const;
};

} // namespace game
