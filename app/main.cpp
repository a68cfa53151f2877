// horsefarm: boots the game on the headless engine and drives it, either for a number of frames
// (as fast as possible) or paced in real time until the game quits. Development builds play the
// scripted run through the screen; a run that cannot press a control it needs exits with 1.

#include "analytics/MirraFlurry.h"
#include "debug/ProductionModeSwitch.h"
#include "app/ProgramBoot.h"
#include "app/ScriptedPlayer.h"
#include "framework/data/DataElement.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "online/client/NakamaSettings.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/WallClock.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/time/IClock.h"
#include "studio/core/settings/DebugSettings.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        return self.parent_path();
    }
    auto absolute = std::filesystem::absolute(argv0, ec);
    return ec ? std::filesystem::path(argv0).parent_path() : absolute.parent_path();
}

// The shipped "connection" configuration keeps the sync off; a development run may point it at a
// local framework server instead. The override lives in the loaded configuration only.
bool OverrideFrameworkServer(const std::string& url) {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        std::fprintf(stderr, "--framework-server is only accepted by development builds\n");
        return false;
    }
    fw::DataElementPtr connection = fw::GameApplication::GetConfiguration("connection");
    if (!connection || connection->IsNull()) {
        std::fprintf(stderr, "--framework-server: the program has no \"connection\" configuration\n");
        return false;
    }
    connection->Set("server", fw::DataPrimitve::Make(url));
    connection->Set("syncType", fw::DataPrimitve::Make(std::string("Continuous")));
    engine::Debug::Log("horsefarm: framework server " + url + " (development override)");
    return true;
}

// The shipped cloud-save settings name no game server; a development run may put a "test" entry for
// a loopback game server first and choose the "test" environment for the run, as the start-up's
// server switch does. Its key comes from the environment
// (MW_BAAS_SERVER_KEY), never from the command line.
bool AddLocalGameServer(const std::string& url) {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        std::fprintf(stderr, "--game-server is only accepted by development builds\n");
        return false;
    }
    online::NakamaServerEntry entry;
    entry.serverName = online::BaasMPServerUtil::SERVER_NAME_TEST;
    const auto schemeEnd = url.find("://");
    const auto portStart = url.rfind(':');
    if (schemeEnd == std::string::npos || portStart == std::string::npos || portStart <= schemeEnd + 3) {
        std::fprintf(stderr, "--game-server needs scheme://host:port, got: %s\n", url.c_str());
        return false;
    }
    entry.scheme = url.substr(0, schemeEnd);
    entry.host = url.substr(schemeEnd + 3, portStart - schemeEnd - 3);
    std::string port = url.substr(portStart + 1);
    while (!port.empty() && port.back() == '/') {
        port.pop_back();
    }
    try {
        std::size_t used = 0;
        entry.port = std::stoi(port, &used);
        if (used != port.size() || entry.port <= 0 || entry.port > 65535) {
            throw std::out_of_range(port);
        }
    } catch (const std::exception&) {
        std::fprintf(stderr, "--game-server: bad port in %s\n", url.c_str());
        return false;
    }
    online::NakamaSettings::Settings* settings = online::NakamaSettings::Editable();
    if (settings == nullptr) {
        std::fprintf(stderr, "--game-server: the program has no game-server settings\n");
        return false;
    }
    settings->servers.insert(settings->servers.begin(), entry);
    debugtools::ProductionModeSwitch::set_ModeName(entry.serverName);
    // The local game server also keeps the contest images, under "/images".
    if (online::BaasMPBridgeSettings::Settings* images = online::BaasMPBridgeSettings::Editable()) {
        std::string base = url;
        while (!base.empty() && base.back() == '/') {
            base.pop_back();
        }
        base += "/images";
        bool found = false;
        for (online::TextureServer& server : images->textureServers) {
            if (server.serverName == entry.serverName) {
                server.download = base;
                server.upload = base;
                found = true;
            }
        }
        if (!found) {
            images->textureServers.push_back({entry.serverName, base, base, "v1"});
        }
    }
    engine::Debug::Log("horsefarm: game server " + entry.ToString() + " (development override)");
    return true;
}

