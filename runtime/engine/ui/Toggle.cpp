/*
 * Keeps a toggle's on state, its graphic and its group in step. Clicks and submits go through
 * InternalToggle to Set, where the public setters also end up; Set stores the value, lets the
 * group settle it, then fades the graphic and raises the event. The group switches its other
 * members off by calling Set on them, so the two classes re-enter each other and depend on the
 * order inside Set. Membership follows enabling: OnEnable joins the group and OnDisable leaves it.
 */
#include "runtime/engine/ui/Toggle.h"

#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/ToggleGroup.h"

#include <algorithm>

HF_REGISTER_COMPONENT(engine::Toggle)
HF_REGISTER_COMPONENT(engine::ToggleGroup)

namespace engine {

// --- Toggle ---

void Toggle::set_group(ToggleGroup* group) {
    // Passing the current group again skips the leave step, and RegisterToggle ignores the repeat,
    // so membership stays as it was.
    if (ToggleGroup* old = group_.get(); old != nullptr && old != group) {
        old->UnregisterToggle(this);
    }
    group_ = Ref<ToggleGroup>(group);
    // A toggle that is not active just stores the group here; OnEnable joins it later.
    if (group != nullptr && IsActive()) {
        group->RegisterToggle(this);
        if (isOn_ && group->isActiveAndEnabled()) {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::set_graphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    PlayEffect();
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) {
        return;
    }
    // Stored before the group is told: when NotifyToggleOn switches the others off, their own Set
    // finds this one already on and lets them stay off.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g != nullptr && g->isActiveAndEnabled() && IsActive()) {
        // Undoes switching off the last toggle that is on. If it was the one member on,
        // AnyTogglesOn is now false, so without allowSwitchOff the value goes back to true.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect();
    if (sendCallback) {
        onValueChanged_.Invoke(isOn_);
    }
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic_.get()) {
        g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, toggleTransition_ == ToggleTransition::None ? 0.0f : 0.1f,
                          true);
    }
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    set_isOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() == PointerEventData::InputButton::Left) {
        InternalToggle();
    }
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_ && g->isActiveAndEnabled()) {
            g->NotifyToggleOn(this);
        }
    }
    PlayEffect();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) {
        g->UnregisterToggle(this);
    }
    Selectable::OnDisable();
}

// --- ToggleGroup ---

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle == nullptr) {
        return;
    }
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r.IsAlive(); });
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<Toggle>& r) { return r.get() == toggle; })) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r.IsAlive() || r.get() == toggle; });
}

// Returns a copy, so a listener that makes a toggle join or leave does not disturb a loop over the
// result.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_) {
        if (Toggle* t = r.get()) {
            out.push_back(t);
        }
    }
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : toggles()) {
        if (t == toggle) {
            continue;
        }
        if (sendCallback) {
            t->set_isOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto all = toggles();
    return std::any_of(all.begin(), all.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles()) {
        if (t->isOn()) {
            out.push_back(t);
        }
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    // Without this, Set would turn the last toggle straight back on.
    allowSwitchOff_ = true;
    for (Toggle* t : toggles()) {
        if (sendCallback) {
            t->set_isOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    const auto all = toggles();
    // An empty group is left alone, as there is no first member to turn on.
    if (!allowSwitchOff_ && !AnyTogglesOn() && !all.empty()) {
        all.front()->set_isOn(true);
        NotifyToggleOn(all.front());
    }
}

} // namespace engine
