#pragma once
// IServerLeaderboardRecordListInfo: one page of a leaderboard: the records around the cursor and the
// records of the owners asked for, in the server's order, and the cursors of the pages before and
// after (none while there is no reply). A fault is reported in a NakamaLeaderboardRecordListInfo.

#include "online/client/IResultInfo.h"
#include "online/client/IServerLeaderboardRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace online {

class NakamaLeaderboardRecordListInfo;

class IServerLeaderboardRecordListInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaLeaderboardRecordListInfo;
    using RecordList = std::vector<std::shared_ptr<IServerLeaderboardRecord>>;

    virtual std::optional<std::string> NextCursor() const = 0;
    virtual std::optional<std::string> PrevCursor() const = 0;
    // None while there is no reply.
    virtual const std::optional<RecordList>& OwnerRecords() const = 0;
    virtual const std::optional<RecordList>& Records() const = 0;
};

} // namespace online
