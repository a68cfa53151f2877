/*
 * Plays the server's side of the model sync by numbering changes. Each write takes a revision from
 * NextRevision, which also gives it a unique UTC stamp; the client stores the stamps it is
 * answered and sends them back, RevisionOf turns them into revisions again, and rows with a higher
 * revision are sent. Each state and row also remembers its writer, so that a player does not get
 * its own pushes back. The HTTP handlers and the test's seeding methods share all of this under
 * one mutex, and the private helpers expect it to be held already.
 */
#include "testing/servers/frameworkserver/FrameworkSyncRoutes.h"

#include "runtime/gameserver/Base64.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <ctime>

namespace hftest {

namespace {

using SyncJson = FrameworkSyncRoutes::Json;

// Error records go out through here as well, with HTTP 200 and "LMSTATUS" 200, so a client can
// tell them only by the "error" member of the body.
void Answer(httplib::Response& res, const SyncJson& body) {
    res.status = 200;
    res.set_header("LMSTATUS", "200");
    res.set_content(body.dump(), "application/json");
}

void PlayerNotFound(httplib::Response& res) {
    Answer(res, SyncJson{{"error", {{"code", 500}, {"message", "User not foundPlayer not found"}}}});
}

// The whole text must be a number: "", "12a" and values beyond 64 bits fail. Check the result
// before using the value, because "12a" still leaves 12 in it.
bool ParseId(const std::string& text, std::int64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

std::string FrameworkSyncRoutesParam(const httplib::Request& req, const char* name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

// Seconds since 1970 as text: 0 gives "1970-01-01T00:00:00Z". There are no fractions, which is why
// NextRevision has to keep stamps a full second apart.
std::string FormatUtc(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", utc);
}

// The id as a map key: 7 and "7" both give "7" and so name the same row. A string is taken with
// get because dump would keep its quotes. Rows without an id all share the empty key.
std::string RowId(const SyncJson& row) {
    if (!row.is_object() || !row.contains("id")) {
        return {};
    }
    return row["id"].is_string() ? row["id"].get<std::string>() : row["id"].dump();
}

} // namespace

FrameworkSyncRoutes::FrameworkSyncRoutes(FrameworkServer& server) : server_(server) {
    auto& http = server_.http();
    // The token is not checked, because this is the call that hands one out.
    http.Post(kLoginPath, [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res)) {
            return;
        }
        std::int64_t playerId = 0;
        {
            // The block ends the lock before server_.IssueToken is called; only the copied
            // playerId is needed after it.
            std::lock_guard lock(mutex_);
            ++logins_;
            std::int64_t asked = 0;
            // A missing, malformed, zero or unknown id makes a new player. With the default start,
            // "0" gives 1001, a second "0" gives 1002, and a login with "1001" then keeps 1001.
            if (!ParseId(FrameworkSyncRoutesParam(req, "playerId"), asked) || asked == 0 || players_.count(asked) == 0) {
                asked = nextPlayerId_++;
                players_[asked].createdDate = StampOf(NextRevision());
            }
            playerId = asked;
        }
        Answer(res, SyncJson{{"playerId", playerId}, {"token", server_.IssueToken()}});
    });
    http.Get(R"(/players/(-?[0-9]+))", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        std::int64_t playerId = 0;
        // The route lets only digits and a sign through, so this fails just for an id beyond 64
        // bits, which leaves 0 to be looked up.
        ParseId(req.matches[1], playerId);
        std::lock_guard lock(mutex_);
        auto player = players_.find(playerId);
        if (player == players_.end()) {
            PlayerNotFound(res);
            return;
        }
        const std::uint64_t stateSince = RevisionOf(FrameworkSyncRoutesParam(req, "lastStateUpdate"));
        const std::uint64_t configSince = RevisionOf(FrameworkSyncRoutesParam(req, "lastConfigUpdate"));
        const std::uint64_t sharedSince = RevisionOf(FrameworkSyncRoutesParam(req, "lastSharedUpdate"));
        // Taken under the same lock as the reads below, so a change made after this answer gets a
        // higher revision and is found by the next request that sends this stamp.
        const std::string now = StampOf(NextRevision());
        SyncJson gameData = SyncJson::object();
        for (const auto& [table, rows] : configs_) {
            SyncJson list = SyncJson::array();
            for (const Revised& row : rows) {
                // With rows at revisions 3 and 5 and a client stamp of revision 4, only the second
                // is sent. A stamp that is missing or unknown counts as 0 and brings every row.
                if (row.revision > configSince) {
                    list.push_back(row.value);
                }
            }
            if (!list.empty()) {
                gameData[table] = std::move(list);
            }
        }
        SyncJson playerData = SyncJson::object();
        for (const auto& [stateId, state] : player->second.states) {
            // States the player pushed itself are held back even when no stamp is sent; those
            // seeded with SetPlayerState have writer 0 and are delivered.
            if (state.revision > stateSince && state.writer != playerId) {
                playerData[stateId] = state.value;
            }
        }
        SyncJson body{{"lastStateUpdate", now},
                  {"lastConfigUpdate", now},
                  {"lastSharedStateUpdate", now},
                  {"createdDate", player->second.createdDate},
                  {"maxProgress", player->second.maxProgress},
                  {"gameData", std::move(gameData)},
                  {"sharedData", SharedNewerThan(sharedSince, playerId)},
                  {"playerData", std::move(playerData)}};
        // Cleared by the answer that carries it. A call stopped by a fault or a bad token returns
        // earlier and leaves the request pending.
        if (player->second.fullSyncNext) {
            player->second.fullSyncNext = false;
            body["runFullSync"] = true;
        }
        Answer(res, body);
    });
    http.Post(R"(/players/(-?[0-9]+))", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        std::int64_t playerId = 0;
        ParseId(req.matches[1], playerId);
        // Parsing without exceptions turns malformed JSON into a discarded value, which is not an
        // object and so ends in the 400 record below.
        const SyncJson push = SyncJson::parse(req.body, nullptr, false);
        std::lock_guard lock(mutex_);
        auto player = players_.find(playerId);
        if (player == players_.end()) {
            PlayerNotFound(res);
            return;
        }
        if (!push.is_object() || !push.contains("playerData") || !push["playerData"].is_object()) {
            Answer(res, SyncJson{{"error", {{"code", 400}, {"message", "the push has no playerData object"}}}});
            return;
        }
        // Only pushes that passed the checks are kept; one from an unknown player or without
        // playerData does not appear in Pushes().
        pushes_.push_back(push);
        const std::uint64_t sharedSince = RevisionOf(FrameworkSyncRoutesParam(req, "lastSharedUpdate"));
        // One revision covers the whole push, so its states and shared rows become visible to
        // other requests as one change. Each value replaces the old one whole; nothing is merged.
        const std::uint64_t revision = NextRevision();
        for (auto it = push["playerData"].begin(); it != push["playerData"].end(); ++it) {
            player->second.states[it.key()] = {it.value(), revision, playerId};
        }
        if (push.contains("listStateData") && push["listStateData"].is_object()) {
            for (auto it = push["listStateData"].begin(); it != push["listStateData"].end(); ++it) {
                // A table that is not an array is skipped without failing the push, and the rest
                // is still stored.
                if (!it.value().is_array()) {
                    continue;
                }
                for (const SyncJson& row : it.value()) {
                    shared_[it.key()][RowId(row)] = {row, revision, playerId};
                }
            }
        }
        std::int64_t progress = 0;
        // The progress only rises here: with 12 stored, a push of 9 keeps 12 and one of 15 makes
        // it 15. A missing or malformed value changes nothing.
        if (ParseId(FrameworkSyncRoutesParam(req, "maxProgress"), progress) && progress > player->second.maxProgress) {
            player->second.maxProgress = static_cast<std::int32_t>(progress);
        }
        const std::string now = StampOf(revision);
        SyncJson body{{"lastStateUpdate", now},
                  {"lastSharedStateUpdate", now},
                  {"serverTime", now},
                  {"maxProgress", player->second.maxProgress}};
        // Rows of others must go out now, since the stamp answered here is already past them. With
        // a client stamp of revision 4, another player's row at 6 and this push at 7, the row at 6
        // is sent; a later request with stamp 7 would not find it. The rows just pushed are left
        // out by their writer.
        SyncJson others = SharedNewerThan(sharedSince, playerId);
        if (!others.empty()) {
            body["listStateData"] = std::move(others);
        }
        Answer(res, body);
    });
    http.Get("/serverTime", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        std::lock_guard lock(mutex_);
        // Asking for the time uses up a revision, so two calls within one second still answer
        // different times.
        Answer(res, SyncJson{{"serverTime", StampOf(NextRevision())}});
    });
    http.Get("/version", [this](const httplib::Request&, httplib::Response& res) {
        if (server_.TakeFault(res)) {
            return;
        }
        Answer(res, SyncJson::object());
    });
}

