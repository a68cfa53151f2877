/*
 * Filters log messages and forwards them to a handler, with all settings behind one mutex. Log
 * first works out the raised level, then locks again to check the filter and copy handler and tag,
 * and calls the handler last, unlocked. The mutex is not recursive, so a method must not call
 * another locking one while holding it.
 */
#include "online/client/Logger.h"

#include "online/client/BaaSUtil.h"
#include "online/client/DefaultLogHandler.h"

namespace online {

Logger::Logger() : defaultLogHandler_(std::make_shared<DefaultLogHandler>()), tag_(BaaSUtil::LOG_TAG) {}

void Logger::Log(LogLevel logLevel, const std::string& message) {
    std::shared_ptr<ILogHandler> handler;
    std::string tag;
    const LogLevel level = GetUpgradedLevel(logLevel);
    {
        std::lock_guard lock(mutex_);
        if (static_cast<int>(level) < static_cast<int>(filterLevel_)) {
            return;
        }
        // The copied pointer keeps the handler alive through the call below, even if it is
        // replaced meanwhile.
        handler = logHandler_ ? logHandler_ : defaultLogHandler_;
        tag = tag_;
    }
    handler->Log(level, tag, message);
}

LogLevel Logger::GetUpgradedLevel(LogLevel logLevel) const {
    int upgrade = 0;
    {
        std::lock_guard lock(mutex_);
        upgrade = upgradeLevel_;
    }
    const int level = static_cast<int>(logLevel);
    // Comparing before adding keeps a huge upgrade from overflowing: level 1 with upgrade 1 gives
    // 2, with upgrade 2 it becomes Error.
    if (3 - level > upgrade) {
        return static_cast<LogLevel>(level + upgrade);
    }
    return LogLevel::Error;
}

std::shared_ptr<ILogHandler> Logger::LogHandler() const {
    std::lock_guard lock(mutex_);
    return logHandler_ ? logHandler_ : defaultLogHandler_;
}

void Logger::set_LogHandler(std::shared_ptr<ILogHandler> handler) {
    std::lock_guard lock(mutex_);
    // A Log call that has already copied the previous handler still writes to that one.
    logHandler_ = std::move(handler);
}

LogLevel Logger::FilterLevel() const {
    std::lock_guard lock(mutex_);
    return filterLevel_;
}

void Logger::set_FilterLevel(LogLevel level) {
    std::lock_guard lock(mutex_);
    filterLevel_ = level;
}

int Logger::UpgradeLevel() const {
    std::lock_guard lock(mutex_);
    return upgradeLevel_;
}

void Logger::set_UpgradeLevel(int levels) {
    std::lock_guard lock(mutex_);
    upgradeLevel_ = levels;
}

std::string Logger::Tag() const {
    std::lock_guard lock(mutex_);
    return tag_;
}

void Logger::set_Tag(std::string tag) {
    std::lock_guard lock(mutex_);
    tag_ = std::move(tag);
}

} // namespace online
