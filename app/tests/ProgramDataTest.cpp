// Runs the program itself (build/<preset>/app/horsefarm, found beside the tests folder this test
// program sits in) on data folders of every kind, and kills it at moments spread over its boot and
// its first saves: the next start must always find the saved files sound.

#include "app/tests/ProgramSupport.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;
using programtest::ExpectNoEscapedException;
using programtest::ExpectNoNegativeBalanceReported;
using programtest::ExpectNoNegativeWallet;
using programtest::LinesWith;
using programtest::Program;
using programtest::ProgramPath;
using programtest::ReadText;
using programtest::RunResult;

class ProgramDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("hf_program_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        ASSERT_TRUE(fs::exists(ProgramPath())) << "build the horsefarm program first: " << ProgramPath();
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(root_ / "readonly", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }

    // The program on a data folder, with a home folder of the test's own.
    RunResult Start(const fs::path& data, int frames, std::vector<std::string> env = {},
              std::optional<std::chrono::microseconds> killAfter = std::nullopt) {
        return MakeProgram(data, frames, std::move(env)).Execute(killAfter);
    }
    Program MakeProgram(const fs::path& data, int frames, std::vector<std::string> env = {},
                        const std::string& logName = "run.log") {
        env.insert(env.begin(), {"HOME=" + (root_ / "home").string(), "XDG_DATA_HOME"}); // later ones win
        return Program({"--data", data.string(), "--frames", std::to_string(frames), "--seed", "7"},
                       std::move(env), root_ / logName);
    }
    // A program that found the folder in use: refused at once, with its reason.
    static bool Refused(const RunResult& run) {
        return run.exited && run.exitCode == 3 &&
               run.log.find("is in use by another running program") != std::string::npos;
    }

    static fs::path Database(const fs::path& data) { return data / "persistent" / "DB" / "game.db"; }
    static fs::path Prefs(const fs::path& data) { return data / "persistent" / "playerprefs.json"; }

    // What a sound data folder shows: the database passes SQLite's full integrity check and the
    // preferences are a JSON object, or absent.
    static void ExpectSound(const fs::path& data, const std::string& when) {
        SCOPED_TRACE(when);
        if (fs::exists(Database(data))) {
            try {
                SQLite::Database db(Database(data).string(), SQLite::OPEN_READWRITE);
                SQLite::Statement check(db, "PRAGMA integrity_check");
                ASSERT_TRUE(check.executeStep());
                EXPECT_EQ(check.getColumn(0).getString(), "ok");
            } catch (const std::exception& e) {
                ADD_FAILURE() << "game.db cannot be read: " << e.what();
            }
        }
        if (fs::exists(Prefs(data))) {
            const auto prefs = nlohmann::json::parse(ReadText(Prefs(data)), nullptr, false);
            EXPECT_TRUE(!prefs.is_discarded() && prefs.is_object()) << ReadText(Prefs(data));
        }
    }

    // A start that meets nothing to mend: it ends by itself and logs no damage.
    static void ExpectCleanStart(const RunResult& run, const fs::path& data, const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(run.exited && run.exitCode == 0) << "exit " << run.exitCode << " signal " << run.signal
                                                     << "\n" << run.log;
        for (const char* trouble : {"damaged", "malformed", "moved aside", "unreadable", "not a JSON object"}) {
            EXPECT_EQ(run.log.find(trouble), std::string::npos) << trouble << "\n" << run.log;
        }
        ASSERT_TRUE(fs::exists(Database(data)));
        for (const auto& e : fs::directory_iterator(Database(data).parent_path())) {
            const std::string name = e.path().filename().string();
            EXPECT_EQ(name.find(".broken"), std::string::npos) << name;
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        }
    }

    // Whole runs on the returning player's folder, each killed once the scripted roads have logged
    // a number of their steps (two rounds, bounded in real time); the next start finds sound files.
    void KillRunsMidRoad(const fs::path& data) {
        for (const std::size_t steps : {4u, 25u}) {
            const std::string when = "a run killed after " + std::to_string(steps) + " steps of the roads";
            Program run = MakeProgram(data, 36000, {}, "road.log");
            const pid_t pid = run.Launch();
            const auto started = Clock::now();
            while (Clock::now() - started < std::chrono::seconds(120) &&
                   LinesWith(ReadText(root_ / "road.log"), {"ScriptedPlayer: "}).size() < steps) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2)); // real time of the child
            }
            const RunResult killed = run.Finish(pid, std::chrono::microseconds(0));
            EXPECT_EQ(killed.signal, SIGKILL) << when << "\n" << killed.log;
            EXPECT_GE(LinesWith(killed.log, {"ScriptedPlayer: "}).size(), steps)
                << when << ": killed mid-road";
            ExpectSound(data, when);
            ExpectCleanStart(Start(data, 120), data, "the start after " + when);
        }
    }

    fs::path root_;
};

