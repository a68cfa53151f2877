#pragma once
// FCNakamaKey: the contest's names on the game server (storage collections, leaderboards, RPC
// names formed from the chosen server's RPC version) and the signed-in player's user id. The RPC
// properties are formed anew on every read; mp_has_participated_contests, mp_get_voting_work_pair
// and mp_vote are formed once, on the class's first use (after BaasMPServerUtil::Init). Per engine
// world; main thread only.

#include <string>

namespace online {

class FCNakamaKey {
public:
    static constexpr const char* Collection_WorkData = "fashioncontest_outfit_data";
    static constexpr const char* Collection_Work_Performances = "contest_work_performances";
    static constexpr const char* Collection_LikedData = "fashioncontest_liked_outfit_data";
    static constexpr const char* Collection_LikedData_History = "fashioncontest_liked_outfit_history_data";
    static constexpr const char* LeaderBoards_Top_Likes_Month = "top_likes_month";

    // BaasMPServerUtil::RPCVersion.
    static std::string versionID();

    // The signed-in account's user id, read anew on every call (empty before sign-in); a value set
    // with set_UserID stands in for it until cleared with an empty one (tests of the screens).
    static std::string UserID();
    static void set_UserID(std::string id);

    static std::string mp_submit_work();
    static std::string mp_get_opened_contests();
    static std::string mp_get_next_contest_time();
    static std::string mp_get_last_contest();
    static std::string mp_get_finished_contests();
    static std::string mp_get_my_contests_rewards();
    static const std::string& mp_has_participated_contests();
    static const std::string& mp_get_voting_work_pair();
    static const std::string& mp_vote();
};

} // namespace online
