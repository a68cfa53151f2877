#pragma once
// Logger: the game-server client's levelled logger, owned by BaaSManager and reached by every class
// of the client through BaaSManager::Instance()->Logger(). Each message's level is raised by
// UpgradeLevel (never above Error); messages whose raised level is below FilterLevel are dropped;
// the rest go to the handler with the raised level and the Tag. The cloud save sets the two levels
// from its debug settings.
//
// Settings change on the main thread; Log may also be called from the socket's thread, so the
// handler and tag are read under one lock.

#include "online/client/ILogHandler.h"

#include <memory>
#include <mutex>
#include <string>

namespace online {

class Logger {
public:
    Logger();

    void Log(LogLevel logLevel, const std::string& message);
    void LogVerbose(const std::string& message) { Log(LogLevel::Verbose, message); }
    void LogInfo(const std::string& message) { Log(LogLevel::Info, message); }
    void LogWarning(const std::string& message) { Log(LogLevel::Warning, message); }
    void LogError(const std::string& message) { Log(LogLevel::Error, message); }

    // The level a message of `logLevel` is written at.
    LogLevel GetUpgradedLevel(LogLevel logLevel) const;

    // The host's handler when set, else the default one; never null.
    std::shared_ptr<ILogHandler> LogHandler() const;
    // Null returns logging to the default handler.
    void set_LogHandler(std::shared_ptr<ILogHandler> handler);

    LogLevel FilterLevel() const;
    void set_FilterLevel(LogLevel level);
    int UpgradeLevel() const;
    void set_UpgradeLevel(int levels);
    std::string Tag() const;
    void set_Tag(std::string tag);

private:
    mutable std::mutex mutex_; // guards every member below
    std::shared_ptr<ILogHandler> defaultLogHandler_;
    std::shared_ptr<ILogHandler> logHandler_;
    LogLevel filterLevel_ = LogLevel::Info;
    int upgradeLevel_ = 0;
    std::string tag_;
};

} // namespace online
