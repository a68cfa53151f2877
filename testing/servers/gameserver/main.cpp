// hf_gameserver_server: the local game server as a program, for running the game against it by hand.
// The server key comes from --server-key or HF_GAMESERVER_SERVER_KEY; there is no built-in one.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "testing/servers/gameserver/ContestFunctions.h"
#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/SessionTokens.h"
#include "testing/servers/gameserver/TemporaryDatabaseFile.h"

namespace {

// Set by the signal handler and polled by the loop at the end of main, which does the actual
// stopping.
std::atomic<bool> g_stop{false};

// A signal handler may do very little; setting a lock-free atomic is allowed, while stopping the
// server or printing from here is not.
void OnSignal(int) {
    g_stop = true;
}

// Contests around the start, so the game has open, finished and coming ones to show. The open ones
// run for months: the game shows a contest while its own clock, which the headless run moves on by
// days in every run, is before the end.
std::vector<gameserver::local::ContestDefinition> StartSchedule(int64_t nowMs) {
    constexpr int64_t kHour = 3600 * 1000;
    // A day is 86,400,000 ms, so the 300 days used below come to 25,920,000,000 ms. That does not
    // fit in 32 bits, hence the int64_t constants.
    constexpr int64_t kDay = 24 * kHour;
    using gameserver::local::ContestDefinition;
    std::vector<ContestDefinition> contests(4);
    contests[0].id = "local_spring_gala";
    contests[0].name = "Spring Gala";
    contests[0].subtitle = "Pastels and flowers";
    // An hour back rather than now, so the contest is already open at the first request.
    contests[0].startMs = nowMs - kHour;
    contests[0].endMs = nowMs + 300 * kDay;
    contests[1].id = "local_royal_parade";
    contests[1].name = "Royal Parade";
    contests[1].subtitle = "Gold and velvet";
    contests[1].startMs = nowMs - kHour;
    contests[1].endMs = nowMs + 200 * kDay;
    contests[1].premium = true;
    contests[2].id = "local_winter_ball";
    contests[2].name = "Winter Ball";
    contests[2].subtitle = "White and silver";
    // Began four days ago and ended one day ago, so it is finished from the first request on.
    contests[2].startMs = nowMs - 4 * kDay;
    contests[2].endMs = nowMs - kDay;
    contests[3].id = "local_summer_ride";
    contests[3].name = "Summer Ride";
    contests[3].subtitle = "Bright and light";
    // Six hours ahead, so it is still to come at the start and opens if the server runs on past
    // that.
    contests[3].startMs = nowMs + 6 * kHour;
    contests[3].endMs = nowMs + 400 * kDay;
    return contests;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Local game server (HTTP and realtime socket on 127.0.0.1)"};
    gameserver::local::LocalGameServerOptions options;
    std::string database;
    // The environment variable counts only when the option is absent from the command line.
    app.add_option("--server-key", options.serverKey,
                   "key clients authenticate with (or HF_GAMESERVER_SERVER_KEY)")
        ->envname("HF_GAMESERVER_SERVER_KEY");
    app.add_option("--port", options.port, "port to listen on (0 picks a free one)");
    app.add_option("--database", database, "SQLite file for the state (default: a new temporary file)");
    app.add_option("--session-lifetime", options.sessionLifetimeSeconds, "session token lifetime in seconds");
    app.add_option("--refresh-lifetime", options.refreshLifetimeSeconds, "refresh token lifetime in seconds");
    std::string authorityFile;
    std::string rpcVersion = "v1";
    app.add_option("--rpc-version", rpcVersion, "prefix of the game's RPC names (default v1)");
    app.add_option("--image-game-name", options.imageGameName,
                   "first segment every image upload path must have (default: any)");
    app.add_option("--tls-authority", authorityFile,
                   "also listen for TLS on a certificate made at start, and write that certificate (the "
                   "authority clients must trust) to this file");
    app.add_option("--account-email", options.accountEmail,
                   "the e-mail address every account answers as linked to it (default: none)");
    std::string issuedTokensFile;
    app.add_option("--issued-tokens", issuedTokensFile,
                   "write every session and refresh token the server issues to this file, one a line");
    // The default goes through the same parser as a typed value, so ParseExtremeNumbers has to
    // accept "off" or a plain start would end with the usage error.
    std::string extremeNumbers = "off";
    app.add_option("--extreme-numbers", extremeNumbers,
                   "answer every number at an extreme: off (default), huge or negative");
    // The macro returns from main itself on a bad option or after --help, so nothing below runs
    // with half-parsed options.
    CLI11_PARSE(app, argc, argv);
    if (const auto mode = gameserver::local::ParseExtremeNumbers(extremeNumbers)) {
        options.extremeNumbers = *mode;
    } else {
        std::cerr << "hf_gameserver_server: --extreme-numbers is off, huge or negative\n";
        return 2;
    }
    // Caught here to give a usable hint and exit code 2; LocalGameServer::Start would throw
    // std::invalid_argument for an empty key.
    if (options.serverKey.empty()) {
        std::cerr << "hf_gameserver_server: give --server-key or set HF_GAMESERVER_SERVER_KEY\n";
        return 2;
    }
    // Declared before the server, so the file it made goes after the server has closed it.
    const gameserver::local::TemporaryDatabaseFile databaseFile(database);
    // From here on database holds the path really used, given or made, and the start message
    // prints it.
    database = databaseFile.path();
    options.databasePath = database;
    // Naming a file for the certificate is what turns TLS on; the file itself can be written only
    // after the server has started and made one.
    options.tls = !authorityFile.empty();

    // Outlives the server: tokens are issued on its threads until it stops.
    std::mutex issuedMutex; // guards issued
    std::ofstream issued;
    if (!issuedTokensFile.empty()) {
        // Appending keeps the tokens that earlier runs wrote to the same file.
        issued.open(issuedTokensFile, std::ios::app);
        if (!issued) {
            std::cerr << "hf_gameserver_server: cannot write " << issuedTokensFile << "\n";
            return 2;
        }
        options.onTokenIssued = [&issued, &issuedMutex](gameserver::local::TokenKind,
                                                        const std::string& token) {
            std::lock_guard lock(issuedMutex);
            // endl flushes after each token, so a program reading the file along the way need not
            // wait for a full buffer.
            issued << token << std::endl;
        };
    }

    // Installed before the server starts: a Ctrl+C during the start only sets g_stop, and the loop
    // below then ends at once. With the default action the process would die without running
    // destructors, leaving a temporary database behind.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        auto server = gameserver::local::LocalGameServer::Start(options);
        server->RegisterPrivacyRpcs(rpcVersion);
        // The contest times are reckoned from the server's own clock, the one its options carry,
        // rather than from a separate reading of the system time.
        server->RegisterContestRpcs(rpcVersion).SetSchedule(StartSchedule(server->options().clock()));
        std::cout << "Game server listening on " << server->BaseUrl() << " (socket " << server->SocketUrl()
                  << ", database " << database << ")" << std::endl;
        std::cout << "Image store on " << server->ImageStoreBaseUrl()
                  << "; contest functions under RPC version " << rpcVersion << std::endl;
        if (options.tls) {
            // The unnamed stream is closed at the end of this statement, before the TLS addresses
            // are announced, so whoever waits for that line can read the file.
            std::ofstream(authorityFile) << server->TrustedAuthorityPem();
            std::cout << "TLS on " << server->SecureBaseUrl() << " (socket " << server->SecureSocketUrl()
                      << ", image store " << server->SecureImageStoreBaseUrl() << ", authority in "
                      << authorityFile << ")" << std::endl;
        }
        // Asked after both Register calls, since the handlers they add would otherwise be listed
        // as missing.
        auto missing = server->MissingRpcFunctions();
        if (!missing.empty()) {
            std::cout << "RPC functions the game calls that have no handler here (they answer 404): "
                      << fmt::format("{}", fmt::join(missing, ", ")) << std::endl;
        }
        // The handler wakes nobody, so the flag is polled; a signal is noticed within about 100
        // ms.
        while (!g_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        server->Stop();
    } catch (const std::exception& e) {
        // Exceptions from the start, the registration or the stop end here with exit code 1, apart
        // from the 2 used for bad options.
        std::cerr << "hf_gameserver_server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
