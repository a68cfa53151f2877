#pragma once
// MPPlayerProfileData: a contest player's profile as the game server stores it: the main record
// (names, level, wins, skills), the uploaded picture addresses, the likes and the leaderboard score.
// Each part may be missing from the server's answer. A plain value; whoever read it owns it.

#include "online/contest/module/IProfileData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace online {

// One skill as the game record stores it (level, experience towards the next, highest level).
struct GameProfileSkillData {
    int level = 0;
    int curXp = 0;
    int maxLv = 15;

    HF_JSON_FIELDS(GameProfileSkillData, level, curXp, maxLv)
};

// "profile_main": the rider and horse, level, competition figures and skills of one player.
struct GameProfileMainData : IProfileMainData {
    std::string id;
    std::string roleName;
    std::string horseName;
    int roleLevel = 0;
    int competitionCount = 0;
    int competitionWin = 0;
    std::optional<GameProfileSkillData> jump;
    std::optional<GameProfileSkillData> speed;
    std::optional<GameProfileSkillData> stamina;

    // Takes every field of updateData but the id; nothing without one.
    void Cover(const GameProfileMainData* updateData) {
        if (updateData == nullptr) {
            return;
        }
        roleName = updateData->roleName;
        horseName = updateData->horseName;
        roleLevel = updateData->roleLevel;
        competitionCount = updateData->competitionCount;
        competitionWin = updateData->competitionWin;
        jump = updateData->jump;
        speed = updateData->speed;
        stamina = updateData->stamina;
    }
    void Cover(const GameProfileMainData& updateData) { Cover(&updateData); }
    // The same for a main record of the game's type; anything else leaves the record unchanged.
    void Cover(const IProfileMainData* data) { Cover(dynamic_cast<const GameProfileMainData*>(data)); }

    HF_JSON_FIELDS(GameProfileMainData, id, roleName, horseName, roleLevel, competitionCount, competitionWin,
                   jump, speed, stamina)
};

struct GameProfileWorkData : IProfileWorkData {
    GameProfileWorkData() = default;
    GameProfileWorkData(std::string headiconGirl, std::string headiconHorse, std::string url = {},
                        std::string id = {}, std::string role = {})
        : headicon_girl(std::move(headiconGirl)), headicon_horse(std::move(headiconHorse)),
          workUrl(std::move(url)), workID(std::move(id)), roleData(std::move(role)) {}

    std::string headicon_girl;
    std::string headicon_horse;
    std::string workUrl;
    std::string workID;
    std::string roleData;

    HF_JSON_FIELDS(GameProfileWorkData, headicon_girl, headicon_horse, workUrl, workID, roleData)
};

struct GameProfileAwesomeData : IProfileAwesomeData {
    GameProfileAwesomeData() = default;
    GameProfileAwesomeData(int contests, int likes) : total_contests(contests), total_likes(likes) {}

    int total_contests = 0;
    int total_likes = 0;
    // Likes per contest in whole numbers; 0 with no contest.
    int GetAwesome() const { return total_contests > 0 ? total_likes / total_contests : 0; }

    HF_JSON_FIELDS(GameProfileAwesomeData, total_contests, total_likes)
};

struct GameProfileLeaderBoardData : IProfileLeaderboardData {
    GameProfileLeaderBoardData() = default;
    explicit GameProfileLeaderBoardData(std::int64_t point) : result_point(point) {}

    std::int64_t result_point = 0;

    HF_JSON_FIELDS(GameProfileLeaderBoardData, result_point)
};

struct MPPlayerProfileData : IPlayerProfileData {
    std::string userID;
    std::optional<GameProfileMainData> mainData;
    std::optional<GameProfileWorkData> workData;
    std::optional<GameProfileAwesomeData> awesomeData;
    std::optional<GameProfileLeaderBoardData> leaderBoardData;

    HF_JSON_FIELDS(MPPlayerProfileData, userID, mainData, workData, awesomeData, leaderBoardData)
};

} // namespace online
