/*
 * Decides from the settings module's platform list whether monitoring may run, and lets tools
 * create that module.
 */
#include "platform/services/EmbraceSettings.h"

#include "runtime/engine/core/Engine.h"

#include <algorithm>
#include <memory>

HF_REGISTER_SETTINGS_MODULE(platform::EmbraceSettings)

namespace platform {

bool EmbraceSettings::UseForCurrentPlatform() {
    const EmbraceSettingsPayload* s = engine::Engine::Current() ? SettingsInstance() : nullptr;
    // An empty list means no platform, not all of them.
    if (s == nullptr || s->useOnPlatforms.empty()) {
        return false;
    }
    return std::find(s->useOnPlatforms.begin(), s->useOnPlatforms.end(), static_cast<int>(CurrentPlatform)) !=
           s->useOnPlatforms.end();
}

EmbraceSettingsPayload* EmbraceSettings::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (EmbraceSettingsPayload* s = SettingsInstance()) {
        return s;
    }
    // The group takes ownership, so the payload is looked up again afterwards. Its default list
    // holds Android, so adding the module already allows the current platform.
    studio::GameSettings::Instance()->AddModule(std::make_unique<EmbraceSettings>());
    return SettingsInstance();
}

} // namespace platform
