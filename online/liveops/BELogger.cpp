/*
 * Tags the backend's lines and routes them: Log goes through the studio logger at the configured
 * level, the other three straight to the engine's log.
 */
#include "online/liveops/BELogger.h"

#include "studio/core/debug/BEDebugData.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/logging/Logger.h"

namespace online {

void BELogger::Initialize() {
    if (studio::DebugToolHooks::InstallLogOverlay(FilterPrefix())) {
        Log("log overlay filter \"" + FilterPrefix() + "\"");
    }
}

std::string BELogger::FilterPrefix() {
    // Ends in the same tag that starts each line from FormatLine, so the filter matches.
    return studio::Logger::GetLogPrefix(studio::BEDebugData::LogLevel()) + kTag;
}

std::string BELogger::FormatLine(const std::string& message) {
    // At game time 12.5 the message "mode Live" becomes "[BE][12.50] mode Live".
    return base::Format("{0}[{1:F2}] {2}", kTag, engine::Time::time(), message);
}

void BELogger::Log(const std::string& message) {
    studio::Logger::Log(studio::BEDebugData::LogLevel(), FormatLine(message));
}

void BELogger::LogError(const std::string& message) { engine::Debug::LogError(FormatLine(message)); }

void BELogger::LogInfo(const std::string& message) { engine::Debug::Log(FormatLine(message)); }

void BELogger::LogWarning(const std::string& message) { engine::Debug::LogWarning(FormatLine(message)); }

} // namespace online
