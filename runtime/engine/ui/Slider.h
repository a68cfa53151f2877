#pragma once
// Slider: a value between minValue and maxValue (rounded to whole numbers when asked), set by
// code or by pressing and dragging along its fill area. The fill rect and the handle follow the
// value. onValueChanged is raised with the new value whenever it changes, unless set through
// SetValueWithoutNotify. Owned by the registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Selectable.h"
#include "runtime/engine/ui/UnityEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    HF_COMPONENT(Slider, "engine::Slider")
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = UnityEvent<float>;

    Slider() = default;
    Slider(const Slider& other) = default;

    float minValue() const { return minValue_; }
    void set_minValue(float v);
    float maxValue() const { return maxValue_; }
    void set_maxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void set_wholeNumbers(bool v);
    // Clamped to min..max and, with wholeNumbers, rounded to the nearest whole number (halves to even).
    float value() const;
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction 0..1 of the range.
    float normalizedValue() const;
    void set_normalizedValue(float v);
    Direction direction() const { return direction_; }
    void set_direction(Direction d);
    RectTransform* fillRect() const { return fillRect_.get(); }
    void set_fillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void set_handleRect(RectTransform* r);

    SliderEvent& onValueChanged() { return onValueChanged_; }
    void set_onValueChanged(SliderEvent e) { onValueChanged_ = std::move(e); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reverse() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    SliderEvent onValueChanged_;
};

} // namespace engine
