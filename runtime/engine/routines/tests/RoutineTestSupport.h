#pragma once
// Helpers shared by the routine tests: a guard that notes its destruction and a capture of the
// engine's log lines.

#include "runtime/engine/core/Debug.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

struct Guard {
    std::vector<std::string>* log;
    std::string name;
    ~Guard() { log->push_back("~" + name); }
};

struct CapturedLog : ILogHandler {
    std::vector<std::pair<LogType, std::string>> lines;
    void LogFormat(LogType type, const Object*, const std::string& message) override {
        lines.emplace_back(type, message);
    }
    void LogException(const std::exception& e, const Object*) override {
        lines.emplace_back(LogType::Exception, e.what());
    }
};

struct LogCapture {
    std::shared_ptr<CapturedLog> log = std::make_shared<CapturedLog>();
    LogCapture() { Debug::set_logHandler(log); }
    ~LogCapture() { Debug::set_logHandler(nullptr); }
};

} // namespace engine::testing