TEST_F(ProgramDataTest, WithADataFolderNothingOutsideItIsMade) {
    const RunResult run = Start(root_ / "data", 120);
    EXPECT_TRUE(run.exited && run.exitCode == 0) << run.log;
    EXPECT_TRUE(fs::exists(Database(root_ / "data")));
    EXPECT_TRUE(fs::is_empty(root_ / "home")) << "the default data folder under the home folder";
}

TEST_F(ProgramDataTest, ARunThatItsFramesCutShortSaysWhereItStopped) {
    const RunResult run = Start(root_ / "data", 120);
    EXPECT_TRUE(run.exited && run.exitCode == 0) << run.log;
    EXPECT_EQ(LinesWith(run.log, {"ScriptedPlayer: the run was cut short by --frames 120 inside "}).size(), 1u)
        << run.log;
    EXPECT_TRUE(LinesWith(run.log, {"ScriptedPlayer: every road has been played"}).empty());
}

TEST_F(ProgramDataTest, UnusableFoldersAreLoggedErrorsNotAnAbort) {
    struct Case {
        const char* name;
        fs::path data;                  // the --data folder
        std::vector<std::string> env;   // changes to the environment
        bool dataUsable;                // the game's files are made below the data folder
        bool started;                   // the program runs; otherwise it refuses with a non-zero exit
    };
    std::ofstream(root_ / "file") << "a file where a folder should be";
    const std::vector<Case> cases{
        // A name longer than the file system allows: the home folder cannot even be looked at.
        {"unreachable home",
         root_ / "data",
         {"HOME=" + (root_ / std::string(300, 'h')).string()},
         true,
         true},
        {"a file in place of the data folder", root_ / "file" / "data", {}, false, false},
        {"the data folder is a file", root_ / "file", {}, false, false},
        {"a file in place of the database folder", root_ / "blocked", {}, false, true},
    };
    fs::create_directories(root_ / "blocked" / "persistent");
    std::ofstream(root_ / "blocked" / "persistent" / "DB") << "in the way";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = Start(c.data, 120, c.env);
        EXPECT_TRUE(run.exited) << "ended by signal " << run.signal << "\n" << run.log;
        if (c.started) {
            EXPECT_EQ(run.exitCode, 0) << run.log;
        } else {
            EXPECT_NE(run.exitCode, 0) << run.log;
            EXPECT_NE(run.log.find("cannot be used"), std::string::npos) << run.log;
        }
        EXPECT_EQ(fs::exists(Database(c.data)), c.dataUsable);
        if (!c.dataUsable) {
            EXPECT_NE(run.log.find("rror"), std::string::npos) << "the failure is logged\n" << run.log;
        }
    }
    EXPECT_EQ(ReadText(root_ / "blocked" / "persistent" / "DB"), "in the way");
    EXPECT_EQ(ReadText(root_ / "file"), "a file where a folder should be");
}

