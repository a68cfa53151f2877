#pragma once
// FrameworkServer: a local publisher-framework server for tests, on a real loopback socket. It
// answers the live-event requests as the real server does: the registration POST
// /events/<event>/players/<player>?playerName=<name> (the player's event state: id, score,
// progressionIndex, playerName, bucket, isConcluded), and the leaderboard GETs
// /events/<event>/bucket/<bucket>/leaderboard/top ("topLeaderboard") and
// .../leaderboard/neighbors?score=<score> ("neighborsLeaderboard" and "rank"). Every request must
// carry the "token" header it was given (401 with an error member otherwise). It also serves the
// reachability address (GET /ping, one byte) and records the analytics reports posted below
// /analytics/ (no token needed: reports may come before the first login). Faults for any path:
// a framework status (FailStatusNext) or a raw HTTP error status (FailRawNext) for the next calls;
// faults of one path (delay, dropped connection, bad body) go through http(); Refuse() stops
// listening, so later requests find the port closed. A test owns one instance.
#include "testing/http/LoopbackHttpServer.h"
#include "testing/servers/ExtremeNumbers.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace hftest {

class FrameworkServer {
public:
    static constexpr const char* kReachabilityPath = "/ping";
    // The largest request body taken (the game's biggest, a full sync, is far below it); longer
    // ones answer 413 unread.
    static constexpr std::size_t kBodyLimit = 2u * 1024 * 1024;
    // Analytics reports kept for assertions: the newest ones, their bodies together at most
    // kKeptReportBytes (the newest report is always kept).
    static constexpr std::size_t kKeptReports = 500;
    static constexpr std::size_t kKeptReportBytes = 64u * 1024 * 1024;

    struct AnalyticsReport {
        std::string path; // below the base address, such as "analytics/levelReport"
        std::string body;
    };

    struct Player {
        std::int64_t playerId = 0;
        std::string playerName;
        std::int32_t score = 0;
        std::int32_t bucket = 0;
    };

    explicit FrameworkServer(std::string token = "framework-token-1234");

    // The base address the client is configured with ("http://127.0.0.1:<port>/").
    std::string BaseUrl() const { return http_.Url("/"); }
    const std::string& token() const { return token_; }

    // The bucket new registrants of the event are put in (0 unless set).
    void SetBucket(const std::string& eventId, std::int32_t bucket);
    // Adds or replaces a player's row of the event's leaderboard.
    void SetPlayer(const std::string& eventId, Player player);
    // The players registered to (or set on) the event, in the order they came.
    std::vector<Player> Players(const std::string& eventId) const;

    // Tokens: the one the server was made with always passes; IssueToken adds a fresh random one
    // (a login's answer) that passes from then on.
    std::string IssueToken();
    // True when the request carries a known "token" header; otherwise answers 401 with an error
    // member and gives false. Every player route calls it first.
    bool Authorised(const httplib::Request& req, httplib::Response& res) const;

    // A framework-level failure for the next `times` routed calls (any path): HTTP 200 with the
    // "LMSTATUS" header set to `lmstatus` and, when given, the body `errorRecord` (for instance an
    // object with an "error" member). Routes call TakeFault first and stop when it answered.
    void FailStatusNext(int lmstatus, int times = 1, std::string errorRecord = {});
    bool TakeFault(httplib::Response& res);

    // A raw HTTP error for the next `times` routed calls: that status (no "LMSTATUS") and the body,
    // which may be empty. Taken by TakeFault after the framework statuses.
    void FailRawNext(int status, int times = 1, std::string body = {});

    // The answer of a routed call that went well: HTTP 200, "LMSTATUS" 200 and the compact JSON.
    static void AnswerOk(httplib::Response& res, const std::string& compactJson);

    // The reachability address as the network check is configured with it.
    std::string ReachabilityUrl() const { return http_.Url(kReachabilityPath); }
    // The analytics reports accepted so far (the last kKeptReports), in arrival order.
    std::vector<AnalyticsReport> AnalyticsReports() const;

    // Every number of every successful answer (HTTP 200, "LMSTATUS" 200 or none, a JSON body with
    // no "error" member) at the mode's extreme, the base64 data of sync rows included; Off answers
    // as stored. What is stored is never changed.
    void SetExtremeNumbers(ExtremeNumbers mode);

    // Stops listening: every later request finds the port closed.
    void Refuse() { http_.Stop(); }

    LoopbackHttpServer& http() { return http_; }
    static std::string RegistrationPath(const std::string& eventId, const std::string& playerId);
    static std::string TopPath(const std::string& eventId, std::int32_t bucket);
    static std::string NeighboursPath(const std::string& eventId, std::int32_t bucket);

private:
    // The event's players of one bucket ranked by score (highest first); rank 1 is the best.
    std::vector<Player> Ranked(const std::string& eventId, std::int32_t bucket) const;

    std::string token_;
    mutable std::mutex mutex_; // guards everything below (read by the server threads)
    std::vector<std::string> issuedTokens_;
    int faultTimes_ = 0;
    int faultStatus_ = 200;
    std::string faultBody_;
    int rawFaultTimes_ = 0;
    int rawFaultStatus_ = 500;
    std::string rawFaultBody_;
    std::deque<AnalyticsReport> analyticsReports_;
    std::size_t analyticsReportBytes_ = 0;
    std::map<std::string, std::vector<Player>> events_;
    std::map<std::string, std::int32_t> buckets_;
    LoopbackHttpServer http_;
};

} // namespace hftest
