/*
 * Answers a reachability probe, analytics posts, event registrations and two leaderboard reads
 * from state held in memory. Apart from the probe, a route here first lets TakeFault answer in its
 * place; the event routes then check the token and parse their numbers before they touch the
 * players. Tests prepare that state through the setters while server threads read it, so both
 * sides go through mutex_. The helpers lock it themselves and must be called without it held.
 */
#include "testing/servers/frameworkserver/FrameworkServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <random>

namespace hftest {

namespace {

// A player holds no rank: it follows from the place in the sorted list, so the caller passes it,
// counted from 1.
nlohmann::json Row(const FrameworkServer::Player& player, int rank) {
    return {{"playerId", player.playerId}, {"score", player.score}, {"rank", rank}, {"playerName", player.playerName}};
}

void Json(httplib::Response& res, const nlohmann::json& body) {
    res.set_content(body.dump(), "application/json");
}

// True only when the whole text is one number that fits 64 bits. from_chars stops at the first
// foreign character, so "12x" fails on the end check; an empty text or an overflow fails on the
// error code.
bool ParseInt(const std::string& text, std::int64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// The bucket of a leaderboard path; false (and a 400 answer) for a number out of range.
bool BucketOf(const std::string& text, httplib::Response& res, std::int32_t& bucket) {
    std::int64_t value = 0;
    // The route's pattern lets through any count of digits, so the range is checked here:
    // 2147483648 is refused, 2147483647 is the last bucket accepted.
    if (!ParseInt(text, value) || value < INT32_MIN || value > INT32_MAX) {
        res.status = 400;
        Json(res, {{"error", {{"code", 400}, {"message", "bad bucket"}}}});
        return false;
    }
    bucket = static_cast<std::int32_t>(value);
    return true;
}

} // namespace

FrameworkServer::FrameworkServer(std::string token) : token_(std::move(token)), http_(kBodyLimit) {
    http_.Get(kReachabilityPath, [](const httplib::Request&, httplib::Response& res) {
        res.set_content("1", "text/plain");
    });
    // The reports are kept once, in their own list (the request log keeps the fact of each post).
    http_.RecordWithoutBody(R"(/analytics/(.+))");
    http_.Post(R"(/analytics/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        // Reports need no token, but they do use up planned faults, and a report answered by a
        // fault is not kept.
        if (TakeFault(res)) {
            return;
        }
        {
            std::lock_guard lock(mutex_);
            analyticsReports_.push_back({"analytics/" + std::string(req.matches[1]), req.body});
            analyticsReportBytes_ += req.body.size();
            // Drops the oldest reports until both limits hold. The newest one stays even if it
            // alone exceeds the byte limit, so a test can still read what was just posted.
            while (analyticsReports_.size() > 1 &&
                   (analyticsReports_.size() > kKeptReports || analyticsReportBytes_ > kKeptReportBytes)) {
                analyticsReportBytes_ -= analyticsReports_.front().body.size();
                analyticsReports_.pop_front();
            }
        }
        AnswerOk(res, "{}");
    });
    http_.Post(R"(/events/([^/]+)/players/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        // The fault comes first, so a request with a wrong token uses one up as well.
        if (TakeFault(res) || !Authorised(req, res)) {
            return;
        }
        const std::string eventId = req.matches[1];
        std::int64_t playerId = 0;
        if (!ParseInt(req.matches[2], playerId)) {
            res.status = 400;
            Json(res, {{"error", {{"code", 400}, {"message", "bad player id"}}}});
            return;
        }
        const std::string name = req.has_param("playerName") ? req.get_param_value("playerName") : "";
        Player stored;
        {
            std::lock_guard lock(mutex_);
            auto& players = events_[eventId];
            auto it = std::find_if(players.begin(), players.end(),
                                   [&](const Player& p) { return p.playerId == playerId; });
            if (it == players.end()) {
                const auto bucket = buckets_.find(eventId);
                // A new player starts with score 0 in the event's bucket, or bucket 0 if none was
                // set. A later SetBucket does not move players already registered.
                players.push_back({playerId, name, 0, bucket != buckets_.end() ? bucket->second : 0});
                it = players.end() - 1;
            } else {
                // Registering again changes only the name, which becomes empty if the request
                // sends none; score and bucket stay.
                it->playerName = name;
            }
            // Copied under the lock, because the iterator may be invalid once another thread adds
            // a player.
            stored = *it;
        }
        Json(res, {{"id", eventId},
                   {"score", stored.score},
                   {"progressionIndex", 0},
                   {"playerName", stored.playerName},
                   {"bucket", stored.bucket},
                   {"isConcluded", false}});
    });
    http_.Get(R"(/events/([^/]+)/bucket/(-?[0-9]+)/leaderboard/top)",
              [this](const httplib::Request& req, httplib::Response& res) {
                  if (TakeFault(res) || !Authorised(req, res)) {
                      return;
                  }
                  std::int32_t bucket = 0;
                  if (!BucketOf(req.matches[2], res, bucket)) {
                      return;
                  }
                  // An unknown event or an empty bucket gives an empty list and a normal answer,
                  // not an error.
                  const auto ranked = Ranked(req.matches[1], bucket);
                  nlohmann::json rows = nlohmann::json::array();
                  for (std::size_t i = 0; i < ranked.size(); ++i) {
                      rows.push_back(Row(ranked[i], static_cast<int>(i) + 1));
                  }
                  Json(res, {{"topLeaderboard", rows}});
              });
    http_.Get(R"(/events/([^/]+)/bucket/(-?[0-9]+)/leaderboard/neighbors)",
              [this](const httplib::Request& req, httplib::Response& res) {
                  if (TakeFault(res) || !Authorised(req, res)) {
                      return;
                  }
                  std::int64_t score = 0;
                  if (!req.has_param("score") || !ParseInt(req.get_param_value("score"), score)) {
                      res.status = 400;
                      Json(res, {{"error", {{"code", 400}, {"message", "score missing"}}}});
                      return;
                  }
                  std::int32_t bucket = 0;
                  if (!BucketOf(req.matches[2], res, bucket)) {
                      return;
                  }
                  const auto ranked = Ranked(req.matches[1], bucket);
                  // The rank the score would take, and the rows just above and below it.
                  std::size_t position = 0;
                  // The strict comparison gives an equal score the better place. With scores 90,
                  // 70 and 50, asking for 70 stops at position 1, so the rank is 2 and the rows
                  // are those ranked 1 to 3.
                  while (position < ranked.size() && ranked[position].score > score) {
                      ++position;
                  }
                  nlohmann::json rows = nlohmann::json::array();
                  // At the top there is no row above, and subtracting from an unsigned 0 would
                  // wrap. Past the end only the last row remains: asking for 10 among 90, 70 and
                  // 50 gives rank 4 and the row of 50.
                  const std::size_t from = position > 0 ? position - 1 : 0;
                  for (std::size_t i = from; i < ranked.size() && i <= position + 1; ++i) {
                      rows.push_back(Row(ranked[i], static_cast<int>(i) + 1));
                  }
                  Json(res, {{"neighborsLeaderboard", rows}, {"rank", static_cast<int>(position) + 1}});
              });
}

