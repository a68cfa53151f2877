/*
 * Carries one collectible row as plain values; ConfigModel matches its table name against a sync,
 * finds it by GetId and returns clones.
 */
#pragma once
// A collectible thing (one row of "collectible_config") with its name, assets and properties.
// Owned by CollectibleConfigModel.

#include "framework/core/extensions/CollectionExtensions.h"
#include "framework/data/AssetData.h"
#include "framework/data/GenericPropertyData.h"
#include "framework/data/IConfigData.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace fw {

struct CollectibleConfigData : IConfigData {
    std::string id;
    std::string name;
    std::vector<AssetData> assets;
    std::vector<GenericPropertyData> properties;

    // Read from a default-constructed record in ConfigModel::OnConfigSync, so it has to stay
    // independent of the fields.
    std::string GetTableName() const override { return "collectible_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override {
        return "CollectibleConfigData: Id:" + id + ", Name: " + name +
               ", Assets: " + ICollectionExtensions::ArrayString(assets) +
               ", Properties:" + ICollectionExtensions::ArrayString(properties);
    }
    // The copy has its own strings and vectors, so a caller can edit those without changing the
    // row the model holds.
    CollectibleConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(CollectibleConfigData, id, name, assets, properties)
};

} // namespace fw
