/*
 * Holds what a ranking page shows for one player and picks the right source for each shown value.
 * A row is a set of optional parts, and the accessors turn a missing part into none or an empty
 * text, so callers need not test the parts themselves. The General accessors read the work inside
 * profileRankData, while the Event ones read the row's own rankMetadata and workData. Nothing here
 * loads or parses; whoever builds the row fills the parts.
 */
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
    // Kept as plain text; the row's rankMetadata is a separate member that has to be set on its
    // own, as no accessor reads this text.
    std::string metadata;

    HF_JSON_FIELDS(FCLeaderboardRecord, owner_id, rank, score, metadata)
};

// The two profiles are not interchangeable: RoleName and the General accessors use
// profileRankData, and ProfileWorkUrl falls back to profileData.
struct FCRankLayerItemData {
    std::optional<FCLeaderboardRecord> rankData;
    std::optional<MPPlayerProfileData> profileData;
    std::optional<MPPlayerProfileData> profileRankData;
    std::optional<GameProfileWorkData> workData;
    std::optional<FCRankMetadata> rankMetadata;

    // Unlike the accessors below, a missing record gives an empty text here, not none.
    std::string UserID() const { return rankData ? rankData->owner_id : std::string(); }
    // Each of these gives none when the record it reads is missing.
    std::optional<std::string> RoleName() const {
        // Both levels are tested because a profile can be there without its main data; a stored
        // but empty name still comes back as a value.
        return profileRankData && profileRankData->mainData
                   ? std::optional<std::string>(profileRankData->mainData->roleName)
                   : std::nullopt;
    }
    std::optional<std::string> GeneralWorkID() const { return GeneralWork(&GameProfileWorkData::workID); }
    std::optional<std::string> GeneralWorkUrl() const { return GeneralWork(&GameProfileWorkData::workUrl); }
    std::optional<std::string> GeneralRoleData() const { return GeneralWork(&GameProfileWorkData::roleData); }
    std::optional<std::string> GeneralHeadIcon() const {
        return GeneralWork(&GameProfileWorkData::headicon_girl);
    }
    std::optional<std::string> EventWorkID() const {
        return rankMetadata ? std::optional<std::string>(rankMetadata->work_id) : std::nullopt;
    }
    std::optional<std::string> EventWorkUrl() const {
        return rankMetadata ? std::optional<std::string>(rankMetadata->work_url) : std::nullopt;
    }
    std::optional<std::string> EventHeadIcon() const {
        return rankMetadata ? std::optional<std::string>(rankMetadata->avatar_url) : std::nullopt;
    }
    // The look comes from workData, not rankMetadata, so a row can have an event photo and still
    // give none here.
    std::optional<std::string> EventRoleData() const {
        return workData ? std::optional<std::string>(workData->roleData) : std::nullopt;
    }
    // The row's work photo, else the profile's.
    std::string ProfileWorkUrl() const {
        // An empty work_url counts as missing and falls through to the profile's photo, whereas
        // EventWorkUrl would return that empty text.
        if (rankMetadata && !rankMetadata->work_url.empty()) {
            return rankMetadata->work_url;
        }
        if (profileData && profileData->workData) {
            return profileData->workData->workUrl;
        }
        return {};
    }

private:
    // The pointer to member names the field to copy, so the checks for a missing profile or work
    // stand in one place for all the General accessors.
    std::optional<std::string> GeneralWork(std::string GameProfileWorkData::*field) const {
        if (!profileRankData || !profileRankData->workData) {
            return std::nullopt;
        }
        return (*profileRankData->workData).*field;
    }
};

} // namespace online