// Stamps must be unique to lead back to one revision, so the time moves on at least a second per
// call even if the clock stands still or goes back. Three calls within second T give T, T+1 and
// T+2, ahead of the real clock until it catches up. Revisions start at 1, which keeps 0 free for
// "no stamp".
std::uint64_t FrameworkSyncRoutes::NextRevision() {
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    lastStampSeconds_ = std::max(now, lastStampSeconds_ + 1);
    const std::uint64_t revision = ++revision_;
    const std::string stamp = FormatUtc(lastStampSeconds_);
    stamps_[revision] = stamp;
    revisionsByStamp_[stamp] = revision;
    return revision;
}

// Compares the exact text, so a time that was never handed out gives 0 and not the nearest
// revision.
std::uint64_t FrameworkSyncRoutes::RevisionOf(const std::string& stamp) const {
    auto it = revisionsByStamp_.find(stamp);
    return it != revisionsByStamp_.end() ? it->second : 0;
}

std::string FrameworkSyncRoutes::StampOf(std::uint64_t revision) const {
    auto it = stamps_.find(revision);
    return it != stamps_.end() ? it->second : std::string();
}

// Seeded rows have writer 0 and so reach every player with another id. Tables without a matching
// row are left out, which lets the push handler test the result with empty().
SyncJson FrameworkSyncRoutes::SharedNewerThan(std::uint64_t revision, std::int64_t except) const {
    SyncJson tables = SyncJson::object();
    for (const auto& [table, rows] : shared_) {
        SyncJson list = SyncJson::array();
        for (const auto& [id, row] : rows) {
            if (row.revision > revision && row.writer != except) {
                list.push_back(row.value);
            }
        }
        if (!list.empty()) {
            tables[table] = std::move(list);
        }
    }
    return tables;
}

