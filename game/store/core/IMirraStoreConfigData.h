#pragma once
// IMirraStoreConfigData: the store items as the store control and the store views read them: keys,
// records by id or key, and the slots of packs. Bound in the injection context by the store module.

#include "game/store/core/MirraStoreItemData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Where ownership is read from; the publisher's billing bridge is the only one.
enum class MirraStoreStrategy { LPX = 0 };

class IMirraStoreConfigData {
public:
    virtual ~IMirraStoreConfigData() = default;

    // The item's key; "" for an id without a record.
    virtual std::string GetStoreKey(MirraStoreID id) const = 0;
    virtual std::vector<std::string> GetStoreKeyList() const = 0;
    // Item id to the record's slot list.
    virtual std::map<MirraStoreID, std::vector<MirraStoreID>> GetSlot() const = 0;
    virtual MirraStoreStrategy CheckStrategy() const { return MirraStoreStrategy::LPX; }
    virtual std::vector<MirraStoreItemData*> ItemDatas() = 0;
    // The record, or none.
    virtual MirraStoreItemData* GetItemData(MirraStoreID id) = 0;
    virtual MirraStoreItemData* GetItemData(const std::string& key) = 0;
    virtual std::vector<MirraStoreID> ItemIds() const = 0;
};

} // namespace game
