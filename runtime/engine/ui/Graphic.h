#pragma once
// Graphic: the base of everything a canvas would draw (Image, RawImage, Text). Nothing is drawn
// here; a graphic holds its colour, material and the tint its control gave it, and it is what a
// pointer ray can hit: with raycastTarget on, active and under the point, and not filtered by a
// CanvasGroup or Mask above it. depth is its draw order within its canvas (later is on top).
// Owned by the registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Ray.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
class Material;

class Graphic : public UIBehaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    std::string GetTypeName() const override { return "engine::Graphic"; }

    Color color() const { return color_; }
    virtual void set_color(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool v) { raycastTarget_ = v; }
    bool maskable() const { return maskable_; }
    void set_maskable(bool v) { maskable_ = v; }
    Ref<Material> material() const { return material_; }
    void set_material(Ref<Material> m) { material_ = m; }

    // The nearest active canvas on this object or above; null when none.
    Canvas* canvas() const;
    // Draw order among the active graphics of its canvas, from 0; -1 when not drawn.
    int depth() const;

    // The tint a control's state transition (or game code) applied on top of color, reached at
    // once (cross-fades are not animated here). Alpha from CrossFadeAlpha multiplies in.
    Color canvasRendererColor() const { return rendererColor_; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Rebuild requests: layout runs every frame here, so these only exist for callers.
    void SetAllDirty() {}
    void SetLayoutDirty() {}
    void SetVerticesDirty() {}
    void SetMaterialDirty() {}
    virtual void SetNativeSize() {}
    Rect GetPixelAdjustedRect() const;

    // True when a ray through the screen point may hit this graphic: walks up through the
    // raycast filters (CanvasGroup, Mask), stopping at a canvas with overrideSorting.
    virtual bool Raycast(Vector2 screenPoint, const Ray& ray) const;

private:
    Color color_ = Color::white();
    Color rendererColor_ = Color::white();
    bool raycastTarget_ = true;
    bool maskable_ = true;
    Ref<Material> material_;
};

} // namespace engine
