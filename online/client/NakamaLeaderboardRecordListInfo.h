#pragma once
// NakamaLeaderboardRecordListInfo: the record of one leaderboard list, holding the library's page;
// writing the page wraps its records into NakamaLeaderboardRecords. Made by NakamaGameplay's list
// operations; the caller owns it.

#include "online/client/INakamaApiObjectWrapper.h"
#include "online/client/IServerLeaderboardRecordListInfo.h"
#include "online/client/NakamaResultInfo.h"
#include "runtime/gameserver/ApiLeaderboard.h"

#include <optional>

namespace online {

class NakamaLeaderboardRecordListInfo : public NakamaResultInfo,
                                        public IServerLeaderboardRecordListInfo,
                                        public INakamaApiObjectWrapper<std::optional<gameserver::ApiLeaderboardRecordList>> {
public:
    NakamaLeaderboardRecordListInfo() = default;

    std::optional<std::string> NextCursor() const override;
    std::optional<std::string> PrevCursor() const override;
    const std::optional<IServerLeaderboardRecordListInfo::RecordList>& OwnerRecords() const override {
        return ownerRecords_;
    }
    const std::optional<IServerLeaderboardRecordListInfo::RecordList>& Records() const override {
        return records_;
    }

    const std::optional<gameserver::ApiLeaderboardRecordList>& ApiObject() const override {
        return apiObject_;
    }
    void set_ApiObject(std::optional<gameserver::ApiLeaderboardRecordList> apiObject) override;

    // "<base>, _apiObject: <page>"
    std::string ToString() const override;

private:
    std::optional<IServerLeaderboardRecordListInfo::RecordList> ownerRecords_;
    std::optional<IServerLeaderboardRecordListInfo::RecordList> records_;
    std::optional<gameserver::ApiLeaderboardRecordList> apiObject_;
};

} // namespace online
