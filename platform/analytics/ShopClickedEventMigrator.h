#pragma once
// ShopClickedEventMigrator: "shopClicked" to "shop_clicked", a click in a shop.
// Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class ShopClickedEventMigrator : public KeyedEventMigrator {
public:
    ShopClickedEventMigrator()
        : KeyedEventMigrator("shopClicked", "shop_clicked", {Of(EventMigrationUtil::MigrateShopParams)},
                             {EventMigrationUtil::MigrateBaseParams, EventMigrationUtil::MigrateTimerParams,
                              EventMigrationUtil::MigrateButtonParams}) {}
};

} // namespace platform
