#pragma once
// UIBehaviour: the base of UI components (graphics, controls, layout, event system). A
// MonoBehaviour whose IsActive() means active in the hierarchy and enabled, with the rect
// transform of its object at hand. Owned like every component by the registry.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {

class RectTransform;

class UIBehaviour : public MonoBehaviour {
public:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) = default;

    std::string GetTypeName() const override { return "engine::UIBehaviour"; }

    virtual bool IsActive() const { return isActiveAndEnabled(); }
    // UI components live on rect transforms: Awake turns a plain Transform into a RectTransform
    // (an object built inactive, like a template's, should add its RectTransform itself).
    void Awake() override;
    // The object's RectTransform; null when its transform is a plain one.
    RectTransform* rectTransform() const;
};

} // namespace engine
