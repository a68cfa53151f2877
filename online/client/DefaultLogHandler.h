#pragma once
// DefaultLogHandler: writes "[MW BaaS]<Info> message" lines to the engine's log, warnings and errors
// as such. The Logger's handler when the host sets none.

#include "online/client/ILogHandler.h"

namespace online {

class DefaultLogHandler : public ILogHandler {
public:
    void Log(LogLevel logLevel, const std::string& tag, const std::string& message) override;
};

} // namespace online
