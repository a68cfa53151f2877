#include "online/client/DefaultLogHandler.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

namespace online {

std::string LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Verbose:
        return "Verbose";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    }
    return std::to_string(static_cast<int>(level));
}

void DefaultLogHandler::Log(LogLevel logLevel, const std::string& tag, const std::string& message) {
    const std::string text = base::Format("{0}<{1}> {2}", tag, LogLevelName(logLevel), message);
    switch (logLevel) {
    case LogLevel::Warning:
        engine::Debug::LogWarning(text);
        break;
    case LogLevel::Error:
        engine::Debug::LogError(text);
        break;
    default:
        engine::Debug::Log(text);
        break;
    }
}

} // namespace online
