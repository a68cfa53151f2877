/*
 * Looks up the ad-quality entry of a platform in the game's settings group and gives tools a
 * payload to edit. Both ways need a running engine and answer with nothing without one.
 */
#include "platform/AdQualitySettings.h"

#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Engine.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(platform::AdQualitySettings)

namespace platform {

std::string PlatformSettings::ToString() const {
    return base::Format("{0}: {1}, {2}: {3}, {4}: {5}", "name", name, "platform", platform, "appKey",
                        engine::SystemInfo::MaskSecret(appKey));
}

std::optional<PlatformSettings> AdQualitySettings::GetPlatformSettings(engine::RuntimePlatform platform) {
    // The engine is tested first, so SettingsInstance is not called without one.
    const AdQualitySettingsPayload* s = engine::Engine::Current() ? SettingsInstance() : nullptr;
    if (s == nullptr) {
        return std::nullopt;
    }
    for (const PlatformSettings& entry : s->platforms) {
        if (entry.platform == static_cast<int>(platform)) {
            // Returned as a copy: later edits through Editable do not reach it.
            return entry;
        }
    }
    return std::nullopt;
}

AdQualitySettingsPayload* AdQualitySettings::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (AdQualitySettingsPayload* s = SettingsInstance()) {
        return s;
    }
    // The group takes ownership of the new module, so the payload is fetched again through
    // SettingsInstance.
    studio::GameSettings::Instance()->AddModule(std::make_unique<AdQualitySettings>());
    return SettingsInstance();
}

} // namespace platform
