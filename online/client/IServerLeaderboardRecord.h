#pragma once
// IServerLeaderboardRecord: one leaderboard record as callers see it: board, owner, rank, score and
// metadata (a JSON text as stored). The text fields are none while the record holds no reply.

#include <cstdint>
#include <optional>
#include <string>

namespace online {

class IServerLeaderboardRecord {
public:
    virtual ~IServerLeaderboardRecord() = default;
    virtual std::optional<std::string> LeaderboardId() const = 0;
    virtual std::optional<std::string> OwnerId() const = 0;
    virtual std::int64_t Rank() const = 0;
    virtual std::int64_t Score() const = 0;
    virtual std::optional<std::string> Metadata() const = 0;
    virtual std::string ToString() const = 0;
};

} // namespace online
