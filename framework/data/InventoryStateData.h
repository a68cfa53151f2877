#pragma once
// The player's owned items (state "inventoryState"), one entry per item configuration id. Owned
// by InventoryStateModel, which hands out clones.

#include "framework/data/IStateData.h"
#include "framework/data/ItemData.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace fw {

struct InventoryStateData : IStateData {
    std::vector<ItemData> items;

    std::string GetStateName() const override { return "inventoryState"; }
    // "InventoryStateData: " and each entry's text followed by a line break.
    std::string ToLogString() const override {
        std::string text = "InventoryStateData: ";
        for (const auto& item : items) {
            text += item.ToString() + "\n";
        }
        return text;
    }
    InventoryStateData Clone() const { return *this; }

    HF_JSON_FIELDS(InventoryStateData, items)
};

} // namespace fw
