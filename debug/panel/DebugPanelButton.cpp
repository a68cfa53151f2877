/*
 * Turns a click on the Button of the same object into a named operation of the debug panel; the
 * listener keeps a Ref and looks the component up again at each click.
 */
#include "debug/panel/DebugPanelButton.h"

#include "debug/panel/DebugPanel.h"
#include "runtime/engine/ui/Button.h"

namespace debugtools {

void DebugPanelButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick().AddListener([self = engine::Ref<DebugPanelButton>(this)] {
            if (DebugPanelButton* b = self.get()) {
                b->Click();
            }
        });
    }
}

void DebugPanelButton::Click() {
    if (DebugPanel* target = panel.get()) {
        target->RunOperation(operation, argument);
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::DebugPanelButton)
