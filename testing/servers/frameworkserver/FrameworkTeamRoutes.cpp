#include "testing/servers/frameworkserver/FrameworkTeamRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace hftest {

namespace {

void TeamJson(httplib::Response& res, const nlohmann::json& body, int lmstatus = 200) {
    res.set_header("LMSTATUS", std::to_string(lmstatus));
    res.set_content(body.dump(), "application/json");
}

// A framework-level failure: HTTP 200, the status in "LMSTATUS" and an error record.
void TeamError(httplib::Response& res, int status, const std::string& message) {
    TeamJson(res, {{"error", {{"code", status}, {"message", message}}}}, status);
}

nlohmann::json Info(const FrameworkTeamRoutes::Team& team) {
    nlohmann::json info = {{"id", team.id},
                           {"name", team.name},
                           {"fansCount", team.fansCount},
                           {"assets", nlohmann::json::array()}};
    info["countryId"] = team.countryId.empty() ? nlohmann::json() : nlohmann::json(team.countryId);
    return info;
}

nlohmann::json TeamRecord(const FrameworkTeamRoutes::Team& team, bool withRankChange) {
    nlohmann::json properties = nlohmann::json::array();
    for (const auto& [id, value] : team.properties) {
        properties.push_back({{"id", id}, {"type", 3}, {"value", value}});
    }
    return {{"id", team.id},
            {"teamInfo", Info(team)},
            {"fansCount", team.fansCount},
            {"score", team.score},
            {"rankChange", withRankChange ? team.rankChange : 0},
            {"properties", properties}};
}

nlohmann::json MemberRow(const FrameworkTeamRoutes::Team& team, const FrameworkTeamRoutes::Member& member) {
    return {{"teamInfo", Info(team)},          {"id", member.id},
            {"score", member.score},           {"fansCount", 0},
            {"playerName", member.playerName}, {"playerImage", member.playerImage}};
}

std::string FrameworkTeamRoutesParam(const httplib::Request& req, const char* name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

} // namespace

FrameworkTeamRoutes::FrameworkTeamRoutes(FrameworkServer& server) : server_(server) {
    auto& http = server.http();
    http.Get("/country", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        std::lock_guard lock(mutex_);
        TeamJson(res, country_.empty() ? nlohmann::json::object() : nlohmann::json{{"country", country_}});
    });
    http.Get("/teams", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        const std::string prefix = FrameworkTeamRoutesParam(req, "query");
        nlohmann::json found = nlohmann::json::array();
        std::lock_guard lock(mutex_);
        for (const Team& team : teams_) {
            if (team.name.compare(0, prefix.size(), prefix) == 0) {
                found.push_back(TeamRecord(team, false));
            }
        }
        TeamJson(res, found);
    });
    http.Post("/teams", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object()) {
            TeamError(res, 400, "team record expected");
            return;
        }
        std::lock_guard lock(mutex_);
        createdBodies_.push_back(req.body);
        Team team;
        team.id = "t" + std::to_string(teams_.size() + 1);
        if (body.contains("teamInfo") && body["teamInfo"].is_object()) {
            team.name = body["teamInfo"].value("name", "");
        }
        team.members.push_back({nextMemberId_++, FrameworkTeamRoutesParam(req, "playerName"), FrameworkTeamRoutesParam(req, "playerImage"), 0});
        teams_.push_back(team);
        TeamJson(res, TeamRecord(team, false));
    });
    http.Get("/teams/leaderboard", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        const bool rankChange = FrameworkTeamRoutesParam(req, "rankChange") == "True";
        std::vector<Team> ranked;
        {
            std::lock_guard lock(mutex_);
            ranked = teams_;
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const Team& a, const Team& b) { return a.score > b.score; });
        nlohmann::json rows = nlohmann::json::array();
        for (const Team& team : ranked) {
            rows.push_back(TeamRecord(team, rankChange));
        }
        TeamJson(res, rows);
    });
    http.Post(R"(/teams/([^/]+)/players)", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        std::lock_guard lock(mutex_);
        auto team =
            std::find_if(teams_.begin(), teams_.end(), [&](const Team& t) { return t.id == req.matches[1]; });
        if (team == teams_.end()) {
            TeamError(res, 404, "Team not found");
            return;
        }
        Member member{nextMemberId_++, FrameworkTeamRoutesParam(req, "playerName"), FrameworkTeamRoutesParam(req, "playerImage"), 0};
        team->members.push_back(member);
        ++team->fansCount;
        TeamJson(res, MemberRow(*team, member));
    });
    http.Get(R"(/teams/([^/]+)/leaderboard)", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        const Team team = FindTeam(req.matches[1]);
        std::vector<Member> members = team.members;
        std::stable_sort(members.begin(), members.end(),
                         [](const Member& a, const Member& b) { return a.score > b.score; });
        nlohmann::json rows = nlohmann::json::array();
        for (const Member& member : members) {
            rows.push_back(MemberRow(team, member));
        }
        TeamJson(res, rows);
    });
    http.Get(R"(/teams/([^/]+)/top)", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        std::lock_guard lock(mutex_);
        TeamJson(res, {{"topPlayers", topPlayers_}, {"topTeams", topTeams_}});
    });
    http.Get(R"(/teams/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        const Team team = FindTeam(req.matches[1]);
        if (team.id.empty()) {
            TeamError(res, 404, "Team not found");
            return;
        }
        TeamJson(res, TeamRecord(team, false));
    });
    http.Post(R"(/teams/([^/]+)/score)", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        const std::string text = FrameworkTeamRoutesParam(req, "score");
        std::int32_t add = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), add);
        if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
            TeamError(res, 400, "score missing");
            return;
        }
        std::lock_guard lock(mutex_);
        auto team =
            std::find_if(teams_.begin(), teams_.end(), [&](const Team& t) { return t.id == req.matches[1]; });
        if (team == teams_.end()) {
            TeamError(res, 404, "Team not found");
            return;
        }
        team->score += add;
        TeamJson(res, {{"score", team->score}});
    });
    http.Post(R"(/admin/gamedata/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        std::lock_guard lock(mutex_);
        uploads_.push_back({req.matches[1], req.body});
        TeamJson(res, {{"uploaded", req.matches[1].str()}});
    });
}

void FrameworkTeamRoutes::SetCountry(std::string code) {
    std::lock_guard lock(mutex_);
    country_ = std::move(code);
}

void FrameworkTeamRoutes::SetTeam(Team team) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(teams_.begin(), teams_.end(), [&](const Team& t) { return t.id == team.id; });
    if (it == teams_.end()) {
        teams_.push_back(std::move(team));
    } else {
        *it = std::move(team);
    }
}

std::vector<FrameworkTeamRoutes::Team> FrameworkTeamRoutes::Teams() const {
    std::lock_guard lock(mutex_);
    return teams_;
}

FrameworkTeamRoutes::Team FrameworkTeamRoutes::FindTeam(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(teams_.begin(), teams_.end(), [&](const Team& t) { return t.id == id; });
    return it != teams_.end() ? *it : Team{};
}

void FrameworkTeamRoutes::SetTop(std::vector<std::string> topPlayers, std::vector<std::string> topTeams) {
    std::lock_guard lock(mutex_);
    topPlayers_ = std::move(topPlayers);
    topTeams_ = std::move(topTeams);
}

std::vector<FrameworkTeamRoutes::Upload> FrameworkTeamRoutes::Uploads() const {
    std::lock_guard lock(mutex_);
    return uploads_;
}

std::vector<std::string> FrameworkTeamRoutes::CreatedBodies() const {
    std::lock_guard lock(mutex_);
    return createdBodies_;
}

} // namespace hftest
