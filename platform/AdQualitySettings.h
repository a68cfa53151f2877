#pragma once
// AdQualitySettings: the ad-quality service's settings per platform (its app key), a module of the
// game's settings group ("platform::AdQualitySettings"); the group owns it. Without the module, or
// without an entry for a platform, the service is not started there.
#include "runtime/engine/app/Application.h"
#include "platform/publishing/AdQualitySettingsProvider.h"
#include "runtime/json/JsonFields.h"
#include "studio/core/settings/GameSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PlatformSettings {
    std::string name = "GP";
    int platform = static_cast<int>(engine::RuntimePlatform::Android);
    std::string appKey;

    // "name: GP, platform: 11, appKey: abcd...wxyz": the key masked to its first and last 4 characters.
    std::string ToString() const;

    HF_JSON_FIELDS(PlatformSettings, name, platform, appKey)
};

struct AdQualitySettingsPayload : studio::SettingsModule::SettingsBase {
    std::vector<PlatformSettings> platforms;

    HF_JSON_FIELDS(AdQualitySettingsPayload, platforms)
};

class AdQualitySettings
    : public studio::SettingsModuleT<AdQualitySettings, AdQualitySettingsProvider, AdQualitySettingsPayload>,
      public studio::IGameSettingsModule {
    HF_SETTINGS_MODULE_TYPE("platform::AdQualitySettings")
public:
    // The first entry for the platform; none without the module or such an entry.
    static std::optional<PlatformSettings> GetPlatformSettings(engine::RuntimePlatform platform);
    // The module's payload, added to the group when missing (tools and tests set entries here).
    static AdQualitySettingsPayload* Editable();
};

} // namespace platform
