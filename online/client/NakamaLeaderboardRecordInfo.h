#pragma once
// NakamaLeaderboardRecordInfo: the record of one leaderboard write. Made by
// NakamaGameplay::WriteLeaderboardRecordAsync; the caller owns it.

#include "online/client/IServerLeaderboardRecordInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaLeaderboardRecordInfo : public NakamaResultInfo, public IServerLeaderboardRecordInfo {
public:
    NakamaLeaderboardRecordInfo() = default;

    std::shared_ptr<IServerLeaderboardRecord> Record() const override { return record_; }
    void set_Record(std::shared_ptr<IServerLeaderboardRecord> record) { record_ = std::move(record); }

    // "<base>, Record: <record>"
    std::string ToString() const override;

private:
    std::shared_ptr<IServerLeaderboardRecord> record_;
};

} // namespace online
