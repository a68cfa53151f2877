// GameServerStore: the database, its schema and the accounts with their device and social identities.
#include "testing/servers/gameserver/GameServerStore.h"

#include <algorithm>
#include <ctime>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "testing/servers/gameserver/ApiError.h"
#include "testing/servers/gameserver/GameServerStoreInternal.h"
#include "testing/servers/gameserver/SessionTokens.h"

namespace gameserver::local {

namespace {

using store_detail::kMaxIdLength;

// IF NOT EXISTS lets the same script run on a new file and on one from an earlier run, though it
// does not alter a table that already exists. The social id columns are nullable because SQLite's
// UNIQUE accepts many NULLs but only one empty string. The primary key of user_device ties a
// device to a single account, and those of storage and leaderboard_record allow one row per owner
// within their collection or board.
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

constexpr int kMinDeviceIdLength = 10;
constexpr int kMaxSocialIdLength = 1024;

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

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
// pass for a control character. Bytes above 0x7F are accepted.
bool HasSpaceOrControl(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

// Checks only the form of an identity and touches no database, so Authenticate, Link and Unlink
// call it before they take the lock.
void CheckIdentity(IdentityKind kind, const std::string& id) {
    if (kind == IdentityKind::Device) {
        if (id.empty()) {
            throw ApiError(GrpcCode::InvalidArgument, "Device ID is required.");
        }
        if (HasSpaceOrControl(id)) {
            throw ApiError(GrpcCode::InvalidArgument,
                           "Device ID invalid, no spaces or control characters allowed.");
        }
        // Length is counted in bytes, not characters, so a two-byte UTF-8 letter counts twice.
        if (int(id.size()) < kMinDeviceIdLength || int(id.size()) > kMaxIdLength) {
            throw ApiError(GrpcCode::InvalidArgument, "Device ID invalid, must be 10-128 bytes.");
        }
        return;
    }
    // Social ids only need to be present and within the limit; spaces are allowed, unlike in
    // device ids.
    if (id.empty() || int(id.size()) > kMaxSocialIdLength) {
        throw ApiError(GrpcCode::InvalidArgument,
                       fmt::format("{} identifier is required and must be at most {} bytes.",
                                   IdentityKindName(kind), kMaxSocialIdLength));
    }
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
    // Reached only for a value outside the enum, as each enumerator listed above returns.
    return "device";
}

// Tries each kind against IdentityKindName, so both directions share one set of names. A new kind
// must also be added to this list or it will not parse. The match is exact and case-sensitive.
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
    // Milliseconds are cut off, not rounded: 1999 ms is printed as second 1.
    std::time_t seconds = std::time_t(ms / 1000);
    std::tm tm{};
    // gmtime_r gives UTC, which the trailing Z promises, and fills the caller's tm, so threads
    // share no buffer. Years count from 1900 and months from 0, hence the additions below.
    gmtime_r(&seconds, &tm);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour, tm.tm_min, tm.tm_sec);
}

GameServerStore::GameServerStore(const std::string& path, std::function<int64_t()> nowMs)
    : nowMs_(std::move(nowMs)),
      db_(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    // SQLite leaves foreign keys unenforced unless each connection asks for them. Without this, a
    // user_device row could name a user that does not exist.
    db_->exec("PRAGMA foreign_keys = ON");
    db_->exec(kSchema);
}

GameServerStore::~GameServerStore() = default;

// Looks up which account holds an identity, or nullopt if none does. It takes no lock itself; the
// methods here call it with mutex_ held, so the answer still stands when they write.
std::optional<std::string> GameServerStore::FindIdentityOwner(IdentityKind kind, const std::string& id) {
    // Only the column name is put into the SQL text, and it comes from the fixed names of
    // SocialColumn. The id itself is bound as a parameter.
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

// Draws names until one is unused. The caller must hold mutex_ until the name is inserted, or
// another thread could take it in between.
std::string GameServerStore::UniqueRandomUsername() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (;;) {
        std::string bytes = RandomBytes(10);
        std::string name;
        for (char c : bytes) {
            // The unsigned cast keeps the index from going negative. Byte 60 gives 60 % 52 = 8,
            // the letter 'i'. The 52 leaves out the literal's closing zero byte.
            name += kLetters[uint8_t(c) % 52];
        }
        SQLite::Statement q(*db_, "SELECT 1 FROM users WHERE username = ?");
        q.bind(1, name);
        if (!q.executeStep()) {
            return name;
        }
    }
}

// Reads the user row and then its devices, with mutex_ held by the caller. It throws NotFound for
// an unknown id, and UpdateAccount and Link call it for that check alone.
Account GameServerStore::LoadAccount(const std::string& userId) {
    // IFNULL turns an unlinked social id into an empty string, which Unlink reads as not linked.
    // The getColumn indexes below follow the order of this list, so a column added in the middle
    // shifts them.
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
    // Sorted by id so that the device list comes out in the same order on each load.
    SQLite::Statement d(*db_, "SELECT id FROM user_device WHERE user_id = ? ORDER BY id");
    d.bind(1, userId);
    while (d.executeStep()) {
        a.deviceIds.push_back(d.getColumn(0).getString());
    }
    return a;
}

// Signs in the owner of the identity or, if there is none and create is set, makes an account for
// it. The flag in the result tells whether the account is new. Lookup and insert happen under one
// lock, so two first sign-ins with the same id through this store cannot both create an account.
AuthOutcome GameServerStore::Authenticate(IdentityKind kind, const std::string& id, bool create,
                                          const std::string& username) {
    CheckIdentity(kind, id);
    if (username.size() > kMaxIdLength) {
        throw ApiError(GrpcCode::InvalidArgument, "Username must be at most 128 bytes.");
    }
    std::lock_guard lock(mutex_);
    // For a known identity the create flag and the requested username play no part; the account
    // keeps its name.
    if (auto owner = FindIdentityOwner(kind, id)) {
        return {LoadAccount(*owner), false};
    }
    if (!create) {
        throw ApiError(GrpcCode::NotFound, "User account not found.");
    }
    std::string name = username.empty() ? UniqueRandomUsername() : username;
    {
        // Asking first turns a taken name into an AlreadyExists answer; the UNIQUE constraint
        // alone would surface as a database exception.
        SQLite::Statement q(*db_, "SELECT 1 FROM users WHERE username = ?");
        q.bind(1, name);
        if (q.executeStep()) {
            throw ApiError(GrpcCode::AlreadyExists, "Username is already in use.");
        }
    }
    std::string userId = RandomUuid();
    // Read once, so a new account starts with equal create and update times.
    int64_t now = nowMs_();
    // The user row and its identity are written together. If the second write throws, the
    // transaction's destructor rolls back, so no account is left that nobody can sign in to.
    SQLite::Transaction tx(*db_);
    SQLite::Statement insert(
        *db_, "INSERT INTO users (id, username, create_time, update_time) VALUES (?, ?, ?, ?)");
    insert.bind(1, userId);
    insert.bind(2, name);
    insert.bind(3, now);
    insert.bind(4, now);
    insert.exec();
    // The user row has to come first: user_device.user_id refers to it, and a social id is stored
    // by updating that row.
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

// Answers false for an unknown id, where GetAccount throws.
bool GameServerStore::HasAccount(const std::string& userId) {
    std::lock_guard lock(mutex_);
    SQLite::Statement q(*db_, "SELECT 1 FROM users WHERE id = ?");
    q.bind(1, userId);
    return q.executeStep();
}

void GameServerStore::UpdateAccount(const std::string& userId, const AccountUpdate& update) {
    std::lock_guard lock(mutex_);
    // The result is dropped; the call is here to throw NotFound, since an UPDATE on a missing id
    // would change no rows and look like success.
    LoadAccount(userId);
    if (update.username) {
        if (update.username->empty() || update.username->size() > kMaxIdLength) {
            throw ApiError(GrpcCode::InvalidArgument, "Username must be 1 to 128 bytes.");
        }
        // The account's own row is left out, so sending the current username again is not reported
        // as a clash.
        SQLite::Statement q(*db_, "SELECT 1 FROM users WHERE username = ? AND id <> ?");
        q.bind(1, *update.username);
        q.bind(2, userId);
        if (q.executeStep()) {
            throw ApiError(GrpcCode::AlreadyExists, "Username is already in use.");
        }
    }
    // Pairs a fixed column name with the caller's value. The members are references into update,
    // so the table must not outlive this call.
    struct Field {
        const char* column;
        const std::optional<std::string>& value;
    };
    const Field fields[] = {{"username", update.username},    {"display_name", update.displayName},
                            {"avatar_url", update.avatarUrl}, {"lang_tag", update.langTag},
                            {"location", update.location},    {"timezone", update.timezone}};
    // One transaction for all fields: if a later UPDATE throws, the earlier ones are undone as
    // well.
    SQLite::Transaction tx(*db_);
    for (const Field& f : fields) {
        // An absent field keeps its stored value, while a present but empty one is written and
        // clears it; only username refuses empty text. With no field present, update_time does not
        // move either.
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

// Adds a way to sign in to an existing account. An account can have many devices but only one id
// of each social kind, so linking a second Google id overwrites the first, which then belongs to
// nobody.
void GameServerStore::Link(const std::string& userId, IdentityKind kind, const std::string& id) {
    CheckIdentity(kind, id);
    std::lock_guard lock(mutex_);
    LoadAccount(userId);
    if (auto owner = FindIdentityOwner(kind, id)) {
        // Repeating a link the account already has succeeds without a write, so a client can
        // retry. An id held by another account is refused, never moved.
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

// Removes one identity but never the last, because an account without any could not be signed in
// to again.
void GameServerStore::Unlink(const std::string& userId, IdentityKind kind, const std::string& id) {
    CheckIdentity(kind, id);
    std::lock_guard lock(mutex_);
    Account account = LoadAccount(userId);
    // Each non-empty social id adds 1 to the device count: two devices and a Google id make 2 + 0
    // + 1 + 0 = 3.
    int identities = int(account.deviceIds.size()) + !account.facebookId.empty() + !account.googleId.empty() +
                     !account.appleId.empty();
    auto owner = FindIdentityOwner(kind, id);
    // An unknown id, someone else's id and the last remaining one get the same answer, so the
    // caller cannot tell from it that another account holds the id. The owner test comes before
    // the dereference.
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
        // Filtering by user id is enough, as the owner check has shown that this row holds the
        // given id. It is set to NULL, not to empty text, because the column is UNIQUE and a
        // second account with an empty value would be rejected.
        SQLite::Statement q(*db_, fmt::format("UPDATE users SET {} = NULL, update_time = ? WHERE id = ?",
                                              SocialColumn(kind)));
        q.bind(1, nowMs_());
        q.bind(2, userId);
        q.exec();
    }
}

} // namespace gameserver::local
