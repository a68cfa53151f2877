#pragma once
// The item categories. The per-field getters read the first category with the id; an id the table
// lacks answers empty values. Bound as a cross-context singleton.

#include "framework/data/CategoryConfigData.h"
#include "framework/data/ConfigModel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fw {

class CategoryConfigModel : public ConfigModel<CategoryConfigData> {
public:
    std::string GetName(const std::string& id) const { return Field(id, &CategoryConfigData::name); }
    std::int32_t GetIndex(const std::string& id) const { return Field(id, &CategoryConfigData::index); }
    std::vector<GameElementData> GetRestrictions(const std::string& id) const {
        return Field(id, &CategoryConfigData::restrictions);
    }
    std::vector<AssetData> GetAssets(const std::string& id) const {
        return Field(id, &CategoryConfigData::assets);
    }
    // Every category in ascending index (ties keep table order).
    std::vector<CategoryConfigData> GetAllCategories() const {
        std::vector<CategoryConfigData> all = _configs;
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return a.index < b.index; });
        return all;
    }

private:
    template <class M> M Field(const std::string& id, M CategoryConfigData::*member) const {
        for (const auto& row : _configs) {
            if (row.id == id) {
                return row.*member;
            }
        }
        return M{};
    }
};

} // namespace fw
