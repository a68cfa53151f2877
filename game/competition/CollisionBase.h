#pragma once
// CollisionBase: the collision component of one obstacle on a competition track. Its trigger
// volumes (ColliderTrigger) hand it the rider's contacts, and it turns them into three events of
// the engine world: an obstacle was touched (a fault), an obstacle trigger was left, and an
// obstacle was passed cleanly. The competition scene listens to them. Rods, pools and traps derive
// from it; the track manager makes one per obstacle of the track (Create), places it and re-arms
// it before each run (InitControl). A component: its object owns it.

#include "game/core/Obstacle.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Signal.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class ColliderTrigger;

class CollisionBase : public engine::MonoBehaviour {
    HF_COMPONENT(CollisionBase, "game::CollisionBase")
public:
    // The layer of the rider's avatars ("Player"); contacts of other layers are ignored.
    static constexpr int PlayerLayer = 12;

    // The three obstacle events of the current engine world. A trigger is valid during the call.
    static inject::Signal<ColliderTrigger*>& OnCollisionEnterEvent();
    static inject::Signal<ColliderTrigger*>& OnCollisionExitEvent();
    static inject::Signal<ObstacleType>& OnSuccessPassObstacle();

    // Makes the obstacle's template under parent, sets its type, builds and arms it; null (logged)
    // when the type has no template or the template carries no collision component.
    static CollisionBase* Create(const Obstacle& obstacle, engine::Transform* parent);

    ObstacleType obsType = ObstacleType::Rod;

    virtual void SetSize(const std::vector<float>& sizes);
    virtual void Init(int count);
    // Re-arms the obstacle for a new run: it forgets that it was touched or passed.
    virtual void InitControl();
    virtual void TriggerEffect(ColliderTrigger& trigger);
    virtual void ExitEffect(ColliderTrigger& trigger);
    virtual void EnterEvent(ColliderTrigger& trigger);
    void ExitEvent(ColliderTrigger& trigger);

    // Called by the trigger volumes when a collider enters or leaves them.
    void TriggerEnter(ColliderTrigger& trigger, const engine::Collider* other);
    void TriggerExit(ColliderTrigger& trigger, const engine::Collider* other);

    // Debug aid: marks where a jump must start to clear the obstacle, for a move speed, a jump
    // height and a jump time.
    void ShowSafeArea(float moveSpeed, float jumpHeight, float jumpTime);

    bool HaveTriggerObstacle() const { return _haveTriggerObstacle; }
    bool HaveTriggerPass() const { return _haveTriggerPass; }
    const std::vector<float>& Sizes() const { return _sizes; }

protected:
    bool _haveTriggerObstacle = false; // a fault was reported in this run
    bool _haveTriggerPass = false;     // the pass trigger was reached in this run
    std::vector<float> _sizes;
};

} // namespace game
