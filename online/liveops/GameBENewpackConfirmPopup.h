#pragma once
// GameBENewpackConfirmPopup: asks the player to confirm buying a backend new pack; confirming runs
// BuyAction (the tile's PlayBuy) and closes the popup. The engine owns the component, on the popup
// the popup stack opened.

#include "online/liveops/GameBEStoreItemData.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>

namespace online {

class GameBENewpackConfirmPopup : public engine::MonoBehaviour {
    HF_COMPONENT(GameBENewpackConfirmPopup, "online::GameBENewpackConfirmPopup")
public:
    static constexpr const char* kTemplate = "GameBENewpackConfirmPopup";

    // Opens the popup for the item through the popup stack; null when the template is not shipped.
    static GameBENewpackConfirmPopup* Create(const GameBEStoreItemData& item);

    GameBEStoreItemData m_ItemData;
    std::function<void()> BuyAction;

    // The confirm button: runs BuyAction once, then closes.
    void OnConfirm();
    // The close button.
    void Close();
};

} // namespace online
