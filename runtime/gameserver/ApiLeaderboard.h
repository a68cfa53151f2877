#pragma once
// Leaderboard records as the server answers them. Score, subscore and rank arrive as decimal text
// (64-bit values do not survive every JSON reader as numbers); the client also accepts numbers and
// keeps their text. The operator of a write decides how a new score meets the stored one.

#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace gameserver {

enum class ApiOperator : int { NoOverride = 0, Best = 1, Set = 2, Increment = 3, Decrement = 4 };

struct ApiLeaderboardRecord {
    std::string leaderboard_id;
    std::string owner_id;
    std::string username;
    std::string score;
    std::string subscore;
    int num_score = 0;
    std::string metadata;
    std::string create_time;
    std::string update_time;
    std::string expiry_time;
    std::string rank;
    HF_JSON_FIELDS(ApiLeaderboardRecord, leaderboard_id, owner_id, username, score, subscore, num_score,
                   metadata, create_time, update_time, expiry_time, rank)

    std::string ToString() const;
};

struct ApiLeaderboardRecordList {
    std::vector<ApiLeaderboardRecord> records;
    std::vector<ApiLeaderboardRecord> owner_records;
    std::string next_cursor;
    std::string prev_cursor;
    HF_JSON_FIELDS(ApiLeaderboardRecordList, records, owner_records, next_cursor, prev_cursor)

    std::string ToString() const;
};

} // namespace gameserver
