// The newcomer's and the returning player's scripted runs against the local game server and the
// local framework server, both answering every number at one extreme (--extreme-numbers): a road
// may fail its step, but the run ends by itself, no exception escapes and no wallet goes below
// zero, in the files or in what the game reports.

#include "app/tests/ProgramSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using programtest::BuildFolder;
using programtest::LinesWith;
using programtest::Program;
using programtest::ReadText;
using programtest::RunResult;

struct ServerExtreme {
    std::string name; // the test's name
    std::string mode; // the server's --extreme-numbers
};

void PrintTo(const ServerExtreme& e, std::ostream* os) {
    *os << e.name;
}

class ExtremeServerRunTest : public ::testing::TestWithParam<ServerExtreme> {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("hf_extreme_server_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        for (const char* program : {"app/horsefarm", "hf_gameserver_server", "hf_frameworkserver_server"}) {
            ASSERT_TRUE(fs::exists(BuildFolder() / program)) << "build " << program << " first";
        }
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path root_;
};

TEST_P(ExtremeServerRunTest, TheScriptedRunEndsWithoutAnEscapedExceptionOrANegativeWallet) {
    const std::string key = "extreme-numbers-run-key";
    Program server({"--port", "0", "--database", (root_ / "gameserver.db").string(), "--extreme-numbers",
                    GetParam().mode},
                   {"HF_GAMESERVER_SERVER_KEY=" + key}, root_ / "game-server.log");
    server.RunProgram(BuildFolder() / "hf_gameserver_server");
    Program framework({"--extreme-numbers", GetParam().mode}, {}, root_ / "framework-server.log");
    framework.RunProgram(BuildFolder() / "hf_frameworkserver_server");
    const pid_t serverPid = server.Launch();
    const pid_t frameworkPid = framework.Launch();
    const std::string url = programtest::ServerAddress(root_ / "game-server.log");
    const std::string frameworkUrl = programtest::ServerAddress(root_ / "framework-server.log");
    if (url.empty() || frameworkUrl.empty()) {
        server.Stop(serverPid);
        framework.Stop(frameworkPid);
        FAIL() << ReadText(root_ / "game-server.log") << "\n" << ReadText(root_ / "framework-server.log");
    }
    for (const char* which : {"first", "second"}) {
        SCOPED_TRACE(which);
        Program run({"--data", (root_ / "data").string(), "--frames", "36000", "--seed", "7",
                     "--end-when-played", "--clock", "2027-06-10T10:00:00", "--game-server", url,
                     "--framework-server", frameworkUrl},
                    {"HOME=" + (root_ / "home").string(), "XDG_DATA_HOME", "MW_BAAS_SERVER_KEY=" + key},
                    root_ / (std::string(which) + ".log"));
        const RunResult result = run.Execute(std::nullopt, std::chrono::seconds(1100));
        const std::string tail = result.log.substr(result.log.size() > 20000 ? result.log.size() - 20000 : 0);
        EXPECT_TRUE(result.exited) << "signal " << result.signal << "\n" << tail;
        const std::vector<std::string> failed = LinesWith(result.log, {"ScriptedPlayer: the run failed"});
        EXPECT_EQ(result.exitCode, failed.empty() ? 0 : 1) << tail;
        // The run signed in, so it read the server's answers at the extreme.
        EXPECT_FALSE(LinesWith(result.log, {"\"authenticationResult\":\"log_in\""}).empty()) << tail;
        // It logged in at the framework server too, reading a login answer at the extreme.
        EXPECT_FALSE(LinesWith(result.log, {"HandleLoginResponse (result=Ok)"}).empty()) << tail;
        programtest::ExpectNoEscapedException(result.log);
        programtest::ExpectNoNegativeBalanceReported(result.log);
        programtest::ExpectNoNegativeWallet(root_ / "data");
    }
    const RunResult stopped = server.Stop(serverPid);
    EXPECT_TRUE(stopped.exited) << stopped.log;
    const RunResult frameworkStopped = framework.Stop(frameworkPid);
    EXPECT_TRUE(frameworkStopped.exited) << frameworkStopped.log;
}

INSTANTIATE_TEST_SUITE_P(ExtremeServer, ExtremeServerRunTest,
                         ::testing::Values(ServerExtreme{"Huge", "huge"}, ServerExtreme{"HugeNegative", "negative"}),
                         [](const ::testing::TestParamInfo<ServerExtreme>& info) { return info.param.name; });

} // namespace