TEST_F(ProgramDataTest, AnEmptyDataFolderNameIsRefusedNotTakenForTheDefault) {
    Program program({"--data", "", "--frames", "5"}, {"HOME=" + (root_ / "home").string(), "XDG_DATA_HOME"},
                    root_ / "run.log");
    const RunResult run = program.Execute();
    EXPECT_TRUE(run.exited && run.exitCode != 0) << run.log;
    EXPECT_NE(run.log.find("--data needs a folder"), std::string::npos) << run.log;
    EXPECT_TRUE(fs::is_empty(root_ / "home")) << "nothing is made in the default data folder";
}

TEST_F(ProgramDataTest, ServerAddressesTheHelpDoesNotAllowAreRefusedWithExit2) {
    for (const char* option : {"--framework-server", "--game-server"}) {
        for (const char* address : {"ftp://127.0.0.1:21", "http://192.0.2.7:8080", "http://[::1"}) {
            SCOPED_TRACE(std::string(option) + " " + address);
            Program program({"--data", (root_ / "data").string(), "--frames", "5", option, address},
                            {"HOME=" + (root_ / "home").string(), "XDG_DATA_HOME"}, root_ / "run.log");
            const RunResult run = program.Execute();
            EXPECT_TRUE(run.exited && run.exitCode == 2) << run.log;
            EXPECT_NE(run.log.find(option), std::string::npos) << run.log;
            EXPECT_FALSE(fs::exists(Database(root_ / "data"))) << "refused before the start";
        }
    }
}

TEST_F(ProgramDataTest, ASecondProgramOnAFolderInUseIsRefusedAndTheFirstKeepsItsFiles) {
    const fs::path data = root_ / "data";
    ExpectCleanStart(Start(data, 120), data, "the first run");
    Program first = MakeProgram(data, 100000, {}, "first.log");
    const pid_t running = first.Launch();
    // The first holds the folder once its database is open.
    const auto started = Clock::now();
    while (Clock::now() - started < std::chrono::seconds(30) &&
           ReadText(root_ / "first.log").find("horsefarm: starting") == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5)); // real time of the child
    }
    const RunResult second = Start(data, 120);
    EXPECT_TRUE(Refused(second)) << "exit " << second.exitCode << "\n" << second.log;
    EXPECT_EQ(second.log.find("GameDB"), std::string::npos) << "the refused one opened nothing\n"
                                                            << second.log;
    const RunResult killed = first.Finish(running, std::chrono::microseconds(0));
    EXPECT_EQ(killed.signal, SIGKILL) << killed.log;
    ExpectSound(data, "after the first was killed");
    // The lock went with the killed program.
    ExpectCleanStart(Start(data, 120), data, "the start after the kill");
}

