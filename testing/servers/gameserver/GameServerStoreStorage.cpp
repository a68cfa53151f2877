// GameServerStore's storage objects: reads with permissions, versioned writes, lists by cursor.
#include "testing/servers/gameserver/GameServerStore.h"

#include <algorithm>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "testing/servers/gameserver/ApiError.h"
#include "testing/servers/gameserver/GameServerStoreInternal.h"

namespace gameserver::local {

namespace {

using store_detail::CheckJsonObject;
using store_detail::DecodeCursor;
using store_detail::EncodeCursor;
using store_detail::kMaxIdLength;
using store_detail::kMaxListLimit;

// Derives an object's version from its value alone: writing the same text again gives the same
// version, whatever the time or permissions. MD5 yields 16 bytes, so the result is 32 characters;
// the zero padding keeps each byte at two digits, with 10 written as "0a".
std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += fmt::format("{:02x}", digest[i]);
    }
    return hex;
}
// Reads columns by position, so the query must select kObjectColumns in exactly that order, and q
// must stand on a row, after an executeStep that returned true.
StorageObject ReadObjectRow(SQLite::Statement& q) {
    StorageObject o;
    o.collection = q.getColumn(0).getString();
    o.userId = q.getColumn(1).getString();
    o.key = q.getColumn(2).getString();
    o.value = q.getColumn(3).getString();
    o.version = q.getColumn(4).getString();
    o.permissionRead = q.getColumn(5).getInt();
    o.permissionWrite = q.getColumn(6).getInt();
    o.createTimeMs = q.getColumn(7).getInt64();
    o.updateTimeMs = q.getColumn(8).getInt64();
    return o;
}

// Shared by the SELECTs that feed ReadObjectRow; a column added or moved here needs the same
// change there.
constexpr const char* kObjectColumns =
    "collection, user_id, key, value, version, read, write, create_time, update_time";

} // namespace

// Answers objects in request order. Missing objects and those the caller may not read are both
// left out without an error, so the result can be shorter than ids, and callers must match by
// collection, key and owner instead of by index.
std::vector<StorageObject> GameServerStore::ReadObjects(const std::string& callerId,
                                                        const std::vector<StorageObjectId>& ids,
                                                        bool asServer) {
    std::lock_guard lock(mutex_);
    std::vector<StorageObject> found;
    for (const StorageObjectId& id : ids) {
        if (id.collection.empty() || id.key.empty()) {
            throw ApiError(GrpcCode::InvalidArgument, "Invalid collection or key.");
        }
        std::string owner = id.userId.empty() ? std::string(kSystemUserId) : id.userId;
        SQLite::Statement q(
            *db_, fmt::format("SELECT {} FROM storage WHERE collection = ? AND user_id = ? AND key = ?",
                              kObjectColumns));
        q.bind(1, id.collection);
        q.bind(2, owner);
        q.bind(3, id.key);
        if (!q.executeStep()) {
            continue;
        }
        StorageObject o = ReadObjectRow(q);
        // Permission 1 compares the stored owner with the caller: an object of A is skipped when B
        // asks, while permission 2 would return it. Permission 0 is reachable only with asServer.
        bool readable = asServer || o.permissionRead == 2 || (o.permissionRead == 1 && o.userId == callerId);
        if (readable) {
            found.push_back(std::move(o));
        }
    }
    return found;
}

