/*
 * Opens the confirmation for a new pack and runs the caller's action when the player accepts.
 * Create returns the popup with its item set but BuyAction still empty, so the caller has to
 * assign the action before the player can confirm.
 */
#include "online/liveops/GameBENewpackConfirmPopup.h"

#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"

#include <utility>

HF_REGISTER_COMPONENT(online::GameBENewpackConfirmPopup)

namespace online {

GameBENewpackConfirmPopup* GameBENewpackConfirmPopup::Create(const GameBEStoreItemData& item) {
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    if (popups == nullptr || !engine::Templates::Has(kTemplate)) {
        return nullptr;
    }
    engine::GameObject* shown = popups->ShowPopupWithPrefab(kTemplate);
    if (shown == nullptr) {
        return nullptr;
    }
    auto* popup = shown->GetComponent<GameBENewpackConfirmPopup>();
    if (popup == nullptr) {
        popup = shown->AddComponent<GameBENewpackConfirmPopup>();
    }
    popup->m_ItemData = item;
    return popup;
}

void GameBENewpackConfirmPopup::OnConfirm() {
    // BuyAction is emptied before the call, so a second tap, even one arriving while the action
    // runs, finds nothing to run and only closes.
    if (auto action = std::exchange(BuyAction, nullptr)) {
        action();
    }
    Close();
}

void GameBENewpackConfirmPopup::Close() {
    // A popup without the ComPopupBase component has no Close of its own and is destroyed
    // directly.
    if (auto* base = gameObject()->GetComponent<game::ComPopupBase>()) {
        base->Close();
    } else {
        engine::Object::Destroy(gameObject());
    }
}

} // namespace online
