// The salvage of a damaged working copy: the rows that can still be read are carried into a fresh
// copy of the shipped file, the table list rebuilt from the shipped one where the damaged one lost it.

#include "framework/core/logging/CoreLogger.h"
#include "framework/data/AssetUtils.h"
#include "framework/data/GameDB.h"
#include "framework/data/GameDBStartupFiles.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "framework/data/SqlIdentifier.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <variant>

namespace fw {

using namespace dbstartup;

namespace {

using engine::Debug;

using Cell = std::variant<std::nullptr_t, std::int64_t, std::string>;

// The rows of one table that could be read out of a damaged file.
struct SalvagedTable {
    std::string table;
    std::vector<std::string> columns; // the first is the row's key
    std::vector<std::vector<Cell>> rows;
};

std::string ColumnList(const std::vector<std::string>& columns) {
    std::string list;
    for (const std::string& column : columns) {
        list += (list.empty() ? "" : ", ") + StartupQuote(column);
    }
    return list;
}

std::vector<Cell> SalvageRow(SQLite::Statement& read, int first, int count) {
    std::vector<Cell> row;
    for (int i = first; i < first + count; ++i) {
        const SQLite::Column value = read.getColumn(i);
        if (value.isNull()) {
            row.emplace_back(nullptr);
        } else if (value.isInteger()) {
            row.emplace_back(value.getInt64());
        } else {
            row.emplace_back(value.getString());
        }
    }
    return row;
}

// The row ids the table's key index lists, as far as it reads: the index is a tree of its own, so
// it still lists the rows that sit past a damaged page of the table.
std::vector<std::int64_t> SalvageRowIds(SQLite::Database& damaged, const std::string& table,
                                        const std::string& key) {
    std::vector<std::int64_t> ids;
    try {
        SQLite::Statement read(
            damaged, fmt::format("SELECT rowid FROM {} ORDER BY {}", StartupQuote(table), StartupQuote(key)));
        while (read.executeStep()) {
            ids.push_back(read.getColumn(0).getInt64());
        }
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("GameDB - the key index of {} in the damaged copy stopped after {} rows: {}", table,
                        ids.size(), e.what()));
    }
    return ids;
}

// Reads the table in one scan, and when the scan stops at a damaged page, goes on row by row by
// the row ids of the key index: only the rows that cannot be read themselves are lost.
SalvagedTable ReadReadableRows(SQLite::Database& damaged, const std::string& table,
                               std::vector<std::string> columns, const std::string& where = std::string()) {
    SalvagedTable out{table, std::move(columns), {}};
    const int width = static_cast<int>(out.columns.size());
    const std::string filter = where.empty() ? std::string() : " AND (" + where + ")";
    std::set<std::int64_t> read;
    try {
        SQLite::Statement scan(damaged, fmt::format("SELECT rowid, {} FROM {} WHERE 1{}",
                                                    ColumnList(out.columns), StartupQuote(table), filter));
        while (scan.executeStep()) {
            std::vector<Cell> row = SalvageRow(scan, 1, width);
            read.insert(scan.getColumn(0).getInt64());
            out.rows.push_back(std::move(row));
        }
        return out;
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("GameDB - reading {} of the damaged copy stopped after {} rows: {}",
                                    table, out.rows.size(), e.what()));
    }
    const std::size_t scanned = out.rows.size();
    int lost = 0;
    for (const std::int64_t id : SalvageRowIds(damaged, table, out.columns.front())) {
        if (read.count(id) != 0) {
            continue;
        }
        try {
            SQLite::Statement one(damaged, fmt::format("SELECT {} FROM {} WHERE rowid = ?{}",
                                                       ColumnList(out.columns), StartupQuote(table), filter));
            one.bind(1, static_cast<int64_t>(id));
            if (one.executeStep()) {
                out.rows.push_back(SalvageRow(one, 0, width));
            }
        } catch (const std::exception&) {
            ++lost;
        }
        read.insert(id);
    }
    Debug::LogError(
        fmt::format("GameDB - {} rows of {} read past the damage of the damaged copy, {} rows lost",
                    out.rows.size() - scanned, table, lost));
    return out;
}

