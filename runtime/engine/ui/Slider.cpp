/*
 * Holds a number within a range and converts between it, a 0 to 1 fraction and a position on
 * screen. Input runs from the pointer through UpdateDrag to a fraction, then to Set, which clamps,
 * stores, redraws and notifies. Output runs the other way, with UpdateVisuals turning the fraction
 * into anchors for the fill and the handle, either of which may be missing. Pressing and dragging
 * share the same path, so a press moves the value at once.
 */
#include "runtime/engine/ui/Slider.h"

#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/RectTransformUtility.h"

HF_REGISTER_COMPONENT(engine::Slider)

namespace engine {

float Slider::ClampValue(float v) const {
    // With whole numbers on a range of 0 to 10, 3.7 becomes 4 and 12.6 becomes 10.
    float c = Mathf::Clamp(v, minValue_, maxValue_);
    if (wholeNumbers_) {
        c = Mathf::Round(c);
    }
    return c;
}

float Slider::value() const {
    return wholeNumbers_ ? Mathf::Round(value_) : value_;
}

void Slider::Set(float v, bool sendCallback) {
    const float n = ClampValue(v);
    // The comparison uses the clamped value, so pushing past an end that is already reached raises
    // no event.
    if (value_ == n) {
        return;
    }
    value_ = n;
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged_.Invoke(n);
    }
}

void Slider::set_minValue(float v) {
    minValue_ = v;
    // Pulls the stored value into the new range, notifying if that changes it. The redraw below is
    // still needed because Set returns early for an unchanged value whose fraction has moved: 5 is
    // half of 0 to 10 but a quarter of 0 to 20.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::set_maxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::set_wholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // A range with no width has no meaningful fraction, so it counts as the start.
    if (Mathf::Approximately(minValue_, maxValue_)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::set_normalizedValue(float v) {
    set_value(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::set_direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::set_fillRect(RectTransform* r) {
    fillRect_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::set_handleRect(RectTransform* r) {
    handleRect_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    // The fill stretches from the starting end to the value, while the handle's two anchors meet
    // at it. For a fraction of 0.3 the fill spans 0 to 0.3 and the handle sits at 0.3; reversed,
    // they are 0.7 to 1 and 0.7.
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 aMin = Vector2::zero();
        Vector2 aMax = Vector2::one();
        if (reverse()) {
            aMin[a] = 1.0f - n;
        } else {
            aMax[a] = n;
        }
        fill->set_anchorMin(aMin);
        fill->set_anchorMax(aMax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 aMin = Vector2::zero();
        Vector2 aMax = Vector2::one();
        aMin[a] = aMax[a] = reverse() ? 1.0f - n : n;
        handle->set_anchorMin(aMin);
        handle->set_anchorMax(aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The pointer is measured against the parent of the handle, or of the fill when there is no
    // handle, since their anchors are fractions of that parent. Without either, the slider's own
    // rect is used.
    RectTransform* moved = handleRect_ ? handleRect_.get() : fillRect_.get();
    auto* container = moved != nullptr ? dynamic_cast<RectTransform*>(moved->parent()) : nullptr;
    if (container == nullptr) {
        container = rectTransform();
    }
    const Canvas* c = Canvas::Of(gameObject());
    const Ray ray = c != nullptr ? c->ScreenPointToRay(eventData.position())
                                 : RectTransformUtility::OverlayRay(eventData.position());
    Vector2 local;
    if (container == nullptr || !RectTransformUtility::RayToLocalPointInRectangle(container, ray, local)) {
        return;
    }
    const Rect r = container->rect();
    const int a = axis();
    const float size = r.size()[a];
    if (size <= 0.0f) {
        return;
    }
    // On a rect from -100 to 100, a local position of -50 gives 50 / 200 = 0.25, or 0.75 when
    // reversed. Positions beyond the rect stop at its ends.
    const float t = Mathf::Clamp01((local[a] - r.min()[a]) / size);
    set_normalizedValue(reverse() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base handler must still run, as it does the selecting and the pressed tint.
    Selectable::OnPointerDown(eventData);
    if (IsActive() && IsInteractable() && eventData.button() == PointerEventData::InputButton::Left) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActive() && IsInteractable() && eventData.button() == PointerEventData::InputButton::Left) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.set_useDragThreshold(false);
}

} // namespace engine
