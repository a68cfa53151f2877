/*
 * Holds only compile-time string constants, with no state and nothing to construct. The strings
 * name data kept on the server, so changing one makes the client look under the new name while
 * existing records stay under the old one. Compare them by content, since == on them compares
 * addresses.
 */
#pragma once
// BaaSMPKey: the multiplayer's storage collections, keys and leaderboards on the game server.

namespace online {

struct BaaSMPKey {
    static constexpr const char* Collection_WorkData = "fashioncontest_outfit_data";
    static constexpr const char* Collection_Reward_Collect = "fashioncontest_reward_collect";
    static constexpr const char* Collection_UserProfile = "user_profile";
    static constexpr const char* Key_UserProfile_Main = "profile_main";
    static constexpr const char* Key_UserProfile_Work = "profile_work";
    static constexpr const char* Key_UserProfile_Awesome = "profile_awesome";
    static constexpr const char* Key_UserProfile_Wardrobe = "profile_wardrobe";
    static constexpr const char* Key_UserLeaderboard_AchievementPoint = "leaderboard_achievement_point";
    static constexpr const char* LeaderBoards_Top_Achievements = "top_achievements";
    static constexpr const char* LeaderBoards_Top_Closet = "top_closet";
};

} // namespace online
