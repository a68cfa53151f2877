#pragma once
// Button: raises onClick when clicked (pressed and released on it by one pointer without a drag)
// or submitted, while active and interactable. Owned by the registry.

#include "runtime/engine/ui/Selectable.h"
#include "runtime/engine/ui/UnityEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    HF_COMPONENT(Button, "engine::Button")
public:
    using ButtonClickedEvent = UnityEvent<>;

    Button() = default;
    Button(const Button& other) = default;

    ButtonClickedEvent& onClick() { return onClick_; }
    void set_onClick(ButtonClickedEvent e) { onClick_ = std::move(e); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();

    ButtonClickedEvent onClick_;
};

} // namespace engine
