#pragma once
// CanvasGroup: alpha, interactability and raycast blocking for a whole UI subtree. The effective
// alpha multiplies the groups above up to one with ignoreParentGroups; a control is interactable
// only when every such group is; a group with blocksRaycasts off lets pointers through to what
// lies behind. Owned by the registry.

#include "runtime/engine/ui/ICanvasRaycastFilter.h"
#include "runtime/engine/ui/UIBehaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
    HF_COMPONENT(CanvasGroup, "engine::CanvasGroup")
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void set_alpha(float a);
    bool interactable() const { return interactable_; }
    void set_interactable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void set_ignoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Ray& ray) const override;

    // Product of the enabled groups' alphas from `go` up (stopping after one that ignores parents).
    static float EffectiveAlpha(const GameObject* go);
    // False when an enabled group on `go` or above (up to one that ignores parents) is not interactable.
    static bool AllowsInteraction(const GameObject* go);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
