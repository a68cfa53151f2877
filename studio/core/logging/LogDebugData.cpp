/*
 * Gives the logger its threshold and sinks from the debug settings group, with fixed fallbacks
 * when no settings can be read. Both getters and both setters go through Payload, which returns
 * null without an engine.
 */
#include "studio/core/logging/LogDebugData.h"

#include "runtime/engine/core/Engine.h"

namespace studio {

HF_REGISTER_SETTINGS_MODULE(studio::LogDebugData)

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::NONE:
        return "NONE";
    case LogLevel::FATAL:
        return "FATAL";
    case LogLevel::ERROR:
        return "ERROR";
    case LogLevel::WARNING:
        return "WARNING";
    case LogLevel::INFO:
        return "INFO";
    case LogLevel::VERBOSE:
        return "VERBOSE";
    case LogLevel::TRACE:
        return "TRACE";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "NONE";
}

namespace {
// Without an engine there is no settings group to read.
LogDebugSettings* Payload() {
    return engine::Engine::Current() ? LogDebugData::SettingsInstance() : nullptr;
}
} // namespace

::studio::LogLevel LogDebugData::LogLevel() {
    if (!DebugSettings::IsGlobalOn()) {
        return ::studio::LogLevel::ERROR;
    }
    LogDebugSettings* s = Payload();
    return s ? s->level : ::studio::LogLevel::ERROR;
}

// The level is stored even while the debug switch is off, but LogLevel keeps answering ERROR until
// it is on. Without a payload the call does nothing.
void LogDebugData::set_LogLevel(::studio::LogLevel level) {
    if (LogDebugSettings* s = Payload()) {
        s->level = level;
    }
}

LogHandlerType LogDebugData::LogHandler() {
    LogDebugSettings* s = Payload();
    return s ? s->handler : LogHandlerType::Vexa;
}

void LogDebugData::set_LogHandler(LogHandlerType handler) {
    if (LogDebugSettings* s = Payload()) {
        s->handler = handler;
    }
}

} // namespace studio
