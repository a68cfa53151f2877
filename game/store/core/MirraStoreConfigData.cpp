/*
 * Builds the store's item records from asset rows and answers lookups by id and by key. Build
 * works in a fixed order: records first, then the key map, then extra slots, then parents, each
 * step relying on the one before. Both maps must agree, so AddItem updates them together. The
 * record pointers handed out point into the map's nodes and stay valid when items are added later.
 */
#include "game/store/core/MirraStoreConfigData.h"

#include "game/store/core/MirraStoreData.h"

#include <algorithm>

namespace game {

MirraStoreConfigData::MirraStoreConfigData() {
    if (const MirraStoreData* asset = MirraStoreData::Instance()) {
        Build(asset->allProductItems);
    }
}

MirraStoreConfigData::MirraStoreConfigData(const std::vector<MirraStoreItem>& rows) {
    Build(rows);
}

// Rows that share an id are merged. A first row with no item id string, iOS id "a" and product
// "g1", followed by a row with item id string "b" and product "g2", gives key "b" and product
// "g2". Slots are replaced only by a non-empty list, while NboAutoUnlock and ProductType stay
// those of the first accepted row.
void MirraStoreConfigData::Build(const std::vector<MirraStoreItem>& rows) {
    for (const MirraStoreItem& row : rows) {
        if (row.gpIapString.empty()) {
            continue;
        }
        auto found = _itemDatas.find(row.productId);
        if (found == _itemDatas.end()) {
            MirraStoreItemData data;
            data.Id = row.productId;
            data.Key = row.itemIdString.empty() ? row.iosIapString : row.itemIdString;
            data.StoreSpecificId = row.gpIapString;
            data.SlotIds = row.relatedStoreItems;
            data.NboAutoUnlock = row.nboAutoUnlock;
            data.ProductType = row.productType;
            _itemDatas.emplace(row.productId, std::move(data));
            continue;
        }
        MirraStoreItemData& data = found->second;
        if (!row.itemIdString.empty()) {
            data.Key = row.itemIdString;
        }
        if (!row.relatedStoreItems.empty()) {
            data.SlotIds = row.relatedStoreItems;
        }
        data.StoreSpecificId = row.gpIapString;
    }
    // Runs after all rows are merged, because a later row can still change a key. Ids are visited
    // in ascending order, so if 3 and 7 share a key, it leads to 3.
    for (const auto& [id, data] : _itemDatas) {
        _keyToId.emplace(data.Key, id); // the first record with a key keeps it
    }
    // GetSlot returns copies, so appending to the records' own lists inside this loop is harmless
    // to the iteration. A call made from a constructor reaches the GetSlot of the class being
    // constructed, not that of a class derived further.
    for (const auto& [id, slots] : GetSlot()) {
        auto owner = _itemDatas.find(id);
        if (owner == _itemDatas.end()) {
            continue;
        }
        for (MirraStoreID slot : slots) {
            auto& own = owner->second.SlotIds;
            if (std::find(own.begin(), own.end(), slot) == own.end()) {
                own.push_back(slot);
            }
        }
    }
    // Comes last so that slots added above get their parent too. A slot id without a record stays
    // in the pack's list but gets no parent entry.
    for (const auto& [id, data] : _itemDatas) {
        for (MirraStoreID slot : data.SlotIds) {
            auto child = _itemDatas.find(slot);
            if (child != _itemDatas.end()) {
                child->second.ParentIds.insert(id);
            }
        }
    }
}

std::string MirraStoreConfigData::GetStoreKey(MirraStoreID id) const {
    auto it = _itemDatas.find(id);
    return it == _itemDatas.end() ? std::string() : it->second.Key;
}

// Sorted by key, and a key shared by several records appears once.
std::vector<std::string> MirraStoreConfigData::GetStoreKeyList() const {
    std::vector<std::string> keys;
    for (const auto& [key, id] : _keyToId) {
        keys.push_back(key);
    }
    return keys;
}

std::map<MirraStoreID, std::vector<MirraStoreID>> MirraStoreConfigData::GetSlot() const {
    std::map<MirraStoreID, std::vector<MirraStoreID>> slots;
    for (const auto& [id, data] : _itemDatas) {
        slots.emplace(id, data.SlotIds);
    }
    return slots;
}

std::vector<MirraStoreItemData*> MirraStoreConfigData::ItemDatas() {
    std::vector<MirraStoreItemData*> all;
    for (auto& [id, data] : _itemDatas) {
        all.push_back(&data);
    }
    return all;
}

MirraStoreItemData* MirraStoreConfigData::GetItemData(MirraStoreID id) {
    auto it = _itemDatas.find(id);
    return it == _itemDatas.end() ? nullptr : &it->second;
}

// Goes from key to id to record, so of several records with the same key only the one in the key
// map is found.
MirraStoreItemData* MirraStoreConfigData::GetItemData(const std::string& key) {
    auto it = _keyToId.find(key);
    return it == _keyToId.end() ? nullptr : GetItemData(it->second);
}

std::vector<MirraStoreID> MirraStoreConfigData::ItemIds() const {
    std::vector<MirraStoreID> ids;
    for (const auto& [id, data] : _itemDatas) {
        ids.push_back(id);
    }
    return ids;
}

void MirraStoreConfigData::AddItem(MirraStoreID id, const std::string& key) {
    auto it = _itemDatas.find(id);
    if (it != _itemDatas.end()) {
        if (it->second.Key != key) {
            auto old = _keyToId.find(it->second.Key);
            // The old key may belong to another record that shares it, so it is removed only if it
            // leads to this id.
            if (old != _keyToId.end() && old->second == id) {
                _keyToId.erase(old);
            }
            it->second.Key = key;
        }
    } else {
        MirraStoreItemData data;
        data.Id = id;
        data.Key = key;
        _itemDatas.emplace(id, std::move(data));
    }
    // Unlike in Build, the newest owner takes the key here, even if another id held it.
    _keyToId[key] = id;
}

} // namespace game
