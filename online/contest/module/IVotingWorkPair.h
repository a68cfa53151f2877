#pragma once
// IVotingWorkPair / IVotingWork: a pair of other players' entries of one contest handed out for a
// vote, as the module reads it.

#include "online/contest/game/FashionContestItemData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace online {

class IVotingWork {
public:
    virtual ~IVotingWork() = default;
    virtual std::string WorkId() const = 0;
    // The player who made the work.
    virtual std::string UserId() const = 0;
    virtual std::int64_t Likes() const = 0;
};

class IVotingWorkPair {
public:
    virtual ~IVotingWorkPair() = default;
    // Null when the pair names no contest.
    virtual const FashionContestItemData* Contest() const = 0;
    virtual std::vector<std::shared_ptr<IVotingWork>> Works() const = 0;
    virtual std::string ToString() const = 0;
};

} // namespace online
