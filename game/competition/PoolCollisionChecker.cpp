/*
 * Fits a water pool to its length and merges contacts with its overlapping volumes into one enter
 * and one exit, using a counter that InitControl resets.
 */
#include "game/competition/PoolCollisionChecker.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"

#include <algorithm>

namespace game {

engine::Material* PoolCollisionChecker::PoolMaterial() const {
    engine::Rigidbody* body = _rb.get();
    engine::Renderer* renderer = body != nullptr ? body->gameObject()->GetComponent<engine::Renderer>() : nullptr;
    // The shared material is checked first, so an instance is requested only when there is a
    // material to copy.
    return renderer != nullptr && renderer->sharedMaterial() != nullptr ? renderer->material() : nullptr;
}

void PoolCollisionChecker::SetSize(const std::vector<float>& sizes) {
    CollisionBase::SetSize(sizes);
    if (sizes.empty()) {
        return; // a pool without a length keeps its template's
    }
    // One number drives three things: a length of 6 gives z scale 6, the end plate at z 6 and six
    // texture repeats, so the water is not stretched.
    const float length = sizes[0];
    if (engine::Transform* root = _scaleRoot.get()) {
        engine::Vector3 scale = root->localScale();
        scale.z = length;
        root->set_localScale(scale);
    }
    if (engine::Transform* plate = _endPlate.get()) {
        engine::Vector3 p = plate->localPosition();
        p.z = length;
        plate->set_localPosition(p);
    }
    if (engine::Material* material = PoolMaterial()) {
        material->SetTextureScale("_MainTex", {1.0f, length});
    }
}

void PoolCollisionChecker::InitControl() {
    CollisionBase::InitControl();
    triggerCount = 0;
}

// With two overlapping volumes the count goes 1, 2, 1, 0: the enter is reported at the first step
// and the exit at the last.
void PoolCollisionChecker::TriggerEffect(ColliderTrigger& trigger) {
    if (triggerCount == 0) {
        EnterEvent(trigger);
    }
    ++triggerCount;
}

void PoolCollisionChecker::ExitEffect(ColliderTrigger& trigger) {
    if (triggerCount == 0) {
        return; // an exit without its enter (the pool was re-armed meanwhile) reports nothing
    }
    triggerCount = std::max(0, triggerCount - 1);
    if (triggerCount == 0) {
        ExitEvent(trigger);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::PoolCollisionChecker)
