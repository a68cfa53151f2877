#pragma once
// GameSettingTestButton: the test button of the settings popup. At its start it hides its own object
// unless the debug tools are available (the global debug switch is on, or the contest server is
// "staging"); otherwise a click of the button on its object opens the layer-2 debug menu, which
// asks the same question again as it opens. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace debugtools {

class GameSettingTestButton : public engine::MonoBehaviour {
    HF_COMPONENT(GameSettingTestButton, "debugtools::GameSettingTestButton")
public:
    GameSettingTestButton() = default;
    GameSettingTestButton(const GameSettingTestButton& other) = default;

    void Start() override;

private:
    // The one listener shared by every such button.
    static void OpenMenu();
};

} // namespace debugtools