// A development run may switch the debug settings on: the global switch goes on and the file, in the
// settings' override format ({module class: module JSON text}), overrides the modules' switches. The
// change lives in memory only.
bool OverrideDebugSettings(const std::string& path) {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        std::fprintf(stderr, "--debug-settings is only accepted by development builds\n");
        return false;
    }
    const std::optional<std::string> text = engine::File::ReadAllText(path);
    if (!text || text->empty()) {
        std::fprintf(stderr, "--debug-settings: cannot read %s\n", path.c_str());
        return false;
    }
    studio::DebugSettings* debug = studio::DebugSettings::Instance();
    if (debug == nullptr) {
        std::fprintf(stderr, "--debug-settings: the program has no debug settings\n");
        return false;
    }
    debug->set_IsEnabled(true);
    studio::SettingsUtil::OverrideFromJson(*debug, *text);
    engine::Debug::Log("horsefarm: debug settings switched on from " + path + " (development override)");
    return true;
}

// The wall clock of a development run set to another date: the system's time moved by a fixed
// offset, so it goes on at its own pace from the date given.
class OffsetWallClock final : public base::IWallClock {
public:
    explicit OffsetWallClock(std::int64_t offsetTicks) : offset_(offsetTicks) {}
    std::int64_t UtcNowTicks() const override { return system_.UtcNowTicks() + offset_; }

private:
    base::SystemWallClock system_;
    std::int64_t offset_;
};

