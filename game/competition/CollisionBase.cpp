/*
 * Builds obstacles from templates and sorts the rider's contacts into touch, exit and pass events.
 * Trigger volumes call TriggerEnter and TriggerExit; a pass volume is judged here, while other
 * kinds go to the virtual effect hooks, from which a derived class can call EnterEvent or
 * ExitEvent. Two flags carry the state of a run: a reported touch suppresses the pass event, and
 * InitControl clears both.
 */
#include "game/competition/CollisionBase.h"

#include "game/competition/ColliderTrigger.h"
#include "game/competition/EnumExtend.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct ObstacleEvents {
    inject::Signal<ColliderTrigger*> enter;
    inject::Signal<ColliderTrigger*> exit;
    inject::Signal<ObstacleType> pass;
};

ObstacleEvents& Events() {
    return studio::detail::World<ObstacleEvents>();
}

} // namespace

inject::Signal<ColliderTrigger*>& CollisionBase::OnCollisionEnterEvent() {
    return Events().enter;
}

inject::Signal<ColliderTrigger*>& CollisionBase::OnCollisionExitEvent() {
    return Events().exit;
}

inject::Signal<ObstacleType>& CollisionBase::OnSuccessPassObstacle() {
    return Events().pass;
}

CollisionBase* CollisionBase::Create(const Obstacle& obstacle, engine::Transform* parent) {
    const std::string name = EnumExtend::GetObstacleName(obstacle.Type, obstacle.AppearType);
    engine::GameObject* templ = name.empty() ? nullptr : engine::Templates::Load(name);
    if (templ == nullptr) {
        engine::Debug::LogError("CollisionBase: no obstacle template for type " +
                                std::to_string(static_cast<int>(obstacle.Type)) + " (\"" + name + "\")");
        return nullptr;
    }
    engine::GameObject* made = engine::Object::Instantiate(templ, parent);
    CollisionBase* collision = made->GetComponent<CollisionBase>();
    if (collision == nullptr) {
        engine::Debug::LogError("CollisionBase: the template \"" + name + "\" has no collision component");
        engine::Object::Destroy(made);
        return nullptr;
    }
    // The type is set before Init, so an override that builds the elements can already read it;
    // InitControl comes last and leaves the finished obstacle armed.
    collision->obsType = obstacle.Type;
    collision->Init(obstacle.ElementCount);
    collision->InitControl();
    return collision;
}

void CollisionBase::SetSize(const std::vector<float>& sizes) {
    _sizes = sizes;
}

void CollisionBase::Init(int count) {
    (void)count;
}

void CollisionBase::InitControl() {
    _haveTriggerObstacle = false;
    _haveTriggerPass = false;
}

// Does nothing here: a contact counts as a touch only if an override calls EnterEvent.
void CollisionBase::TriggerEffect(ColliderTrigger& trigger) {
    (void)trigger;
}

void CollisionBase::ExitEffect(ColliderTrigger& trigger) {
    (void)trigger;
}

// The flag is set after the dispatch, so a listener to the first touch still reads
// HaveTriggerObstacle() as false.
void CollisionBase::EnterEvent(ColliderTrigger& trigger) {
    OnCollisionEnterEvent().Dispatch(&trigger);
    _haveTriggerObstacle = true;
}

void CollisionBase::ExitEvent(ColliderTrigger& trigger) {
    OnCollisionExitEvent().Dispatch(&trigger);
}

void CollisionBase::TriggerEnter(ColliderTrigger& trigger, const engine::Collider* other) {
    if (other == nullptr || other->gameObject()->layer() != PlayerLayer) {
        return;
    }
    if (trigger.Type() != TriggerType::Pass) {
        TriggerEffect(trigger);
        return;
    }
    if (_haveTriggerPass) {
        return;
    }
    // Latched before the dispatch and also after a touch, so one run yields at most one pass
    // event, even if the rider enters the pass volume again.
    _haveTriggerPass = true;
    if (!_haveTriggerObstacle) {
        OnSuccessPassObstacle().Dispatch(obsType);
    }
}

void CollisionBase::TriggerExit(ColliderTrigger& trigger, const engine::Collider* other) {
    if (other == nullptr || other->gameObject()->layer() != PlayerLayer) {
        return;
    }
    // The kind is not checked on the way out, so an override of ExitEffect also receives pass
    // volumes.
    ExitEffect(trigger);
}

void CollisionBase::ShowSafeArea(float moveSpeed, float jumpHeight, float jumpTime) {
    float h = 0.0f;
    for (float s : _sizes) {
        h = std::max(h, s);
    }
    // Keeps the division below off 0 and the root at 1 or less; a jump lower than the tallest size
    // gets no mark.
    if (jumpHeight <= 0.0f || jumpHeight < h) {
        return;
    }
    engine::GameObject* templ = engine::Templates::Load("safeArea");
    if (templ == nullptr) {
        engine::Debug::LogWarning("CollisionBase: no \"safeArea\" template");
        return;
    }
    // Example: tallest size 1, jump height 4, jump time 1 and speed 10 give e = 0.5, so the mark
    // sits at z = -5 with a z scale of 10. At equal heights e is 1 and the scale shrinks to 0.
    const float e = std::sqrt(h / jumpHeight);
    engine::GameObject* mark = engine::Object::Instantiate(templ, transform());
    engine::Transform* t = mark->transform();
    t->set_localPosition({0.0f, 0.0f, -(e * jumpTime * moveSpeed)});
    engine::Vector3 scale = t->localScale();
    scale.z = (jumpTime - e * jumpTime) * 2.0f * moveSpeed;
    t->set_localScale(scale);
}

} // namespace game

HF_REGISTER_COMPONENT(game::CollisionBase)
