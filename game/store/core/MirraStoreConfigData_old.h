#pragma once
// MirraStoreConfigData_old: the former store configuration, a plain map from item id to key. It has
// no item records (both GetItemData forms throw), so it cannot serve MirraStoreControl; the former
// control MirraStoreControl_old reads it. Nothing in the game creates it. Main thread only.

#include "game/store/core/IMirraStoreConfigData.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class MirraStoreConfigData_old : public IMirraStoreConfigData {
public:
    std::string GetStoreKey(MirraStoreID id) const override;
    std::vector<std::string> GetStoreKeyList() const override;
    // Always empty: the former configuration knows no packs.
    std::map<MirraStoreID, std::vector<MirraStoreID>> GetSlot() const override { return {}; }
    std::vector<MirraStoreItemData*> ItemDatas() override { return {}; }
    // Not supported: throws std::logic_error.
    MirraStoreItemData* GetItemData(MirraStoreID id) override;
    MirraStoreItemData* GetItemData(const std::string& key) override;
    std::vector<MirraStoreID> ItemIds() const override;

    // Adds the pair; an id already present keeps its key.
    void AddItem(MirraStoreID id, const std::string& key) { m_ConfigData.emplace(id, key); }

private:
    std::map<MirraStoreID, std::string> m_ConfigData;
};

} // namespace game
