#pragma once
// DebugPanelButton: a button of the debug canvas template that runs one operation of its debug
// panel by name ("ToggleNoAds", "OnSkipTime" with the argument "Hour", ...), so the template wires
// its buttons in data rather than in code. The click listener is added when the component wakes,
// on the live copy. Owned by the engine with the template's copy.
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace debugtools {

class DebugPanel;

class DebugPanelButton : public engine::MonoBehaviour {
    HF_COMPONENT(DebugPanelButton, "fw::DebugPanelButton")
public:
    DebugPanelButton() = default;
    DebugPanelButton(const DebugPanelButton& other)
        : engine::MonoBehaviour(other), panel(other.panel), operation(other.operation),
          argument(other.argument) {}

    void Awake() override;
    // Runs the operation on the panel.
    void Click();

    engine::Ref<DebugPanel> panel;
    std::string operation;
    std::string argument;
};

} // namespace debugtools
