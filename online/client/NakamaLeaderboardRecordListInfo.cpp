/*
 * Keeps a fetched page together with its records in wrapped form. Setting the page wraps both of
 * its lists at once, so the list readers return stored lists, while the cursors are copied from
 * the page on each read.
 */
#include "online/client/NakamaLeaderboardRecordListInfo.h"

#include "online/client/NakamaLeaderboardRecord.h"
#include "runtime/base/Format.h"

namespace online {

namespace {

IServerLeaderboardRecordListInfo::RecordList
Wrap(const std::vector<gameserver::ApiLeaderboardRecord>& records) {
    IServerLeaderboardRecordListInfo::RecordList wrapped;
    wrapped.reserve(records.size());
    for (const auto& record : records) {
        auto item = std::make_shared<NakamaLeaderboardRecord>();
        // The item takes its own copy of the record, so it stays valid after the page is replaced.
        item->set_ApiObject(record);
        wrapped.push_back(std::move(item));
    }
    return wrapped;
}

} // namespace

std::optional<std::string> NakamaLeaderboardRecordListInfo::NextCursor() const {
    return apiObject_ ? std::optional<std::string>(apiObject_->next_cursor) : std::nullopt;
}

std::optional<std::string> NakamaLeaderboardRecordListInfo::PrevCursor() const {
    return apiObject_ ? std::optional<std::string>(apiObject_->prev_cursor) : std::nullopt;
}

void NakamaLeaderboardRecordListInfo::set_ApiObject(
    std::optional<gameserver::ApiLeaderboardRecordList> apiObject) {
    apiObject_ = std::move(apiObject);
    // Cleared first, so that setting nullopt leaves both lists without a value; a page without
    // records gives lists that are present but empty.
    ownerRecords_.reset();
    records_.reset();
    if (apiObject_) {
        ownerRecords_ = Wrap(apiObject_->owner_records);
        records_ = Wrap(apiObject_->records);
    }
}

std::string NakamaLeaderboardRecordListInfo::ToString() const {
    return base::Format("{0}, {1}: {2}", NakamaResultInfo::ToString(), "_apiObject",
                        apiObject_ ? apiObject_->ToString() : std::string());
}

} // namespace online
