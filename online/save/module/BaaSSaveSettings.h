#pragma once
// BaaSSaveSettings: the cloud save's timings, cross-link mode and default configuration per
// platform, a module of the game-server client's settings group. The record ships with the game and
// is read-only at run time.
//
// Without a settings instance (no engine, or a group without the module) the static getters answer
// the defaults of a new record rather than endless intervals, so the retry and check loops keep
// running at their usual pace; the platform list is then absent, which leaves every feature off.

#include "online/client/BaaSSettings.h"
#include "online/save/module/BaaSSaveConfiguration.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <vector>

namespace online {

struct BaaSSaveSettingsData : studio::SettingsModule::SettingsBase {
    float retryAuthInterval = 10.0f;
    float checkAuthInterval = 30.0f;
    float sessionExpireOffset = 60.0f;
    float retrySummaryInterval = 10.0f;
    CrossLinkMode crossLink = CrossLinkMode::CrossDevice;
    float listenRetryInterval = 10.0f;
    std::vector<BaaSSavePlatformSettings> platformSettings = DefaultPlatformSettings();

    float RetryAuthInterval() const { return retryAuthInterval; }
    float CheckAuthInterval() const { return checkAuthInterval; }
    float SessionExpireOffset() const { return sessionExpireOffset; }
    float RetrySummaryInterval() const { return retrySummaryInterval; }
    CrossLinkMode CrossLink() const { return crossLink; }
    float ListenRetryInterval() const { return listenRetryInterval; }
    const std::vector<BaaSSavePlatformSettings>& PlatformSettings() const { return platformSettings; }

    // "ios" (authentication, kick-out; Facebook, Apple) then "gp" (all four features; Facebook).
    static std::vector<BaaSSavePlatformSettings> DefaultPlatformSettings();

    HF_JSON_FIELDS(BaaSSaveSettingsData, retryAuthInterval, checkAuthInterval, sessionExpireOffset,
                   retrySummaryInterval, crossLink, listenRetryInterval, platformSettings)
};

class BaaSSaveSettings;
using BaaSSaveSettingsProvider = BaaSSettingsModuleProvider<BaaSSaveSettings>;

class BaaSSaveSettings
    : public studio::SettingsModuleT<BaaSSaveSettings, BaaSSaveSettingsProvider, BaaSSaveSettingsData>,
      public IBaaSSettingsModule {
    HF_SETTINGS_MODULE_TYPE("online::BaaSSaveSettings")
public:
    using Settings = BaaSSaveSettingsData;

    // The record in force; null when the settings group yields none.
    static const Settings* Current();
    // The module's record, added to the group when missing (tools and tests); null without an engine.
    static Settings* Editable();

    static float AuthRetryInterval();
    static float AuthCheckInterval();
    static float AuthExpireOffset();
    static float SummaryRetryInterval();
    static online::CrossLinkMode CrossLinkMode();
    static float KickerListenRetryInterval();
    // Absent when the settings group yields no instance.
    static std::optional<std::vector<BaaSSavePlatformSettings>> SavePlatformSettings();
};

} // namespace online
