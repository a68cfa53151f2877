#pragma once
// ETNotificationConfigFile: the asset listing the event-triggered notifications by key. Each entry's
// field names are the keys of the notification parameter form, so an entry written as JSON (less
// "id" and "showInterval") is a ready trigger; "inGamePageKey" then travels as an extra. Loaded from
// the resources; an unreadable asset is logged and reads as empty.

#include "runtime/engine/core/Object.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct ETNotificationItemData {
    std::string id;
    std::int32_t notificationId = 0;
    std::string localNotifTitle;
    std::string localNotifText;
    std::int32_t localNotifFireType = 0;
    std::string localNotifFireKey;
    std::string localNotifFireInterval;
    std::string localNotifRepeatInterval;
    std::string inGamePageKey;
    std::string campaignName;
    std::string cohortGroup;
    // Minimum days between two sends; 0 or less: no limit.
    std::int32_t showInterval = 0;

    HF_JSON_FIELDS(ETNotificationItemData, id, notificationId, localNotifTitle, localNotifText,
                   localNotifFireType, localNotifFireKey, localNotifFireInterval, localNotifRepeatInterval,
                   inGamePageKey, campaignName, cohortGroup, showInterval)
};

class ETNotificationConfigFile : public engine::Object {
public:
    std::vector<ETNotificationItemData> list;

    std::string GetTypeName() const override { return "platform::ETNotificationConfigFile"; }
    // The first entry with the id, or null.
    const ETNotificationItemData* GetItemData(const std::string& id) const;
    // Registers the asset type with the resources (once).
    static void RegisterAssetType();

    HF_JSON_FIELDS(ETNotificationConfigFile, list)
};

} // namespace platform
