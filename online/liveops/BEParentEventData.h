#pragma once
// BEParentEventData: one parent event of the backend document: a time window (Unix seconds, UTC),
// the popup it shows, and its sale, new-pack and new-in-app items. A plain value read from the
// document; whether it runs now is the backend's event control's to say (IsActive).

#include "online/liveops/BESubItemData.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"

#include <cstdint>
#include <string>
#include <vector>

namespace online {

struct BEParentEventData {
    int beParentEventID = 0;
    std::string name;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    // A popup template the game ships; empty for none.
    std::string popupId;
    // The cloud copy's event states are read for events that carry this flag.
    bool cloudSync = false;
    std::vector<BESubItemData> saleItems;
    std::vector<BESubItemData> newpackItems;
    std::vector<BESubItemData> newIapItems;
    // The ad-popup parameters this event sets while it runs (name to value, the backend sends
    // texts); null for none. Kept untyped so a stray value never fails the document's read.
    json::Tree adsControl;

    // Inside the time window at that Unix time (start included, end excluded).
    bool IsInTime(std::int64_t unixSeconds) const { return unixSeconds >= startTime && unixSeconds < endTime; }
    // The event is among the backend's active events now.
    bool IsActive() const;

    HF_JSON_FIELDS(BEParentEventData, beParentEventID, name, startTime, endTime, popupId, cloudSync, saleItems,
                   newpackItems, newIapItems, adsControl)
};

} // namespace online
