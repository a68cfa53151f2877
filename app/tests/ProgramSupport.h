#pragma once
// Runs the program itself (build/<preset>/app/horsefarm, found beside the tests folder this test
// program sits in) as a child process, for the tests that play it whole, and reads what it wrote.

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace programtest {

namespace fs = std::filesystem;

fs::path ProgramPath();

std::string ReadText(const fs::path& path);

struct RunResult {
    bool exited = false; // ended by itself
    int exitCode = -1;   // when it exited
    int signal = 0;      // when a signal ended it
    std::string log;     // what it wrote to stdout and stderr
};

// One run of the program with the given arguments and environment changes ("NAME=value" sets,
// "NAME" alone unsets). With killAfter the program is killed with SIGKILL once that much real time
// has passed (or at once, for zero); without, it must end by itself within the limit.
class Program {
public:
    Program(std::vector<std::string> args, std::vector<std::string> env, const fs::path& logFile)
        : args_(std::move(args)), env_(std::move(env)), logFile_(logFile) {}

    // Another program of the build (a local server) instead of the game's.
    void RunProgram(const fs::path& executable) { executable_ = executable; }

    // The program runs as this user and group (a test running as root drops to them).
    void RunAs(uid_t user, gid_t group) { user_ = std::make_pair(user, group); }

    RunResult Execute(std::optional<std::chrono::microseconds> killAfter = std::nullopt,
                      std::chrono::seconds limit = std::chrono::seconds(60));

    // Starts the program and answers at once; -1 when it could not be started.
    pid_t Launch();

    // Asks a launched program to end (SIGTERM) and waits for it, killing it after the limit.
    RunResult Stop(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(30));

    // Waits for a launched program, killing it as Execute says.
    RunResult Finish(pid_t pid, std::optional<std::chrono::microseconds> killAfter = std::nullopt,
                     std::chrono::seconds limit = std::chrono::seconds(60));

private:
    std::vector<std::string> args_;
    std::vector<std::string> env_;
    fs::path logFile_;
    fs::path executable_ = ProgramPath();
    std::optional<std::pair<uid_t, gid_t>> user_;
};

// The log's lines that contain every one of the parts.
std::vector<std::string> LinesWith(const std::string& log, std::initializer_list<const char*> parts);

// The lines the engine logs for an exception that escaped a callback, a frame hook, a routine step,
// a tween or a signal's listener, and the reports of a loose commit of what the player owns: each is
// a fault of the run, whatever the run did next.
void ExpectNoEscapedException(const std::string& log);

} // namespace programtest
