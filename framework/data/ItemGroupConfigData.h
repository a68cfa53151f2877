#pragma once
// A group of items (one row of "item_group_config"): a pack bought whole for the price of its
// price item, or an upgrade chain of which the player uses one item at a time. Owned by
// ItemGroupConfigModel.

#include "framework/data/AssetData.h"
#include "framework/data/GameElementData.h"
#include "framework/data/GenericPropertyData.h"
#include "framework/data/IConfigData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

enum class ItemGroupConfigType { Pack = 0, Upgrades = 1 };

std::string ItemGroupConfigTypeName(ItemGroupConfigType type);

struct ItemGroupConfigData : IConfigData {
    std::string id;
    std::string name;
    std::string category;
    std::int32_t index = 1;
    ItemGroupConfigType type = ItemGroupConfigType::Pack;
    // Member item ids; an upgrade chain in upgrade order.
    std::vector<std::string> items;
    std::vector<GameElementData> restrictions;
    std::vector<AssetData> assets;
    std::vector<GenericPropertyData> properties;

    std::string GetTableName() const override { return "item_group_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    ItemGroupConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(ItemGroupConfigData, id, name, category, index, type, items, restrictions, assets,
                   properties)
};

} // namespace fw
