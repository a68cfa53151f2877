#pragma once
// Mask and RectMask2D: clip the UI below them to their rect. Nothing is drawn here; what they do
// that can be observed is stop pointer rays outside their rect from reaching the graphics below.
// showMaskGraphic records whether the mask's own graphic would show. Owned by the registry.

#include "runtime/engine/ui/ICanvasRaycastFilter.h"
#include "runtime/engine/ui/UIBehaviour.h"

namespace engine {

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
    HF_COMPONENT(Mask, "engine::Mask")
public:
    Mask() = default;
    Mask(const Mask& other) = default;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void set_showMaskGraphic(bool v) { showMaskGraphic_ = v; }
    // A mask works only with a graphic on its object.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Ray& ray) const override;

private:
    bool showMaskGraphic_ = true;
};

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
    HF_COMPONENT(RectMask2D, "engine::RectMask2D")
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D& other) = default;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Ray& ray) const override;
};

} // namespace engine
