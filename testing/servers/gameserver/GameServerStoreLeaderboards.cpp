// GameServerStore's leaderboards: the boards, their ranked records and the lists around an owner.
#include "testing/servers/gameserver/GameServerStore.h"

#include <algorithm>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "testing/servers/gameserver/ApiError.h"
#include "testing/servers/gameserver/GameServerStoreInternal.h"

namespace gameserver::local {

namespace {

using store_detail::CheckJsonObject;
using store_detail::DecodeCursor;
using store_detail::EncodeCursor;
using store_detail::kMaxIdLength;
using store_detail::kMaxListLimit;

// Strict ordering in which a ranks above b; RankedRecords sorts with it, so ranks, pages and the
// list around an owner all follow from it. Equal scores fall to the subscore in the same
// direction, then to the earlier update time whichever way the board sorts. The owner ID settles
// what is left: a board holds one record per owner, so no two of its records compare equal and
// repeated reads rank them alike. It must stay false for identical records, as std::sort needs a
// strict weak ordering.
bool Better(const LeaderboardRecord& a, const LeaderboardRecord& b, SortOrder order) {
    if (a.score != b.score) {
        return order == SortOrder::Descending ? a.score > b.score : a.score < b.score;
    }
    if (a.subscore != b.subscore) {
        return order == SortOrder::Descending ? a.subscore > b.subscore : a.subscore < b.subscore;
    }
    // Ties go to whoever got there first.
    if (a.updateTimeMs != b.updateTimeMs) {
        return a.updateTimeMs < b.updateTimeMs;
    }
    return a.ownerId < b.ownerId;
}

} // namespace

void GameServerStore::CreateLeaderboard(const std::string& id, SortOrder order, LeaderboardOperator op) {
    // The length is counted in bytes, so a name of multi-byte characters reaches the limit sooner.
    if (id.empty() || id.size() > kMaxIdLength) {
        throw ApiError(GrpcCode::InvalidArgument, "Invalid leaderboard ID.");
    }
    // NoOverride means "use the board's operator", so a board cannot have it as its own. Storing
    // Best instead gives WriteRecord a concrete operator to fall back on.
    if (op == LeaderboardOperator::NoOverride) {
        op = LeaderboardOperator::Best;
    }
    std::lock_guard lock(mutex_);
    // OR IGNORE turns a second creation into a no-op, so a repeated call with another order or
    // operator changes nothing and reports nothing.
    SQLite::Statement q(*db_,
                        "INSERT OR IGNORE INTO leaderboard (id, sort_order, operator) VALUES (?, ?, ?)");
    q.bind(1, id);
    q.bind(2, int(order));
    q.bind(3, int(op));
    q.exec();
}

// Takes no lock: callers hold mutex_ already, and locking this non-recursive mutex again would
// deadlock. An unknown board is an empty optional, which the callers turn into NotFound.
std::optional<GameServerStore::Board> GameServerStore::FindBoard(const std::string& id) {
    SQLite::Statement q(*db_, "SELECT sort_order, operator FROM leaderboard WHERE id = ?");
    q.bind(1, id);
    if (!q.executeStep()) {
        return std::nullopt;
    }
    return Board{SortOrder(q.getColumn(0).getInt()), LeaderboardOperator(q.getColumn(1).getInt())};
}

// Reads the whole board and ranks it in memory, so the cost grows with the board and not with the
// page asked for. Ranks are not stored, which is why writes and deletes have nothing to renumber.
// The caller must hold mutex_.
std::vector<LeaderboardRecord> GameServerStore::RankedRecords(const std::string& leaderboardId,
                                                              const Board& board) {
    SQLite::Statement q(*db_, "SELECT owner_id, username, score, subscore, num_score, metadata, create_time, "
                              "update_time FROM leaderboard_record WHERE leaderboard_id = ?");
    q.bind(1, leaderboardId);
    std::vector<LeaderboardRecord> records;
    while (q.executeStep()) {
        LeaderboardRecord r;
        r.leaderboardId = leaderboardId;
        r.ownerId = q.getColumn(0).getString();
        r.username = q.getColumn(1).getString();
        r.score = q.getColumn(2).getInt64();
        r.subscore = q.getColumn(3).getInt64();
        r.numScore = q.getColumn(4).getInt();
        r.metadata = q.getColumn(5).getString();
        r.createTimeMs = q.getColumn(6).getInt64();
        r.updateTimeMs = q.getColumn(7).getInt64();
        records.push_back(std::move(r));
    }
    std::sort(records.begin(), records.end(), [&](const LeaderboardRecord& a, const LeaderboardRecord& b) {
        return Better(a, b, board.order);
    });
    // Positions count from 0 and ranks from 1. Records with equal scores still get different
    // ranks: scores 50, 50, 40 rank 1, 2, 3.
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].rank = int64_t(i) + 1;
    }
    return records;
}