TEST_F(ProgramDataTest, AReadOnlyDataFolderIsALoggedErrorNotAnAbort) {
    fs::create_directories(root_ / "readonly");
    Program program = MakeProgram(root_ / "readonly", 5);
    if (::geteuid() == 0) {
        // Root writes into read-only folders: the program runs as an unprivileged user that owns
        // the folder and may read it, not write it.
        constexpr uid_t kNobody = 65534;
        ASSERT_EQ(::chown((root_ / "readonly").c_str(), kNobody, kNobody), 0) << std::strerror(errno);
        program.RunAs(kNobody, kNobody);
    }
    fs::permissions(root_ / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
    const RunResult run = program.Execute();
    EXPECT_TRUE(run.exited && run.exitCode != 0) << run.log;
    EXPECT_NE(run.log.find("cannot be used"), std::string::npos) << run.log;
    EXPECT_FALSE(fs::exists(Database(root_ / "readonly")));
}

TEST_F(ProgramDataTest, KillsDuringBootAndSavesLeaveSoundFilesAndACleanNextStart) {
    const fs::path data = root_ / "data";
    // One whole run shows how long a boot and its first saves take here. The frames cover the
    // expansion-file scene's wait on the first launches (a second) and the boot after it.
    const auto started = Clock::now();
    const RunResult first = Start(data, 120);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    ExpectCleanStart(first, data, "the first run");

    // Kills at moments spread over that time, starting from no files at all and from saved ones.
    constexpr int kills = 8;
    for (int i = 0; i < kills; ++i) {
        const bool fresh = i % 2 == 0;
        if (fresh) {
            fs::remove_all(data);
        }
        const auto at = whole * i / kills;
        const std::string when = (fresh ? "a first start killed after " : "a later start killed after ") +
                                 std::to_string(at.count()) + " us";
        // A second program started on the same folder at the same moment: of the two, one runs
        // and the other is refused, whichever takes the folder first; the kill ends the one that runs.
        Program killedProgram = MakeProgram(data, 120, {}, "killed.log");
        Program secondProgram = MakeProgram(data, 120, {}, "second.log");
        const pid_t killedPid = killedProgram.Launch();
        const pid_t secondPid = secondProgram.Launch();
        const RunResult killed = killedProgram.Finish(killedPid, at);
        const RunResult second = secondProgram.Finish(secondPid, at);
        for (const RunResult* run : {&killed, &second}) {
            EXPECT_TRUE(run->signal == SIGKILL || (run->exited && run->exitCode == 0) || Refused(*run))
                << when << "\n"
                << run->log;
        }
        EXPECT_FALSE(Refused(killed) && Refused(second)) << when << ": one of them runs";
        ExpectSound(data, when);
        const RunResult next = Start(data, 120);
        ExpectCleanStart(next, data, "the start after " + when);
        ExpectSound(data, "after the start after " + when);
    }
    KillRunsMidRoad(data);
}

} // namespace

namespace {

} // namespace

