#pragma once
// IVotingWorkData: one work record read from storage for a vote: whose it is and where its photo is.

#include <string>

namespace online {

class IVotingWorkData {
public:
    virtual ~IVotingWorkData() = default;
    virtual std::string WorkId() const = 0;
    virtual std::string UserId() const = 0;
    // Where the work's photo is downloaded.
    virtual std::string ImageUrl() const = 0;
    virtual std::string ToString() const = 0;
};

} // namespace online
