#pragma once
// CloudMessagingDebugData: the cloud-messaging module of the debug settings. Both switches count only
// while the global debug switch is on.

#include "runtime/json/JsonFields.h"
#include "studio/core/settings/DebugSettings.h"

namespace platform {

struct CloudMessagingDebugSettings : studio::SettingsModule::SettingsBase {
    bool useDevApsEnv = false;
    bool debugLog = false;

    HF_JSON_FIELDS(CloudMessagingDebugSettings, useDevApsEnv, debugLog)
};

class CloudMessagingDebugData
    : public studio::ModuleDebugData<CloudMessagingDebugData, CloudMessagingDebugSettings> {
    HF_SETTINGS_MODULE_TYPE("platform::CloudMessagingDebugData")
public:
    using Settings = CloudMessagingDebugSettings;

    static bool EnableDebugLog();
    static bool UseDevelopmentApsEnvironment();
};

} // namespace platform
