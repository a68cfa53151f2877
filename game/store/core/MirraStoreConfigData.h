#pragma once
// MirraStoreConfigData: the store configuration built from the item asset "MirraStoreDatas": one
// run-time record per item id (rows without an Android product id are ignored), a map from each
// record's key to its id, and the pack relations (slots and the parents derived from them). Bound
// by the store module under IMirraStoreConfigData; it owns the records, which the store control
// changes in place. Main thread only.

#include "game/store/core/IMirraStoreConfigData.h"

#include <map>
#include <string>
#include <vector>

namespace game {

struct MirraStoreItem;

class MirraStoreConfigData : public IMirraStoreConfigData {
public:
    // Built from the shipped asset; empty when the asset is missing.
    MirraStoreConfigData();
    // Built from these rows (the asset's rows, or a test's).
    explicit MirraStoreConfigData(const std::vector<MirraStoreItem>& rows);

    std::string GetStoreKey(MirraStoreID id) const override;
    std::vector<std::string> GetStoreKeyList() const override;
    std::map<MirraStoreID, std::vector<MirraStoreID>> GetSlot() const override;
    std::vector<MirraStoreItemData*> ItemDatas() override;
    MirraStoreItemData* GetItemData(MirraStoreID id) override;
    MirraStoreItemData* GetItemData(const std::string& key) override;
    std::vector<MirraStoreID> ItemIds() const override;

    // A known id takes the key (its old key leaves the key map); a new id gets a default record.
    void AddItem(MirraStoreID id, const std::string& key);

protected:
    // Reads the rows, then the keys, extra slots (GetSlot) and parents; a derived configuration
    // that supplies more slots calls it from its own constructor.
    void Build(const std::vector<MirraStoreItem>& rows);

private:
    std::map<MirraStoreID, MirraStoreItemData> _itemDatas;
    std::map<std::string, MirraStoreID> _keyToId;
};

} // namespace game
