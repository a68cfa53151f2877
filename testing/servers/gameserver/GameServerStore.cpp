#include "testing/servers/gameserver/GameServerStore.h"

#include <algorithm>
#include <ctime>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "testing/servers/gameserver/ApiError.h"
#include "testing/servers/gameserver/SessionTokens.h"

namespace gameserver::local {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY,
    username TEXT NOT NULL UNIQUE,
    display_name TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT '',
    lang_tag TEXT NOT NULL DEFAULT 'en',
    location TEXT NOT NULL DEFAULT '',
    timezone TEXT NOT NULL DEFAULT '',
    metadata TEXT NOT NULL DEFAULT '{}',
    facebook_id TEXT UNIQUE,
    google_id TEXT UNIQUE,
    apple_id TEXT UNIQUE,
    create_time INTEGER NOT NULL,
    update_time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS user_device (
    id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(id));
CREATE TABLE IF NOT EXISTS storage (
    collection TEXT NOT NULL,
    user_id TEXT NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    version TEXT NOT NULL,
    read INTEGER NOT NULL,
    write INTEGER NOT NULL,
    create_time INTEGER NOT NULL,
    update_time INTEGER NOT NULL,
    PRIMARY KEY (collection, user_id, key));
CREATE TABLE IF NOT EXISTS leaderboard (
    id TEXT PRIMARY KEY,
    sort_order INTEGER NOT NULL,
    operator INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS leaderboard_record (
    leaderboard_id TEXT NOT NULL,
    owner_id TEXT NOT NULL,
    username TEXT NOT NULL,
    score INTEGER NOT NULL,
    subscore INTEGER NOT NULL,
    num_score INTEGER NOT NULL,
    metadata TEXT NOT NULL,
    create_time INTEGER NOT NULL,
    update_time INTEGER NOT NULL,
    PRIMARY KEY (leaderboard_id, owner_id));
)sql";

constexpr int kMaxIdLength = 128;
constexpr int kMinDeviceIdLength = 10;
constexpr int kMaxSocialIdLength = 1024;
constexpr int kMaxListLimit = 100;

// The users column of a social identity; devices live in their own table. The names are fixed
// here, never taken from a request.
const char* SocialColumn(IdentityKind kind) {
    switch (kind) {
    case IdentityKind::Facebook:
        return "facebook_id";
    case IdentityKind::Google:
        return "google_id";
    case IdentityKind::Apple:
        return "apple_id";
    case IdentityKind::Device:
        break;
    }
    throw std::logic_error("SocialColumn: devices have no users column; use the user_device table");
}

bool HasSpaceOrControl(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

void CheckIdentity(IdentityKind kind, const std::string& id) {
    if (kind == IdentityKind::Device) {
        if (id.empty()) {
            throw ApiError(GrpcCode::InvalidArgument, "Device ID is required.");
        }
        if (HasSpaceOrControl(id)) {
            throw ApiError(GrpcCode::InvalidArgument,
                           "Device ID invalid, no spaces or control characters allowed.");
        }
        if (int(id.size()) < kMinDeviceIdLength || int(id.size()) > kMaxIdLength) {
            throw ApiError(GrpcCode::InvalidArgument, "Device ID invalid, must be 10-128 bytes.");
        }
        return;
    }
    if (id.empty() || int(id.size()) > kMaxSocialIdLength) {
        throw ApiError(GrpcCode::InvalidArgument,
                       fmt::format("{} identifier is required and must be at most {} bytes.",
                                   IdentityKindName(kind), kMaxSocialIdLength));
    }
}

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

void CheckJsonObject(const std::string& text, const char* what) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        throw ApiError(GrpcCode::InvalidArgument, fmt::format("{} must be a JSON object.", what));
    }
}

std::string EncodeCursor(const nlohmann::json& state) {
    return Base64UrlEncode(state.dump());
}

nlohmann::json DecodeCursor(const std::string& cursor) {
    auto text = Base64UrlDecode(cursor);
    auto state = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!state.is_object()) {
        throw ApiError(GrpcCode::InvalidArgument, "Malformed cursor was used.");
    }
    return state;
}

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

constexpr const char* kObjectColumns =
    "collection, user_id, key, value, version, read, write, create_time, update_time";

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

const char* IdentityKindName(IdentityKind kind) {
    switch (kind) {
    case IdentityKind::Device:
        return "device";
    case IdentityKind::Facebook:
        return "facebook";
    case IdentityKind::Google:
        return "google";
    case IdentityKind::Apple:
        return "apple";
    }
    return "device";
}

std::optional<IdentityKind> ParseIdentityKind(const std::string& name) {
    for (IdentityKind k :
         {IdentityKind::Device, IdentityKind::Facebook, IdentityKind::Google, IdentityKind::Apple}) {
        if (name == IdentityKindName(k)) {
            return k;
        }
    }
    return std::nullopt;
}

