/*
 * Drives the game for tests in two ways: as a forked child process, and as an engine booted inside
 * the test process. For a child, Launch builds the environment and arguments, forks and execs, and
 * Finish polls until the child is reaped, then reads its log into the RunResult that the Expect
 * helpers scan. For the in-process engine, time moves by fixed frames, and the stepping helpers
 * run it until a scene is settled. Problems are mostly recorded as test failures rather than
 * thrown.
 */
#include "app/tests/ProgramSupport.h"
#include "app/ProgramBoot.h"
#include "framework/data/LooseCommit.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/time/IClock.h"
#include "studio/core/MirraMainController.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern "C" char** environ;

namespace programtest {

using Clock = std::chrono::steady_clock;

// Works from the running test binary: build/x/tests/t loses two parts to give build/x, then gains
// app/horsefarm. If the link can't be read, self is empty and the result is the relative path
// app/horsefarm.
fs::path ProgramPath() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "app" / "horsefarm";
}

fs::path BuildFolder() {
    return ProgramPath().parent_path().parent_path();
}

// A file that is missing or can't be opened reads as an empty string, so callers can poll a log
// before it exists.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

RunResult Program::Execute(std::optional<std::chrono::microseconds> killAfter, std::chrono::seconds limit) {
    return Finish(Launch(), killAfter, limit);
}

// Strings and pointer arrays are all built before the fork, so the child allocates nothing between
// fork and exec, where a lock held by another thread of the parent could hang it.
pid_t Program::Launch() {
    std::vector<std::string> envText;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& change : env_) {
            const std::string name = change.substr(0, change.find('='));
            // The equals sign is part of the prefix, so a change to PATH does not drop PATHS=x.
            replaced = replaced || entry.rfind(name + "=", 0) == 0;
        }
        if (!replaced) {
            envText.push_back(entry);
        }
    }
    // A later change of a name wins over an earlier one.
    for (std::size_t i = 0; i < env_.size(); ++i) {
        const std::string name = env_[i].substr(0, env_[i].find('='));
        bool overridden = false;
        for (std::size_t j = i + 1; j < env_.size(); ++j) {
            overridden = overridden || env_[j].substr(0, env_[j].find('=')) == name;
        }
        // An entry without an equals sign adds nothing, and the inherited value was already
        // dropped above, which unsets the name. So "A=1" then "A" leaves A unset, while "A" then
        // "A=2" gives A=2.
        if (!overridden && env_[i].find('=') != std::string::npos) {
            envText.push_back(env_[i]);
        }
    }
    const std::string program = executable_.string();
    // These pointers borrow from program, args_ and envText, which must stay alive and unchanged
    // until the exec.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& a : args_) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : envText) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        // Opened before the user changes, so the log is created with the parent's rights.
        // Truncating means a relaunch with the same log file discards the earlier output.
        const int fd = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
        }
        // The user goes last: once root is given up, the process could no longer change its
        // groups. A failed drop exits with 126 and a failed exec with 127, through _exit so that
        // the parent's copied buffers and exit handlers don't run in the child.
        if (user_ &&
            (::setgroups(0, nullptr) != 0 || ::setgid(user_->second) != 0 || ::setuid(user_->first) != 0)) {
            ::_exit(126);
        }
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    if (pid < 0) {
        ADD_FAILURE() << "fork failed: " << std::strerror(errno);
    }
    return pid;
}

RunResult Program::Stop(pid_t pid, std::chrono::seconds limit) {
    // kill with -1 would signal every process it may reach, and with 0 the test's own group, so a
    // failed launch must not get here.
    if (pid > 0) {
        ::kill(pid, SIGTERM);
    }
    return Finish(pid, std::nullopt, limit);
}

RunResult Program::Finish(pid_t pid, std::optional<std::chrono::microseconds> killAfter,
                          std::chrono::seconds limit) {
    RunResult run;
    if (pid < 0) {
        return run;
    }
    const auto started = Clock::now();
    int status = 0;
    bool killed = false;
    for (;;) {
        // Returns 0 while the child still runs. After a SIGKILL the loop goes on until this call
        // reaps the child, so no zombie is left and status is filled in.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            break;
        }
        const auto elapsed = Clock::now() - started;
        // Whichever of killAfter and limit passes first triggers one kill. With killAfter zero
        // that is the first pass, unless the child has already ended. A failure is recorded just
        // when no killAfter was given, since otherwise the kill is expected.
        if (!killed && ((killAfter && elapsed >= *killAfter) || elapsed >= limit)) {
            if (!killAfter) {
                ADD_FAILURE() << "the program ran longer than " << limit.count() << " s";
            }
            ::kill(pid, SIGKILL);
            killed = true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200)); // real time of the child
    }
    // A child ended by SIGKILL gives exited false, exitCode -1 and signal 9; one that returns 3
    // gives exited true, exitCode 3 and signal 0.
    run.exited = WIFEXITED(status);
    run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.log = ReadText(logFile_);
    return run;
}

std::vector<std::string> LinesWith(const std::string& log, std::initializer_list<const char*> parts) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        // Starts true, so an empty list of parts matches every line.
        bool all = true;
        for (const char* part : parts) {
            all = all && line.find(part) != std::string::npos;
        }
        if (all) {
            lines.push_back(line);
        }
    }
    return lines;
}

