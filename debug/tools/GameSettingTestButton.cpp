/*
 * Decides once, at start, whether the button is hidden or wired to open the menu.
 */
#include "debug/tools/GameSettingTestButton.h"

#include "debug/DebugLayer2.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

namespace debugtools {

void GameSettingTestButton::Start() {
    if (!DebugLayer2::IsAvailable()) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Button* button = GetComponent<engine::Button>()) {
        // A static function is registered, so the listener holds no pointer to this component.
        button->onClick().AddListener(&GameSettingTestButton::OpenMenu);
    }
}

void GameSettingTestButton::OpenMenu() {
    DebugLayer2::Create();
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::GameSettingTestButton)
