#pragma once
// AnonymousSignSettings: the suffixes of the anonymous ids, a module of the client's settings group.
// The id suffix follows the device's identifier; the prefs-key suffix follows the persistent id's
// preference key, so different suffixes give different anonymous ids and keys on one device.
// Without the module both are empty.

#include "online/client/BaaSSettings.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace online {

struct AnonymousSignSettingsData : studio::SettingsModule::SettingsBase {
    std::string idSuffix;
    std::string prefsKeySuffix;

    HF_JSON_FIELDS(AnonymousSignSettingsData, idSuffix, prefsKeySuffix)
};

class AnonymousSignSettings;
using AnonymousSignSettingsProvider = BaaSSettingsModuleProvider<AnonymousSignSettings>;

class AnonymousSignSettings
    : public studio::SettingsModuleT<AnonymousSignSettings, AnonymousSignSettingsProvider,
                                     AnonymousSignSettingsData>,
      public IBaaSSettingsModule {
    HF_SETTINGS_MODULE_TYPE("online::AnonymousSignSettings")
public:
    using Settings = AnonymousSignSettingsData;

    static std::string SignIdSuffix();
    static void set_SignIdSuffix(std::string suffix);
    static std::string SignPrefsKeySuffix();
    static void set_SignPrefsKeySuffix(std::string suffix);

private:
    static Settings Current();
    // The module's record, added to the group when missing; null without an engine.
    static Settings* Editable();
};

} // namespace online
