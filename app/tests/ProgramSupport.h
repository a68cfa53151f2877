#pragma once
// Runs the program itself (build/<preset>/app/horsefarm, found beside the tests folder this test
// program sits in) as a child process, for the tests that play it whole, and reads what it wrote;
// and steps the program booted in this process (app::StartProgram) as a player plays it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace programtest {

namespace fs = std::filesystem;

fs::path ProgramPath();
// The build folder the program and the local servers (hf_gameserver_server, hf_frameworkserver_server)
// are built in.
fs::path BuildFolder();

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

// The first http address a launched server printed to its log, waiting for it a bounded real time;
// empty when none came.
std::string ServerAddress(const fs::path& log);

// The wallet the game saved in the data folder's game.db: none of its amounts below zero.
void ExpectNoNegativeWallet(const fs::path& data);

// The balances the game reports to analytics in its log: none below zero.
void ExpectNoNegativeBalanceReported(const std::string& log);

// --- The program booted in this process ---

// The program's assets, built beside the tests folder.
fs::path ProgramAssets();

// The program booted as main boots it (app::ConfigureProgram, app::StartProgram with seed 1) on a
// manual clock that each frame advances, with a data folder of its own, removed at the end.
class ProgramInProcess {
public:
    ProgramInProcess(const std::string& dataFolderName, float frame);
    ~ProgramInProcess();
    ProgramInProcess(const ProgramInProcess&) = delete;
    ProgramInProcess& operator=(const ProgramInProcess&) = delete;

    engine::Engine& engine() { return *engine_; }
    // Quits and shuts the engine down (the kernel ends with it); the destructor does it otherwise.
    void Shutdown();

private:
    fs::path data_;
    std::unique_ptr<engine::Engine> engine_;
};

// The map the start page's play button leads to.
inline constexpr const char* kMapSceneName = "MainScene";

void StepSeconds(engine::Engine& engine, float seconds, float frame);
// The scene is the active one and no switch runs.
bool SettledIn(const std::string& scene);
// Steps until the scene is settled in; false after the limit (game time) or once the game quit.
bool StepUntilSettledIn(engine::Engine& engine, const std::string& scene, float limit, float frame);
// From the start page just opened: taps its play button as a player does and steps until the map
// is settled in and its first seconds have run.
::testing::AssertionResult PlayFromTheStartPage(engine::Engine& engine, float frame);

} // namespace programtest
