/*
 * Combines the settings of the canvas groups found on an object and its ancestors, using one
 * upward walk shared by the alpha and interaction queries.
 */
#include "runtime/engine/ui/CanvasGroup.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(engine::CanvasGroup)

namespace engine {

void CanvasGroup::set_alpha(float a) {
    alpha_ = Mathf::Clamp01(a);
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Ray&) const {
    return blocksRaycasts_;
}

namespace {
// Visits enabled groups from go upwards until f returns false. The ignoreParentGroups test comes
// after f, so the group that ends the walk still counts itself; a disabled group is skipped
// together with its flag.
template <class F> void ForEachGroupUp(const GameObject* go, F&& f) {
    for (const Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (CanvasGroup* g : t->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) {
                continue;
            }
            if (!f(*g) || g->ignoreParentGroups()) {
                return;
            }
        }
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    ForEachGroupUp(go, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroupUp(go, [&](const CanvasGroup& g) {
        allowed = g.interactable();
        return allowed;
    });
    return allowed;
}

} // namespace engine