std::vector<StorageAck> GameServerStore::WriteObjects(const std::string& ownerId,
                                                      const std::vector<StorageWrite>& writes,
                                                      bool asServer) {
    // The whole batch is validated before the lock is taken, so malformed input costs no database
    // work and does not hold up other threads.
    for (const StorageWrite& w : writes) {
        if (w.collection.empty() || w.key.empty() || w.collection.size() > kMaxIdLength ||
            w.key.size() > kMaxIdLength) {
            throw ApiError(GrpcCode::InvalidArgument, "Invalid collection or key.");
        }
        if (w.permissionRead < 0 || w.permissionRead > 2 || w.permissionWrite < 0 || w.permissionWrite > 1) {
            throw ApiError(GrpcCode::InvalidArgument, "Invalid read or write permission.");
        }
        CheckJsonObject(w.value, "Value");
    }
    std::lock_guard lock(mutex_);
    // Declared after the lock, so it is destroyed first: when a check below throws, the rollback
    // runs while the mutex is still held.
    SQLite::Transaction tx(*db_);
    std::vector<StorageAck> acks;
    int64_t now = nowMs_();
    for (const StorageWrite& w : writes) {
        // Looked up afresh for each write, so a later entry sees what earlier ones in the batch
        // stored. Two entries for the same new key, both with version "*", fail at the second, and
        // the first is rolled back with it.
        SQLite::Statement q(
            *db_, fmt::format("SELECT {} FROM storage WHERE collection = ? AND user_id = ? AND key = ?",
                              kObjectColumns));
        q.bind(1, w.collection);
        q.bind(2, ownerId);
        q.bind(3, w.key);
        std::optional<StorageObject> existing;
        if (q.executeStep()) {
            existing = ReadObjectRow(q);
        }
        // True means refuse. With "*" an existing object is the conflict; an empty version never
        // conflicts; any other needs an object whose stored version is equal, so a missing object
        // is refused as well.
        if (w.version == "*" ? existing.has_value()
                             : !w.version.empty() && (!existing || existing->version != w.version)) {
            throw ApiError(GrpcCode::InvalidArgument, "Storage write rejected - version check failed.");
        }
        // The stored permission decides, not the incoming one. A client may therefore create an
        // object with write permission 0, but after that only server code can change it.
        if (existing && existing->permissionWrite == 0 && !asServer) {
            throw ApiError(GrpcCode::InvalidArgument, "Storage write rejected - permission denied.");
        }
        std::string version = Md5Hex(w.value);
        // On conflict create_time is not among the updated columns, so the time bound for it
        // counts only for a new object. Permissions are replaced along with the value.
        SQLite::Statement put(*db_,
                              "INSERT INTO storage (collection, user_id, key, value, version, read, write, "
                              "create_time, update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                              "ON CONFLICT (collection, user_id, key) DO UPDATE SET value = excluded.value, "
                              "version = excluded.version, read = excluded.read, write = excluded.write, "
                              "update_time = excluded.update_time");
        put.bind(1, w.collection);
        put.bind(2, ownerId);
        put.bind(3, w.key);
        put.bind(4, w.value);
        put.bind(5, version);
        put.bind(6, w.permissionRead);
        put.bind(7, w.permissionWrite);
        put.bind(8, now);
        put.bind(9, now);
        put.exec();
        acks.push_back({w.collection, w.key, version, ownerId});
    }
    tx.commit();
    return acks;
}

// Pages by the last owner and key seen instead of by a row count, so objects added or removed
// before that point neither repeat nor skip later ones.
StorageList GameServerStore::ListObjects(const std::string& callerId, const std::string& collection,
                                         const std::string& userId, int limit, const std::string& cursor) {
    if (collection.empty()) {
        throw ApiError(GrpcCode::InvalidArgument, "Invalid collection.");
    }
    if (limit < 1 || limit > kMaxListLimit) {
        throw ApiError(GrpcCode::InvalidArgument, "Invalid limit - limit must be between 1 and 100.");
    }
    std::string afterUser;
    std::string afterKey;
    if (!cursor.empty()) {
        auto state = DecodeCursor(cursor);
        // An absent field reads as null and fails the string test. The collection is compared
        // because the position belongs to that collection's order.
        if (!state["u"].is_string() || !state["k"].is_string() || state.value("c", "") != collection) {
            throw ApiError(GrpcCode::InvalidArgument, "Malformed cursor was used.");
        }
        afterUser = state["u"].get<std::string>();
        afterKey = state["k"].get<std::string>();
    }
    std::lock_guard lock(mutex_);
    // The numbered parameters let one bound value serve several places. An empty ?2 drops the
    // owner filter and also switches off the permission 1 branch, leaving public objects only. The
    // pair comparison is by owner first and then by key, matching ORDER BY: after (A, k2) come (A,
    // k3) and then (B, k1).
    SQLite::Statement q(*db_, fmt::format("SELECT {} FROM storage WHERE collection = ?1 "
                                          "AND (?2 = '' OR user_id = ?2) "
                                          "AND (read = 2 OR (read = 1 AND ?2 <> '' AND user_id = ?3)) "
                                          "AND (user_id, key) > (?4, ?5) "
                                          "ORDER BY user_id, key LIMIT ?6",
                                          kObjectColumns));
    q.bind(1, collection);
    q.bind(2, userId);
    q.bind(3, callerId);
    q.bind(4, afterUser);
    q.bind(5, afterKey);
    // One extra row shows whether more follow, without a separate count.
    q.bind(6, limit + 1);
    StorageList list;
    while (q.executeStep()) {
        list.objects.push_back(ReadObjectRow(q));
    }
    if (int(list.objects.size()) > limit) {
        // The extra row is dropped before the cursor is taken, so the cursor names the last object
        // actually returned. With limit 2 and rows a, b, c, the page is a, b and the cursor points
        // at b; the next page starts with c. With exactly two rows there is no cursor.
        list.objects.pop_back();
        const StorageObject& last = list.objects.back();
        list.cursor = EncodeCursor({{"c", collection}, {"u", last.userId}, {"k", last.key}});
    }
    return list;
}

