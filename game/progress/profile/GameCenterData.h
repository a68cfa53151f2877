#pragma once
// GameCenterData: the game's achievement rules over the games service. Each rule counts in the
// achievement record (GameCenterRecordModel) and reports an achievement once, with progress 100,
// when its threshold is reached; SendLeaderBoard posts to the game's leaderboard. One instance per
// engine world, made on first use (Instance); it finds the record models in the injection context
// each time, so it works once they are bound. Main thread only.

#include <string>

namespace game {

class GameCenterData {
public:
    static constexpr const char* achievement_student1 = "achievement_student1";
    static constexpr const char* achievement_student2 = "achievement_student2";
    static constexpr const char* achievement_student3 = "achievement_student3";
    static constexpr const char* achievement_battle1 = "achievement_battle1";
    static constexpr const char* achievement_battle2 = "achievement_battle2";
    static constexpr const char* achievement_battle3 = "achievement_battle3";
    static constexpr const char* achievement_fashionista1 = "achievement_fashionista1";
    static constexpr const char* achievement_fashionista2 = "achievement_fashionista2";
    static constexpr const char* achievement_fashionista3 = "achievement_fashionista3";
    static constexpr const char* achievement_magic1 = "achievement_magic1";
    static constexpr const char* achievement_magic2 = "achievement_magic2";
    static constexpr const char* achievement_magic3 = "achievement_magic3";
    static constexpr const char* achievement_skilled1 = "achievement_skilled1";
    static constexpr const char* achievement_skilled2 = "achievement_skilled2";
    static constexpr const char* achievement_skilled3 = "achievement_skilled3";
    static constexpr const char* achievement_risingstar = "achievement_risingstar";
    static constexpr const char* achievement_shooting_star = "achievement_shooting_star";
    static constexpr const char* achievement_super_star = "achievement_super_star";
    static constexpr const char* leaderboard_quillmoor = "leaderboard_quillmoor";

    static GameCenterData& Instance();

    // Counts nothing and reports nothing.
    void SetCompleteCourseAchievements();
    void SetWinBattleAchievements();
    // An id counted before changes nothing.
    void SetFashionDesignerAchievements(const std::string& itemId);
    // At most one threshold (180, 240, 280) per call.
    void SetReachShowScoreAchievements(int score);
    // At most one threshold (5, 10, 20) per call.
    void SetReachSkillLevelAchievements(int skillLevel);
    // Leagues 0 to 25 in three bands, each reported once.
    void SetLeagueAchievements(int league);
    void SendLeaderBoard(int value);

private:
    static void Report(const std::string& achievement);
};

} // namespace game
