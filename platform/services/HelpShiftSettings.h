#pragma once
// HelpShiftSettings: the customer-support service's settings, a module of the game's settings group
// ("platform::HelpShiftSettings"); the group owns it. The web API key is a setting of the build with
// no default: without it the forget-me request is off. The key and the platform ids reach logs only
// masked.

#include "platform/services/HelpShiftSettingsProvider.h"
#include "runtime/engine/app/Application.h"
#include "runtime/json/JsonFields.h"
#include "studio/core/settings/GameSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HelpShiftSettingsPayload : studio::SettingsModule::SettingsBase {
    struct PlatformSettings {
        std::string name = "android";
        int platform = static_cast<int>(engine::RuntimePlatform::Android);
        std::string platformId;

        // "name: android, platform: 11, platformId: abcd****wxyz" (the id masked).
        std::string ToString() const;

        HF_JSON_FIELDS(PlatformSettings, name, platform, platformId)
    };

    std::vector<PlatformSettings> platforms;
    std::string domain = "lpxgames";
    std::string apiKey;
    std::string publishId = "4";
    // Absent: "helpshift_"; an empty prefix stays empty.
    std::optional<std::string> userIdPrefix = std::string("helpshift_");
    // The web API's base address: HTTPS only (a loopback address is let through for local servers).
    std::string apiHost = "https://api.helpshift.com";

    HF_JSON_FIELDS(HelpShiftSettingsPayload, platforms, domain, apiKey, publishId, userIdPrefix, apiHost)
};

class HelpShiftSettings
    : public studio::SettingsModuleT<HelpShiftSettings, HelpShiftSettingsProvider, HelpShiftSettingsPayload>,
      public studio::IGameSettingsModule {
    HF_SETTINGS_MODULE_TYPE("platform::HelpShiftSettings")
public:
    using PlatformSettings = HelpShiftSettingsPayload::PlatformSettings;
    static constexpr const char* USER_ID_DEFAULT_PREFIX = "helpshift_";

    // Absent (nullopt) without the settings record.
    static std::optional<std::string> DomainName();
    static std::optional<std::string> RestApiKey();
    static std::optional<std::string> AppPublishId();
    static std::string ApiHost();
    // The key masked for logs.
    static std::string EncryptRestApiKey();
    static std::string CustomUserIdPrefix();
    static std::optional<PlatformSettings> GetPlatformSettings(engine::RuntimePlatform platform);
    // The module's payload, added to the group when missing (tools and tests set entries here).
    static HelpShiftSettingsPayload* Editable();
};

} // namespace platform
