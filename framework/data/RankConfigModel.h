#pragma once
// The rank table: ranks by id and the rank an amount of experience has reached. The per-field
// getters go through GetConfig, which raises for an id the table lacks. Bound as a cross-context
// singleton.

#include "framework/data/ConfigModel.h"
#include "framework/data/RankConfigData.h"

#include <optional>
#include <string>
#include <vector>

namespace fw {

class RankConfigModel : public ConfigModel<RankConfigData> {
public:
    std::optional<RankConfigData> GetRank(const std::string& id) const;
    // The rank of the highest threshold strictly below xp (ties keep table order); none when no
    // threshold is below.
    std::optional<RankConfigData> GetRankForXp(int xp) const;
    std::string GetName(const std::string& id) const { return GetConfig(id).name; }
    int GetXp(const std::string& id) const { return GetConfig(id).xp; }
    std::string GetRankUpTextId(const std::string& id) const { return GetConfig(id).rankUpTextId; }
    int GetIndex(const std::string& id) const { return GetConfig(id).index; }
    std::vector<GameElementData> GetRestrictions(const std::string& id) const {
        return GetConfig(id).restrictions;
    }
    // Every rank in ascending index (ties keep table order).
    std::vector<RankConfigData> GetRanks() const;
};

} // namespace fw
