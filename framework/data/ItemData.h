#pragma once
// One owned item of the inventory: the item's configuration id, pieces held, its category (copied
// from the configuration when the entry is made), whether it is in use, and open properties. A
// value held by InventoryStateData.

#include "framework/data/GenericPropertyData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

struct ItemData {
    std::string itemConfigId;
    std::int32_t quantity = 0;
    std::string category;
    bool inUse = false;
    std::vector<GenericPropertyData> properties;

    ItemData() = default;
    virtual ~ItemData() = default;
    ItemData(const ItemData&) = default;
    ItemData& operator=(const ItemData&) = default;

    // "[ItemData: ItemConfigId=saddle, Quantity=1, Catergory=Saddles, InUse=False, Properties=[]]".
    virtual std::string ToString() const;
    virtual ItemData Clone() const { return *this; }

    HF_JSON_FIELDS(ItemData, itemConfigId, quantity, category, inUse, properties)
};

} // namespace fw
