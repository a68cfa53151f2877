#pragma once
// FrameworkTeamRoutes: the team and country routes of the local framework server, and the
// administration uploads of configuration tables. Country: GET /country ({"country": code}).
// Teams: search GET /teams?query=<prefix>, create POST /teams?playerName=&playerImage= (the team
// record as body), join POST /teams/<id>/players?playerName=&playerImage= (the member row), the
// leaderboard GET /teams/leaderboard?rankChange=True|False, a team's players
// GET /teams/<id>/leaderboard, the top ids GET /teams/<id>/top?country=, one team GET /teams/<id>
// and the score update POST /teams/<id>/score?score=<n> ({"score": new team score}). Uploads:
// POST /admin/gamedata/<table>, recorded with their bodies. Tests seed teams, members and the
// country; the routes keep their data under their own lock. A test owns one instance next to its
// FrameworkServer, which must outlive it.

#include "testing/servers/frameworkserver/FrameworkServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace hftest {

class FrameworkTeamRoutes {
public:
    struct Member {
        std::int64_t id = 0;
        std::string playerName;
        std::string playerImage;
        std::int32_t score = 0;
    };
    struct Team {
        std::string id;
        std::string name;
        std::string countryId; // empty: none
        std::int32_t fansCount = 0;
        std::int32_t score = 0;
        std::int32_t rankChange = 0;
        std::map<std::string, std::string> properties; // medal counts by "gold", "silver", "bronze"
        std::vector<Member> members;
    };
    struct Upload {
        std::string table;
        std::string body;
    };

    explicit FrameworkTeamRoutes(FrameworkServer& server);

    // The code GET /country answers; empty answers an object without "country".
    void SetCountry(std::string code);
    void SetTeam(Team team);
    std::vector<Team> Teams() const;
    // The team with this id; an empty team (no id) when none.
    Team FindTeam(const std::string& id) const;
    // The ids the top request answers.
    void SetTop(std::vector<std::string> topPlayers, std::vector<std::string> topTeams);
    std::vector<Upload> Uploads() const;
    // Bodies of the team-creation posts, as received.
    std::vector<std::string> CreatedBodies() const;

private:
    FrameworkServer& server_;
    mutable std::mutex mutex_; // guards everything below (read by the server threads)
    std::string country_ = "DE";
    std::vector<Team> teams_;
    std::vector<std::string> topPlayers_;
    std::vector<std::string> topTeams_;
    std::vector<Upload> uploads_;
    std::vector<std::string> createdBodies_;
    std::int64_t nextMemberId_ = 1000;
};

} // namespace hftest
