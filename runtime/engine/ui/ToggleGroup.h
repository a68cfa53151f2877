#pragma once
// ToggleGroup: keeps at most one of its toggles on (exactly one unless allowSwitchOff). Toggles
// join while they are enabled. SetAllTogglesOff turns every toggle off, by default raising their
// onValueChanged(false) notices. Owned by the registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
    HF_COMPONENT(ToggleGroup, "engine::ToggleGroup")
public:
    ToggleGroup() = default;
    // A copy starts without members: its toggles join when they are enabled.
    ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void set_allowSwitchOff(bool v) { allowSwitchOff_ = v; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other member off; their notices only with sendCallback.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off disallowed and none on, turns the first member on.
    void EnsureValidState();
    std::vector<Toggle*> toggles() const;

    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
