#pragma once
// IServerLeaderboardRecordDeleteInfo: the outcome of deleting the player's own leaderboard record.
// A fault is reported in a NakamaLeaderboardRecordDeleteInfo.

#include "online/client/IResultInfo.h"

namespace online {

class NakamaLeaderboardRecordDeleteInfo;

class IServerLeaderboardRecordDeleteInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaLeaderboardRecordDeleteInfo;
};

} // namespace online