// The whole scripted run, bounded in frames: it ends by itself, presses the start page, the popup
// and the dialog by taps at their places on the screen, plays every road, and the start-up's
// tracking sends each of its steps once.
TEST_F(ProgramDataTest, TheScriptedRunPlaysThroughTouchesAndSendsEveryTrackingStepOnce) {
    Program program(
        {"--data", (root_ / "data").string(), "--frames", "45000", "--seed", "7", "--end-when-played"},
        {"HOME=" + (root_ / "home").string(), "XDG_DATA_HOME"}, root_ / "run.log");
    const RunResult run = program.Execute(std::nullopt, std::chrono::seconds(1100));
    ASSERT_TRUE(run.exited && run.exitCode == 0) << "exit " << run.exitCode << " signal " << run.signal << "\n"
                                                 << run.log.substr(run.log.size() > 20000 ? run.log.size() - 20000 : 0);
    EXPECT_TRUE(LinesWith(run.log, {"ScriptedPlayer: the run failed"}).empty());
    ExpectNoEscapedException(run.log);
    for (const char* tap : {"tap the start page's play button", "tap the coming-soon popup's close button",
                            "tap the dialog's tap area", "tap the daily wheel's spin button",
                            "tap the truck popup's send button", "on the map at (",
                            "tap the map away from the buildings", "tap the pay popup's Remove button",
                            "tap the panel button \"upBtn\"", "tap the panel button \"speedBtn\"",
                            "tap the panel button \"enterBtn\"", "tap the panel button \"workFinishBtn\"",
                            "gift box's tap area", "tap the popup \"StoreRewardPopup\"'s tap area",
                            "tap the gem bar's plus button", "tap the mission button",
                            "tap level 1's node"}) {
        EXPECT_FALSE(LinesWith(run.log, {"ScriptedPlayer: ", tap}).empty()) << tap;
    }
    for (const char* tap :
         {"tap the debug button", "tap the contest list's close button", "tap the figure's tap area",
          "tap the piece girl_top_005_001", "tap the pay popup's Buy button"}) {
        EXPECT_FALSE(LinesWith(run.log, {"ScriptedPlayer: ", tap}).empty()) << tap;
    }
    EXPECT_FALSE(LinesWith(run.log, {"ScriptedPlayer: every road has been played"}).empty());
    // What is left to a direct call says why; a panel button the panel did not show is not among
    // them (the fallback of a panel that stopped showing a control).
    for (const std::string& line : LinesWith(run.log, {"ScriptedPlayer: direct call: "})) {
        EXPECT_EQ(line.back(), ')') << line;
        EXPECT_EQ(line.find("press the panel button"), std::string::npos) << line;
    }
    // The run logs every level; nothing secret reaches it: no e-mail address, not the coupon code
    // the run's deep link carries, not the billing stand-in's receipt key or a games-platform token,
    // no full user id.
    // The scan covers the coupon's ways in: the deep link through the listener and an in-app
    // message's impression and tap.
    EXPECT_FALSE(LinesWith(run.log, {"DeepLinkListener->OnDeepLinkResolved", "deep_link_sub1"}).empty());
    EXPECT_FALSE(LinesWith(run.log, {"InAppMessagingManager->OnImpressionDetected", "couponKey"}).empty());
    EXPECT_FALSE(LinesWith(run.log, {"InAppMessagingManager->OnMessageClicked", "couponKey"}).empty());
    const std::regex email(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+\.[A-Za-z]{2,})");
    const std::regex userId(
        R"((userId|UserId|playerID|playerId)[^,]{0,20}[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})");
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_FALSE(std::regex_search(line, email)) << line;
        EXPECT_FALSE(std::regex_search(line, userId)) << line;
        for (const char* secret : {"SPRINGGIFT", "hf-billing-standin-receipts", "gs-token."}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    for (const char* step : {"0_StartGame", "1_Prepare", "2_SwitchInitScene", "3_InInitScene", "4_SwitchStartPage",
                             "5_InStartPage", "6_SwitchLoadingScene", "7_InLoadingScene", "8_SwitchMainScene"}) {
        EXPECT_EQ(LinesWith(run.log, {"LogEventDeltaDNA: gameLoadingTrack", "StartupStep", step}).size(), 1u)
            << step;
    }
}

namespace {

// One whole scripted run under its own conditions, played twice on the same data folder: the
// newcomer's first run, then the returning player's.
struct RunCase {
    std::string name;        // the test's name
    std::string clock;       // the wall clock's start (UTC), or empty for the machine's
    bool debugSettings;      // the debug settings switched on, as `make run DEBUG_SETTINGS=on` does
    int runs = 2;            // runs played one after the other on the same folder
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

std::string ReadSourceFile(const char* relative) {
    return ReadText(fs::path(HF_SOURCE_DIR) / relative);
}

// Dates inside every festival window of the shipped live-ops configuration, as few as cover them
// all (each half a day before the end of the earliest-ending window not yet covered), one case each;
// a case outside them all; and the debug settings on.
std::vector<RunCase> RunCases() {
    std::vector<RunCase> cases{{"OutsideTheFestivals", "2027-06-10T10:00:00", false, 3},
                               {"WithTheDebugSettingsOn", "2027-06-10T10:00:00", true}};
    // A Monday after 10:00, inside the dressage tournament's weekly rest; a newcomer's date where no
    // dressage card could be entered.
    cases.push_back({"InTheDressageWeeklyRest", "2027-06-14T12:00:00", false, 3});
    cases.push_back({"OnTheSixteenthOfJanuary", "2027-01-16T10:00:00", false, 3});
    // A day and a half before the calendar's last moment, and a day after its first: every time the
    // game names from the clock lies near an end. The roads move the clock two days on, so the end's
    // run plays its later roads, and the returning player's run all of its, on a clock held at the
    // calendar's last moment.
    cases.push_back({"AtTheCalendarsEnd", "9999-12-30T00:00:00", false});
    cases.push_back({"AtTheCalendarsStart", "0001-01-02T00:00:00", false});
    const auto config = nlohmann::json::parse(ReadSourceFile("assets/Resources/Config/FestivalConfig.json"),
                                              nullptr, false);
    if (config.is_discarded() || !config.contains("festivals") || !config["festivals"].is_array()) {
        return cases;
    }
    struct Window {
        std::string name;
        std::time_t begin;
        std::time_t end;
    };
    std::vector<Window> windows;
    for (const auto& festival : config["festivals"]) {
        for (const auto& data : festival.value("Datas", nlohmann::json::array())) {
            const auto time = data.value("TimeData", nlohmann::json::object());
            std::tm from{};
            std::tm to{};
            const std::string begin = time.value("BeginTime", "");
            const std::string end = time.value("EndTime", "");
            if (strptime(begin.c_str(), "%Y-%m-%dT%H:%M:%S", &from) != nullptr &&
                strptime(end.c_str(), "%Y-%m-%dT%H:%M:%S", &to) != nullptr && timegm(&to) > timegm(&from)) {
                windows.push_back({festival.value("Name", std::string("Unnamed")), timegm(&from), timegm(&to)});
            }
        }
    }
    std::sort(windows.begin(), windows.end(), [](const Window& a, const Window& b) { return a.end < b.end; });
    std::vector<bool> covered(windows.size(), false);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (covered[i]) {
            continue;
        }
        const std::time_t at = std::max(windows[i].begin, windows[i].end - 12 * 3600);
        std::string name = "InTheFestivals";
        for (std::size_t j = i; j < windows.size(); ++j) {
            if (!covered[j] && windows[j].begin <= at && at < windows[j].end) {
                covered[j] = true;
                name += "_" + windows[j].name;
            }
        }
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", std::gmtime(&at));
        cases.push_back({name + "_" + std::string(text).substr(0, 10), text, false});
    }
    for (RunCase& c : cases) {
        std::replace(c.name.begin(), c.name.end(), '-', '_');
    }
    return cases;
}

class ProgramRunTest : public ProgramDataTest, public ::testing::WithParamInterface<RunCase> {
protected:
    // The run is bounded in frames; it may end inside a road, which it says.
    static constexpr int kFrames = 36000;

    RunResult Play(const RunCase& c, const std::string& which) {
        // The idle frames after the last road check nothing the roads have not: the run ends once
        // it has played them.
        std::vector<std::string> args{
            "--data", (root_ / "data").string(), "--frames", std::to_string(kFrames), "--seed",
            "7",      "--end-when-played"};
        if (!c.clock.empty()) {
            args.insert(args.end(), {"--clock", c.clock});
        }
        if (c.debugSettings) {
            args.insert(args.end(), {"--debug-settings", (fs::path(HF_SOURCE_DIR) / "app" / "debug_settings_on.json").string()});
        }
        Program program(args, {"HOME=" + (root_ / "home").string(), "XDG_DATA_HOME"},
                        root_ / ("run-" + which + ".log"));
        return program.Execute(std::nullopt, std::chrono::seconds(1100));
    }

    // A run that ends by itself with exit 0, no road logged a failed step, and no object was put
    // in a layer outside the engine's 32 (a layer name the engine does not know reads as -1).
    static void ExpectPlayed(const RunResult& run, const std::string& which) {
        SCOPED_TRACE(which);
        const std::string tail = run.log.substr(run.log.size() > 20000 ? run.log.size() - 20000 : 0);
        EXPECT_TRUE(run.exited && run.exitCode == 0) << "exit " << run.exitCode << " signal " << run.signal << "\n"
                                                     << tail;
        for (const std::string& line : LinesWith(run.log, {"ScriptedPlayer: the run failed"})) {
            ADD_FAILURE() << line;
        }
        EXPECT_FALSE(LinesWith(run.log, {"ScriptedPlayer: every road has been played"}).empty())
            << "a road ended early\n"
            << tail;
        EXPECT_FALSE(LinesWith(run.log, {"ScriptedPlayer: on the map"}).empty()) << tail;
        for (const std::string& line : LinesWith(run.log, {"The layer needs to be in the range [0...31]"})) {
            ADD_FAILURE() << line;
        }
        ExpectNoEscapedException(run.log);
    }
};

TEST_P(ProgramRunTest, TheNewcomersRunAndTheReturningPlayersRunPlayWithoutAFailedStep) {
    const RunCase& c = GetParam();
    const RunResult first = Play(c, "first");
    ExpectPlayed(first, "the first run");
    if (!c.clock.empty()) {
        const std::string clockLine = "horsefarm: the clock starts at " + c.clock;
        EXPECT_FALSE(LinesWith(first.log, {clockLine.c_str()}).empty());
    }
    if (c.debugSettings) {
        EXPECT_FALSE(LinesWith(first.log, {"horsefarm: debug settings switched on"}).empty());
    }
    const RunResult second = Play(c, "second");
    ExpectPlayed(second, "the returning player's run");
    for (int run = 3; run <= c.runs; ++run) {
        const std::string which = "run" + std::to_string(run);
        ExpectPlayed(Play(c, which), "the returning player's " + which);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramRunTest, ::testing::ValuesIn(RunCases()),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

} // namespace

namespace {

// One table extreme: what a whole number and a fraction read from a table become.
struct TableExtreme {
    std::string name;
    std::string whole;
    std::string fraction;
};

void PrintTo(const TableExtreme& e, std::ostream* os) {
    *os << e.name;
}

bool IsNumberText(const std::string& text) {
    static const std::regex number(R"(\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*)");
    return std::regex_match(text, number);
}

std::string ExtremeOf(const std::string& text, const TableExtreme& e) {
    return text.find_first_of(".eE") == std::string::npos ? e.whole : e.fraction;
}

// A cell that reads as a number becomes the extreme; in any other cell (a reward list such as
// "Coin,60,100;Gem,1,10") each part between separators that reads as a number does.
std::string ExtremeCell(const std::string& cell, const TableExtreme& e) {
    if (IsNumberText(cell)) {
        return ExtremeOf(cell, e);
    }
    std::string out;
    std::size_t start = 0;
    while (start <= cell.size()) {
        const std::size_t end = std::min(cell.find_first_of(",;|", start), cell.size());
        const std::string part = cell.substr(start, end - start);
        out += IsNumberText(part) ? ExtremeOf(part, e) : part;
        if (end < cell.size()) {
            out += cell[end];
        }
        start = end + 1;
    }
    return out;
}

// The table with every number at the extreme; quoting and line ends are kept.
std::string ExtremeTable(const std::string& text, const TableExtreme& e) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // One field: quoted (with "" for a quote) or plain up to the next separator or line end.
        std::string cell;
        bool quoted = false;
        if (text[i] == '"') {
            quoted = true;
            ++i;
            while (i < text.size()) {
                if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    i += 2;
                } else if (text[i] == '"') {
                    ++i;
                    break;
                } else {
                    cell += text[i++];
                }
            }
        }
        while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
            cell += text[i++];
        }
        const std::string changed = ExtremeCell(cell, e);
        if (quoted || changed.find_first_of(",\"\n") != std::string::npos) {
            out += '"';
            for (char c : changed) {
                out += c == '"' ? std::string("\"\"") : std::string(1, c);
            }
            out += '"';
        } else {
            out += changed;
        }
        while (i < text.size() && (text[i] == '\n' || text[i] == '\r')) {
            out += text[i++];
        }
        if (i < text.size() && text[i] == ',') {
            out += text[i++];
            if (i == text.size()) {
                break;
            }
        }
    }
    return out;
}

