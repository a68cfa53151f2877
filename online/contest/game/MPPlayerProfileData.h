#pragma once
// MPPlayerProfileData: a contest player's profile as the game server stores it: the main record
// (names, level, wins, skills), the uploaded picture addresses, the likes and the leaderboard score.
// Each part may be missing from the server's answer. A plain value; whoever read it owns it.

#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace online {

struct GameProfileSkillData {
    int level = 0;
    int curXp = 0;

    HF_JSON_FIELDS(GameProfileSkillData, level, curXp)
};

struct GameProfileMainData {
    std::string roleName;
    std::string horseName;
    int roleLevel = 0;
    int competitionWin = 0;
    std::optional<GameProfileSkillData> jump;
    std::optional<GameProfileSkillData> speed;
    std::optional<GameProfileSkillData> stamina;

    HF_JSON_FIELDS(GameProfileMainData, roleName, horseName, roleLevel, competitionWin, jump, speed, stamina)
};

struct GameProfileWorkData {
    std::string headicon_girl;
    std::string headicon_horse;
    std::string workUrl;
    std::string workID;
    std::string roleData;

    HF_JSON_FIELDS(GameProfileWorkData, headicon_girl, headicon_horse, workUrl, workID, roleData)
};

struct GameProfileAwesomeData {
    int total_contests = 0;
    int total_likes = 0;
    // Likes per contest in whole numbers; 0 with no contest.
    int GetAwesome() const { return total_contests > 0 ? total_likes / total_contests : 0; }

    HF_JSON_FIELDS(GameProfileAwesomeData, total_contests, total_likes)
};

struct GameProfileLeaderBoardData {
    std::int64_t result_point = 0;

    HF_JSON_FIELDS(GameProfileLeaderBoardData, result_point)
};

struct MPPlayerProfileData {
    std::string userID;
    std::optional<GameProfileMainData> mainData;
    std::optional<GameProfileWorkData> workData;
    std::optional<GameProfileAwesomeData> awesomeData;
    std::optional<GameProfileLeaderBoardData> leaderBoardData;

    HF_JSON_FIELDS(MPPlayerProfileData, userID, mainData, workData, awesomeData, leaderBoardData)
};

} // namespace online
