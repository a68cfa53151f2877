#pragma once
// DebugButton: the debug canvas's button. With a game-specific debug canvas (the optional template
// "Debug/GameDebugCanvas", created at registration and kept across scene loads), each click moves
// closed -> game canvas -> framework panel -> closed; without one, each click flips the framework
// panel. A view of the game context, owned by the engine with its canvas.
#include "framework/kernel/injection/GameView.h"

namespace fw {

class DebugButton : public GameView {
    HF_COMPONENT(DebugButton, "fw::DebugButton")
    HF_INJECTABLE(DebugButton, GameView);

public:
    DebugButton() = default;
    DebugButton(const DebugButton& other)
        : GameView(other), debugPanel(other.debugPanel), debugDetailsView(other.debugDetailsView) {}

    // Hooks the button of its own object to ToggleOnClick, then registers as every view does.
    void Awake() override;
    void ToggleOnClick();
    engine::GameObject* gameDebugView() const { return _gameDebugView.get(); }

    engine::Ref<engine::GameObject> debugPanel;
    engine::Ref<engine::GameObject> debugDetailsView;

protected:
    void OnRegister() override;

private:
    engine::Ref<engine::GameObject> _gameDebugView;
};

} // namespace fw
