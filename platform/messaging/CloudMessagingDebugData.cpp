/*
 * Answers each debug switch from the module's settings, on condition that the global switch is on.
 */
#include "platform/messaging/CloudMessagingDebugData.h"

#include "runtime/engine/core/Engine.h"

HF_REGISTER_SETTINGS_MODULE(platform::CloudMessagingDebugData)

namespace platform {

namespace {
// Both getters read null as false, so with debugLog true and the global switch off,
// EnableDebugLog() still returns false.
const CloudMessagingDebugSettings* CloudMessagingDebugDataActive() {
    return studio::DebugSettings::IsGlobalOn() ? CloudMessagingDebugData::SettingsInstance() : nullptr;
}
} // namespace

bool CloudMessagingDebugData::EnableDebugLog() {
    const Settings* s = CloudMessagingDebugDataActive();
    return s != nullptr && s->debugLog;
}

bool CloudMessagingDebugData::UseDevelopmentApsEnvironment() {
    const Settings* s = CloudMessagingDebugDataActive();
    return s != nullptr && s->useDevApsEnv;
}

} // namespace platform
