#pragma once
// ILogHandler: where the game-server client's Logger sends the messages that pass its filter. The
// host may set its own on the Logger; the DefaultLogHandler writes to the engine's log.

#include <string>

namespace online {

enum class LogLevel : int {
    Verbose = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
};

// "Verbose", "Info", "Warning", "Error"; the number for any other value.
std::string LogLevelName(LogLevel level);

class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    // Called with the message's upgraded level. May be called from the socket's thread.
    virtual void Log(LogLevel logLevel, const std::string& tag, const std::string& message) = 0;
};

} // namespace online
