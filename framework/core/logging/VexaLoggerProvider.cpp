/*
 * Turns log calls into engine log lines. Each sink is a closure pairing a severity word with an
 * engine level; one static set holds them, and the provider's methods return copies, so the
 * provider itself keeps no state.
 */
#include "framework/core/logging/VexaLoggerProvider.h"

#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"

namespace fw {

namespace {

// The closure keeps the pointer, not the text, so word must outlive the sink; string literals do.
CoreLogger::Sink MakeSink(const char* word, engine::LogType level) {
    return [word, level](const std::string& module, const std::string& msg) {
        // "{0}:Word:                  {1}:{2}": the word, a colon and 18 spaces.
        // The time is read when the line is formatted; without an engine it reads 0.
        std::string line =
            base::ToInvariant(engine::Time::time()) + ":" + word + ":                  " + module + ":" + msg;
        engine::Debug::LogMessage(level, line);
    };
}

struct Sinks {
    // Trace, Info, Debug and Notice share the engine's Log level, and Critical shares Error, so
    // only the word tells them apart.
    CoreLogger::Sink trace = MakeSink("Trace", engine::LogType::Log);
    CoreLogger::Sink info = MakeSink("Info", engine::LogType::Log);
    CoreLogger::Sink debug = MakeSink("Debug", engine::LogType::Log);
    CoreLogger::Sink notice = MakeSink("Notice", engine::LogType::Log);
    CoreLogger::Sink warning = MakeSink("Warning", engine::LogType::Warning);
    CoreLogger::Sink error = MakeSink("Error", engine::LogType::Error);
    CoreLogger::Sink critical = MakeSink("Critical", engine::LogType::Error);
};

const Sinks& Shared() {
    // Built on first use; the language guarantees a single initialisation even when threads race
    // here.
    static const Sinks sinks;
    return sinks;
}

} // namespace

CoreLogger::Sink VexaLoggerProvider::LogTrace() {
    return Shared().trace;
}
CoreLogger::Sink VexaLoggerProvider::LogInfo() {
    return Shared().info;
}
CoreLogger::Sink VexaLoggerProvider::LogDebug() {
    return Shared().debug;
}
CoreLogger::Sink VexaLoggerProvider::LogNotice() {
    return Shared().notice;
}
CoreLogger::Sink VexaLoggerProvider::LogWarning() {
    return Shared().warning;
}
CoreLogger::Sink VexaLoggerProvider::LogError() {
    return Shared().error;
}
CoreLogger::Sink VexaLoggerProvider::LogCritical() {
    return Shared().critical;
}

} // namespace fw
