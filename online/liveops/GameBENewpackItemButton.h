#pragma once
// GameBENewpackItemButton: the store tile of a backend new pack. Tapping buy hands the tile to
// OnBuyAction (the store opens the confirmation); PlayBuy runs the purchase the confirmation
// accepted. The engine owns the component; the store keeps Refs to its tiles.

#include "online/liveops/GameBEStoreItemData.h"
#include "online/liveops/IGameStoreBEItemButton.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>

namespace engine {
class Transform;
}

namespace online {

class GameBENewpackItemButton : public engine::MonoBehaviour, public IGameStoreBEItemButton {
    HF_COMPONENT(GameBENewpackItemButton, "online::GameBENewpackItemButton")
public:
    static constexpr const char* kTemplate = "GameBENewpackItemButton";

    // The tile from its template under the parent (an empty object when the template is not
    // shipped), holding the item.
    static GameBENewpackItemButton* Create(const GameBEStoreItemData& item, engine::Transform* parent);

    GameBEStoreItemData m_ItemData;
    std::function<void(GameBENewpackItemButton*)> OnBuyAction;
    // What PlayBuy starts (the store's purchase of the item's in-app product).
    std::function<void(const GameBEStoreItemData&)> OnPurchase;

    // The buy button was tapped.
    void OnBuyClick();
    // Buys the item: records it as being bought (GameBEStoreData) and starts the purchase.
    void PlayBuy();

    int packageID() const override { return m_ItemData.packageData.packageId; }
    engine::GameObject* target() const override;
};

} // namespace online
