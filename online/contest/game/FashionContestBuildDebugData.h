#pragma once
// FashionContestBuildDebugData: the contest's debug switches, a debug-data module of the studio's
// debug settings group; its values count only while the group's switch is on. logEnable sends the
// contest debug log to the studio's debug log, ABTest runs the multiplayer A/B test, and
// lastContestUpdateSeconds is how long after a contest ended the last contest is asked for again
// (the server needs a moment to settle its results). The payload is read on every access.

#include "runtime/json/JsonFields.h"
#include "studio/core/settings/DebugSettings.h"

namespace online {

struct FashionContestBuildDebugSettings : studio::SettingsModule::SettingsBase {
    bool logEnable = false;
    bool ABTest = true;
    int lastContestUpdateSeconds = 10;

    HF_JSON_FIELDS(FashionContestBuildDebugSettings, logEnable, ABTest, lastContestUpdateSeconds)
};

class FashionContestBuildDebugData
    : public studio::ModuleDebugData<FashionContestBuildDebugData, FashionContestBuildDebugSettings> {
    HF_SETTINGS_MODULE_TYPE("online::FashionContestBuildDebugData")
public:
    using Settings = FashionContestBuildDebugSettings;
    static constexpr int kDefaultLastContestUpdateSeconds = 10;

    // True while the debug settings are off, without a payload, or when the payload's ABTest is set.
    static bool UseABTest();
    // The payload's seconds (never below 0); the default without a payload.
    static int LastContestUpdateSeconds();
    static void set_LastContestUpdateSeconds(int seconds);
    // True only while the debug settings are on and the payload's logEnable is set.
    static bool LogEnable();

    // The payload, added to the group when missing (tools and tests); null without an engine.
    static Settings* Editable();
};

} // namespace online
