#pragma once
// GoToggle: a toggle made of two scene objects, one shown while on and one while off. Its click
// handler flips it and raises ToggleEvent with itself. At creation it hooks the click: the engine
// button of its object when there is one, else a pointer-click entry on its event trigger; with
// neither it reacts to no click (OnClick can still be called). ViewToggle shows one of several views
// at a time. Components owned by the engine; main thread only.

#include "framework/core/tasks/AtomicEvent.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <vector>

namespace fw {

class GoToggle : public engine::MonoBehaviour {
    HF_COMPONENT(GoToggle, "fw::GoToggle")
public:
    GoToggle() = default;
    GoToggle(const GoToggle& other)
        : engine::MonoBehaviour(other), selected(other.selected), unSelected(other.unSelected),
          isOn(other.isOn) {}

    bool IsOn() const { return isOn; }
    // Stores the flag and shows the matching object (each only when set); raises nothing.
    void set_IsOn(bool on);
    HandlerToken SubscribeToggleEvent(std::function<void(GoToggle*)> handler) {
        return _toggleEvent.Subscribe(std::move(handler));
    }
    void UnsubscribeToggleEvent(HandlerToken token) { _toggleEvent.Unsubscribe(token); }
    // The click handler: flips the toggle, then raises ToggleEvent.
    void OnClick();

    void Start() override { set_IsOn(isOn); }

    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> unSelected;
    bool isOn = false;

protected:
    void Awake() override;

private:
    AtomicEvent<GoToggle*> _toggleEvent;
};

class ViewToggle : public engine::MonoBehaviour {
    HF_COMPONENT(ViewToggle, "fw::ViewToggle")
public:
    void OpenView(int index);
    void OpenView(engine::GameObject* view) { ToggleView(view); }
    // Hides the active view, then shows the given one.
    void ToggleView(engine::GameObject* view);
    engine::GameObject* ActiveView() const { return _activeView.get(); }

    std::vector<engine::Ref<engine::GameObject>> views;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _activeView;
};

} // namespace fw
