#pragma once
// ScrollRect: a viewport showing part of a larger content rect, moved by dragging (with inertia
// after release), by the scroll wheel, by its scroll bars or by code (normalizedPosition, 0 at
// the left/bottom end, 1 at the right/top end). Elastic movement lets the content overshoot
// while dragged and springs back; Clamped keeps it inside. Motion runs in LateUpdate on unscaled
// time; onValueChanged reports the normalized position whenever the content moved. Owned by the
// registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/ui/EventInterfaces.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Scrollbar.h"
#include "runtime/engine/ui/UIBehaviour.h"
#include "runtime/engine/ui/UnityEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    HF_COMPONENT(ScrollRect, "engine::ScrollRect")
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    using ScrollRectEvent = UnityEvent<Vector2>;

    ScrollRect() = default;
    // A copy is at rest and not dragging.
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const { return content_.get(); }
    void set_content(RectTransform* r) { content_ = Ref<RectTransform>(r); }
    // The visible area; the scroll rect's own rect when unset.
    RectTransform* viewport() const { return viewport_.get(); }
    void set_viewport(RectTransform* r) { viewport_ = Ref<RectTransform>(r); }
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void set_movementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void set_elasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void set_inertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void set_decelerationRate(float v) { decelerationRate_ = v; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void set_scrollSensitivity(float v) { scrollSensitivity_ = v; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void set_horizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void set_verticalScrollbar(Scrollbar* s);

    // Content units per second.
    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero(); }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void set_normalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return GetNormalizedPosition(0); }
    void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return GetNormalizedPosition(1); }
    void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    ScrollRectEvent& onValueChanged() { return onValueChanged_; }
    void set_onValueChanged(ScrollRectEvent e) { onValueChanged_ = std::move(e); }

    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnEnable() override;

private:
    RectTransform* viewRect() const;
    // Bounds of the view and of the content, in the view's local space; content smaller than the
    // view is widened to it around the content's pivot.
    void GetBounds(Rect& view, Rect& contentBounds) const;
    float GetNormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move to be back in bounds after moving it by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    bool PointerToViewLocal(const PointerEventData& eventData, Vector2& local) const;
    void UpdateScrollbars();
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ScrollRectEvent onValueChanged_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

} // namespace engine