std::string FormatRfc3339(int64_t ms) {
    std::time_t seconds = std::time_t(ms / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour, tm.tm_min, tm.tm_sec);
}

GameServerStore::GameServerStore(const std::string& path, std::function<int64_t()> nowMs)
    : nowMs_(std::move(nowMs)),
      db_(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    db_->exec("PRAGMA foreign_keys = ON");
    db_->exec(kSchema);
}

GameServerStore::~GameServerStore() = default;

// ---------------------------------------------------------------------------------------- accounts

std::optional<std::string> GameServerStore::FindIdentityOwner(IdentityKind kind, const std::string& id) {
    std::string sql = kind == IdentityKind::Device
                          ? std::string("SELECT user_id FROM user_device WHERE id = ?")
                          : fmt::format("SELECT id FROM users WHERE {} = ?", SocialColumn(kind));
    SQLite::Statement q(*db_, sql);
    q.bind(1, id);
    if (q.executeStep()) {
        return q.getColumn(0).getString();
    }
    return std::nullopt;
}

std::string GameServerStore::UniqueRandomUsername() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (;;) {
        std::string bytes = RandomBytes(10);
        std::string name;
        for (char c : bytes) {
            name += kLetters[uint8_t(c) % 52];
        }
        SQLite::Statement q(*db_, "SELECT 1 FROM users WHERE username = ?");
        q.bind(1, name);
        if (!q.executeStep()) {
            return name;
        }
    }
}

Account GameServerStore::LoadAccount(const std::string& userId) {
    SQLite::Statement q(*db_,
                        "SELECT id, username, display_name, avatar_url, lang_tag, location, timezone, "
                        "metadata, IFNULL(facebook_id, ''), IFNULL(google_id, ''), IFNULL(apple_id, ''), "
                        "create_time, update_time FROM users WHERE id = ?");
    q.bind(1, userId);
    if (!q.executeStep()) {
        throw ApiError(GrpcCode::NotFound, "User account not found.");
    }
    Account a;
    a.id = q.getColumn(0).getString();
    a.username = q.getColumn(1).getString();
    a.displayName = q.getColumn(2).getString();
    a.avatarUrl = q.getColumn(3).getString();
    a.langTag = q.getColumn(4).getString();
    a.location = q.getColumn(5).getString();
    a.timezone = q.getColumn(6).getString();
    a.metadata = q.getColumn(7).getString();
    a.facebookId = q.getColumn(8).getString();
    a.googleId = q.getColumn(9).getString();
    a.appleId = q.getColumn(10).getString();
    a.createTimeMs = q.getColumn(11).getInt64();
    a.updateTimeMs = q.getColumn(12).getInt64();
    SQLite::Statement d(*db_, "SELECT id FROM user_device WHERE user_id = ? ORDER BY id");
    d.bind(1, userId);
    while (d.executeStep()) {
        a.deviceIds.push_back(d.getColumn(0).getString());
    }
    return a;
}

AuthOutcome GameServerStore::Authenticate(IdentityKind kind, const std::string& id, bool create,
                                          const std::string& username) {
    CheckIdentity(kind, id);
    if (username.size() > kMaxIdLength) {
        throw ApiError(GrpcCode::InvalidArgument, "Username must be at most 128 bytes.");
    }
    std::lock_guard lock(mutex_);
    if (auto owner = FindIdentityOwner(kind, id)) {
        return {LoadAccount(*owner), false};
    }
    if (!create) {
        throw ApiError(GrpcCode::NotFound, "User account not found.");
    }
    std::string name = username.empty() ? UniqueRandomUsername() : username;
    {
        SQLite::Statement q(*db_, "SELECT 1 FROM users WHERE username = ?");
        q.bind(1, name);
        if (q.executeStep()) {
            throw ApiError(GrpcCode::AlreadyExists, "Username is already in use.");
        }
    }
    std::string userId = RandomUuid();
    int64_t now = nowMs_();
    SQLite::Transaction tx(*db_);
    SQLite::Statement insert(
        *db_, "INSERT INTO users (id, username, create_time, update_time) VALUES (?, ?, ?, ?)");
    insert.bind(1, userId);
    insert.bind(2, name);
    insert.bind(3, now);
    insert.bind(4, now);
    insert.exec();
    if (kind == IdentityKind::Device) {
        SQLite::Statement device(*db_, "INSERT INTO user_device (id, user_id) VALUES (?, ?)");
        device.bind(1, id);
        device.bind(2, userId);
        device.exec();
    } else {
        SQLite::Statement social(*db_,
                                 fmt::format("UPDATE users SET {} = ? WHERE id = ?", SocialColumn(kind)));
        social.bind(1, id);
        social.bind(2, userId);
        social.exec();
    }
    tx.commit();
    return {LoadAccount(userId), true};
}

