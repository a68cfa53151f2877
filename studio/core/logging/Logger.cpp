/*
 * Sends levelled messages through a threshold and prefix filters to the built-in sinks and the
 * registered handlers. The interceptor feeds foreign engine log lines into the same path. The
 * logger's own output to the engine log passes through that interceptor too, so the tag and a
 * per-thread depth count tell it apart and stop a loop. One process-wide state holds the handlers,
 * filters and sinks.
 */
#include "studio/core/logging/Logger.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

namespace studio {

namespace {

struct LoggerState {
    std::mutex mutex; // guards handlers, filters and nativeLog
    VexaLogHandler vexa;
    NativeLogHandler native;
    std::vector<std::shared_ptr<ILogHandler>> handlers;
    std::set<std::string> filters;
    NativeLogHandler::NativeLog nativeLog;
    std::shared_ptr<VexaLogInterceptor> interceptor = std::make_shared<VexaLogInterceptor>();
};

LoggerState& State() {
    static LoggerState state;
    return state;
}

// Per thread, so one thread's logging does not make another's foreign lines look like the logger's
// own. It is a count because a handler may call Log again.
thread_local int logDepth = 0;

struct DepthGuard {
    DepthGuard() { ++logDepth; }
    ~DepthGuard() { --logDepth; }
};

// A text shorter than the prefix does not match, while an empty prefix matches every text.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

void VexaLogHandler::Log(LogLevel level, const std::string& message) {
    switch (level) {
    case LogLevel::NONE:
        return;
    case LogLevel::FATAL:
    case LogLevel::ERROR:
        engine::Debug::LogError(message);
        return;
    case LogLevel::WARNING:
        engine::Debug::LogWarning(message);
        return;
    default:
        engine::Debug::Log(message);
        return;
    }
}

void NativeLogHandler::Log(LogLevel /*level*/, const std::string& message) {
    NativeLog log;
    {
        // The function is copied under the lock and called after it is released. The mutex is not
        // recursive, so a native log that came back into the logger would otherwise deadlock.
        std::lock_guard lock(State().mutex);
        log = State().nativeLog;
    }
    if (log) {
        log(message);
    } else {
        engine::Debug::LogError(message);
    }
}

void NativeLogHandler::set_NativeLog(NativeLog log) {
    std::lock_guard lock(State().mutex);
    State().nativeLog = std::move(log);
}

void VexaLogInterceptor::Enable(bool enabled) {
    // Enabling twice would save this interceptor as its own predecessor, and passing a line on
    // would then recurse without end.
    if (enabled == IsEnabled()) {
        return;
    }
    if (enabled) {
        saved_ = engine::Debug::logHandler();
        // shared_from_this needs an object already owned by a shared_ptr, which is how LoggerState
        // creates it.
        engine::Debug::set_logHandler(shared_from_this());
    } else {
        engine::Debug::set_logHandler(saved_);
        saved_.reset();
    }
}

void VexaLogInterceptor::LogFormat(engine::LogType type, const engine::Object* context,
                                   const std::string& message) {
    // The local copy keeps the earlier handler alive if interception is switched off during the
    // call.
    auto saved = saved_;
    if (StartsWith(message, Logger::LOG_TAG) || Logger::InLog()) {
        if (saved) {
            saved->LogFormat(type, context, message);
        }
        return;
    }
    LogLevel level = LogLevel::INFO;
    switch (type) {
    case engine::LogType::Error:
    case engine::LogType::Exception:
        level = LogLevel::ERROR;
        break;
    case engine::LogType::Assert:
    case engine::LogType::Warning:
        level = LogLevel::WARNING;
        break;
    default:
        level = LogLevel::INFO;
        break;
    }
    // A foreign error "boom" is logged as "[MW]<ERROR> boom". If the Vexa sink is on, that line
    // comes back here with the tag and goes on to the saved handler. Foreign lines are therefore
    // subject to the threshold and filters as well.
    Logger::Log(level, message);
}

void VexaLogInterceptor::LogException(const std::exception& exception, const engine::Object* context) {
    const std::string what = exception.what();
    if (!StartsWith(what, Logger::LOG_TAG) && !Logger::InLog()) {
        // C++ exceptions carry no stack trace; the message is the whole text.
        Logger::LogError(what + "\n");
        return;
    }
    if (auto saved = saved_) {
        saved->LogException(exception, context);
    }
}

std::string Logger::GetLogPrefix(LogLevel level) {
    return std::string(LOG_TAG) + "<" + LogLevelName(level) + "> ";
}

void Logger::Log(LogLevel level, const std::string& message) {
    DepthGuard guard;
    // Higher values are more verbose: a threshold of ERROR (2) lets FATAL (1) through and drops
    // WARNING (3).
    if (static_cast<int>(LogDebugData::LogLevel()) < static_cast<int>(level)) {
        return;
    }
    LoggerState& s = State();
    std::vector<std::shared_ptr<ILogHandler>> handlers;
    {
        std::lock_guard lock(s.mutex);
        // Filters look at the caller's message, before the tag and level are put in front. One
        // matching prefix is enough, and an empty set lets everything through.
        if (!s.filters.empty() && std::none_of(s.filters.begin(), s.filters.end(), [&](const std::string& f) {
                return StartsWith(message, f);
            })) {
            return;
        }
        // Handlers run from a copy, outside the lock, so they may register or remove handlers, or
        // log, while being called. Such changes take effect from the next message.
        handlers = s.handlers;
    }
    const std::string text = GetLogPrefix(level) + message;
    const LogHandlerType sinks = LogDebugData::LogHandler();
    if (HasHandler(sinks, LogHandlerType::Vexa)) {
        s.vexa.Log(level, text);
    }
    if (HasHandler(sinks, LogHandlerType::Native)) {
        s.native.Log(level, text);
    }
    for (const auto& h : handlers) {
        h->Log(level, text);
    }
}

void Logger::RegisterHandler(std::shared_ptr<ILogHandler> handler) {
    if (!handler) {
        return;
    }
    std::lock_guard lock(State().mutex);
    auto& hs = State().handlers;
    if (std::find(hs.begin(), hs.end(), handler) == hs.end()) {
        hs.push_back(std::move(handler));
    }
}

void Logger::UnRegisterHandler(const std::shared_ptr<ILogHandler>& handler) {
    if (!handler) {
        return;
    }
    std::lock_guard lock(State().mutex);
    auto& hs = State().handlers;
    // Matches by pointer; a handler that was not registered leaves the list as it is.
    hs.erase(std::remove(hs.begin(), hs.end(), handler), hs.end());
}

void Logger::ClearHandler() {
    std::lock_guard lock(State().mutex);
    State().handlers.clear();
}

// The first filter turns the logger from passing all prefixes to passing only matching ones.
// Prefixes form a set, so one UnRegisterFilter undoes repeated registrations.
void Logger::RegisterFilter(const std::string& prefix) {
    std::lock_guard lock(State().mutex);
    State().filters.insert(prefix);
}

void Logger::UnRegisterFilter(const std::string& prefix) {
    std::lock_guard lock(State().mutex);
    State().filters.erase(prefix);
}

void Logger::ClearFilter() {
    std::lock_guard lock(State().mutex);
    State().filters.clear();
}

void Logger::InterceptVexaLog(bool enabled) {
    State().interceptor->Enable(enabled);
}

bool Logger::IsInterceptingVexaLog() {
    return State().interceptor->IsEnabled();
}

bool Logger::InLog() {
    return logDepth > 0;
}

} // namespace studio
