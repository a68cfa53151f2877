#pragma once
// Toggle: an on/off switch (check box, tab). A click flips it; its graphic (the check mark) fades
// in when on. In a ToggleGroup turning one on turns the others off. onValueChanged is raised with
// the new value whenever it changes, unless set through SetIsOnWithoutNotify. Owned by the registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Selectable.h"
#include "runtime/engine/ui/ToggleGroup.h"
#include "runtime/engine/ui/UnityEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    HF_COMPONENT(Toggle, "engine::Toggle")
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    using ToggleEvent = UnityEvent<bool>;

    Toggle() = default;
    Toggle(const Toggle& other) = default;

    bool isOn() const { return isOn_; }
    void set_isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.get(); }
    // Leaves the old group and joins the new one (null: none).
    void set_group(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void set_graphic(Graphic* g);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void set_toggleTransition(ToggleTransition t) { toggleTransition_ = t; }

    ToggleEvent& onValueChanged() { return onValueChanged_; }
    void set_onValueChanged(ToggleEvent e) { onValueChanged_ = std::move(e); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void PlayEffect();
    void InternalToggle();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    ToggleEvent onValueChanged_;
};

} // namespace engine
