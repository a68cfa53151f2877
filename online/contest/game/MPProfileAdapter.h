#pragma once
// MPProfileAdapter: which storage objects make up a contest player's public profile (collection
// "user_profile": "profile_main", "profile_work", "profile_awesome", "profile_wardrobe" and
// "leaderboard_achievement_point") and how their values are read. Values come from other players,
// so every read is defensive: a value that is not the record's JSON gives none (logged), and a bad
// object in a profile set is skipped. Stateless.

#include "online/client/IServerStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/contest/game/MPPlayerProfileData.h"
#include "online/contest/module/IProfileAdapter.h"

#include <memory>
#include <string>
#include <vector>

namespace online {

class MPProfileAdapter : public IProfileAdapter {
public:
    NakamaStorageId GetMainStorageId(const std::string& userID) override;
    NakamaStorageId GetWorkStorageId(const std::string& userID) override;
    NakamaStorageId GetAwesomeStorageId(const std::string& userID) override;
    NakamaStorageId GetWardrobeStorageId(const std::string& userID) override;
    NakamaStorageId GetAchievementStorageId(const std::string& userID);
    // Main, work, awesome and achievement point, in that order (the wardrobe is not part of a set).
    std::vector<NakamaStorageId> GetProfileStorageIds(const std::string& userID) override;

    // A profile set (MPPlayerProfileData) from the objects read: each known key fills its record;
    // objects of other keys and objects whose value cannot be read are skipped (logged). userID is
    // left empty; the awesome and leaderboard records start at zero.
    std::shared_ptr<IPlayerProfileData> ParseProfileData(const ServerStorageDatas& datas) override;
    // None for a value that is not the record's JSON (logged); the records are the game's types.
    std::shared_ptr<IProfileMainData> ParseMainData(const std::string& value) override;
    std::shared_ptr<IProfileWorkData> ParseWorkData(const std::string& value) override;
    std::shared_ptr<IProfileAwesomeData> ParseAwesomeData(const std::string& value) override;
    // result_point is the integer member "data" of the value, 0 when unreadable.
    std::shared_ptr<IProfileLeaderboardData> ParseLeaderboardData(const std::string& value);

    // The same reads with the game's record types.
    static std::shared_ptr<MPPlayerProfileData> ReadProfileData(const ServerStorageDatas& datas);
    static std::shared_ptr<GameProfileMainData> ReadMainData(const std::string& value);
    static std::shared_ptr<GameProfileWorkData> ReadWorkData(const std::string& value);
    static std::shared_ptr<GameProfileAwesomeData> ReadAwesomeData(const std::string& value);
    static std::shared_ptr<GameProfileLeaderBoardData> ReadLeaderboardData(const std::string& value);
};

} // namespace online
