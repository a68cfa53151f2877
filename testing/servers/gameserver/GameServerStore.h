#pragma once
// GameServerStore: the local game server's state in SQLite — accounts with their device and social
// identities, storage objects with permissions and versions, leaderboards and their records. One
// connection behind one lock, so HTTP worker threads and RPC handlers may call it concurrently.
// Refusals throw ApiError with the code the protocol gives them; the HTTP layer turns them into
// error answers. Owned by the LocalGameServer; RPC handlers reach it through their context.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace gameserver::local {

enum class IdentityKind { Device, Facebook, Google, Apple };

// "device", "facebook", "google", "apple": the path segment of authenticate, link and unlink.
const char* IdentityKindName(IdentityKind kind);
std::optional<IdentityKind> ParseIdentityKind(const std::string& name);

struct Account {
    std::string id;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    std::string langTag;
    std::string location;
    std::string timezone;
    std::string metadata = "{}";
    std::string facebookId;
    std::string googleId;
    std::string appleId;
    std::vector<std::string> deviceIds;
    int64_t createTimeMs = 0;
    int64_t updateTimeMs = 0;
};

// An absent field is left unchanged.
struct AccountUpdate {
    std::optional<std::string> username;
    std::optional<std::string> displayName;
    std::optional<std::string> avatarUrl;
    std::optional<std::string> langTag;
    std::optional<std::string> location;
    std::optional<std::string> timezone;
};

struct AuthOutcome {
    Account account;
    bool created = false;
};

struct StorageObject {
    std::string collection;
    std::string key;
    std::string userId;
    std::string value;
    std::string version;
    int permissionRead = 1;
    int permissionWrite = 1;
    int64_t createTimeMs = 0;
    int64_t updateTimeMs = 0;
};

struct StorageWrite {
    std::string collection;
    std::string key;
    std::string value;
    // Empty: write whatever is there. "*": only when no object exists yet. Otherwise: only when the
    // stored object has exactly this version.
    std::string version;
    int permissionRead = 1;  // 0 no client read, 1 owner read, 2 public read
    int permissionWrite = 1; // 0 no client write, 1 owner write
};

struct StorageAck {
    std::string collection;
    std::string key;
    std::string version;
    std::string userId;
};

// The owner of objects that belong to no player; an empty owner in a read means it.
inline constexpr const char* kSystemUserId = "00000000-0000-0000-0000-000000000000";

struct StorageObjectId {
    std::string collection;
    std::string key;
    std::string userId;  // reads: the owner (empty: the system, kSystemUserId, never the caller)
    std::string version; // deletes: when set, delete only this version
};

struct StorageList {
    std::vector<StorageObject> objects;
    std::string cursor; // empty when there is nothing more
};

enum class SortOrder { Ascending = 0, Descending = 1 };
// The protocol's operator numbers; NoOverride uses the leaderboard's own operator.
enum class LeaderboardOperator { NoOverride = 0, Best = 1, Set = 2, Increment = 3, Decrement = 4 };

struct LeaderboardRecord {
    std::string leaderboardId;
    std::string ownerId;
    std::string username;
    int64_t score = 0;
    int64_t subscore = 0;
    int numScore = 0;
    std::string metadata = "{}";
    int64_t createTimeMs = 0;
    int64_t updateTimeMs = 0;
    int64_t rank = 0; // 1-based, computed on read
};

struct LeaderboardList {
    std::vector<LeaderboardRecord> records;
    std::vector<LeaderboardRecord> ownerRecords;
    std::string nextCursor;
    std::string prevCursor;
    int64_t rankCount = 0;
};

class GameServerStore {
public:
    // `path` is a database file or ":memory:". `nowMs` is the server's clock (ms since the epoch).
    GameServerStore(const std::string& path, std::function<int64_t()> nowMs);
    ~GameServerStore();
    GameServerStore(const GameServerStore&) = delete;
    GameServerStore& operator=(const GameServerStore&) = delete;

    // --- accounts
    // Finds the account holding this identity, or creates one when `create` (NotFound otherwise).
    // `username` only matters for a new account; a random one is chosen when it is empty.
    AuthOutcome Authenticate(IdentityKind kind, const std::string& id, bool create,
                             const std::string& username);
    Account GetAccount(const std::string& userId);
    bool HasAccount(const std::string& userId);
    void UpdateAccount(const std::string& userId, const AccountUpdate& update);
    // AlreadyExists when another account holds the identity; linking one's own identity again is fine.
    void Link(const std::string& userId, IdentityKind kind, const std::string& id);
    // PermissionDenied when the identity is not this account's or is its last one.
    void Unlink(const std::string& userId, IdentityKind kind, const std::string& id);

    // --- storage; `asServer` is for server code (RPC handlers): it ignores permissions.
    std::vector<StorageObject> ReadObjects(const std::string& callerId,
                                           const std::vector<StorageObjectId>& ids, bool asServer = false);
    // All or nothing: one refused write leaves every object as it was.
    std::vector<StorageAck> WriteObjects(const std::string& ownerId, const std::vector<StorageWrite>& writes,
                                         bool asServer = false);
    // Objects of `collection` the caller may read, by owner and key: of `userId`, or with an empty
    // `userId` the public ones (read permission 2) of every user, the caller's private ones not among them.
    StorageList ListObjects(const std::string& callerId, const std::string& collection,
                            const std::string& userId, int limit, const std::string& cursor);
    // All or nothing; deleting a missing object is refused with InvalidArgument, and so is writing or
    // deleting an object of write permission 0 unless `asServer`.
    void DeleteObjects(const std::string& ownerId, const std::vector<StorageObjectId>& ids,
                       bool asServer = false);
    // Server code only: the account with its identities, every storage object and every leaderboard
    // record of it. Answers how many objects went.
    int DeleteAccount(const std::string& userId);

    // --- leaderboards
    // Creating an existing leaderboard keeps it as it is. A board exists only once created: writes
    // and lists of any other answer NotFound.
    void CreateLeaderboard(const std::string& id, SortOrder order, LeaderboardOperator op);
    // A "best" write that does not improve the record leaves it exactly as it was (count, metadata,
    // times) and answers it; a write without metadata keeps the stored metadata.
    LeaderboardRecord WriteRecord(const std::string& leaderboardId, const std::string& ownerId,
                                  const std::string& username, int64_t score, int64_t subscore,
                                  const std::string& metadata, LeaderboardOperator op);
    // `limit` absent: only the owners' records. `cursor` comes from an earlier answer.
    LeaderboardList ListRecords(const std::string& leaderboardId, const std::vector<std::string>& ownerIds,
                                std::optional<int> limit, const std::string& cursor);
    // A page of `limit` records that holds the owner's, as near its middle as the board allows.
    LeaderboardList ListAroundOwner(const std::string& leaderboardId, const std::string& ownerId, int limit);
    void DeleteRecord(const std::string& leaderboardId, const std::string& ownerId);

private:
    struct Board {
        SortOrder order;
        LeaderboardOperator op;
    };
    std::optional<std::string> FindIdentityOwner(IdentityKind kind, const std::string& id);
    Account LoadAccount(const std::string& userId);
    std::optional<Board> FindBoard(const std::string& id);
    std::vector<LeaderboardRecord> RankedRecords(const std::string& leaderboardId, const Board& board);
    std::string UniqueRandomUsername();

    std::function<int64_t()> nowMs_;
    std::mutex mutex_; // guards db_ and every statement on it
    std::unique_ptr<SQLite::Database> db_;
};

// "2026-01-02T03:04:05Z" for a time in ms since the epoch.
std::string FormatRfc3339(int64_t ms);

} // namespace gameserver::local
