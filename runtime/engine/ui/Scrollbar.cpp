/*
 * Stores a handle position from 0 to 1, snaps it to steps on reading, and lays the handle out by
 * moving its anchors within its parent. Every value change, from code or from a drag, goes through
 * Set, which redraws and notifies only if the snapped value differs. A drag needs OnBeginDrag
 * first, because OnDrag adds the whole distance since the press to the value stored there.
 */
#include "runtime/engine/ui/Scrollbar.h"

#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/RectTransform.h"

HF_REGISTER_COMPONENT(engine::Scrollbar)

namespace engine {

float Scrollbar::value() const {
    float v = value_;
    // The test also keeps the divisor above zero. With 5 steps, 0.6 becomes Round(2.4) / 4 = 0.5.
    if (numberOfSteps_ > 1) {
        v = Mathf::Round(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    }
    return v;
}

void Scrollbar::Set(float v, bool sendCallback) {
    const float old = value();
    value_ = Mathf::Clamp01(v);
    // The raw value is already stored here, but moves within one step stay silent: with 5 steps,
    // 0.5 to 0.55 still reads 0.5.
    if (old == value()) {
        return;
    }
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged_.Invoke(value());
    }
}

void Scrollbar::set_size(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::set_numberOfSteps(int n) {
    numberOfSteps_ = n < 0 ? 0 : n;
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::set_direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::set_handleRect(RectTransform* r) {
    handleRect_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (handle == nullptr) {
        return;
    }
    const int a = axis();
    Vector2 aMin = Vector2::zero();
    Vector2 aMax = Vector2::one();
    // The handle fills size_ of the track, so its near edge can travel only the rest. Value 0.25
    // with size 0.2 gives movement 0.2 and anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    if (reverse()) {
        aMin[a] = 1.0f - movement - size_;
        aMax[a] = 1.0f - movement;
    } else {
        aMin[a] = movement;
        aMax[a] = movement + size_;
    }
    handle->set_anchorMin(aMin);
    handle->set_anchorMax(aMax);
}

void Scrollbar::OnBeginDrag(PointerEventData&) {
    dragStartValue_ = value_;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button() != PointerEventData::InputButton::Left) {
        return;
    }
    const RectTransform* track =
        handleRect_ ? dynamic_cast<RectTransform*>(handleRect_->parent()) : rectTransform();
    if (track == nullptr) {
        return;
    }
    const int a = axis();
    // Travel left for the handle: a 200 unit track with size 0.2 leaves 160, so moving 40 changes
    // the value by 0.25. A full-size handle leaves none, and returning avoids a division by zero.
    const float length = track->rect().size()[a] * (1.0f - size_);
    if (length <= 0.0f) {
        return;
    }
    const float moved = (eventData.position()[a] - eventData.pressPosition()[a]) / length;
    Set(dragStartValue_ + (reverse() ? -moved : moved), true);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.set_useDragThreshold(false);
}

} // namespace engine
