#pragma once
// GameBENewIAPItemButton: the store tile of a backend new in-app item (a horse's or the girl's
// item pack sold for money). The engine owns the component; the store keeps Refs to its tiles.

#include "online/liveops/GameBEStoreItemData.h"
#include "online/liveops/IGameStoreBEItemButton.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>

namespace engine {
class Transform;
}

namespace online {

class GameBENewIAPItemButton : public engine::MonoBehaviour, public IGameStoreBEItemButton {
    HF_COMPONENT(GameBENewIAPItemButton, "online::GameBENewIAPItemButton")
public:
    static constexpr const char* kTemplate = "GameBENewIAPItemButton";

    // The tile from its template under the parent (an empty object when the template is not
    // shipped), holding the item.
    static GameBENewIAPItemButton* Create(engine::Transform* parent, const GameBEStoreItemData& item);

    GameBEStoreItemData m_ItemData;
    // What a tap on buy starts (the store's purchase of the item's store id).
    std::function<void(const GameBEStoreItemData&)> OnPurchase;

    // The buy button: records the item as being bought and starts the purchase.
    void OnBuyClick();

    int packageID() const override { return m_ItemData.packageData.packageId; }
    engine::GameObject* target() const override { return gameObject(); }
};

} // namespace online
