/*
 * Carries one category row as plain values that ConfigModel loads, finds by GetId and hands out
 * through Clone.
 */
#pragma once
// An item category (one row of "category_config"): display order, restrictions and assets. Owned
// by CategoryConfigModel.

#include "framework/core/extensions/CollectionExtensions.h"
#include "framework/data/AssetData.h"
#include "framework/data/GameElementData.h"
#include "framework/data/GenericPropertyData.h"
#include "framework/data/IConfigData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

struct CategoryConfigData : IConfigData {
    std::string id;
    std::string name;
    std::vector<GameElementData> restrictions;
    std::vector<AssetData> assets;
    std::vector<GenericPropertyData> properties;
    // Sort key of GetAllCategories, lowest first; a row that keeps the default 0 comes before
    // those with positive values.
    std::int32_t index = 0;

    // ConfigModel asks a default-constructed record for this name when a sync arrives, so the
    // answer must not depend on any field.
    std::string GetTableName() const override { return "category_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override {
        return "CategoryConfigData: Id: " + id + ", Name: " + name + ", \n\tIndex: " + std::to_string(index) +
               "\n\tRestrictions: " + ICollectionExtensions::ArrayString(restrictions) +
               ",\n\tAssets: " + ICollectionExtensions::ArrayString(assets) +
               ",\n\tProperties: " + ICollectionExtensions::ArrayString(properties);
    }
    // Copies member by member, so changing the returned record's own strings and lists leaves the
    // model's row as it was.
    CategoryConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(CategoryConfigData, id, name, restrictions, assets, properties, index)
};

} // namespace fw