// Puts the rows into the same table of the fresh file, replacing a row with the same key.
void WriteRows(SQLite::Database& db, const SalvagedTable& salvaged) {
    std::string marks;
    for (std::size_t i = 0; i < salvaged.columns.size(); ++i) {
        marks += marks.empty() ? "?" : ", ?";
    }
    SQLite::Statement remove(db, fmt::format("DELETE FROM {} WHERE {} = ?", StartupQuote(salvaged.table),
                                             StartupQuote(salvaged.columns.front())));
    SQLite::Statement insert(db, fmt::format("INSERT INTO {} ({}) VALUES ({})", StartupQuote(salvaged.table),
                                             ColumnList(salvaged.columns), marks));
    for (const auto& row : salvaged.rows) {
        remove.reset();
        remove.clearBindings();
        if (const auto* key = std::get_if<std::string>(&row.front())) {
            remove.bind(1, *key);
        }
        remove.exec();
        insert.reset();
        for (int i = 0; i < static_cast<int>(row.size()); ++i) {
            if (const auto* n = std::get_if<std::int64_t>(&row[static_cast<std::size_t>(i)])) {
                insert.bind(i + 1, static_cast<int64_t>(*n));
            } else if (const auto* t = std::get_if<std::string>(&row[static_cast<std::size_t>(i)])) {
                insert.bind(i + 1, *t);
            } else {
                insert.bind(i + 1);
            }
        }
        insert.exec();
    }
}

