#include "platform/messaging/CloudMessagingDebugData.h"

#include "runtime/engine/core/Engine.h"

HF_REGISTER_SETTINGS_MODULE(platform::CloudMessagingDebugData)

namespace platform {

namespace {
const CloudMessagingDebugSettings* CloudMessagingDebugDataActive() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    studio::DebugSettings* debug = studio::DebugSettings::Instance();
    if (debug == nullptr || !debug->IsEnabled()) {
        return nullptr;
    }
    return CloudMessagingDebugData::SettingsInstance();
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
