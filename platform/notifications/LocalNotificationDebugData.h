#pragma once
// LocalNotificationDebugData: the local-notification module's group in the debug settings, holding
// the module's log threshold. FilterLogLevel reads it only while the global debug switch is on.

#include "runtime/json/JsonFields.h"
#include "studio/core/logging/LogUtil.h"
#include "studio/core/settings/DebugSettings.h"

namespace platform {

struct LocalNotificationDebugSettings : studio::SettingsModule::SettingsBase {
    studio::LogUtil::LogLevel logLevel = studio::LogUtil::LogLevel::Error;
    HF_JSON_FIELDS(LocalNotificationDebugSettings, logLevel)
};

class LocalNotificationDebugData
    : public studio::ModuleDebugData<LocalNotificationDebugData, LocalNotificationDebugSettings> {
    HF_SETTINGS_MODULE_TYPE("platform::LocalNotificationDebugData")
public:
    using Settings = LocalNotificationDebugSettings;
    // The group's level when the debug switch is on and the group exists, else Error.
    static studio::LogUtil::LogLevel FilterLogLevel();
};

} // namespace platform