TEST(ExtremeTableTextTest, EveryNumberOfATableIsAtTheExtremeAndTheRestIsKept) {
    const TableExtreme huge{"Huge", "2147483647", "3e38"};
    struct Case {
        const char* table;
        const char* expected;
    };
    const Case cases[] = {
        {"Level,Reward\n1,\"Coin,60,100;Gem,1,10\"\n",
         "Level,Reward\n2147483647,\"Coin,2147483647,2147483647;Gem,2147483647,2147483647\"\n"},
        {"Name,Rate,Key\r\nA3,0.5,,\r\n", "Name,Rate,Key\r\nA3,3e38,,\r\n"},
        {"Text\n\"say \"\"12\"\"\",-4\n", "Text\n\"say \"\"12\"\"\",2147483647\n"},
        {"Date,Version\n2027-06-10T10:00:00,1.2.8\n", "Date,Version\n2027-06-10T10:00:00,1.2.8\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtremeTable(c.table, huge), c.expected) << c.table;
    }
}

// The shipped program and its assets, with every number of every design table at one extreme, played
// by the scripted run: it may fail a road's step, but it ends by itself, no exception escapes and no
// wallet goes below zero, in the files or in what the game reports.
class ExtremeTablesRunTest : public ProgramDataTest, public ::testing::WithParamInterface<TableExtreme> {
protected:
    fs::path CopyProgramWithExtremeTables(const TableExtreme& e) {
        const fs::path folder = root_ / "program";
        fs::create_directories(folder);
        fs::copy_file(ProgramPath(), folder / "horsefarm");
        fs::permissions(folder / "horsefarm", fs::perms::owner_all);
        fs::copy(ProgramPath().parent_path() / "assets", folder / "assets", fs::copy_options::recursive);
        int tables = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder / "assets" / "Resources" / "GLD")) {
            if (entry.is_regular_file() && entry.path().extension() == ".csv") {
                const std::string changed = ExtremeTable(ReadText(entry.path()), e);
                std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << changed;
                ++tables;
            }
        }
        EXPECT_GT(tables, 0);
        return folder / "horsefarm";
    }
};

