/*
 * Formats each message and passes it to the engine's log; debug and info both go through
 * Debug::Log, so the engine's output doesn't tell these two levels apart.
 */
#include "runtime/gameserver/ILogger.h"

#include "runtime/engine/core/Debug.h"

namespace gameserver {

void EngineLogger::DebugFormat(std::string_view format, Args args) {
    engine::Debug::Log(base::FormatArgs(format, args));
}

void EngineLogger::InfoFormat(std::string_view format, Args args) {
    engine::Debug::Log(base::FormatArgs(format, args));
}

void EngineLogger::WarnFormat(std::string_view format, Args args) {
    engine::Debug::LogWarning(base::FormatArgs(format, args));
}

void EngineLogger::ErrorFormat(std::string_view format, Args args) {
    engine::Debug::LogError(base::FormatArgs(format, args));
}

} // namespace gameserver
