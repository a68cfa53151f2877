#pragma once
// Scrollbar: a value 0..1 (position of the handle) and a size 0..1 (length of the handle), with
// optional steps; dragging the handle or code changes the value, raising onValueChanged. A
// ScrollRect drives its scroll bars and follows them. Owned by the registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Selectable.h"
#include "runtime/engine/ui/UnityEvent.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    HF_COMPONENT(Scrollbar, "engine::Scrollbar")
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using ScrollEvent = UnityEvent<float>;

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other) = default;

    // Clamped to 0..1 and, with steps, snapped to them.
    float value() const;
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void set_size(float s);
    // 0 (or 1): continuous; n > 1: n evenly spaced positions.
    int numberOfSteps() const { return numberOfSteps_; }
    void set_numberOfSteps(int n);
    Direction direction() const { return direction_; }
    void set_direction(Direction d);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void set_handleRect(RectTransform* r);

    ScrollEvent& onValueChanged() { return onValueChanged_; }
    void set_onValueChanged(ScrollEvent e) { onValueChanged_ = std::move(e); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reverse() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    ScrollEvent onValueChanged_;
    float dragStartValue_ = 0.0f;
};

} // namespace engine
