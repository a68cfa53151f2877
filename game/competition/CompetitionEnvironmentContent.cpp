/*
 * Waking builds the arena content under this component's own object. Build reuses a TrackManager
 * found at or below the root, inactive ones included, before it makes one; a null root gives null.
 */
#include "game/competition/CompetitionEnvironmentContent.h"

#include "game/competition/TrackManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"

HF_REGISTER_COMPONENT(game::CompetitionEnvironmentContent)

namespace game {

TrackManager* CompetitionEnvironmentContent::Build(engine::GameObject* root) {
    if (root == nullptr) {
        return nullptr;
    }
    TrackManager* track = root->GetComponentInChildren<TrackManager>(true);
    if (track == nullptr) {
        track = engine::GameObject::Create("TrackManager", root->transform())->AddComponent<TrackManager>();
    }
    if (root->transform()->Find("Ground") == nullptr) {
        engine::GameObject* ground = engine::GameObject::Create("Ground", root->transform());
        ground->set_layer(GroundLayer);
        auto* box = ground->AddComponent<engine::BoxCollider>();
        // The centre lies half the 1-unit height below the origin, so the box spans y -1 to 0 and
        // its top face is level with the ground object.
        box->set_center({0.0f, -0.5f, 0.0f});
        box->set_size({400.0f, 1.0f, 400.0f});
    }
    return track;
}

void CompetitionEnvironmentContent::Awake() {
    Build(gameObject());
}

} // namespace game