// Adds 32 random hex digits to the accepted tokens. Earlier tokens, and the one given to the
// constructor, stay valid.
std::string FrameworkServer::IssueToken() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::string token;
    for (int i = 0; i < 32; ++i) {
        token += kDigits[device() % 16];
    }
    std::lock_guard lock(mutex_);
    issuedTokens_.push_back(token);
    return token;
}

bool FrameworkServer::Authorised(const httplib::Request& req, httplib::Response& res) const {
    const std::string sent = req.get_header_value("token");
    {
        std::lock_guard lock(mutex_);
        if (sent == token_ || std::find(issuedTokens_.begin(), issuedTokens_.end(), sent) != issuedTokens_.end()) {
            return true;
        }
    }
    res.status = 401;
    Json(res, {{"message", "Unauthorized"}});
    return false;
}

// Installs a filter over finished answers, so the routes need not know the mode. The filter holds
// its own copy of the mode and takes no lock.
void FrameworkServer::SetExtremeNumbers(ExtremeNumbers mode) {
    if (mode == ExtremeNumbers::Off) {
        http_.RewriteAnswers({});
        return;
    }
    http_.RewriteAnswers([mode](const httplib::Response& answer, std::string& body) {
        const std::string lmstatus = answer.get_header_value("LMSTATUS");
        // Answers written by Json carry no LMSTATUS header and count as successes; a planned
        // status fault such as 500 keeps its body as given.
        if ((!lmstatus.empty() && lmstatus != "200") ||
            answer.get_header_value("Content-Type") != "application/json") {
            return;
        }
        nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
        // Error answers keep their numbers, so a code of 400 still reads as 400.
        if (parsed.is_discarded() || (parsed.is_object() && parsed.contains("error"))) {
            return;
        }
        body = WithExtremeNumbers(std::move(parsed), mode, Base64Json::Rewritten).dump();
    });
}

