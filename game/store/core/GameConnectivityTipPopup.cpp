#include "game/store/core/GameConnectivityTipPopup.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/util/MirraLoad.h"

namespace game {

namespace {

engine::GameObject* BuildConnectivityTip() {
    auto* root = engine::GameObject::Create(GameConnectivityTipPopup::kTemplatePath);
    auto* popup = root->AddComponent<GameConnectivityTipPopup>();
    auto* ok = engine::GameObject::Create("ButtonOK", root->transform());
    popup->m_ButtonOK = engine::Ref<engine::Button>(ok->AddComponent<engine::Button>());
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
    if (engine::Button* ok = m_ButtonOK.get()) {
        ok->onClick().AddListener([this] { Close(); });
    }
}

void GameConnectivityTipPopup::Close() {
    engine::Object::Destroy(gameObject());
}

void GameConnectivityTipPopup::OnDestroy() {
    if (auto action = std::move(OnCloseAction)) {
        OnCloseAction = nullptr;
        action();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameConnectivityTipPopup)
HF_TEMPLATE("GameConnectivityTipPopup", game::BuildConnectivityTip)
