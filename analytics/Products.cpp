/*
 * Collects goods and currencies in two lists and turns them into nested event parameters on
 * request. Each Add call appends and returns the same object for chaining; equal names are not
 * merged, so adding "Coin" twice sends two entries.
 */
#include "analytics/Products.h"

#include <any>

namespace analytics {

Products& Products::AddItem(const std::string& name, const std::string& itemType, int amount) {
    _items.push_back(Item{name, itemType, amount});
    return *this;
}

Products& Products::AddVirtualCurrency(const std::string& name, int amount) {
    const char* type = name == "Coin" ? "GRIND" : name == "Gem" ? "PREMIUM" : "PREMIUM_GRIND";
    _currencies.push_back(VirtualCurrency{name, type, amount});
    return *this;
}

Products& Products::AddWheelAward(int wheelType, int slotIndex) {
    // For example, wheel type 0 and slot 3 give the item "Daily_wheel_slot3" of type
    // "Daily_wheel_slot".
    const std::string type = wheelType == 0 ? "Daily_wheel_slot" : "Gem_wheel_slot";
    return AddItem(type + std::to_string(slotIndex), type, 1);
}

fw::AnalyticsParameters Products::ToParameters() const {
    fw::AnalyticsParameters out;
    // An empty list leaves its key out, so an empty Products gives an empty map.
    if (!_items.empty()) {
        std::vector<std::any> items;
        for (const auto& item : _items) {
            fw::AnalyticsParameters fields{
                {"itemName", item.name}, {"itemAmount", item.amount}, {"itemType", item.type}};
            // The fields sit one level deeper, under "item", in a map with that single key.
            items.emplace_back(fw::AnalyticsParameters{{"item", fields}});
        }
        out["items"] = std::move(items);
    }
    if (!_currencies.empty()) {
        std::vector<std::any> currencies;
        for (const auto& currency : _currencies) {
            fw::AnalyticsParameters fields{{"virtualCurrencyName", currency.name},
                                                 {"virtualCurrencyAmount", currency.amount},
                                                 {"virtualCurrencyType", currency.type}};
            currencies.emplace_back(fw::AnalyticsParameters{{"virtualCurrency", fields}});
        }
        out["virtualCurrencies"] = std::move(currencies);
    }
    return out;
}

} // namespace analytics