// Works out the new values from the old row and the operator, stores them unless a best write
// failed to improve, then reads the board back so that the answer carries the rank. Reading,
// writing and ranking happen under one lock, so no other call can slip in between and make an
// increment start from a stale score.
LeaderboardRecord GameServerStore::WriteRecord(const std::string& leaderboardId, const std::string& ownerId,
                                               const std::string& username, int64_t score, int64_t subscore,
                                               const std::string& metadata, LeaderboardOperator op) {
    if (!metadata.empty()) {
        CheckJsonObject(metadata, "Metadata");
    }
    // The operator may be a number cast straight to the enum, so its range is checked before the
    // switch relies on it.
    if (int(op) < 0 || int(op) > 4) {
        throw ApiError(GrpcCode::InvalidArgument, "Invalid operator.");
    }
    std::lock_guard lock(mutex_);
    auto board = FindBoard(leaderboardId);
    if (!board) {
        throw ApiError(GrpcCode::NotFound, "Leaderboard not found.");
    }
    LeaderboardOperator effective = op == LeaderboardOperator::NoOverride ? board->op : op;
    int64_t now = nowMs_();
    SQLite::Statement q(*db_,
                        "SELECT score, subscore, num_score, metadata, create_time FROM leaderboard_record "
                        "WHERE leaderboard_id = ? AND owner_id = ?");
    q.bind(1, leaderboardId);
    q.bind(2, ownerId);
    // These are the values for an owner's first record: the score as given, a count of 1 and empty
    // metadata. The branches below replace them where a row exists.
    int64_t newScore = score;
    int64_t newSubscore = subscore;
    int numScore = 1;
    std::string meta = metadata.empty() ? "{}" : metadata;
    int64_t created = now;
    bool changes = true;
    if (q.executeStep()) {
        int64_t oldScore = q.getColumn(0).getInt64();
        int64_t oldSubscore = q.getColumn(1).getInt64();
        numScore = q.getColumn(2).getInt() + 1;
        if (metadata.empty()) {
            meta = q.getColumn(3).getString();
        }
        created = q.getColumn(4).getInt64();
        switch (effective) {
        case LeaderboardOperator::Increment:
            // Score and subscore are added separately, with no carry between them: 10/3 with a
            // write of 5/1 becomes 15/4.
            newScore = oldScore + score;
            newSubscore = oldSubscore + subscore;
            break;
        case LeaderboardOperator::Decrement: // never below zero
            // A stored 10 less 4 gives 6, and a stored 3 less 4 gives 0.
            newScore = std::max<int64_t>(0, oldScore - score);
            newSubscore = std::max<int64_t>(0, oldSubscore - subscore);
            break;
        case LeaderboardOperator::Best: {
            bool descending = board->order == SortOrder::Descending;
            // The subscore counts only when the scores are equal. On a descending board holding
            // 100/5, a write of 100/7 improves it, while 90/99 does not. An exact repeat is no
            // improvement either, so the record keeps its update time and with it its place among
            // ties.
            changes = score != oldScore ? (descending ? score > oldScore : score < oldScore)
                                        : (descending ? subscore > oldSubscore : subscore < oldSubscore);
            break;
        }
        case LeaderboardOperator::Set:
        case LeaderboardOperator::NoOverride:
            break;
        }
    } else if (effective == LeaderboardOperator::Decrement) {
        // With no record to subtract from, a first decrement starts at zero whatever amount was
        // sent.
        newScore = 0;
        newSubscore = 0;
    }
    if (changes) {
        // The update part leaves out create_time, so the first write's time survives. The
        // refreshed update_time moves a rewritten record behind others with the same score and
        // subscore, even when a Set repeats the old values.
        SQLite::Statement put(
            *db_, "INSERT INTO leaderboard_record (leaderboard_id, owner_id, username, score, subscore, "
                  "num_score, metadata, create_time, update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                  "ON CONFLICT (leaderboard_id, owner_id) DO UPDATE SET username = excluded.username, "
                  "score = excluded.score, subscore = excluded.subscore, num_score = excluded.num_score, "
                  "metadata = excluded.metadata, update_time = excluded.update_time");
        put.bind(1, leaderboardId);
        put.bind(2, ownerId);
        put.bind(3, username);
        put.bind(4, newScore);
        put.bind(5, newSubscore);
        put.bind(6, numScore);
        put.bind(7, meta);
        put.bind(8, created);
        put.bind(9, now);
        put.exec();
    }
    // Also reached when nothing was stored, so a best write that fell short answers the older,
    // better record with its current rank.
    for (LeaderboardRecord& r : RankedRecords(leaderboardId, *board)) {
        if (r.ownerId == ownerId) {
            return r;
        }
    }
    throw std::logic_error("WriteRecord: the record just written is missing");
}

