/*
 * Ties a leaf to a bone and later releases it. SetFollowTrans fills the inherited follow target,
 * and AddRigidbody switches following off, hands the leaf to physics and starts a tween on its
 * material's alpha. The end of that tween deactivates the object.
 */
#include "game/care/CleaningLeafFollow.h"

#include "runtime/engine/core/TransformSearch.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(game::CleaningLeafFollow)

namespace game {


void CleaningLeafFollow::SetFollowTrans(engine::Transform* parent) {
    // A null parent, an empty bone name and a failed search all end in an empty target, which also
    // replaces a target set earlier.
    engine::Transform* bone = parent != nullptr && !followBoneName.empty() ? engine::FindDescendant(parent, followBoneName) : nullptr;
    followTrans = engine::Ref<engine::Transform>(bone);
}

void CleaningLeafFollow::AddRigidbody() {
    // A second call would restart the fade from opaque. The flag is set before the material check,
    // so a leaf without a material is not tried again either.
    if (isAdd) {
        return;
    }
    isAdd = true;
    enableFollow = false;
    if (gameObject()->GetComponent<engine::Rigidbody>() == nullptr) {
        gameObject()->AddComponent<engine::Rigidbody>();
    }
    engine::Renderer* mesh = gameObject()->GetComponent<engine::Renderer>();
    engine::Material* material = mesh != nullptr ? mesh->material() : nullptr;
    // With nothing to fade, the leaf disappears at once.
    if (material == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    material->SetColor("_Color", engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Ref<engine::Renderer> renderer(mesh);
    // Both lambdas test the reference on every step, because the leaf may be destroyed during the
    // fade.
    tween::Tween::To([renderer] { return renderer ? renderer->material()->GetColor("_Color").a : 0.0f; },
                     [renderer, self](float a) {
                         if (!renderer) {
                             return;
                         }
                         engine::Color c = renderer->material()->GetColor("_Color");
                         c.a = a;
                         renderer->material()->SetColor("_Color", c);
                         if (a == 0.0f && self) {
                             self->SetActive(false);
                         }
                     },
                     0.0f, kFadeSeconds)
        .SetTarget(this)
        .SetLink([self] { return self.IsAlive(); });
}

} // namespace game