Account GameServerStore::GetAccount(const std::string& userId) {
    std::lock_guard lock(mutex_);
    return LoadAccount(userId);
}

void GameServerStore::UpdateAccount(const std::string& userId, const AccountUpdate& update) {
    std::lock_guard lock(mutex_);
    LoadAccount(userId);
    if (update.username) {
        if (update.username->empty() || update.username->size() > kMaxIdLength) {
            throw ApiError(GrpcCode::InvalidArgument, "Username must be 1 to 128 bytes.");
        }
        SQLite::Statement q(*db_, "SELECT 1 FROM users WHERE username = ? AND id <> ?");
        q.bind(1, *update.username);
        q.bind(2, userId);
        if (q.executeStep()) {
            throw ApiError(GrpcCode::AlreadyExists, "Username is already in use.");
        }
    }
    struct Field {
        const char* column;
        const std::optional<std::string>& value;
    };
    const Field fields[] = {{"username", update.username},    {"display_name", update.displayName},
                            {"avatar_url", update.avatarUrl}, {"lang_tag", update.langTag},
                            {"location", update.location},    {"timezone", update.timezone}};
    SQLite::Transaction tx(*db_);
    for (const Field& f : fields) {
        if (!f.value) {
            continue;
        }
        SQLite::Statement q(*db_,
                            fmt::format("UPDATE users SET {} = ?, update_time = ? WHERE id = ?", f.column));
        q.bind(1, *f.value);
        q.bind(2, nowMs_());
        q.bind(3, userId);
        q.exec();
    }
    tx.commit();
}

void GameServerStore::Link(const std::string& userId, IdentityKind kind, const std::string& id) {
    CheckIdentity(kind, id);
    std::lock_guard lock(mutex_);
    LoadAccount(userId);
    if (auto owner = FindIdentityOwner(kind, id)) {
        if (*owner == userId) {
            return;
        }
        throw ApiError(GrpcCode::AlreadyExists,
                       fmt::format("{} identifier is already in use.", IdentityKindName(kind)));
    }
    if (kind == IdentityKind::Device) {
        SQLite::Statement q(*db_, "INSERT INTO user_device (id, user_id) VALUES (?, ?)");
        q.bind(1, id);
        q.bind(2, userId);
        q.exec();
    } else {
        SQLite::Statement q(
            *db_, fmt::format("UPDATE users SET {} = ?, update_time = ? WHERE id = ?", SocialColumn(kind)));
        q.bind(1, id);
        q.bind(2, nowMs_());
        q.bind(3, userId);
        q.exec();
    }
}

void GameServerStore::Unlink(const std::string& userId, IdentityKind kind, const std::string& id) {
    CheckIdentity(kind, id);
    std::lock_guard lock(mutex_);
    Account account = LoadAccount(userId);
    int identities = int(account.deviceIds.size()) + !account.facebookId.empty() + !account.googleId.empty() +
                     !account.appleId.empty();
    auto owner = FindIdentityOwner(kind, id);
    if (!owner || *owner != userId || identities <= 1) {
        throw ApiError(GrpcCode::PermissionDenied,
                       "Cannot unlink last account identifier. Check profile exists and is not last link.");
    }
    if (kind == IdentityKind::Device) {
        SQLite::Statement q(*db_, "DELETE FROM user_device WHERE id = ? AND user_id = ?");
        q.bind(1, id);
        q.bind(2, userId);
        q.exec();
    } else {
        SQLite::Statement q(*db_, fmt::format("UPDATE users SET {} = NULL, update_time = ? WHERE id = ?",
                                              SocialColumn(kind)));
        q.bind(1, nowMs_());
        q.bind(2, userId);
        q.exec();
    }
}

// ----------------------------------------------------------------------------------------- storage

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
    SQLite::Transaction tx(*db_);
    std::vector<StorageAck> acks;
    int64_t now = nowMs_();
    for (const StorageWrite& w : writes) {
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
        if (w.version == "*" ? existing.has_value()
                             : !w.version.empty() && (!existing || existing->version != w.version)) {
            throw ApiError(GrpcCode::InvalidArgument, "Storage write rejected - version check failed.");
        }
        if (existing && existing->permissionWrite == 0 && !asServer) {
            throw ApiError(GrpcCode::InvalidArgument, "Storage write rejected - permission denied.");
        }
        std::string version = Md5Hex(w.value);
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
        if (!state["u"].is_string() || !state["k"].is_string() || state.value("c", "") != collection) {
            throw ApiError(GrpcCode::InvalidArgument, "Malformed cursor was used.");
        }
        afterUser = state["u"].get<std::string>();
        afterKey = state["k"].get<std::string>();
    }
    std::lock_guard lock(mutex_);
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
    q.bind(6, limit + 1);
    StorageList list;
    while (q.executeStep()) {
        list.objects.push_back(ReadObjectRow(q));
    }
    if (int(list.objects.size()) > limit) {
        list.objects.pop_back();
        const StorageObject& last = list.objects.back();
        list.cursor = EncodeCursor({{"c", collection}, {"u", last.userId}, {"k", last.key}});
    }
    return list;
}

