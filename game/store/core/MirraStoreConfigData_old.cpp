/*
 * Serves ids and keys from a plain ordered map, with no item records behind them. Lookups of a key
 * for an unknown id give an empty string, while asking for a record throws.
 */
#include "game/store/core/MirraStoreConfigData_old.h"

#include <stdexcept>

namespace game {

std::string MirraStoreConfigData_old::GetStoreKey(MirraStoreID id) const {
    auto it = m_ConfigData.find(id);
    return it == m_ConfigData.end() ? std::string() : it->second;
}

// Keys come in ascending order of their ids; a key stored under two ids is listed twice.
std::vector<std::string> MirraStoreConfigData_old::GetStoreKeyList() const {
    std::vector<std::string> keys;
    for (const auto& [id, key] : m_ConfigData) {
        keys.push_back(key);
    }
    return keys;
}

// Throws instead of returning null, which in MirraStoreConfigData means an unknown id and would
// hide the use of the wrong configuration.
MirraStoreItemData* MirraStoreConfigData_old::GetItemData(MirraStoreID) {
    throw std::logic_error("MirraStoreConfigData_old has no item records (GetItemData by id)");
}

MirraStoreItemData* MirraStoreConfigData_old::GetItemData(const std::string&) {
    throw std::logic_error("MirraStoreConfigData_old has no item records (GetItemData by key)");
}

std::vector<MirraStoreID> MirraStoreConfigData_old::ItemIds() const {
    std::vector<MirraStoreID> ids;
    for (const auto& [id, key] : m_ConfigData) {
        ids.push_back(id);
    }
    return ids;
}

} // namespace game
