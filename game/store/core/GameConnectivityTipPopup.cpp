/*
 * Builds the popup's template in code and carries each clone from Create to its closing callback.
 * Create asks for a clone by template path, and Start wires the OK button to Close. Close only
 * destroys the object; OnDestroy then runs OnCloseAction, so the callback also fires when
 * something else destroys the popup.
 */
#include "game/store/core/GameConnectivityTipPopup.h"

#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/util/MirraLoad.h"

namespace game {

namespace {

// Above the popups' canvas (100).
constexpr int kConnectivityTipSortingOrder = 110;

engine::GameObject* BuildConnectivityTip() {
    auto* root = engine::GameObject::Create(GameConnectivityTipPopup::kTemplatePath);
    auto* popup = root->AddComponent<GameConnectivityTipPopup>();
    // Shown on its own, above the popups: a screen canvas of its own with its OK button at the
    // centre, where a tap presses it.
    SceneUiCanvas::Make(root, kConnectivityTipSortingOrder);
    auto* ok = engine::GameObject::Create("ButtonOK", root->transform());
    popup->m_ButtonOK = engine::Ref<engine::Button>(ok->AddComponent<engine::Button>());
    SceneUiCanvas::Place(ok, {400.0f, 120.0f}, {0.5f, 0.5f});
    return root;
}

} // namespace

GameConnectivityTipPopup* GameConnectivityTipPopup::Create() {
    auto* popup = studio::MirraLoad::Instantiate<GameConnectivityTipPopup>(kTemplatePath, nullptr,
                                                                           studio::MirraLoad::TransStayOption::Non);
    if (popup == nullptr) {
        engine::Debug::LogError(std::string("GameConnectivityTipPopup->Create: no \"") + kTemplatePath + "\"");
    }
    return popup;
}

void GameConnectivityTipPopup::Start() {
    // Without a button reference no listener is added, and only a call to Close or destruction
    // from outside ends the popup.
    if (engine::Button* ok = m_ButtonOK.get()) {
        ok->onClick().AddListener([this] { Close(); });
    }
}

void GameConnectivityTipPopup::Close() {
    engine::Object::Destroy(gameObject());
}

void GameConnectivityTipPopup::OnDestroy() {
    // Moved to a local first, then cleared, so the action runs at most once even if it reaches
    // this object again.
    if (auto action = std::move(OnCloseAction)) {
        OnCloseAction = nullptr;
        action();
    }
}

} // namespace game

// The template name registered here must stay equal to kTemplatePath, the string Create asks for.
HF_REGISTER_COMPONENT(game::GameConnectivityTipPopup)
HF_TEMPLATE("GameConnectivityTipPopup", game::BuildConnectivityTip)
