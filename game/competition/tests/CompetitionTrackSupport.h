#pragma once
// Shared by the track tests: a recorder of the three obstacle events, a rider body on the player
// layer, and the trigger volumes of a built obstacle by kind.

#include "game/competition/ColliderTrigger.h"
#include "game/competition/CollisionBase.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/Rigidbody.h"

#include <vector>

namespace tracktest {

// Records the obstacle events of the current engine while alive.
class ObstacleEventLog {
public:
    ObstacleEventLog() {
        enterId_ = game::CollisionBase::OnCollisionEnterEvent().AddListener(
            [this](game::ColliderTrigger* t) { enters.push_back(t->Type()); });
        exitId_ = game::CollisionBase::OnCollisionExitEvent().AddListener(
            [this](game::ColliderTrigger* t) { exits.push_back(t->Type()); });
        passId_ = game::CollisionBase::OnSuccessPassObstacle().AddListener(
            [this](game::ObstacleType type) { passes.push_back(type); });
    }
    ~ObstacleEventLog() {
        game::CollisionBase::OnCollisionEnterEvent().RemoveListener(enterId_);
        game::CollisionBase::OnCollisionExitEvent().RemoveListener(exitId_);
        game::CollisionBase::OnSuccessPassObstacle().RemoveListener(passId_);
    }
    ObstacleEventLog(const ObstacleEventLog&) = delete;
    ObstacleEventLog& operator=(const ObstacleEventLog&) = delete;

    void Clear() {
        enters.clear();
        exits.clear();
        passes.clear();
    }

    std::vector<game::TriggerType> enters;
    std::vector<game::TriggerType> exits;
    std::vector<game::ObstacleType> passes;

private:
    inject::ListenerId enterId_ = 0;
    inject::ListenerId exitId_ = 0;
    inject::ListenerId passId_ = 0;
};

// A rider-sized kinematic body; on the player layer unless told otherwise.
inline engine::BoxCollider* MakeRiderBody(int layer = game::CollisionBase::PlayerLayer) {
    auto* go = engine::GameObject::Create("Rider");
    go->set_layer(layer);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->set_isKinematic(true);
    rb->set_useGravity(false);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->set_center({0.0f, 0.6f, 0.0f});
    box->set_size({0.5f, 1.2f, 1.0f});
    return box;
}

// The active trigger volumes of one kind under an obstacle, in hierarchy order.
inline std::vector<game::ColliderTrigger*> VolumesOf(game::CollisionBase* obstacle, game::TriggerType type) {
    std::vector<game::ColliderTrigger*> out;
    for (game::ColliderTrigger* t : obstacle->gameObject()->GetComponentsInChildren<game::ColliderTrigger>(true)) {
        if (t->Type() == type && t->gameObject()->activeInHierarchy()) {
            out.push_back(t);
        }
    }
    return out;
}

} // namespace tracktest
