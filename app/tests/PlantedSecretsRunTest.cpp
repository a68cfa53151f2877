// The newcomer's and the returning player's scripted runs (the roads of `make run`) against both
// local servers, with secrets planted that cannot occur by chance: the game server's key (a password
// the program and the server share), the billing stand-in's receipt key, the device id and the
// player id the framework server gives out, and the values the servers and the stand-ins hand out
// during the runs (the framework server's session token, the game server's user ids and the session
// and refresh tokens it issues, the receipts signed with the planted key) and the coupon the
// deep-link stand-in puts into the run's links. Nothing the program wrote shows one of them or a
// part of one longer than a masked value shows: not its logs (the analytics echo and the breadcrumbs
// among them), not the servers' logs, not a file of its data folder other than those whose job is to
// keep such a value. Every line of every log is valid UTF-8.

#include "app/tests/ProgramSupport.h"
#include "runtime/base/Utf8.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using programtest::Program;
using programtest::ReadText;
using programtest::BuildFolder;
using programtest::RunResult;
using programtest::ServerAddress;

// A text of the given number of characters of the alphabet (UTF-8) after the prefix, that no run
// makes by chance.
std::string
Planted(const std::string& prefix, std::size_t length,
        const std::string& alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") {
    std::vector<std::string> letters;
    for (std::size_t at = 0; at < alphabet.size();) {
        const std::size_t n = std::max<std::size_t>(1, base::Utf8CharLength(alphabet, at));
        letters.push_back(alphabet.substr(at, n));
        at += n;
    }
    std::random_device device;
    std::string text = prefix;
    for (std::size_t i = 0; i < length; ++i) {
        text += letters[device() % letters.size()];
    }
    return text;
}

struct Secret {
    std::string what;
    std::string value;
};

// Every part of the value longer than a masked value shows of it (its first and last four
// characters, apart): nine characters and more.
std::vector<std::string> TellTaleParts(const std::string& value) {
    constexpr std::size_t kPart = 9;
    std::vector<std::string> parts;
    for (std::size_t at = 0; at + kPart <= value.size(); ++at) {
        parts.push_back(value.substr(at, kPart));
    }
    return parts;
}

// The byte position of the first ill-formed UTF-8 character, or npos.
std::size_t FirstInvalidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = base::Utf8CharLength(text, i);
        if (n == 0) {
            return i;
        }
        i += n;
    }
    return std::string::npos;
}

// The files of the data folder whose job is to keep such values: the game database, the device id
// file, the billing stand-in's kept purchases, the storage buffer's files and the sealed preferences
// with their key.
bool KeepsSecrets(const fs::path& relative) {
    const std::string first = relative.begin()->string();
    const std::string name = relative.filename().string();
    const bool bufferFile =
        first == "mw_baas" && name.size() > 2 && (name.ends_with("_A") || name.ends_with("_B"));
    return first == "DB" || bufferFile || name == "device_id.txt" || name == "billing_standin.json" ||
           name == "playerprefs.json" || name == "mw_baas_prefs.key";
}

// The player id the preferences keep, or empty.
std::string StoredPlayerId(const fs::path& prefs) {
    const nlohmann::json tree = nlohmann::json::parse(ReadText(prefs), nullptr, false);
    if (!tree.is_object() || !tree.contains("playerId") || !tree["playerId"].is_object() ||
        !tree["playerId"].contains("value") || !tree["playerId"]["value"].is_string()) {
        return {};
    }
    return tree["playerId"]["value"].get<std::string>();
}

class PlantedSecretsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("hf_planted_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        fs::create_directories(root_ / "data" / "persistent");
        for (const char* program : {"app/horsefarm", "hf_frameworkserver_server", "hf_gameserver_server"}) {
            ASSERT_TRUE(fs::exists(BuildFolder() / program)) << "build " << program << " first";
        }
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path root_;
};

