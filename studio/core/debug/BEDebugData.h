#pragma once
// BEDebugData: the live-operations backend's debug switches, a debug-data module of the debug
// settings group (as CommonDebugData). They switch the backend itself on or off, pick its test
// links, force its QA mode and set the level its logger writes at. Every switch but IsEnabled and
// the log level is gated by the group's global debug switch. The module belongs to the group.

#include "runtime/json/JsonFields.h"
#include "studio/core/logging/LogDebugData.h"
#include "studio/core/settings/DebugSettings.h"

namespace studio {

struct BEDebugSettings : studio::SettingsModule::SettingsBase {
    bool isEnabled = true;
    bool testEnv = false;
    bool qaMode = false;
    bool ignoreEndTime = false;
    bool textEditor = false;
    bool enableLog = false;
    int logLevel = static_cast<int>(studio::LogLevel::INFO);

    bool IsEnabled() const { return isEnabled; }
    void set_IsEnabled(bool on) { isEnabled = on; }
    bool TestEnv() const { return testEnv; }
    bool QAMode() const { return qaMode; }
    bool IgnoreEndTime() const { return ignoreEndTime; }
    bool TextEditor() const { return textEditor; }
    bool EnableLog() const { return enableLog; }
    // An out-of-range stored level reads as INFO.
    studio::LogLevel LogLevel() const;

    HF_JSON_FIELDS(BEDebugSettings, isEnabled, testEnv, qaMode, ignoreEndTime, textEditor, enableLog,
                   logLevel)
};

class BEDebugData : public studio::ModuleDebugData<BEDebugData, BEDebugSettings> {
    HF_SETTINGS_MODULE_TYPE("debugtools::BEDebugData")
public:
    using Settings = BEDebugSettings;

    // The backend runs at all; true without the module. Not gated by the global switch.
    static bool IsEnabled();
    // Writes the switch in memory only; a group without the module gets one holding it.
    static void set_IsEnabled(bool on);
    static bool IsLogEnabled();
    static bool UseTestEnvironment();
    static bool IsQAMode();
    static bool IgnoreEndTime();
    static bool IsTextEditor();
    // The level the backend logger writes at; INFO without the module.
    static studio::LogLevel LogLevel();
    // The payload, added to the group when missing (for tools and tests that set switches).
    static BEDebugSettings* EditableSettings();
};

} // namespace studio
