/*
 * Passes each message through a type filter to the handler in force; the default one writes a line
 * to stderr and to a log file once one is set. The state sits in one LogState behind one mutex
 * that is not recursive, so a function releases the lock before it calls another that takes it.
 * Plain messages funnel into LogMessage, while exceptions reach the handler by its separate
 * LogException. In builds without NDEBUG a static initialiser also turns calls of unset slots into
 * logged errors.
 */
#include "runtime/engine/core/Debug.h"

#include "runtime/base/Slots.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {

namespace {

// One lock guards the handler, the filter and the log file; handlers are called outside it.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}

struct LogState {
    std::shared_ptr<ILogHandler> defaultHandler = std::make_shared<DefaultLogHandler>();
    // Empty until a handler is set; logHandler() then answers with the default one.
    std::shared_ptr<ILogHandler> handler;
    LogType filter = LogType::Log;
    bool enabled = true;
    std::ofstream file;
};

LogState& State() {
    static LogState s;
    return s;
}

// Exceptions and asserts rank with errors; the filter keeps a type whose rank is at or below it.
int Rank(LogType t) {
    // Ranks are compared instead of enum values: Exception is 4 in the enum but ranks 0. With the
    // filter at Warning (rank 1), errors and exceptions pass and Log (rank 2) is dropped.
    switch (t) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
        return 0;
    case LogType::Warning:
        return 1;
    case LogType::Log:
        return 2;
    }
    // Reached only by a value outside the enum, which then ranks like Log.
    return 2;
}

bool Passes(LogType t) {
    std::lock_guard lock(LogMutex());
    return State().enabled && Rank(t) <= Rank(State().filter);
}

void WriteLine(const std::string& line) {
    // Held over both outputs, so that lines from several threads do not mix and keep the same
    // order in stderr and in the file.
    std::lock_guard lock(LogMutex());
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
    if (State().file.is_open()) {
        State().file << line << '\n';
        // Flushed line by line, so the last messages have left the stream's buffer if the process
        // dies.
        State().file.flush();
    }
}

} // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

void DefaultLogHandler::LogFormat(LogType type, const Object*, const std::string& message) {
    // Plain messages go out as they are; the other types get a prefix, as in "Warning: low
    // memory".
    if (type == LogType::Log) {
        WriteLine(message);
    } else {
        WriteLine(std::string(LogTypeName(type)) + ": " + message);
    }
}

void DefaultLogHandler::LogException(const std::exception& exception, const Object*) {
    WriteLine(std::string("Exception: ") + exception.what());
}

void DefaultLogHandler::SetLogFile(const std::string& path) {
    std::lock_guard lock(LogMutex());
    auto& f = State().file;
    if (f.is_open()) {
        f.close();
    }
    if (!path.empty()) {
        // Append mode keeps what earlier runs wrote to the file.
        f.open(path, std::ios::app);
    }
}

std::shared_ptr<ILogHandler> Debug::logHandler() {
    std::lock_guard lock(LogMutex());
    // The returned shared_ptr keeps the handler alive for the caller even if another thread
    // replaces it meanwhile.
    return State().handler ? State().handler : State().defaultHandler;
}

void Debug::set_logHandler(std::shared_ptr<ILogHandler> handler) {
    std::lock_guard lock(LogMutex());
    State().handler = std::move(handler);
}

std::shared_ptr<ILogHandler> Debug::defaultLogHandler() {
    std::lock_guard lock(LogMutex());
    return State().defaultHandler;
}

LogType Debug::filterLogType() {
    std::lock_guard lock(LogMutex());
    return State().filter;
}

void Debug::set_filterLogType(LogType type) {
    std::lock_guard lock(LogMutex());
    State().filter = type;
}

bool Debug::logEnabled() {
    std::lock_guard lock(LogMutex());
    return State().enabled;
}

void Debug::set_logEnabled(bool enabled) {
    std::lock_guard lock(LogMutex());
    State().enabled = enabled;
}

void Debug::LogMessage(LogType type, std::string_view message, const Object* context) {
    if (!Passes(type)) {
        return;
    }
    // The lock is free again here, which the default handler needs because WriteLine takes it.
    logHandler()->LogFormat(type, context, std::string(message));
}

void Debug::Log(std::string_view message, const Object* context) {
    LogMessage(LogType::Log, message, context);
}

void Debug::LogWarning(std::string_view message, const Object* context) {
    LogMessage(LogType::Warning, message, context);
}

void Debug::LogError(std::string_view message, const Object* context) {
    LogMessage(LogType::Error, message, context);
}

void Debug::LogAssertion(std::string_view message, const Object* context) {
    LogMessage(LogType::Assert, message, context);
}

void Debug::DrawRay(const Vector3&, const Vector3&) {}

void Debug::DrawRay(const Vector3&, const Vector3&, const Color&, float) {}

void Debug::LogException(const std::exception& exception, const Object* context) {
    // Exceptions rank 0 and so pass every filter setting; only switching the log off drops them.
    if (!Passes(LogType::Exception)) {
        return;
    }
    logHandler()->LogException(exception, context);
}

namespace {

#ifndef NDEBUG
// A development build names the hook nobody set, so a forgotten registrar shows in the log instead
// of silently dropping what the call was for; a store build keeps the hook's quiet default.
void LogUnsetSlotCall(const char* slotName) {
    Debug::LogError(std::string("Hook ") + slotName + " was called but nothing set it: the call did nothing");
}

// The constant is there for its initialiser, which installs the handler during static
// initialisation.
const bool kUnsetSlotLogInstalled = [] {
    base::Slots::set_UnsetCallHandler(&LogUnsetSlotCall);
    return true;
}();
#endif

} // namespace

} // namespace engine
