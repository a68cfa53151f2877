#pragma once
// Products: the goods and currencies one side of an analytics transaction carries ("productsSpent"
// or "productsReceived"). Built by the caller, then handed to the transaction event. As event
// parameters it is a map that may hold "items" (entries {"item": {"itemName", "itemAmount",
// "itemType"}}) and "virtualCurrencies" (entries {"virtualCurrency": {"virtualCurrencyName",
// "virtualCurrencyAmount", "virtualCurrencyType"}}). A plain value.

#include "framework/services/platform/PlatformServices.h"

#include <string>
#include <vector>

namespace analytics {

class Products {
public:
    struct Item {
        std::string name;
        std::string type;
        int amount = 0;
    };
    struct VirtualCurrency {
        std::string name;
        std::string type;
        int amount = 0;
    };

    Products& AddItem(const std::string& name, const std::string& itemType, int amount);
    // The type is "GRIND" for "Coin", "PREMIUM" for "Gem" and "PREMIUM_GRIND" otherwise.
    Products& AddVirtualCurrency(const std::string& name, int amount);

    // A wheel slot won: the item "Daily_wheel_slot{index}" (wheel type 0) or "Gem_wheel_slot{index}"
    // (any other), of type "Daily_wheel_slot" / "Gem_wheel_slot", amount 1.
    Products& AddWheelAward(int wheelType, int slotIndex);

    // A clothing item (the game's clothes data, or anything with an `id` text): its id, of type
    // "Clothing", or "ClothingPackContent" when it came inside a pack, amount 1.
    template <class Clothing> Products& AddClothData(const Clothing& item, bool isPackContent) {
        return AddItem(item.id, isPackContent ? "ClothingPackContent" : "Clothing", 1);
    }

    const std::vector<Item>& items() const { return _items; }
    const std::vector<VirtualCurrency>& virtualCurrencies() const { return _currencies; }
    bool empty() const { return _items.empty() && _currencies.empty(); }

    // The event-parameter form; lists are std::vector<std::any> of parameter maps.
    fw::AnalyticsParameters ToParameters() const;

private:
    std::vector<Item> _items;
    std::vector<VirtualCurrency> _currencies;
};

} // namespace analytics
