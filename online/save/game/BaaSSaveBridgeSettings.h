#pragma once
// BaaSSaveBridgeSettings: the game's cloud-save settings, a module of the game-server client's
// settings group: the level from which the account may be made, the link-prompt levels, the link
// reward and, per platform, whether the remote configuration is loaded at start-up. Read-only at run
// time; the static accessors read the record in force on every call.
//
// Without a record the three levels answer the largest int, so no level reaches them and the cloud
// save makes no account and shows no prompt; the reward is "{}" and the platform list absent.

#include "online/client/BaaSSettings.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace online {

struct PlatformSetting {
    std::string platformId;
    bool enableRemoteConfig = false;

    HF_JSON_FIELDS(PlatformSetting, platformId, enableRemoteConfig)
};

struct BaaSSaveBridgeSettingsData : studio::SettingsModule::SettingsBase {
    int createOnLevel = 2;
    int promptStartLevel = 2;
    int promptIntervalLevel = 5;
    std::optional<std::string> rewardContent = std::string(R"({"gems": 5})");
    std::vector<PlatformSetting> platformSettings = {{"ios", true}, {"gp", false}};

    HF_JSON_FIELDS(BaaSSaveBridgeSettingsData, createOnLevel, promptStartLevel, promptIntervalLevel, rewardContent,
                   platformSettings)
};

class BaaSSaveBridgeSettings;
using BaaSSaveBridgeSettingsProvider = BaaSSettingsModuleProvider<BaaSSaveBridgeSettings>;

class BaaSSaveBridgeSettings
    : public studio::SettingsModuleT<BaaSSaveBridgeSettings, BaaSSaveBridgeSettingsProvider,
                                     BaaSSaveBridgeSettingsData>,
      public IBaaSSettingsModule {
    HF_SETTINGS_MODULE_TYPE("online::BaaSSaveBridgeSettings")
public:
    using Settings = BaaSSaveBridgeSettingsData;

    // The record in force; null when the settings group yields none.
    static const Settings* Current();
    // The module's record, added to the group when missing (tools and tests); null without an engine.
    static Settings* Editable();

    static int StartUpLevel();
    static int LinkPromptStartLevel();
    static int LinkPromptIntervalLevel();
    static std::string LinkRewardContent();
    static std::optional<std::vector<PlatformSetting>> BridgePlatformSettings();
};

} // namespace online