// Runs as one transaction, so a failure partway leaves the account and its data in place. An
// unknown user is not an error: no rows match and the answer is 0.
int GameServerStore::DeleteAccount(const std::string& userId) {
    std::lock_guard lock(mutex_);
    SQLite::Transaction tx(*db_);
    SQLite::Statement objects(*db_, "DELETE FROM storage WHERE user_id = ?");
    objects.bind(1, userId);
    // The count is taken from this statement alone; leaderboard records and devices are not part
    // of it.
    const int removed = objects.exec();
    SQLite::Statement records(*db_, "DELETE FROM leaderboard_record WHERE owner_id = ?");
    records.bind(1, userId);
    records.exec();
    // The identities go with the account: the installation's next sign-in makes a new one.
    SQLite::Statement devices(*db_, "DELETE FROM user_device WHERE user_id = ?");
    devices.bind(1, userId);
    devices.exec();
    SQLite::Statement account(*db_, "DELETE FROM users WHERE id = ?");
    account.bind(1, userId);
    account.exec();
    tx.commit();
    return removed;
}

// Checks and deletes one object at a time inside a transaction that is committed only after the
// last. The owner comes from ownerId; the userId within each entry is not looked at.
void GameServerStore::DeleteObjects(const std::string& ownerId, const std::vector<StorageObjectId>& ids,
                                    bool asServer) {
    std::lock_guard lock(mutex_);
    SQLite::Transaction tx(*db_);
    for (const StorageObjectId& id : ids) {
        SQLite::Statement q(
            *db_, fmt::format("SELECT {} FROM storage WHERE collection = ? AND user_id = ? AND key = ?",
                              kObjectColumns));
        q.bind(1, id.collection);
        q.bind(2, ownerId);
        q.bind(3, id.key);
        // Earlier deletes of the same call are already visible here, so naming one object twice
        // fails at the second entry and brings the first back.
        if (!q.executeStep()) {
            throw ApiError(GrpcCode::InvalidArgument, "Storage delete rejected - object not found.");
        }
        StorageObject o = ReadObjectRow(q);
        // The version is tested before the permission, so a stale version on a write-protected
        // object is reported as a version failure. An empty version deletes whatever is stored.
        if (!id.version.empty() && id.version != o.version) {
            throw ApiError(GrpcCode::InvalidArgument, "Storage delete rejected - version check failed.");
        }
        if (o.permissionWrite == 0 && !asServer) {
            throw ApiError(GrpcCode::InvalidArgument, "Storage delete rejected - permission denied.");
        }
        SQLite::Statement del(*db_, "DELETE FROM storage WHERE collection = ? AND user_id = ? AND key = ?");
        del.bind(1, id.collection);
        del.bind(2, ownerId);
        del.bind(3, id.key);
        del.exec();
    }
    tx.commit();
}

} // namespace gameserver::local
