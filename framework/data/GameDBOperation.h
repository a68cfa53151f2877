#pragma once

// Shared by the game database's sources: quoting of table and column names, and the frame every
// operation runs in (connect, run, disconnect; a failure logged and answered with `failure`).

#include "framework/data/GameDB.h"
#include "framework/data/SqlIdentifier.h"

#include <mutex>
#include <string>

namespace fw {

namespace game_db {

inline std::string Quote(const std::string& identifier) {
    return QuoteSqlIdentifier(identifier);
}

inline std::string Column(const std::string& table, const char* suffix) {
    return Quote(table + suffix);
}

} // namespace game_db

template <class R, class F> R GameDB::RunOperation(R failure, F&& fn) {
    std::lock_guard lock(_dbAccessLock);
    if (!Connect()) {
        return failure;
    }
    try {
        R result = fn();
        Disconnect();
        return result;
    } catch (const std::exception& e) {
        PrintException(e);
        if (togetherDepth_ > 0) {
            togetherFailed_ = true;
        }
        Disconnect();
        return failure;
    }
}

} // namespace fw
