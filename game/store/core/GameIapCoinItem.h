#pragma once
// GameIapCoinItem: a store pack button that states what the pack grants next to its price. The
// packs it is placed on are gem packs, so it names their gems (the "USD-GEMS" rows of the IAPLinked
// table, as the purchase grants them). A tap buys the pack through the store control. Owned by
// the engine; it lives with its object.

#include "game/store/core/MirraStoreItemButton.h"

#include <optional>

namespace game {

class GameIapCoinItem : public MirraStoreItemButton {
    HF_COMPONENT(GameIapCoinItem, "game::GameIapCoinItem")
    HF_INJECTABLE(GameIapCoinItem, MirraStoreItemButton);

public:
    GameIapCoinItem() = default;
    GameIapCoinItem(const GameIapCoinItem&) = default;

    // Set in the template: what the pack grants.
    engine::Ref<engine::Text> getCointText;

    // The gems the purchase of the store item grants before any festival bonus; none for an item
    // without a gem row.
    static std::optional<int> GrantedGems(studio::MirraStoreID id);

    void OnClick() override;
    void UpdatePrice() override;

protected:
    void Start() override;
};

} // namespace game
