#pragma once
// ICompleteContestData: the base of the record of the last finished contest; the game derives its
// record from it.

namespace online {

class ICompleteContestData {
public:
    virtual ~ICompleteContestData() = default;
};

} // namespace online
