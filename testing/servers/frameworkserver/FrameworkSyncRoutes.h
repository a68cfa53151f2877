#pragma once
// FrameworkSyncRoutes: the player routes of the local framework server that the model sync talks
// to. POST /players/login?playerId=<id>&platform=<p> answers the player id (a new one for "0" or
// an id the server does not know) and a fresh random token that every later call must carry.
// GET /players/<id>?lastStateUpdate=..&lastConfigUpdate=..&lastSharedUpdate=..&maxProgress=..
// answers the stamps, the configuration rows ("gameData", blob rows as stored), the shared-state
// rows ("sharedData") and the player's states ("playerData") newer than the stamps sent, and
// "runFullSync" once when a test asked for it. POST /players/<id>?... takes a push (states and
// shared rows) and answers the new stamps, the server time, the max progress and the shared rows
// others changed. GET /serverTime and GET /version answer the clock and "no update". A player the
// server does not know gets the error record 500 "User not foundPlayer not found". Stamps are UTC
// texts ("2026-01-01T10:00:00Z"), one second apart at least, so each names one revision. Tests
// seed players, configuration and shared rows and read back what was pushed. Registers its routes
// on the server given to the constructor, which must outlive it.
#include "testing/servers/frameworkserver/FrameworkServer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace hftest {

class FrameworkSyncRoutes {
public:
    using Json = nlohmann::ordered_json;

    explicit FrameworkSyncRoutes(FrameworkServer& server);

    // Adds a player with an id of the server's choosing; answers the id.
    std::int64_t AddPlayer();
    // The id the next new player gets (later ones count up from it): a run can plant an id that
    // no log shows by chance.
    void SetNextPlayerId(std::int64_t id);
    // Removes a player: its next calls are answered with the player-not-found error.
    void ForgetPlayer(std::int64_t playerId);
    std::vector<std::int64_t> PlayerIds() const;
    // A state of the player as the server holds it (as a value or a blob row); none when absent.
    void SetPlayerState(std::int64_t playerId, const std::string& stateId, Json value);
    std::optional<Json> PlayerState(std::int64_t playerId, const std::string& stateId) const;
    void SetMaxProgress(std::int64_t playerId, std::int32_t maxProgress);
    // The next player-data answer to this player asks for a full sync.
    void RequestFullSync(std::int64_t playerId);

    // A configuration row (an object with "id"), replacing the row of that id.
    void SetConfigRow(const std::string& table, Json row);
    // A configuration row in blob form: {"id": id, "data": Base64 of the value's JSON text}.
    void SetConfigBlob(const std::string& table, const std::string& id, const Json& value);
    // A shared-state row (an object with "id"), as if another player wrote it.
    void SetSharedRow(const std::string& table, Json row);
    std::optional<Json> SharedRow(const std::string& table, const std::string& id) const;

    // The bodies of the pushes received, in order.
    std::vector<Json> Pushes() const;
    std::size_t LoginCount() const;

    static std::string PlayerPath(std::int64_t playerId) { return "/players/" + std::to_string(playerId); }
    static constexpr const char* kLoginPath = "/players/login";

private:
    struct Revised {
        Json value;
        std::uint64_t revision = 0;
        std::int64_t writer = 0; // 0: seeded by the test
    };
    struct Player {
        std::string createdDate;
        std::int32_t maxProgress = 0;
        bool fullSyncNext = false;
        std::map<std::string, Revised> states;
    };

    // A new revision and its stamp; the caller holds the mutex.
    std::uint64_t NextRevision();
    // The revision a stamp sent by the client names (0 for none or one never given out).
    std::uint64_t RevisionOf(const std::string& stamp) const;
    std::string StampOf(std::uint64_t revision) const;
    Json SharedNewerThan(std::uint64_t revision, std::int64_t except) const;

    FrameworkServer& server_;
    mutable std::mutex mutex_; // guards everything below (read by the server threads)
    std::int64_t nextPlayerId_ = 1001;
    std::uint64_t revision_ = 0;
    std::int64_t lastStampSeconds_ = 0;
    std::map<std::uint64_t, std::string> stamps_;
    std::map<std::string, std::uint64_t> revisionsByStamp_;
    std::map<std::int64_t, Player> players_;
    std::map<std::string, std::vector<Revised>> configs_;
    std::map<std::string, std::map<std::string, Revised>> shared_;
    std::vector<Json> pushes_;
    std::size_t logins_ = 0;
};

} // namespace hftest
