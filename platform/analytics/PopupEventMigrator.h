#pragma once
// PopupEventMigrator: "popUp" to "popup", a popup shown or answered.
// Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class PopupEventMigrator : public KeyedEventMigrator {
public:
    PopupEventMigrator()
        : KeyedEventMigrator("popUp", "popup",
                             {Key("popUpName", "popup_name"), Key("popUpType", "popup_type"),
                              Key("popupResult", "popup_result"), Key("popUpOpenType", "popup_open_type"),
                              Key("popUpLocation", "popup_location")},
                             {EventMigrationUtil::MigrateBaseParams}) {}
};

} // namespace platform
