#include "framework/core/logging/VexaLoggerProvider.h"

#include "runtime/engine/core/Debug.h"

#include <fmt/format.h>

#include <chrono>

namespace fw {

namespace {

// The engine's time since start; the clock lives in the engine, read through this seam so the
// logger works before (and without) an engine.
float TimeSinceStart() {
    using clock = std::chrono::steady_clock;
    static const clock::time_point start = clock::now();
    return std::chrono::duration<float>(clock::now() - start).count();
}

CoreLogger::Sink MakeSink(const char* word, engine::LogType level) {
    return [word, level](const std::string& module, const std::string& msg) {
        // "{0}:Word:                  {1}:{2}": the word, a colon and 18 spaces.
        std::string line =
            fmt::format("{:.7g}:{}:                  {}:{}", TimeSinceStart(), word, module, msg);
        engine::Debug::LogMessage(level, line);
    };
}

struct Sinks {
    CoreLogger::Sink trace = MakeSink("Trace", engine::LogType::Log);
    CoreLogger::Sink info = MakeSink("Info", engine::LogType::Log);
    CoreLogger::Sink debug = MakeSink("Debug", engine::LogType::Log);
    CoreLogger::Sink notice = MakeSink("Notice", engine::LogType::Log);
    CoreLogger::Sink warning = MakeSink("Warning", engine::LogType::Warning);
    CoreLogger::Sink error = MakeSink("Error", engine::LogType::Error);
    CoreLogger::Sink critical = MakeSink("Critical", engine::LogType::Error);
};

const Sinks& Shared() {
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
