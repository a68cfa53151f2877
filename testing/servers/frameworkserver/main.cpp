// hf_frameworkserver_server: the local framework server as a program, for running the game against
// it by hand (`make run`). Listens on 127.0.0.1 only and prints its base address on the first line.
// Logins get fresh random tokens; there is no built-in token that passes. --first-player-id N gives
// the first new player that id and --friend-id gives every player a friend with a score on every
// level (a test plants ids no log shows by chance). --extreme-numbers huge|negative answers every
// number at that extreme.

#include "testing/servers/frameworkserver/FrameworkServer.h"
#include "testing/servers/frameworkserver/FrameworkSocialRoutes.h"
#include "testing/servers/frameworkserver/FrameworkSyncRoutes.h"
#include "testing/servers/frameworkserver/FrameworkTeamRoutes.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <random>
#include <thread>

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) {
    g_stop = true;
}

std::string RandomToken() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::string token;
    for (int i = 0; i < 40; ++i) {
        token += kDigits[device() % 16];
    }
    return token;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Local framework server (HTTP on 127.0.0.1)"};
    std::int64_t firstPlayerId = 0;
    app.add_option("--first-player-id", firstPlayerId, "the id the first new player gets (default 1001)")
        ->check(CLI::PositiveNumber);
    std::string friendId;
    app.add_option("--friend-id", friendId, "a friend every player has, with a score on every level");
    std::string extremeNumbers = "off";
    app.add_option("--extreme-numbers", extremeNumbers,
                   "answer every number at an extreme: off (default), huge or negative");
    CLI11_PARSE(app, argc, argv);
    const auto mode = hftest::ParseExtremeNumbers(extremeNumbers);
    if (!mode) {
        std::cerr << "hf_frameworkserver_server: --extreme-numbers is off, huge or negative\n";
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        hftest::FrameworkServer server(RandomToken());
        server.SetExtremeNumbers(*mode);
        hftest::FrameworkSyncRoutes sync(server);
        hftest::FrameworkSocialRoutes social(server);
        hftest::FrameworkTeamRoutes teams(server);
        if (!friendId.empty()) {
            social.SetCommonFriend(friendId);
            // The friend's own record, as the friend's game shares it.
            sync.SetSharedRow("relationship_state",
                              {{"id", friendId},
                               {"name", "Rowan"},
                               {"socialNetworks", hftest::FrameworkSyncRoutes::Json::array()}});
        }
        if (firstPlayerId > 0) {
            sync.SetNextPlayerId(firstPlayerId);
        }
        std::cout << server.BaseUrl() << std::endl;
        std::cout << "Framework server listening on " << server.BaseUrl() << " (loopback only)" << std::endl;
        while (!g_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    } catch (const std::exception& e) {
        std::cerr << "hf_frameworkserver_server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
