#pragma once
// Shared by the benchmark programs: the built program's folders, scratch folders, the process's
// memory figures and a log handler that keeps the game's log out of the benchmark's report.

#include "runtime/engine/core/Debug.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include <time.h>

namespace hfbench {

// The built program's folder (the program, its assets/ and the game.db made from assets/db).
inline std::filesystem::path ProgramDir() {
    return std::filesystem::path(HF_PROGRAM_DIR);
}
inline std::filesystem::path AssetsDir() {
    return ProgramDir() / "assets";
}
inline std::filesystem::path ShippedDatabase() {
    return AssetsDir() / "StreamingAssets" / "DB" / "game.db";
}

// Where the scratch folders go: below the build tree (on the disk the program writes to, not a
// memory file system), or below $HF_BENCH_SCRATCH when set (to compare with other storage).
inline std::filesystem::path ScratchRoot() {
    const char* root = std::getenv("HF_BENCH_SCRATCH");
    return root != nullptr && *root != '\0' ? std::filesystem::path(root)
                                             : ProgramDir().parent_path() / "bench-scratch";
}

// A fresh folder below ScratchRoot, removed when the object goes away.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& label) {
        std::random_device rd;
        path_ = ScratchRoot() / (label + "-" + std::to_string(rd()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline double StatusMiB(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line)) {
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':') {
            return std::stod(line.substr(n + 1)) / 1024.0; // kB
        }
    }
    return 0.0;
}
inline double ResidentMiB() {
    return StatusMiB("VmRSS");
}
inline double PeakResidentMiB() {
    return StatusMiB("VmHWM");
}

// Counts the game's log lines instead of printing them; with $HF_BENCH_LOG set it prints them to
// the standard error too (to see where a benchmark's road went astray).
class CountingLogHandler : public engine::ILogHandler {
public:
    void LogFormat(engine::LogType type, const engine::Object*, const std::string& message) override {
        lines_.fetch_add(1, std::memory_order_relaxed);
        if (printAll_) {
            std::fprintf(stderr, "[game] %s\n", message.c_str());
        }
        if (type == engine::LogType::Error || type == engine::LogType::Exception ||
            type == engine::LogType::Assert) {
            errors_.fetch_add(1, std::memory_order_relaxed);
            if (printErrors_ && !printAll_) {
                std::fprintf(stderr, "[game error] %s\n", message.c_str());
            }
        }
    }
    void LogException(const std::exception& exception, const engine::Object* context) override {
        LogFormat(engine::LogType::Exception, context, exception.what());
    }
    long lines() const { return lines_.load(); }
    long errors() const { return errors_.load(); }
    void set_printErrors(bool on) { printErrors_ = on; }

private:
    std::atomic<long> lines_{0};
    std::atomic<long> errors_{0};
    bool printErrors_ = false;
    bool printAll_ = std::getenv("HF_BENCH_LOG") != nullptr;
};

// Installs a counting handler for its lifetime.
class QuietLog {
public:
    QuietLog() : handler_(std::make_shared<CountingLogHandler>()) { engine::Debug::set_logHandler(handler_); }
    ~QuietLog() { engine::Debug::set_logHandler(nullptr); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    CountingLogHandler& handler() { return *handler_; }

private:
    std::shared_ptr<CountingLogHandler> handler_;
};

// The calling thread's CPU time in seconds.
inline double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace hfbench
