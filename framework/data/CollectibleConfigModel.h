#pragma once
// The collectibles. The per-field getters read the first collectible with the id; an id the table
// lacks answers empty values. Bound as a cross-context singleton.

#include "framework/data/CollectibleConfigData.h"
#include "framework/data/ConfigModel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fw {

class CollectibleConfigModel : public ConfigModel<CollectibleConfigData> {
public:
    std::string GetName(const std::string& id) const { return Field(id, &CollectibleConfigData::name); }
    std::vector<AssetData> GetAssets(const std::string& id) const {
        return Field(id, &CollectibleConfigData::assets);
    }
    std::vector<GenericPropertyData> GetProperies(const std::string& id) const {
        return Field(id, &CollectibleConfigData::properties);
    }
    // Every collectible ordered by id as text.
    std::vector<CollectibleConfigData> GetAllCollectible() const {
        std::vector<CollectibleConfigData> all = _configs;
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        return all;
    }

private:
    template <class M> M Field(const std::string& id, M CollectibleConfigData::*member) const {
        for (const auto& row : _configs) {
            if (row.id == id) {
                return row.*member;
            }
        }
        return M{};
    }
};

} // namespace fw
