#pragma once
// The console outlet of the framework logger: writes each passing message to the engine's log at the
// level matching its severity, as "<time>:<Severity>:<18 spaces><module>:<message>", the time being
// the engine's time since start in the default text form of a float ("1.5"). Its sinks are made
// once per process and shared by every instance.

#include "framework/core/logging/CoreLogger.h"

namespace fw {

class VexaLoggerProvider : public CoreLogger::ILoggerProvider {
public:
    CoreLogger::Sink LogTrace() override;
    CoreLogger::Sink LogInfo() override;
    CoreLogger::Sink LogDebug() override;
    CoreLogger::Sink LogNotice() override;
    CoreLogger::Sink LogWarning() override;
    CoreLogger::Sink LogError() override;
    CoreLogger::Sink LogCritical() override;
};

} // namespace fw
