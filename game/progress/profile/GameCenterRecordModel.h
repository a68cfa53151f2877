/*
 * Gives the achievement rules access to their saved progress, one getter and one setter per field.
 * Callers read a value, work out the new one and hand it back whole through the setter, which
 * writes it to the state data and saves.
 */
#pragma once
// GameCenterRecordModel: the state model of the achievement progress (GameCenterRecordData). Every
// setter stores the value and saves at once. Bound in the game's injection context; main thread.

#include "framework/data/StateModel.h"
#include "game/progress/profile/GameCenterRecordData.h"

#include <string>
#include <vector>

namespace game {

// The setters check nothing: a lower count or a shorter list is stored as given, so the callers
// must keep progress from going back. An unchanged value is saved again too.
class GameCenterRecordModel : public fw::StateModel<GameCenterRecordData> {
public:
    const std::vector<int>& completeCourseList() { return Data().completeCourseList; }
    void set_completeCourseList(std::vector<int> value) {
        Data().completeCourseList = std::move(value);
        Save();
    }
    int winBattleCount() { return Data().winBattleCount; }
    void set_winBattleCount(int value) {
        Data().winBattleCount = value;
        Save();
    }
    // The list getters return references into the live data; copy the list before editing it, as a
    // later set replaces its contents.
    const std::vector<std::string>& fashionDesignerAchievementsList() {
        return Data().fashionDesignerAchievementsList;
    }
    void set_fashionDesignerAchievementsList(std::vector<std::string> value) {
        Data().fashionDesignerAchievementsList = std::move(value);
        Save();
    }
    int reachShowScore() { return Data().reachShowScore; }
    void set_reachShowScore(int value) {
        Data().reachShowScore = value;
        Save();
    }
    int reachSkillLevel() { return Data().reachSkillLevel; }
    void set_reachSkillLevel(int value) {
        Data().reachSkillLevel = value;
        Save();
    }
    const std::vector<std::string>& leagueAchievementList() { return Data().leagueAchievementList; }
    void set_leagueAchievementList(std::vector<std::string> value) {
        Data().leagueAchievementList = std::move(value);
        Save();
    }
};

} // namespace game
