#pragma once
// DebugCanvas: the root view of the debug canvas template "Debug/DebugCanvas", which the start
// chain creates in development builds only. It hides its debug panel when it starts, flips it on
// request and tidies the player-id field. Owned by the engine; once created it lives for the process.
#include "runtime/inject/View.h"

#include <string>

namespace engine {
class InputField;
}

namespace fw {

class DebugCanvas : public inject::View {
    HF_COMPONENT(DebugCanvas, "fw::DebugCanvas")
    HF_INJECTABLE(DebugCanvas, inject::View);

public:
    static constexpr const char* _keyPlayerId = "playerId";

    DebugCanvas() = default;
    DebugCanvas(const DebugCanvas& other)
        : inject::View(other), debugPanel(other.debugPanel), playerIdInput(other.playerIdInput) {}

    void ToggleDebugPanel();
    // Trims blanks from both ends of the player-id field and logs the id chosen.
    void SelectPlayerId();
    // Kept for the template's buttons; they do nothing.
    void RefreshData() {}
    void Connect() {}
    void ChangeLevel(int) {}
    void ChangeXp(int) {}
    void GiveEnergy(int) {}
    void UseEnergy(int) {}

    engine::Ref<engine::GameObject> debugPanel;
    engine::Ref<engine::InputField> playerIdInput;

protected:
    void Start() override;
};

} // namespace fw
