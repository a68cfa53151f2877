#pragma once
// GameCenterRecordData: the games-service achievement progress (state row "GameCenterRecord"):
// battles won, the distinct item ids counted for the fashionista achievements, the highest show
// score and skill level thresholds reported, and the league achievements reported. It only grows.
// Owned by GameCenterRecordModel.

#include "framework/data/IStateData.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace game {

struct GameCenterRecordData : fw::IStateData {
    std::vector<int> completeCourseList;
    int winBattleCount = 0;
    std::vector<std::string> fashionDesignerAchievementsList;
    int reachShowScore = 0;
    int reachSkillLevel = 0;
    std::vector<std::string> leagueAchievementList;

    std::string GetStateName() const override { return "GameCenterRecord"; }
    std::string ToLogString() const override {
        return "GameCenterRecord: fashionDesignerAchievementsList [" +
               std::to_string(fashionDesignerAchievementsList.size()) + "]";
    }
    GameCenterRecordData Clone() const { return GameCenterRecordData{}; }

    HF_JSON_FIELDS(GameCenterRecordData, completeCourseList, winBattleCount, fashionDesignerAchievementsList,
                   reachShowScore, reachSkillLevel, leagueAchievementList)
};

} // namespace game