// Makes the same kind of player as a login with "0", but issues no token and does not raise
// LoginCount.
std::int64_t FrameworkSyncRoutes::AddPlayer() {
    std::lock_guard lock(mutex_);
    const std::int64_t id = nextPlayerId_++;
    players_[id].createdDate = StampOf(NextRevision());
    return id;
}

// The ids from here on should be unused: a new player takes over an existing entry of that id with
// its states, and only createdDate is set anew.
void FrameworkSyncRoutes::SetNextPlayerId(std::int64_t id) {
    std::lock_guard lock(mutex_);
    nextPlayerId_ = id;
}

// Shared rows the player wrote stay. A later login with this id gets a new one.
void FrameworkSyncRoutes::ForgetPlayer(std::int64_t playerId) {
    std::lock_guard lock(mutex_);
    players_.erase(playerId);
}

std::vector<std::int64_t> FrameworkSyncRoutes::PlayerIds() const {
    std::lock_guard lock(mutex_);
    std::vector<std::int64_t> ids;
    for (const auto& entry : players_) {
        ids.push_back(entry.first);
    }
    return ids;
}

// Creates the player when the id is unknown, with an empty createdDate. The new revision makes the
// next player-data request pick the state up.
void FrameworkSyncRoutes::SetPlayerState(std::int64_t playerId, const std::string& stateId, SyncJson value) {
    std::lock_guard lock(mutex_);
    const std::uint64_t revision = NextRevision();
    players_[playerId].states[stateId] = {std::move(value), revision, 0};
}

std::optional<SyncJson> FrameworkSyncRoutes::PlayerState(std::int64_t playerId, const std::string& stateId) const {
    std::lock_guard lock(mutex_);
    auto player = players_.find(playerId);
    if (player == players_.end()) {
        return std::nullopt;
    }
    auto state = player->second.states.find(stateId);
    return state != player->second.states.end() ? std::optional<SyncJson>(state->second.value) : std::nullopt;
}

// Can lower the value too, unlike a push. It takes no revision because maxProgress is part of
// every player-data and push answer, whatever stamps were sent.
void FrameworkSyncRoutes::SetMaxProgress(std::int64_t playerId, std::int32_t maxProgress) {
    std::lock_guard lock(mutex_);
    players_[playerId].maxProgress = maxProgress;
}

void FrameworkSyncRoutes::RequestFullSync(std::int64_t playerId) {
    std::lock_guard lock(mutex_);
    players_[playerId].fullSyncNext = true;
}

void FrameworkSyncRoutes::SetConfigRow(const std::string& table, SyncJson row) {
    std::lock_guard lock(mutex_);
    const std::uint64_t revision = NextRevision();
    auto& rows = configs_[table];
    // Read before the row is moved from. A row with the same id is replaced in its place, so the
    // table keeps the order in which ids were first added.
    const std::string id = RowId(row);
    for (Revised& existing : rows) {
        if (RowId(existing.value) == id) {
            existing = {std::move(row), revision, 0};
            return;
        }
    }
    rows.push_back({std::move(row), revision, 0});
}

// Takes no lock itself: SetConfigRow does, and locking the mutex twice on one thread is not
// allowed.
void FrameworkSyncRoutes::SetConfigBlob(const std::string& table, const std::string& id, const SyncJson& value) {
    SetConfigRow(table, SyncJson{{"id", id}, {"data", gameserver::Base64Encode(value.dump())}});
}

void FrameworkSyncRoutes::SetSharedRow(const std::string& table, SyncJson row) {
    std::lock_guard lock(mutex_);
    const std::uint64_t revision = NextRevision();
    // Has to be its own statement: the right side of the assignment below is evaluated first, so
    // RowId(row) inside the brackets would see a row already moved from.
    const std::string id = RowId(row);
    shared_[table][id] = {std::move(row), revision, 0};
}

// The id is the text RowId makes, so a row pushed with the number 7 is found as "7".
std::optional<SyncJson> FrameworkSyncRoutes::SharedRow(const std::string& table, const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto t = shared_.find(table);
    if (t == shared_.end()) {
        return std::nullopt;
    }
    auto row = t->second.find(id);
    return row != t->second.end() ? std::optional<SyncJson>(row->second.value) : std::nullopt;
}

std::vector<SyncJson> FrameworkSyncRoutes::Pushes() const {
    std::lock_guard lock(mutex_);
    return pushes_;
}

// Counts returning players as well as new ones, but not logins answered by a queued fault.
std::size_t FrameworkSyncRoutes::LoginCount() const {
    std::lock_guard lock(mutex_);
    return logins_;
}

} // namespace hftest
