/*
 * Moves a content rectangle behind a view and keeps scroll bars and listeners in step. Dragging,
 * the wheel and LateUpdate() work out an anchored position, correct it with CalculateOffset()
 * where the movement type asks for it, and write it through SetContentAnchoredPosition(). Scroll
 * bars and the normalized setters go through SetNormalizedPosition() instead. Both paths refresh
 * the bars at once, but onValueChanged waits for LateUpdate(), which compares the position with
 * the one it stored a frame earlier. The same comparison yields the velocity that carries the
 * content on after a drag.
 */
#include "runtime/engine/ui/ScrollRect.h"

#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/RectTransformUtility.h"
#include "runtime/engine/ui/Scrollbar.h"

#include <cmath>

HF_REGISTER_COMPONENT(engine::ScrollRect)

namespace engine {

// hasPrev_ also keeps its default, so the first LateUpdate() of a copy only records a position and
// raises no event.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other), content_(other.content_), viewport_(other.viewport_),
      horizontal_(other.horizontal_), vertical_(other.vertical_), movementType_(other.movementType_),
      elasticity_(other.elasticity_), inertia_(other.inertia_), decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_), horizontalScrollbar_(other.horizontalScrollbar_),
      verticalScrollbar_(other.verticalScrollbar_), onValueChanged_(other.onValueChanged_) {}

RectTransform* ScrollRect::viewRect() const {
    return viewport_ ? viewport_.get() : rectTransform();
}

void ScrollRect::set_horizontalScrollbar(Scrollbar* s) {
    horizontalScrollbar_ = Ref<Scrollbar>(s);
    if (s != nullptr) {
        // The listener holds a Ref and checks it on each call, since the bar may outlive this
        // object.
        s->onValueChanged().AddListener([this_ = Ref<ScrollRect>(this)](float v) {
            if (ScrollRect* self = this_.get()) {
                self->SetNormalizedPosition(v, 0);
            }
        });
    }
    UpdateScrollbars();
}

void ScrollRect::set_verticalScrollbar(Scrollbar* s) {
    verticalScrollbar_ = Ref<Scrollbar>(s);
    if (s != nullptr) {
        s->onValueChanged().AddListener([this_ = Ref<ScrollRect>(this)](float v) {
            if (ScrollRect* self = this_.get()) {
                self->SetNormalizedPosition(v, 1);
            }
        });
    }
    UpdateScrollbars();
}

void ScrollRect::GetBounds(Rect& view, Rect& bounds) const {
    const RectTransform* vr = viewRect();
    const RectTransform* c = content_.get();
    view = vr != nullptr ? vr->rect() : Rect{};
    bounds = Rect{};
    if (vr == nullptr || c == nullptr) {
        return;
    }
    // Starting from inverted infinities lets the first corner set both limits. All four corners
    // are needed because a rotated content can have its extremes at any of them.
    Vector2 lo{Mathf::Infinity, Mathf::Infinity};
    Vector2 hi{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 local = vr->InverseTransformPoint(corner);
        lo = Vector2::Min(lo, {local.x, local.y});
        hi = Vector2::Max(hi, {local.x, local.y});
    }
    bounds = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    // Content smaller than the view: treat it as view-sized, placed by the content's pivot.
    for (int a = 0; a < 2; ++a) {
        const float excess = view.size()[a] - bounds.size()[a];
        if (excess > 0.0f) {
            const float pivot = c->pivot()[a];
            // With a view height of 300, a content height of 100 and pivot 1, the minimum drops by
            // 200 and the top edge stays put. With pivot 0 the bottom edge stays.
            float minV = bounds.min()[a] - excess * pivot;
            if (a == 0) {
                bounds.x = minV;
                bounds.width = view.width;
            } else {
                bounds.y = minV;
                bounds.height = view.height;
            }
        }
    }
}

float ScrollRect::GetNormalizedPosition(int axis) const {
    Rect view;
    Rect bounds;
    GetBounds(view, bounds);
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // Nothing is hidden, so there is no range to divide by and the result is one of the two ends.
    if (hidden <= 0.0f) {
        return view.min()[axis] > bounds.min()[axis] ? 1.0f : 0.0f;
    }
    // A view from 0 to 100 over content from -50 to 250 hides 200, which gives 50 / 200 = 0.25.
    return (view.min()[axis] - bounds.min()[axis]) / hidden;
}

// The inverse of GetNormalizedPosition(). The value is not clamped, so one outside 0 to 1 places
// the content beyond its end.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (c == nullptr) {
        return;
    }
    Rect view;
    Rect bounds;
    GetBounds(view, bounds);
    const float hidden = bounds.size()[axis] - view.size()[axis];
    const float targetMin = view.min()[axis] - value * hidden;
    Vector3 lp = c->localPosition();
    // The shift is measured in the view's space but added to the content's local position, which
    // relies on the content's parent having the view's scale and orientation.
    const float newLocal = lp[axis] + targetMin - bounds.min()[axis];
    if (std::fabs(lp[axis] - newLocal) > 0.01f) {
        lp[axis] = newLocal;
        c->set_localPosition(lp);
        // Stops this axis only, so that inertia does not carry the content away from the requested
        // position.
        velocity_[axis] = 0.0f;
        UpdateScrollbars();
    }
}