LeaderboardList GameServerStore::ListRecords(const std::string& leaderboardId,
                                             const std::vector<std::string>& ownerIds,
                                             std::optional<int> limit, const std::string& cursor) {
    if (limit && (*limit < 1 || *limit > kMaxListLimit)) {
        throw ApiError(GrpcCode::InvalidArgument, "Invalid limit - limit must be between 1 and 100.");
    }
    int64_t offset = 0;
    if (!cursor.empty()) {
        auto state = DecodeCursor(cursor);
        // Indexing a missing field yields null, which fails the integer test, so an incomplete
        // cursor is refused here. The board's ID must match too, because an offset into one
        // ranking means nothing in another.
        if (!state["o"].is_number_integer() || state["o"].get<int64_t>() < 0 ||
            state.value("l", "") != leaderboardId) {
            throw ApiError(GrpcCode::InvalidArgument, "Malformed cursor was used.");
        }
        offset = state["o"].get<int64_t>();
    }
    std::lock_guard lock(mutex_);
    auto board = FindBoard(leaderboardId);
    if (!board) {
        throw ApiError(GrpcCode::NotFound, "Leaderboard not found.");
    }
    auto ranked = RankedRecords(leaderboardId, *board);
    LeaderboardList list;
    list.rankCount = int64_t(ranked.size());
    if (limit) {
        // The cursor is an offset into the ranking as it stands now, not a pointer to a record.
        // With 25 records, offset 20 and limit 10, end is 25 and five records come back. An offset
        // past the last record gives an empty page and no next cursor.
        int64_t end = std::min<int64_t>(int64_t(ranked.size()), offset + *limit);
        for (int64_t i = offset; i < end; ++i) {
            list.records.push_back(ranked[std::size_t(i)]);
        }
        if (end < int64_t(ranked.size())) {
            list.nextCursor = EncodeCursor({{"l", leaderboardId}, {"o", end}});
        }
        if (offset > 0) {
            // Clamped because a negative offset would be refused when the cursor returns: offset 3
            // with limit 10 leads back to 0.
            list.prevCursor =
                EncodeCursor({{"l", leaderboardId}, {"o", std::max<int64_t>(0, offset - *limit)}});
        }
    }
    // Searches the full ranking, so owners outside the page are found with their board-wide rank.
    // They come in rank order, not request order; a repeated ID gives one record and an owner
    // without a record gives none.
    for (const LeaderboardRecord& r : ranked) {
        if (std::find(ownerIds.begin(), ownerIds.end(), r.ownerId) != ownerIds.end()) {
            list.ownerRecords.push_back(r);
        }
    }
    return list;
}

LeaderboardList GameServerStore::ListAroundOwner(const std::string& leaderboardId, const std::string& ownerId,
                                                 int limit) {
    if (limit < 1 || limit > kMaxListLimit) {
        throw ApiError(GrpcCode::InvalidArgument, "Invalid limit - limit must be between 1 and 100.");
    }
    std::lock_guard lock(mutex_);
    auto board = FindBoard(leaderboardId);
    if (!board) {
        throw ApiError(GrpcCode::NotFound, "Leaderboard not found.");
    }
    auto ranked = RankedRecords(leaderboardId, *board);
    LeaderboardList list;
    list.rankCount = int64_t(ranked.size());
    auto it = std::find_if(ranked.begin(), ranked.end(),
                           [&](const LeaderboardRecord& r) { return r.ownerId == ownerId; });
    // An owner without a record is no error: the lists stay empty and only the rank count is
    // filled in.
    if (it == ranked.end()) {
        return list;
    }
    int64_t n = int64_t(ranked.size());
    int64_t index = it - ranked.begin();
    // Centres the window on the owner, then pushes it back inside the board. With 10 records and
    // limit 5, index 8 wants to start at 6 but is held to 5, giving ranks 6 to 10; index 1 wants
    // -1 and starts at 0. On a board shorter than the limit, n - limit is negative and the start
    // is 0 again.
    int64_t start = std::max<int64_t>(0, std::min<int64_t>(index - limit / 2, n - limit));
    int64_t end = std::min<int64_t>(n, start + limit);
    for (int64_t i = start; i < end; ++i) {
        list.records.push_back(ranked[std::size_t(i)]);
    }
    list.ownerRecords.push_back(*it);
    if (end < n) {
        // Same fields as the cursors of ListRecords, which can therefore carry on from this page
        // in either direction.
        list.nextCursor = EncodeCursor({{"l", leaderboardId}, {"o", end}});
    }
    if (start > 0) {
        list.prevCursor = EncodeCursor({{"l", leaderboardId}, {"o", std::max<int64_t>(0, start - limit)}});
    }
    return list;
}

void GameServerStore::DeleteRecord(const std::string& leaderboardId, const std::string& ownerId) {
    std::lock_guard lock(mutex_);
    if (!FindBoard(leaderboardId)) {
        throw ApiError(GrpcCode::NotFound, "Leaderboard not found.");
    }
    // Only an unknown board is refused. Deleting a record that does not exist matches no row and
    // succeeds.
    SQLite::Statement q(*db_, "DELETE FROM leaderboard_record WHERE leaderboard_id = ? AND owner_id = ?");
    q.bind(1, leaderboardId);
    q.bind(2, ownerId);
    q.exec();
}

} // namespace gameserver::local
