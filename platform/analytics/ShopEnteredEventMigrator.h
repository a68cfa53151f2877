#pragma once
// ShopEnteredEventMigrator: "shopEntered" to "shop_entered", a shop opened.
// Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class ShopEnteredEventMigrator : public KeyedEventMigrator {
public:
    ShopEnteredEventMigrator()
        : KeyedEventMigrator(
              "shopEntered", "shop_entered", {Of(EventMigrationUtil::MigrateShopParams)},
              {EventMigrationUtil::MigrateBaseParams, EventMigrationUtil::MigrateTimerParams}) {}
};

} // namespace platform
