#pragma once
// NakamaLeaderboardRecordDeleteInfo: the record of one leaderboard delete; only its outcome. Made by
// NakamaGameplay::DeleteLeaderboardRecordAsync; the caller owns it.

#include "online/client/IServerLeaderboardRecordDeleteInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaLeaderboardRecordDeleteInfo : public NakamaResultInfo, public IServerLeaderboardRecordDeleteInfo {
public:
    NakamaLeaderboardRecordDeleteInfo() = default;
    std::string ToString() const override { return NakamaResultInfo::ToString(); }
};

} // namespace online
