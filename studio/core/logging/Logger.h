#pragma once
// Logger: the studio's levelled logger with the tag "[MW]". A message passes when the debug
// settings' threshold (LogDebugData) admits its level and, once prefix filters are registered, when
// it starts with one of them; it then goes, prefixed "[MW]<LEVEL> ", to the engine log and/or the
// native log (as the settings' sinks say) and to every registered handler. InterceptVexaLog routes
// what other code writes to the engine log through the logger. Static state for the process;
// main thread (the handler and filter sets take a lock so a stray worker-thread line is safe).

#include "studio/core/logging/LogDebugData.h"

#include "runtime/engine/core/Debug.h"

#include <functional>
#include <memory>
#include <string>

namespace studio {

class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void Log(LogLevel level, const std::string& message) = 0;
};

// FATAL and ERROR as engine errors, WARNING as a warning, the rest as plain lines; NONE dropped.
class VexaLogHandler : public ILogHandler {
public:
    void Log(LogLevel level, const std::string& message) override;
};

// Passes the text to the platform binding's native log, whatever the level.
class NativeLogHandler : public ILogHandler {
public:
    using NativeLog = std::function<void(const std::string&)>;
    void Log(LogLevel level, const std::string& message) override;
    // The platform binding installs its native log here; until then the text goes to the engine
    // log as an error (what the native log does on Android).
    static void set_NativeLog(NativeLog log);
};

// Sits in the engine log's handler chain while enabled and hands foreign lines to the logger.
class VexaLogInterceptor : public engine::ILogHandler,
                           public std::enable_shared_from_this<VexaLogInterceptor> {
public:
    bool IsEnabled() const { return saved_ != nullptr; }
    void set_IsEnabled(bool enabled) { Enable(enabled); }
    // On: saves the engine's handler and installs this one. Off: puts the saved one back.
    void Enable(bool enabled);

    void LogFormat(engine::LogType type, const engine::Object* context, const std::string& message) override;
    void LogException(const std::exception& exception, const engine::Object* context) override;

private:
    std::shared_ptr<engine::ILogHandler> saved_;
};

class Logger {
public:
    static constexpr const char* LOG_TAG = "[MW]";

    static void Log(LogLevel level, const std::string& message);
    static void LogFatal(const std::string& message) { Log(LogLevel::FATAL, message); }
    static void LogError(const std::string& message) { Log(LogLevel::ERROR, message); }
    static void LogWarning(const std::string& message) { Log(LogLevel::WARNING, message); }
    static void LogInfo(const std::string& message) { Log(LogLevel::INFO, message); }
    static void LogVerbose(const std::string& message) { Log(LogLevel::VERBOSE, message); }
    static void LogTrace(const std::string& message) { Log(LogLevel::TRACE, message); }

    // "[MW]<WARNING> " for WARNING.
    static std::string GetLogPrefix(LogLevel level);

    // Handlers are kept once each; null is ignored.
    static void RegisterHandler(std::shared_ptr<ILogHandler> handler);
    static void UnRegisterHandler(const std::shared_ptr<ILogHandler>& handler);
    static void ClearHandler();

    static void RegisterFilter(const std::string& prefix);
    static void UnRegisterFilter(const std::string& prefix);
    static void ClearFilter();

    static void InterceptVexaLog(bool enabled);
    static bool IsInterceptingVexaLog();

    // True while this thread is inside Log (the interceptor passes such lines straight on).
    static bool InLog();
};

} // namespace studio