void ExpectNoEscapedException(const std::string& log) {
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        // The exception prefix counts at the start of a line, the loose commit report anywhere in
        // it.
        if (line.rfind("Exception: ", 0) == 0 || line.find(fw::kLooseCommitReport) != std::string::npos) {
            ADD_FAILURE() << line;
        }
    }
}

std::string ServerAddress(const fs::path& log) {
    const auto started = Clock::now();
    while (Clock::now() - started < std::chrono::seconds(60)) {
        std::istringstream lines(ReadText(log));
        for (std::string line; std::getline(lines, line);) {
            if (const auto at = line.find("http://"); at != std::string::npos) {
                // Cuts at the first blank, carriage return or closing bracket: a start at 10 and a
                // bracket at 31 give 21 characters. With no such character the length is larger
                // than the rest, and substr stops at the line's end.
                return line.substr(at, line.find_first_of(" \t\r)", at) - at);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // real time of the child
    }
    return {};
}

void ExpectNoNegativeWallet(const fs::path& data) {
    const fs::path database = data / "persistent" / "DB" / "game.db";
    // No database, or no record row below, means nothing was saved yet and passes.
    if (!fs::exists(database)) {
        return;
    }
    SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    if (!query.executeStep()) {
        return;
    }
    // With exceptions off, malformed text gives a discarded value, which the is_object check turns
    // into a test failure.
    const auto record = nlohmann::json::parse(query.getColumn(0).getString(), nullptr, false);
    ASSERT_TRUE(record.is_object());
    for (const char* amount : {"coinNum", "diamond", "energy", "horsePower", "riderPower"}) {
        if (record.contains(amount) && record[amount].is_number()) {
            EXPECT_GE(record[amount].get<double>(), 0.0) << amount;
        }
    }
}

void ExpectNoNegativeBalanceReported(const std::string& log) {
    // The optional quote accepts the amount as a number or as a string: both "hc_balance":-5 and
    // "hc_balance":"-5" capture -5 in group 2 and fail.
    static const std::regex balance(R"re("(hc|sc|medals)_balance":"?(-?\d+))re");
    for (const std::string& line : LinesWith(log, {"_balance"})) {
        for (std::sregex_iterator it(line.begin(), line.end(), balance), end; it != end; ++it) {
            EXPECT_GE(std::stoll((*it)[2].str()), 0) << line;
        }
    }
}

fs::path ProgramAssets() {
    return ProgramPath().parent_path() / "assets";
}

// The process id keeps parallel test runs in separate folders, and clearing the folder first
// removes what an earlier process with the same id left.
ProgramInProcess::ProgramInProcess(const std::string& dataFolderName, float frame)
    : data_(fs::temp_directory_path() / (dataFolderName + "-" + std::to_string(::getpid()))) {
    fs::remove_all(data_);
    app::ConfigureProgram({ProgramAssets(), data_.string()});
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Options options;
    options.realClock = clock;
    engine_ = std::make_unique<engine::Engine>(options);
    // The hook shares ownership of the clock and moves it by one frame at each frame's end, so the
    // engine's real time follows the steps and not the machine's speed.
    engine_->AddPhaseHook(engine::Engine::Phase::FrameEnd, [clock, frame] { clock->Advance(frame); });
    app::StartProgram(*engine_, 1u);
}

ProgramInProcess::~ProgramInProcess() {
    // The engine goes before its data folder does. The error_code form of remove_all then reports
    // a failed removal without throwing out of the destructor.
    Shutdown();
    std::error_code ec;
    fs::remove_all(data_, ec);
}

void ProgramInProcess::Shutdown() {
    // A second call finds the pointer null and does nothing. engine() must not be used after the
    // first.
    if (engine_) {
        engine_->Quit();
        engine_->Shutdown();
        engine_.reset();
    }
}

void StepSeconds(engine::Engine& engine, float seconds, float frame) {
    // The frame must be above zero for the time to advance: 1 second at 0.25 takes 4 steps. A quit
    // request ends the stepping early.
    for (float t = 0.0f; t < seconds && !engine.quitRequested(); t += frame) {
        engine.Step(frame);
    }
}

bool SettledIn(const std::string& scene) {
    // The scene can already be active while the switch control still exists, so both are checked.
    return engine::SceneManager::GetActiveScene().name() == scene &&
           studio::MirraMainController::sceneSwitchControl() == nullptr;
}

bool StepUntilSettledIn(engine::Engine& engine, const std::string& scene, float limit, float frame) {
    for (float t = 0.0f; t < limit && !engine.quitRequested(); t += frame) {
        if (SettledIn(scene)) {
            return true;
        }
        engine.Step(frame);
    }
    // Looks once more because the last step may be the one that settled the scene.
    return SettledIn(scene);
}

::testing::AssertionResult PlayFromTheStartPage(engine::Engine& engine, float frame) {
    StepSeconds(engine, 2.0f, frame);
    engine::GameObject* play = game::ScreenTouch::FindInScenes("StartPageScreen", "PlayBtn");
    std::string why;
    if (!game::ScreenTouch::Tap(play, &why)) {
        return ::testing::AssertionFailure() << "the start page's play button: " << why;
    }
    if (!StepUntilSettledIn(engine, kMapSceneName, 120.0f, frame)) {
        return ::testing::AssertionFailure() << "the play button did not lead to the map";
    }
    // Lets the map run for three game seconds before the caller starts tapping.
    StepSeconds(engine, 3.0f, frame);
    return ::testing::AssertionSuccess();
}

} // namespace programtest
