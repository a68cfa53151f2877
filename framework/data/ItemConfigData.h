#pragma once
// Everything the framework's store can sell or grant (one row of "item_config"): price, second
// price, restrictions, the in-app purchase that sells it, category, assets and properties.
// ItemConfigModel owns the loaded records and hands out clones.

#include "framework/data/AssetData.h"
#include "framework/data/GameElementData.h"
#include "framework/data/GenericPropertyData.h"
#include "framework/data/IConfigData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

enum class ItemType { Item = 0, Currency = 1, Reward = 2, PackCost = 3 };

// "Item", "Currency", "Reward", "PackCost", or the number for any other value.
std::string ItemTypeName(ItemType type);

struct ItemConfigData : IConfigData {
    std::string id;
    std::string name;
    std::string iapConfigId;
    std::int32_t quantity = 1;
    std::string category;
    std::int32_t index = 1;
    std::string currencyKey;
    ItemType itemType = ItemType::Item;
    // For a Currency item, the currency granted.
    std::string itemTypeKey;
    std::vector<GameElementData> costs;
    std::vector<GameElementData> alternativeCosts;
    std::vector<GameElementData> restrictions;
    std::vector<AssetData> assets;
    std::vector<GenericPropertyData> properties;

    std::string GetTableName() const override { return "item_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    ItemConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(ItemConfigData, id, name, iapConfigId, quantity, category, index, currencyKey, itemType,
                   itemTypeKey, costs, alternativeCosts, restrictions, assets, properties)
};

} // namespace fw