int GameServerStore::DeleteUserData(const std::string& userId) {
    std::lock_guard lock(mutex_);
    SQLite::Transaction tx(*db_);
    SQLite::Statement objects(*db_, "DELETE FROM storage WHERE user_id = ?");
    objects.bind(1, userId);
    const int removed = objects.exec();
    SQLite::Statement records(*db_, "DELETE FROM leaderboard_record WHERE owner_id = ?");
    records.bind(1, userId);
    records.exec();
    tx.commit();
    return removed;
}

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
        if (!q.executeStep()) {
            throw ApiError(GrpcCode::InvalidArgument, "Storage delete rejected - object not found.");
        }
        StorageObject o = ReadObjectRow(q);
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

// ------------------------------------------------------------------------------------ leaderboards

void GameServerStore::CreateLeaderboard(const std::string& id, SortOrder order, LeaderboardOperator op) {
    if (id.empty() || id.size() > kMaxIdLength) {
        throw ApiError(GrpcCode::InvalidArgument, "Invalid leaderboard ID.");
    }
    if (op == LeaderboardOperator::NoOverride) {
        op = LeaderboardOperator::Best;
    }
    std::lock_guard lock(mutex_);
    SQLite::Statement q(*db_,
                        "INSERT OR IGNORE INTO leaderboard (id, sort_order, operator) VALUES (?, ?, ?)");
    q.bind(1, id);
    q.bind(2, int(order));
    q.bind(3, int(op));
    q.exec();
}

std::optional<GameServerStore::Board> GameServerStore::FindBoard(const std::string& id) {
    SQLite::Statement q(*db_, "SELECT sort_order, operator FROM leaderboard WHERE id = ?");
    q.bind(1, id);
    if (!q.executeStep()) {
        return std::nullopt;
    }
    return Board{SortOrder(q.getColumn(0).getInt()), LeaderboardOperator(q.getColumn(1).getInt())};
}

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
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].rank = int64_t(i) + 1;
    }
    return records;
}

LeaderboardRecord GameServerStore::WriteRecord(const std::string& leaderboardId, const std::string& ownerId,
                                               const std::string& username, int64_t score, int64_t subscore,
                                               const std::string& metadata, LeaderboardOperator op) {
    if (!metadata.empty()) {
        CheckJsonObject(metadata, "Metadata");
    }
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
            newScore = oldScore + score;
            newSubscore = oldSubscore + subscore;
            break;
        case LeaderboardOperator::Decrement: // never below zero
            newScore = std::max<int64_t>(0, oldScore - score);
            newSubscore = std::max<int64_t>(0, oldSubscore - subscore);
            break;
        case LeaderboardOperator::Best: {
            bool descending = board->order == SortOrder::Descending;
            changes = score != oldScore ? (descending ? score > oldScore : score < oldScore)
                                        : (descending ? subscore > oldSubscore : subscore < oldSubscore);
            break;
        }
        case LeaderboardOperator::Set:
        case LeaderboardOperator::NoOverride:
            break;
        }
    } else if (effective == LeaderboardOperator::Decrement) {
        newScore = 0;
        newSubscore = 0;
    }
    if (changes) {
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
        int64_t end = std::min<int64_t>(int64_t(ranked.size()), offset + *limit);
        for (int64_t i = offset; i < end; ++i) {
            list.records.push_back(ranked[std::size_t(i)]);
        }
        if (end < int64_t(ranked.size())) {
            list.nextCursor = EncodeCursor({{"l", leaderboardId}, {"o", end}});
        }
        if (offset > 0) {
            list.prevCursor =
                EncodeCursor({{"l", leaderboardId}, {"o", std::max<int64_t>(0, offset - *limit)}});
        }
    }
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
    if (it == ranked.end()) {
        return list;
    }
    int64_t n = int64_t(ranked.size());
    int64_t index = it - ranked.begin();
    int64_t start = std::max<int64_t>(0, std::min<int64_t>(index - limit / 2, n - limit));
    int64_t end = std::min<int64_t>(n, start + limit);
    for (int64_t i = start; i < end; ++i) {
        list.records.push_back(ranked[std::size_t(i)]);
    }
    list.ownerRecords.push_back(*it);
    if (end < n) {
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
    SQLite::Statement q(*db_, "DELETE FROM leaderboard_record WHERE leaderboard_id = ? AND owner_id = ?");
    q.bind(1, leaderboardId);
    q.bind(2, ownerId);
    q.exec();
}

} // namespace gameserver::local
