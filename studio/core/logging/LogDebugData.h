#pragma once
// The studio logger's levels and sinks, and LogDebugData: the logger's module in the debug settings
// group, holding the level threshold and the sinks. LogLevel reads the module's level only while
// the debug switch is on (ERROR otherwise); LogHandler reads the sinks always.

#include "runtime/json/JsonFields.h"
#include "studio/core/settings/DebugSettings.h"

namespace studio {

// A higher value is more verbose.
enum class LogLevel { NONE = 0, FATAL = 1, ERROR = 2, WARNING = 3, INFO = 4, VERBOSE = 5, TRACE = 6 };
const char* LogLevelName(LogLevel level);

// Bit flags: the engine log, the native log of the platform binding.
enum class LogHandlerType : int { None = 0, Vexa = 1, Native = 2 };
inline LogHandlerType operator|(LogHandlerType a, LogHandlerType b) {
    return static_cast<LogHandlerType>(static_cast<int>(a) | static_cast<int>(b));
}
// True when every bit of `type` is in `set`.
inline bool HasHandler(LogHandlerType set, LogHandlerType type) {
    return (static_cast<int>(set) & static_cast<int>(type)) == static_cast<int>(type);
}

struct LogDebugSettings : SettingsModule::SettingsBase {
    LogLevel level = LogLevel::ERROR;
    LogHandlerType handler = LogHandlerType::Vexa;

    LogLevel Level() const { return level; }
    LogHandlerType Handler() const { return handler; }
    HF_JSON_FIELDS(LogDebugSettings, level, handler)
};

class LogDebugData : public ModuleDebugData<LogDebugData, LogDebugSettings> {
    HF_SETTINGS_MODULE_TYPE("studio::LogDebugData")
public:
    using Settings = LogDebugSettings;

    // The module's level when DebugSettings is enabled, else ERROR (also without the module).
    static ::studio::LogLevel LogLevel();
    static void set_LogLevel(::studio::LogLevel level);
    // The module's sinks (Vexa without the module).
    static LogHandlerType LogHandler();
    static void set_LogHandler(LogHandlerType handler);
};

} // namespace studio
