/*
 * Registers the module's debug group with the settings system and turns its stored level into a
 * log threshold, using Error whenever the switch or group is missing.
 */
#include "platform/notifications/LocalNotificationDebugData.h"

#include "runtime/engine/core/Engine.h"

namespace platform {

HF_REGISTER_SETTINGS_MODULE(platform::LocalNotificationDebugData)

studio::LogUtil::LogLevel LocalNotificationDebugData::FilterLogLevel() {
    if (!studio::DebugSettings::IsGlobalOn()) {
        return studio::LogUtil::LogLevel::Error;
    }
    const LocalNotificationDebugSettings* s = SettingsInstance();
    return s ? s->logLevel : studio::LogUtil::LogLevel::Error;
}

} // namespace platform