TEST_P(ExtremeTablesRunTest, TheScriptedRunEndsWithoutAnEscapedExceptionOrANegativeWallet) {
    const TableExtreme& e = GetParam();
    const fs::path program = CopyProgramWithExtremeTables(e);
    for (const char* which : {"first", "second"}) {
        SCOPED_TRACE(which);
        Program run({"--data", (root_ / "data").string(), "--frames", "36000", "--seed", "7",
                     "--end-when-played", "--clock", "2027-06-10T10:00:00"},
                    {"HOME=" + (root_ / "home").string(), "XDG_DATA_HOME"},
                    root_ / (std::string(which) + ".log"));
        run.RunProgram(program);
        const RunResult result = run.Execute(std::nullopt, std::chrono::seconds(1100));
        const std::string tail = result.log.substr(result.log.size() > 20000 ? result.log.size() - 20000 : 0);
        ASSERT_TRUE(result.exited) << "signal " << result.signal << "\n" << tail;
        const std::vector<std::string> failed = LinesWith(result.log, {"ScriptedPlayer: the run failed"});
        EXPECT_EQ(result.exitCode, failed.empty() ? 0 : 1) << tail;
        ExpectNoEscapedException(result.log);
        ExpectNoNegativeBalanceReported(result.log);
        ExpectNoNegativeWallet(root_ / "data");
        ExpectSound(root_ / "data", which);
    }
}

// Huge and huge negative whole numbers at the int's ends and fractions near the float's; and
// "Infinity" for whole numbers with "NaN" for fractions, which a float reader takes and an integer
// reader refuses.
INSTANTIATE_TEST_SUITE_P(ExtremeTables, ExtremeTablesRunTest,
                         ::testing::Values(TableExtreme{"Huge", "2147483647", "3e38"},
                                           TableExtreme{"HugeNegative", "-2147483648", "-3e38"},
                                           TableExtreme{"Infinity", "Infinity", "NaN"}),
                         [](const ::testing::TestParamInfo<TableExtreme>& info) { return info.param.name; });

} // namespace
