/*
 * Builds one-line messages and writes them to the engine log, choosing the engine call by level in
 * the editor only. There is no threshold here, so each call writes a line.
 */
#include "studio/core/logging/LogUtil.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"

namespace studio {

const char* LogUtil::LevelName(LogLevel level) {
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
    return "Verbose";
}

// Tag "Ads", level Info, key "init" and message "ok" give "Ads<Info> init: ok".
std::string LogUtil::Format(const std::string& tag, LogLevel level, const std::string& key,
                            const std::string& message) {
    return tag + "<" + LevelName(level) + "> " + key + ": " + message;
}

void LogUtil::Log(const std::string& tag, LogLevel level, const std::string& key,
                  const std::string& message) {
    const std::string text = Format(tag, level, key, message);
    if (!engine::Application::isEditor()) {
        engine::Debug::LogError(text);
        return;
    }
    switch (level) {
    case LogLevel::Warning:
        engine::Debug::LogWarning(text);
        break;
    case LogLevel::Error:
        engine::Debug::LogError(text);
        break;
    // Verbose and Info share the plain log; the level name inside the text still tells them apart.
    default:
        engine::Debug::Log(text);
        break;
    }
}

} // namespace studio