void ScrollRect::set_normalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// GetBounds() makes the content at least as large as the view, so on each axis a gap can open on
// one side only. If the content's left edge would lie 15 inside the view, offset.x is -15. A
// disabled axis keeps offset zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    Rect view;
    Rect bounds;
    GetBounds(view, bounds);
    Vector2 lo = bounds.min();
    Vector2 hi = bounds.max();
    if (horizontal_) {
        lo.x += delta.x;
        hi.x += delta.x;
        const float maxOffset = view.xMax() - hi.x;
        const float minOffset = view.xMin() - lo.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        lo.y += delta.y;
        hi.y += delta.y;
        const float maxOffset = view.yMax() - hi.y;
        const float minOffset = view.yMin() - lo.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // Damps an overshoot so that it approaches the view size without reaching it. A stretch of 100
    // in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (c == nullptr) {
        return;
    }
    const Vector2 current = c->anchoredPosition();
    // A locked axis keeps its current coordinate, so callers may pass a position that changes
    // both.
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    if (!(position == current)) {
        c->set_anchoredPosition(position);
        UpdateScrollbars();
    }
}

bool ScrollRect::PointerToViewLocal(const PointerEventData& eventData, Vector2& local) const {
    const Canvas* canvas = Canvas::Of(gameObject());
    const Ray ray = canvas != nullptr ? canvas->ScreenPointToRay(eventData.position())
                                      : RectTransformUtility::OverlayRay(eventData.position());
    return RectTransformUtility::RayToLocalPointInRectangle(viewRect(), ray, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button() == PointerEventData::InputButton::Left) {
        // Halts content that is still coasting before the drag proper begins.
        velocity_ = Vector2::zero();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !IsActive() ||
        content_.get() == nullptr) {
        return;
    }
    // The start point is kept in the view's space, which stays still while the content moves under
    // the pointer. If the ray misses, dragging_ stays unset and OnDrag() does nothing.
    if (!PointerToViewLocal(eventData, pointerStartLocal_)) {
        return;
    }
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button() != PointerEventData::InputButton::Left || !IsActive()) {
        return;
    }
    Vector2 local;
    if (!PointerToViewLocal(eventData, local)) {
        return;
    }
    // Measured from the start of the drag and not from the last event, so the rubber damping below
    // does not build up from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // This puts the content exactly on its bounds. Elastic movement then gives back a damped part
    // of the overshoot: dragged 100 too far in a view of 200, it ends about 43 past the edge.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Rect view = viewRect()->rect();
        if (offset.x != 0.0f) {
            position.x -= RubberDelta(offset.x, view.width);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, view.height);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button() == PointerEventData::InputButton::Left) {
        dragging_ = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || content_.get() == nullptr) {
        return;
    }
    Vector2 delta = eventData.scrollDelta();
    // A positive wheel y lowers the content, which brings its upper part into view.
    delta.y *= -1.0f;
    // With one axis enabled, the larger of the two deltas drives it, so a vertical wheel can also
    // scroll a horizontal list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may overshoot here, and LateUpdate() then springs it back.
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - content_->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // Forgets the old position, so a move made while disabled counts neither as velocity nor as a
    // change.
    hasPrev_ = false;
    UpdateScrollbars();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (c == nullptr) {
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && (!(offset == Vector2::zero()) || !(velocity_ == Vector2::zero()))) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // An axis out of bounds is pulled back by the spring, which takes precedence over
            // inertia. The velocity is handed in as its starting speed and stored again, so the
            // motion continues smoothly across frames.
            if (movementType_ == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                float smooth = elasticity_;
                if (!inertia_) {
                    smooth *= 3.0f;
                }
                position[a] =
                    Mathf::SmoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a], speed,
                                      smooth, Mathf::Infinity, dt);
                // Speeds below one unit per second become zero, otherwise the motion would fade
                // without ever ending.
                if (std::fabs(speed) < 1.0f) {
                    speed = 0.0f;
                }
                velocity_[a] = speed;
            } else if (inertia_) {
                // decelerationRate_ is the fraction of speed left after one second: at 0.135, a
                // speed of 1000 falls to 135. Raising it to dt makes the decay independent of the
                // frame rate.
                velocity_[a] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[a]) < 1.0f) {
                    velocity_[a] = 0.0f;
                }
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // The content has not been moved yet, so the difference is exactly the step about to
            // be applied.
            position += CalculateOffset(position - c->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f && hasPrev_) {
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the newest speed instead of copying it, so one uneven frame has little
        // effect on the release. A dt of 0.02 takes in 20 percent.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    if (hasPrev_ && !(c->anchoredPosition() == prevPosition_)) {
        onValueChanged_.Invoke(normalizedPosition());
    }
    // Read again after the event, so a move made by a listener is absorbed here and raises no
    // event of its own next frame.
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
}

void ScrollRect::UpdateScrollbars() {
    Rect view;
    Rect bounds;
    GetBounds(view, bounds);
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        // A view of 100 over content of 300 gives a handle of one third. Content that fits was
        // widened to the view and gives 1, as does missing content.
        h->set_size(bounds.width > 0.0f ? Mathf::Clamp01(view.width / bounds.width) : 1.0f);
        // Set without notifying, because the bar's listener would call SetNormalizedPosition() and
        // come back here.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        v->set_size(bounds.height > 0.0f ? Mathf::Clamp01(view.height / bounds.height) : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

} // namespace engine
