#pragma once
// IServerLeaderboardRecordInfo: the answer of a leaderboard write: the record as the server stored
// it, none when the server returned none. A fault is reported in a NakamaLeaderboardRecordInfo.

#include "online/client/IResultInfo.h"
#include "online/client/IServerLeaderboardRecord.h"

#include <memory>

namespace online {

class NakamaLeaderboardRecordInfo;

class IServerLeaderboardRecordInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaLeaderboardRecordInfo;

    virtual std::shared_ptr<IServerLeaderboardRecord> Record() const = 0;
};

} // namespace online