// Plans the next answers to be HTTP 200 with the failure only in the LMSTATUS header. A new call
// replaces the earlier plan, and a count of 0 cancels it.
void FrameworkServer::FailStatusNext(int lmstatus, int times, std::string errorRecord) {
    std::lock_guard lock(mutex_);
    faultStatus_ = lmstatus;
    faultTimes_ = times;
    faultBody_ = std::move(errorRecord);
}

// Plans failures of the HTTP status itself, without an LMSTATUS header. The plan is kept apart
// from that of FailStatusNext, so both can be pending.
void FrameworkServer::FailRawNext(int status, int times, std::string body) {
    std::lock_guard lock(mutex_);
    rawFaultStatus_ = status;
    rawFaultTimes_ = times;
    rawFaultBody_ = std::move(body);
}

void FrameworkServer::AnswerOk(httplib::Response& res, const std::string& compactJson) {
    res.status = 200;
    res.set_header("LMSTATUS", "200");
    res.set_content(compactJson, "application/json");
}

std::vector<FrameworkServer::AnalyticsReport> FrameworkServer::AnalyticsReports() const {
    std::lock_guard lock(mutex_);
    return {analyticsReports_.begin(), analyticsReports_.end()};
}

bool FrameworkServer::TakeFault(httplib::Response& res) {
    std::lock_guard lock(mutex_);
    // Raw faults wait until the status faults are used up: with two status faults and one raw
    // fault planned, the third request gets the raw one.
    if (faultTimes_ <= 0 && rawFaultTimes_ > 0) {
        --rawFaultTimes_;
        res.status = rawFaultStatus_;
        if (!rawFaultBody_.empty()) {
            res.set_content(rawFaultBody_, "application/json");
        }
        return true;
    }
    if (faultTimes_ <= 0) {
        return false;
    }
    --faultTimes_;
    res.status = 200;
    res.set_header("LMSTATUS", std::to_string(faultStatus_));
    res.set_content(faultBody_.empty() ? std::string("{}") : faultBody_, "application/json");
    return true;
}

void FrameworkServer::SetBucket(const std::string& eventId, std::int32_t bucket) {
    std::lock_guard lock(mutex_);
    buckets_[eventId] = bucket;
}

// Replaces the whole entry of a known player, score and bucket included. The bucket is the one in
// the given player; the event's own from SetBucket is not consulted.
void FrameworkServer::SetPlayer(const std::string& eventId, Player player) {
    std::lock_guard lock(mutex_);
    auto& players = events_[eventId];
    auto it = std::find_if(players.begin(), players.end(),
                           [&](const Player& p) { return p.playerId == player.playerId; });
    if (it == players.end()) {
        players.push_back(std::move(player));
    } else {
        *it = std::move(player);
    }
}

std::vector<FrameworkServer::Player> FrameworkServer::Players(const std::string& eventId) const {
    std::lock_guard lock(mutex_);
    // Looked up with find, since operator[] would add an empty event and cannot be used on a const
    // map.
    auto it = events_.find(eventId);
    return it != events_.end() ? it->second : std::vector<Player>{};
}

std::vector<FrameworkServer::Player> FrameworkServer::Ranked(const std::string& eventId, std::int32_t bucket) const {
    std::vector<Player> ranked;
    {
        std::lock_guard lock(mutex_);
        if (auto it = events_.find(eventId); it != events_.end()) {
            for (const Player& p : it->second) {
                if (p.bucket == bucket) {
                    ranked.push_back(p);
                }
            }
        }
    }
    // Sorted on the copy, after the lock is released. The stable sort leaves equal scores in the
    // order the players were added, so their ranks do not change between requests.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Player& a, const Player& b) { return a.score > b.score; });
    return ranked;
}

// The player id is text, so a test can also build the path of an id that is no number, which the
// route answers with 400.
std::string FrameworkServer::RegistrationPath(const std::string& eventId, const std::string& playerId) {
    return "/events/" + eventId + "/players/" + playerId;
}

std::string FrameworkServer::TopPath(const std::string& eventId, std::int32_t bucket) {
    return "/events/" + eventId + "/bucket/" + std::to_string(bucket) + "/leaderboard/top";
}

// The caller has to append the score parameter; without it the route answers 400.
std::string FrameworkServer::NeighboursPath(const std::string& eventId, std::int32_t bucket) {
    return "/events/" + eventId + "/bucket/" + std::to_string(bucket) + "/leaderboard/neighbors";
}

} // namespace hftest