TEST_F(PlantedSecretsRunTest, NothingTheProgramWritesShowsAPlantedSecret) {
    const std::string serverKey = Planted("srvkey", 34);
    const std::string receiptKey = Planted("rcptkey", 33);
    const std::string deviceId = Planted("dev", 33);
    const std::string coupon = Planted("cpn", 29);
    // Far beyond the ids a run gives out, and too long to occur in a log by chance.
    const std::string playerId = Planted("7", 17, "0123456789");
    const std::string friendId = Planted("8", 17, "0123456789");
    // Letters outside ASCII: a masker or a cut that counts bytes shows half a letter.
    const std::string email = Planted("ü", 24, "abcdefghijklmnopqrstuvwxyzäöüßéø") + "@exämple.org";
    std::ofstream(root_ / "data" / "persistent" / "device_id.txt") << deviceId << "\n";

    Program framework({"--first-player-id", playerId, "--friend-id", friendId}, {},
                      root_ / "framework-server.log");
    framework.RunProgram(BuildFolder() / "hf_frameworkserver_server");
    const fs::path issuedTokens = root_ / "gameserver-tokens.txt";
    Program game({"--port", "0", "--database", (root_ / "gameserver.db").string(), "--issued-tokens",
                  issuedTokens.string(), "--account-email", email},
                 {"HF_GAMESERVER_SERVER_KEY=" + serverKey}, root_ / "game-server.log");
    game.RunProgram(BuildFolder() / "hf_gameserver_server");
    const pid_t frameworkPid = framework.Launch();
    const pid_t gamePid = game.Launch();
    const std::string frameworkUrl = ServerAddress(root_ / "framework-server.log");
    const std::string gameUrl = ServerAddress(root_ / "game-server.log");
    if (frameworkUrl.empty() || gameUrl.empty()) {
        framework.Stop(frameworkPid);
        game.Stop(gamePid);
        FAIL() << ReadText(root_ / "framework-server.log") << "\n" << ReadText(root_ / "game-server.log");
    }

    // The newcomer's run and the returning player's, with the same frame bound as the program's run
    // cases; each ends once its roads are played.
    const auto play = [&](const std::string& which) {
        Program program({"--data", (root_ / "data").string(), "--frames", "36000", "--seed", "7",
                         "--end-when-played", "--framework-server", frameworkUrl, "--game-server", gameUrl},
                        {"HOME=" + (root_ / "home").string(), "XDG_DATA_HOME",
                         "MW_BAAS_SERVER_KEY=" + serverKey, "HF_BILLING_RECEIPT_KEY=" + receiptKey,
                         "HF_DEMO_COUPON=" + coupon},
                        root_ / ("run-" + which + ".log"));
        return program.Execute(std::nullopt, std::chrono::seconds(1100));
    };
    std::vector<RunResult> runs{play("first")};
    runs.push_back(play("second"));
    const RunResult frameworkRun = framework.Stop(frameworkPid);
    const RunResult gameRun = game.Stop(gamePid);
    for (const RunResult& run : runs) {
        ASSERT_TRUE(run.exited && run.exitCode == 0)
            << "exit " << run.exitCode << " signal " << run.signal << "\n"
            << run.log.substr(run.log.size() > 20000 ? run.log.size() - 20000 : 0);
        EXPECT_TRUE(programtest::LinesWith(run.log, {"ScriptedPlayer: the run failed"}).empty());
        EXPECT_FALSE(programtest::LinesWith(run.log, {"ScriptedPlayer: every road has been played"}).empty());
        programtest::ExpectNoEscapedException(run.log);
    }

    // What the servers and the stand-ins handed out, read from where it is kept.
    std::vector<Secret> secrets{
        {"the game server's key", serverKey}, {"the billing stand-in's receipt key", receiptKey},
        {"the device id", deviceId},          {"the framework server's player id", playerId},
        {"a friend's player id", friendId},   {"the player's e-mail address", email},
        {"the run's coupon", coupon}};
    const fs::path persistent = root_ / "data" / "persistent";
    {
        SQLite::Database db((persistent / "DB" / "game.db").string(), SQLite::OPEN_READONLY);
        SQLite::Statement sync(db,
                               "SELECT sync_info_key, sync_info_value FROM sync_info WHERE sync_info_key IN "
                               "('token', 'playerId')");
        std::string storedToken;
        while (sync.executeStep()) {
            if (sync.getColumn(0).getString() == "token") {
                storedToken = sync.getColumn(1).getString();
            }
        }
        ASSERT_FALSE(storedToken.empty()) << "the run logged in at the framework server";
        secrets.push_back({"the framework server's session token", storedToken});
    }
    // The preferences keep the player id the login gave, even when its answer came after the
    // boot's wait for the sync.
    EXPECT_EQ(StoredPlayerId(persistent / "playerprefs.json"), playerId)
        << "the run logged in at the framework server with the planted id";
    {
        SQLite::Database db((root_ / "gameserver.db").string(), SQLite::OPEN_READONLY);
        SQLite::Statement users(db, "SELECT id FROM users");
        while (users.executeStep()) {
            secrets.push_back({"a game server's user id", users.getColumn(0).getString()});
        }
    }
    const auto kept = nlohmann::json::parse(ReadText(persistent / "billing_standin.json"), nullptr, false);
    const auto walk = [&](const auto& self, const nlohmann::json& node) -> void {
        if (!node.is_structured()) {
            return;
        }
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (node.is_object() && it.value().is_string() && it.key() == "receipt") {
                secrets.push_back({"a purchase's receipt", it.value().get<std::string>()});
            } else {
                self(self, it.value());
            }
        }
    };
    walk(walk, kept);
    {
        std::istringstream lines(ReadText(issuedTokens));
        bool issued = false;
        for (std::string token; std::getline(lines, token);) {
            if (!token.empty()) {
                secrets.push_back({"a game server's session token", token});
                issued = true;
            }
        }
        EXPECT_TRUE(issued) << "the runs signed in at the game server";
    }

    struct Output {
        std::string name;
        std::string text;
        bool log; // each of its lines is valid UTF-8
    };
    std::vector<Output> outputs{{"the newcomer's log", runs[0].log, true},
                                {"the returning player's log", runs[1].log, true},
                                {"the framework server's log", frameworkRun.log, true},
                                {"the game server's log", gameRun.log, true}};
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "data")) {
        const fs::path relative = fs::relative(entry.path(), persistent);
        const bool outsidePersistent = relative.empty() || relative.native().rfind("..", 0) == 0;
        if (entry.is_regular_file() && (outsidePersistent || !KeepsSecrets(relative))) {
            outputs.push_back(
                {"the file " + fs::relative(entry.path(), root_).string(), ReadText(entry.path()), false});
        }
    }
    for (const Output& out : outputs) {
        SCOPED_TRACE(out.name);
        for (const Secret& secret : secrets) {
            for (const std::string& part : TellTaleParts(secret.value)) {
                const std::size_t at = out.text.find(part);
                if (at != std::string::npos) {
                    const std::size_t from = out.text.rfind('\n', at);
                    const std::size_t begin = from == std::string::npos ? 0 : from + 1;
                    const std::size_t to = out.text.find('\n', at);
                    ADD_FAILURE() << secret.what << " shows: "
                                  << base::ValidUtf8(
                                         out.text.substr(begin, std::min<std::size_t>(to - begin, 400)));
                    break;
                }
            }
        }
        if (out.log) {
            std::istringstream lines(out.text);
            for (std::string line; std::getline(lines, line);) {
                EXPECT_EQ(FirstInvalidUtf8(line), std::string::npos) << base::ValidUtf8(line);
            }
        }
    }
}

} // namespace
