#include "framework/core/debug/DebugButton.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"

namespace fw {

void DebugButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick().AddListener([self = engine::Ref<DebugButton>(this)] {
            if (DebugButton* b = self.get()) {
                b->ToggleOnClick();
            }
        });
    }
    GameView::Awake();
}

void DebugButton::OnRegister() {
    GameView::OnRegister();
    auto* templ = engine::Resources::Load<engine::GameObject>("Debug/GameDebugCanvas");
    if (templ == nullptr) {
        return;
    }
    auto* canvas = engine::Object::Instantiate(templ);
    engine::Object::DontDestroyOnLoad(canvas);
    _gameDebugView = engine::Ref<engine::GameObject>(canvas);
    engine::Debug::Log(Tag() + ": Loaded game debug canvas...");
}

void DebugButton::ToggleOnClick() {
    engine::GameObject* panel = debugPanel.get();
    engine::GameObject* game = _gameDebugView.get();
    if (game == nullptr) {
        if (panel != nullptr) {
            panel->SetActive(!panel->activeSelf());
        }
        return;
    }
    const bool gameShown = game->activeSelf();
    const bool panelShown = panel != nullptr && panel->activeSelf();
    if (panel != nullptr) {
        panel->SetActive(gameShown);
    }
    game->SetActive(!gameShown && !panelShown);
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::DebugButton)
