#pragma once
// BaaSSaveDebugData: the cloud save's debug switches, a debug-data module of the studio's debug
// settings group (as the other debug-data modules): the game-server entry to use, the client
// logger's filter and upgrade levels, the platform the editor imitates and how long the start page
// waits for the start-up data sync. Its values count only while the group's global switch is on;
// otherwise, and without the module, every accessor answers what a shipped game uses. The payload
// is read on every access; the module belongs to the group.

#include "online/client/ILogHandler.h"
#include "runtime/json/JsonFields.h"
#include "studio/core/settings/DebugSettings.h"

#include <string>

namespace online {

enum class EditorPlatformId : int { GooglePlay = 0, IOS = 1, NotSet = 10 };

struct BaaSSaveDebugSettings : studio::SettingsModule::SettingsBase {
    std::string serverName = "test";
    LogLevel filterLogLevel = LogLevel::Info;
    LogLevel upgradeLogLevel = LogLevel::Verbose;
    // The upgrade level applies in the editor too.
    bool upgradeLogOnEditor = false;
    EditorPlatformId platformId = EditorPlatformId::NotSet;
    // Seconds.
    float startSyncTimeout = 2.0f;

    HF_JSON_FIELDS(BaaSSaveDebugSettings, serverName, filterLogLevel, upgradeLogLevel, upgradeLogOnEditor,
                   platformId, startSyncTimeout)
};

class BaaSSaveDebugData : public studio::ModuleDebugData<BaaSSaveDebugData, BaaSSaveDebugSettings> {
    HF_SETTINGS_MODULE_TYPE("online::BaaSSaveDebugData")
public:
    using Settings = BaaSSaveDebugSettings;

    static constexpr const char* RELEASE_SERVER_NAME = "pro";
    static constexpr const char* DEBUG_SERVER_NAME = "test";
    static constexpr float DEFAULT_START_SYNC_TIMEOUT = 2.0f;

    // "pro" while the debug switch is off; else the payload's server name, "test" when that is
    // empty or there is no payload.
    static std::string SpecifiedServerName();
    // Debug on: the payload's filter level; otherwise Error.
    static LogLevel LogFilterLevel();
    // Debug on outside the editor (or in it with upgradeLogOnEditor): the payload's upgrade level;
    // otherwise Verbose, which raises nothing.
    static LogLevel LogUpgradeLevel();
    // Debug on: the payload's platform; otherwise NotSet.
    static online::EditorPlatformId EditorPlatformId();
    // Debug on: the payload's time-out; otherwise 2 seconds.
    static float StartDataSyncTimeout();

    // The payload, added to the group when missing (tools and tests); null without an engine.
    static Settings* Editable();
};

} // namespace online
