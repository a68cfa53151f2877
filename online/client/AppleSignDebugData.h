#pragma once
// AppleSignDebugData: the debug switch of third-platform sign-in, a module of the debug settings.
// Nothing in this build signs in on that platform or reads the switch; it stays for such a signer.

#include "runtime/json/JsonFields.h"
#include "studio/core/settings/DebugSettings.h"

namespace online {

struct AppleSignDebugSettings : studio::SettingsModule::SettingsBase {
    bool isEnabled = true;

    HF_JSON_FIELDS(AppleSignDebugSettings, isEnabled)
};

class AppleSignDebugData : public studio::ModuleDebugData<AppleSignDebugData, AppleSignDebugSettings> {
    HF_SETTINGS_MODULE_TYPE("online::AppleSignDebugData")
public:
    using Settings = AppleSignDebugSettings;

    // True without the module, else its switch.
    static bool IsAuthEnabled();
};

} // namespace online
