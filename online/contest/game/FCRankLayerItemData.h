#pragma once
// FCRankLayerItemData: one leaderboard row: the record with its owner, the record's extra data and
// the owner's profile. A plain value inside its rank layer.

#include "online/contest/game/MPPlayerProfileData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace online {

struct FCRankMetadata {
    std::string work_id;
    std::string work_url;
    std::string avatar_url;
    std::string display_name;
    int level = 0;

    HF_JSON_FIELDS(FCRankMetadata, work_id, work_url, avatar_url, display_name, level)
};

struct FCLeaderboardRecord {
    std::string owner_id;
    std::int64_t rank = 0;
    std::int64_t score = 0;
    std::string metadata;

    HF_JSON_FIELDS(FCLeaderboardRecord, owner_id, rank, score, metadata)
};

struct FCRankLayerItemData {
    std::optional<FCLeaderboardRecord> rankData;
    std::optional<MPPlayerProfileData> profileData;
    std::optional<MPPlayerProfileData> profileRankData;
    std::optional<GameProfileWorkData> workData;
    std::optional<FCRankMetadata> rankMetadata;

    std::string UserID() const { return rankData ? rankData->owner_id : std::string(); }
    std::optional<std::string> EventWorkID() const {
        return rankMetadata ? std::optional<std::string>(rankMetadata->work_id) : std::nullopt;
    }
    // The row's work photo, else the profile's.
    std::string ProfileWorkUrl() const {
        if (rankMetadata && !rankMetadata->work_url.empty()) {
            return rankMetadata->work_url;
        }
        if (profileData && profileData->workData) {
            return profileData->workData->workUrl;
        }
        return {};
    }
};

} // namespace online