// "--clock": a UTC time (ISO 8601) the game's wall clock starts at; development builds only.
std::shared_ptr<base::IWallClock> ClockAt(const std::string& text) {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        std::fprintf(stderr, "--clock is only accepted by development builds\n");
        return nullptr;
    }
    base::DateTime at;
    if (!base::DateTime::TryParse(text, at, base::DateTimeStyles::AssumeUniversal | base::DateTimeStyles::AdjustToUniversal)) {
        std::fprintf(stderr, "--clock needs a UTC time such as 2026-12-30T12:00:00, got: %s\n", text.c_str());
        return nullptr;
    }
    engine::Debug::Log("horsefarm: the clock starts at " + text + " UTC (development override)");
    return std::make_shared<OffsetWallClock>(at.Ticks() - base::SystemWallClock().UtcNowTicks());
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"horsefarm: the horse-farm game, headless"};
    std::string dataDir;
    int frames = 1200;
    bool realtime = false;
    bool endWhenPlayed = false;
    std::string logFile;
    std::optional<unsigned> seed;
    std::vector<std::string> remoteValues;
    std::string remoteFetch = "never";
    bool analyticsLog = true;
    std::string frameworkServer;
    app::SdkScript sdkScript;
    cli.add_option("--data", dataDir, "folder for saved data and caches");
    cli.add_option("--frames", frames, "frames to step headless before exiting")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--realtime", realtime, "run paced in real time until the game quits");
    cli.add_flag("--end-when-played", endWhenPlayed,
                 "headless: end the run a few seconds of game time after the scripted run has played every "
                 "road, before --frames runs out");
    cli.add_option("--log", logFile, "also write the log to this file");
    cli.add_option("--seed", seed, "seed of the random sources");
    cli.add_option("--remote-value", remoteValues,
                   "a remote-configuration text of the SDK, KEY=TEXT (repeatable)");
    cli.add_option("--remote-fetch", remoteFetch, "how the SDK's remote fetch ends")
        ->check(CLI::IsMember({"success", "failure", "never"}));
    cli.add_option("--remote-fetch-frame", sdkScript.fetchFrame,
                   "the frame the fetch ends at (0: before the game starts)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--session", sdkScript.sessionNumber, "the SDK's session count")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--analytics-log,!--no-analytics-log", analyticsLog,
                 "echo every analytics event in one line (on by default)");
    cli.add_option("--framework-server", frameworkServer,
                   "development builds: sync continuously with the framework server at this base address "
                   "(a loopback http address such as the one hf_frameworkserver_server prints)");
    std::string gameServer;
    cli.add_option("--game-server", gameServer,
                   "development builds: the cloud save's game server \"local\" at this address (a loopback "
                   "http address such as the one hf_gameserver_server prints; its key in MW_BAAS_SERVER_KEY)");
    std::string debugSettings;
    cli.add_option("--debug-settings", debugSettings,
                   "development builds: switch the debug settings on, with the module switches of this "
                   "override file ({module class: module JSON text})");
    std::string clock;
    cli.add_option("--clock", clock,
                   "development builds: the game's clock starts at this UTC time (such as 2026-12-30T12:00:00) "
                   "and goes on from there");
    CLI11_PARSE(cli, argc, argv);
    if (cli.count("--data") > 0 && dataDir.empty()) {
        std::fprintf(stderr, "--data needs a folder; an empty name is refused\n");
        return 2;
    }
    // Both servers are the local ones of a development run: nothing off this machine, no other scheme.
    for (const auto& [option, value] :
         {std::pair<const char*, const std::string&>{"--framework-server", frameworkServer},
          {"--game-server", gameServer}}) {
        if (cli.count(option) == 0) {
            continue;
        }
        if (const std::string fault = app::LoopbackHttpAddressFault(value); !fault.empty()) {
            std::fprintf(stderr, "%s %s (a loopback http address such as http://127.0.0.1:8080), got: %s\n",
                         option, fault.c_str(), value.c_str());
            return 2;
        }
    }
    for (const auto& entry : remoteValues) {
        const auto eq = entry.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::fprintf(stderr, "--remote-value needs KEY=TEXT, got: %s\n", entry.c_str());
            return 2;
        }
        sdkScript.remoteValues[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    if (remoteFetch != "never") {
        sdkScript.fetchSuccess = remoteFetch == "success";
    }

    if (!logFile.empty()) {
        engine::DefaultLogHandler::SetLogFile(logFile);
    }
    app::ConfigureProgram({ProgramFolder(argv[0]) / "assets", dataDir});
    if (const std::optional<std::string> refused = app::ClaimDataFolder()) {
        std::fprintf(stderr, "horsefarm: %s\n", refused->c_str());
        return 3;
    }

    // Stepped headless, each frame stands for dt of real time as well: real-time waits (a gift box's
    // show, a loading screen's least time) take the frames they would take on a device, as in the
    // tests. Paced in real time, the engine reads the system clock.
    std::shared_ptr<engine::ManualClock> steppedClock;
    engine::Engine::Options options;
    if (!clock.empty() && !(options.wallClock = ClockAt(clock))) {
        return 2;
    }
    if (!realtime) {
        steppedClock = std::make_shared<engine::ManualClock>();
        options.realClock = steppedClock;
    }
    engine::Engine engine(options);
    app::ScriptPublisherSdk(engine, sdkScript);
    // The echo is a development build's alone; a store build never echoes its events.
    analytics::MirraFlurry::set_DebugLog(analyticsLog && fw::BuildSettings::IsDevelopmentBuild());
    if (!frameworkServer.empty() && !OverrideFrameworkServer(frameworkServer)) {
        return 2;
    }
    if (!gameServer.empty() && !AddLocalGameServer(gameServer)) {
        return 2;
    }
    if (!debugSettings.empty() && !OverrideDebugSettings(debugSettings)) {
        return 2;
    }
    app::StartProgram(engine, seed);
    app::ScriptedPlayer::Start();
    if (realtime) {
        engine.Run();
    } else {
        constexpr float kFrame = 1.0f / 60.0f;
        // What the last road set going (a scene's entrance, a save) settles in these frames.
        constexpr int kSettleFrames = 300;
        int settleLeft = kSettleFrames;
        for (int i = 0; i < frames && !engine.quitRequested() && settleLeft > 0; ++i) {
            steppedClock->Advance(kFrame);
            engine.Step(kFrame);
            if (endWhenPlayed && app::ScriptedPlayer::EveryRoadPlayed()) {
                --settleLeft;
            }
        }
        if (settleLeft == 0) {
            engine::Debug::Log("horsefarm: every road has been played; the run ends before its --frames");
        }
        app::ScriptedPlayer::LogIfCutShort(frames);
    }
    engine.Quit();
    engine.Shutdown();
    if (app::ScriptedPlayer::Failed()) {
        engine::Debug::LogError("horsefarm: stopped: the scripted run failed");
        return 1;
    }
    engine::Debug::Log("horsefarm: stopped");
    return 0;
}