// True when the file's table list, as far as SQLite could read it at the open, names the table.
bool SalvageNamesTable(SQLite::Database& db, const std::string& table) {
    try {
        SQLite::Statement probe(db, "SELECT * FROM " + StartupQuote(table) + " LIMIT 0");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int SalvageVersion(SQLite::Database& db) {
    SQLite::Statement st(db, "SELECT db_version_version FROM db_version");
    return st.executeStep() ? st.getColumn(0).getInt() : 0;
}

// The page size a database file's header gives; 0 for a header that is not one.
std::size_t SalvagePageSize(const std::vector<std::uint8_t>& bytes) {
    static const std::string magic("SQLite format 3", 16); // with its closing zero
    if (bytes.size() < 100 || !std::equal(magic.begin(), magic.end(), bytes.begin())) {
        return 0;
    }
    const std::size_t size = (static_cast<std::size_t>(bytes[16]) << 8) | bytes[17];
    return size == 1 ? 65536 : size;
}

// Writes a scratch copy of the damaged file with the shipped file's table-list pages at the same
// page numbers (the copy's own header kept): a working copy starts as the shipped file and the
// game makes no tables, so while it is of the shipped version its tables sit where the shipped
// list says. Empty when no such copy can be made; the damaged file itself is only read.
std::string RebuildTableList(const std::string& shippedPath, const std::string& damagedPath,
                             const std::string& scratchPath) {
    const auto shipped = engine::File::ReadAllBytes(shippedPath);
    auto copy = engine::File::ReadAllBytes(damagedPath);
    const std::size_t pageSize = shipped ? SalvagePageSize(*shipped) : 0;
    if (pageSize == 0 || !copy || SalvagePageSize(*copy) != pageSize) {
        Debug::LogError("GameDB - the damaged copy's table list cannot be rebuilt: its header does not match "
                        "the shipped file's");
        return {};
    }
    std::vector<std::int64_t> pages;
    try {
        SQLite::Database db(shippedPath, SQLite::OPEN_READONLY);
        SQLite::Statement st(db, "SELECT pageno FROM dbstat WHERE name = 'sqlite_schema'");
        while (st.executeStep()) {
            pages.push_back(st.getColumn(0).getInt64());
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GameDB - the shipped file's table list cannot be found: ") + e.what());
        return {};
    }
    for (const std::int64_t page : pages) {
        const std::size_t at = static_cast<std::size_t>(page - 1) * pageSize;
        if (page < 1 || at + pageSize > shipped->size() || at + pageSize > copy->size()) {
            Debug::LogError(
                fmt::format("GameDB - the damaged copy's table list cannot be rebuilt: page {} is "
                            "missing",
                            page));
            return {};
        }
        const std::size_t from = page == 1 ? at + 100 : at;
        std::copy(shipped->begin() + static_cast<std::ptrdiff_t>(from),
                  shipped->begin() + static_cast<std::ptrdiff_t>(at + pageSize),
                  copy->begin() + static_cast<std::ptrdiff_t>(from));
    }
    engine::File::Delete(scratchPath + "-journal");
    if (!engine::File::WriteAllBytes(scratchPath, *copy)) {
        Debug::LogError("GameDB - the damaged copy's table list cannot be rebuilt: " + scratchPath +
                        " cannot be written");
        return {};
    }
    return scratchPath;
}

} // namespace

bool GameDB::RebuildDamagedCopy(const std::string& shippedPath, const std::string& workingPath) {
    std::lock_guard lock(_dbAccessLock);
    Debug::LogError("GameDB - rebuilding the damaged working copy from the shipped file, keeping the rows "
                    "that can still be read");
    const std::string folder = engine::Application::persistentDataPath() + "/DB/";
    const std::string workPath = folder + kWorkFileName;
    const std::string scratchPath = folder + kSalvageFileName;
    if (!FreshWorkCopy(shippedPath, workPath)) {
        return false;
    }

    // The tables to carry: those of the shipped file that hold the player's rows.
    std::vector<std::string> wanted{"state", "sync_info"};
    std::vector<std::string> freshTables;
    int shippedVersion = 0;
    try {
        SQLite::Database fresh(workPath, SQLite::OPEN_READONLY);
        freshTables = SharedTables(fresh, "main");
        shippedVersion = SalvageVersion(fresh);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GameDB - init failed:") + e.what());
        DropWorkCopy(workPath);
        return false;
    }
    wanted.insert(wanted.end(), freshTables.begin(), freshTables.end());

    // First everything that can still be read, on connections of their own (a damaged page may end
    // any transaction it is read in), then the fresh file is filled in one transaction.
    std::vector<SalvagedTable> salvaged;
    std::vector<std::string> lost;
    const auto readTable = [&](SQLite::Database& from, const std::string& table) {
        if (table == "sync_info") {
            salvaged.push_back(ReadReadableRows(from, table, {"sync_info_key", "sync_info_value"},
                                                "sync_info_key NOT IN (" + ShippedSyncKeysList() + ")"));
        } else {
            salvaged.push_back(
                ReadReadableRows(from, table, {table + "_id", table + "_data", table + "_sync"}));
        }
        Debug::Log(fmt::format("GameDB - carried {} {} rows out of the damaged copy",
                               salvaged.back().rows.size(), table));
    };
    try {
        SQLite::Database damaged(workingPath, SQLite::OPEN_READWRITE);
        // A damaged page of the table list itself would hide every table. With the list taken as
        // far as it reads, the tables it still names open and their rows come over; nothing is
        // written to the damaged file.
        try {
            damaged.exec("PRAGMA writable_schema = ON");
        } catch (const std::exception& e) {
            Debug::LogError(
                std::string("GameDB - the damaged copy's table list cannot be read past its damage: ") +
                e.what());
        }
        std::vector<std::string> unnamed;
        for (const std::string& table : wanted) {
            if (SalvageNamesTable(damaged, table)) {
                readTable(damaged, table);
            } else {
                unnamed.push_back(table);
            }
        }
        if (!unnamed.empty()) {
            Debug::LogError(fmt::format("GameDB - the damaged copy's table list no longer names {} table(s); "
                                        "reading them through the shipped file's list",
                                        unnamed.size()));
            const std::string scratch = RebuildTableList(shippedPath, workingPath, scratchPath);
            if (!scratch.empty()) {
                try {
                    SQLite::Database rebuilt(scratch, SQLite::OPEN_READWRITE);
                    rebuilt.exec("PRAGMA writable_schema = ON");
                    int version = 0;
                    try {
                        version = SalvageVersion(rebuilt);
                    } catch (const std::exception& e) {
                        Debug::LogError(std::string("GameDB - no version reads through the shipped file's "
                                                    "table list: ") +
                                        e.what());
                    }
                    if (version == shippedVersion) {
                        for (const std::string& table : unnamed) {
                            readTable(rebuilt, table);
                        }
                        unnamed.clear();
                    } else {
                        Debug::LogError(fmt::format(
                            "GameDB - the damaged copy's table list cannot be rebuilt: read through the "
                            "shipped file's list its version is {}, the shipped file's {}",
                            version, shippedVersion));
                    }
                } catch (const std::exception& e) {
                    Debug::LogError(
                        std::string("GameDB - the damaged copy's table list cannot be rebuilt: ") + e.what());
                }
            }
            lost = unnamed;
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GameDB - the damaged copy cannot be opened; nothing is carried over: ") +
                        e.what());
    }
    engine::File::Delete(scratchPath);
    engine::File::Delete(scratchPath + "-journal");
    for (const std::string& table : lost) {
        Debug::LogError("GameDB - the table " + table +
                        " cannot be read from the damaged copy; its rows are lost");
    }

    bool built = false;
    try {
        SQLite::Database db(workPath, SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        for (const SalvagedTable& table : salvaged) {
            if (!table.rows.empty()) {
                WriteRows(db, table);
            }
        }
        transaction.commit();
        built = true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GameDB - init failed:") + e.what());
    }

    bool replaced = false;
    if (built) {
        // The damaged file is kept under a name of its own before the fresh copy replaces it, so a
        // crash in between leaves either the damaged file (met again at the next start) or the new one.
        const std::string aside = engine::File::KeepAside(workingPath, kBrokenSuffix,
                                                          engine::File::DefaultKeptAside, /*move=*/false);
        if (!aside.empty()) {
            Debug::LogError("GameDB - damaged working copy moved aside to " + aside);
        }
        engine::File::Delete(workingPath + "-journal");
        replaced = ReplaceFile(workPath, workingPath);
    }
    DropWorkCopy(workPath);
    if (replaced) {
        Debug::Log(fmt::format("GameDB - DB UPDATE DONE to Version {}", CheckDBVersion(shippedPath)));
    }
    return replaced;
}

} // namespace fw
