#pragma once
// The engine's log: Log, LogWarning, LogError, LogException, with one replaceable handler that
// later layers wrap into a chain (each wrapper keeps the previous handler and forwards to it).
// Process-wide, like the original's; safe to call from any thread.

#include "runtime/base/Format.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;
struct Vector3;
struct Color;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// Text of a log type as the engine prints it ("Error", "Assert", "Warning", "Log", "Exception").
const char* LogTypeName(LogType type);

class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType type, const Object* context, const std::string& message) = 0;
    virtual void LogException(const std::exception& exception, const Object* context) = 0;
};

// Writes one line per message to stderr, and to a log file once one is set.
class DefaultLogHandler : public ILogHandler {
public:
    void LogFormat(LogType type, const Object* context, const std::string& message) override;
    void LogException(const std::exception& exception, const Object* context) override;
    // Also append every line to this file (created if needed). An empty path stops the file.
    static void SetLogFile(const std::string& path);
};

class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);
    // Logs a message of any type; the message is already formatted.
    static void LogMessage(LogType type, std::string_view message, const Object* context = nullptr);
    // Logs a composite format ("{0} of {1}") with its arguments; a bad format is logged as it stands.
    template <class... Args>
    static void LogFormat(LogType type, const Object* context, std::string_view format, const Args&... args) {
        LogMessage(type, base::Format(format, args...), context);
    }

    // Draws a line from `start` along `dir` in the scene view for `duration` seconds (one frame at 0).
    // Headless there is no scene view: it draws nothing and records nothing.
    static void DrawRay(const Vector3& start, const Vector3& dir);
    static void DrawRay(const Vector3& start, const Vector3& dir, const Color& color, float duration = 0.0f);

    // The current handler; never null (the default handler when none was set).
    static std::shared_ptr<ILogHandler> logHandler();
    // Replaces the handler; null restores the default one.
    static void set_logHandler(std::shared_ptr<ILogHandler> handler);
    static std::shared_ptr<ILogHandler> defaultLogHandler();

    // Messages of a type above the filter are dropped (Log passes everything, Error only errors,
    // asserts and exceptions) — the original's filterLogType ordering.
    static LogType filterLogType();
    static void set_filterLogType(LogType type);
    static bool logEnabled();
    static void set_logEnabled(bool enabled);
};

} // namespace engine
