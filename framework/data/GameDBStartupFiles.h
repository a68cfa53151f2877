#pragma once
// The game database start-up's file steps, shared by its upgrade (GameDBStartup.cpp) and its salvage
// of a damaged working copy (GameDBSalvage.cpp): the scratch files' names, the copies and the
// replacement that a power cut leaves whole.

#include <set>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace fw::dbstartup {

inline constexpr const char* kWorkFileName = "tempDBCopy.db";
// A scratch copy of a damaged working copy with its table list rebuilt from the shipped file's.
inline constexpr const char* kSalvageFileName = "tempDBSalvage.db";
// Damaged working copies kept for inspection, the newest as game.db.broken.
inline constexpr const char* kBrokenSuffix = ".broken";

// sync_info keys that describe the shipped configuration tables rather than the player: they come
// with the shipped file, so the server sends the configurations newer than those tables again.
const std::set<std::string>& ShippedSyncKeys();

// The shipped keys as an SQL list of quoted texts, for "sync_info_key NOT IN (...)".
std::string ShippedSyncKeysList();

std::string StartupQuote(const std::string& identifier);

// Replaces target by a copy of source: the copy is written beside the target, synced and renamed
// over it, so a power cut leaves the old file or the new one whole.
bool ReplaceFile(const std::string& source, const std::string& target);

// The player's tables ("..._state") the schema's table list names.
std::vector<std::string> SharedTables(SQLite::Database& db, const std::string& schema);

// A fresh copy of the shipped file at the work path, where the upgrade fills it before it replaces
// the working copy; an earlier one left there is deleted first.
bool FreshWorkCopy(const std::string& shippedPath, const std::string& workPath);

void DropWorkCopy(const std::string& workPath);

} // namespace fw::dbstartup
