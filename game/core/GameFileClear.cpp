/*
 * Deletes old files from two image cache folders, driven by a timestamp kept in the player
 * preferences. ClearByTime decides whether a clean-up is due, Clear checks each root folder, and
 * ClearDirectory walks down it and removes files by last access time. File system calls in the
 * walk report through error codes, so an entry that cannot be read or removed does not stop the
 * rest.
 */
#include "game/core/GameFileClear.h"

#include "framework/data/LMPlayerPrefs.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStampFormat = "yyyy-MM-dd HH:mm:ss";

// True when the folder lies inside the application's temporary-cache folder.
bool InsideCache(const std::string& folder) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(engine::Application::temporaryCachePath(), ec);
    if (ec || root.empty()) {
        return false;
    }
    const fs::path target = fs::weakly_canonical(folder, ec);
    if (ec) {
        return false;
    }
    // Paths are compared component by component after links and ".." are resolved, so a sibling
    // such as "/cache2" does not count as inside "/cache", which a plain text prefix test would
    // allow.
    auto [r, t] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    return r == root.end();
}

void StoreNow() {
    fw::LMPlayerPrefs::SetValue(GameFileClear::saveKey_ClearDate,
                                GameFileClear::DateTimeNow().ToString(kStampFormat));
}

} // namespace

GameFileClear::Settings& GameFileClear::settings() {
    static Settings s;
    return s;
}

std::string GameFileClear::cachePath() {
    return engine::Application::temporaryCachePath() + "/image_cache/";
}

base::DateTime GameFileClear::DateTimeNow() {
    return settings().now ? settings().now() : base::DateTime::Now();
}

void GameFileClear::ClearByTime() {
    const std::string stored = fw::LMPlayerPrefs::GetValue(saveKey_ClearDate, std::string());
    base::DateTime last;
    if (!stored.empty() && base::DateTime::TryParse(stored, last)) {
        // With the default of 24 hours, 23.5 hours does nothing and 24 cleans. If the clock was
        // set back, the difference is negative and nothing happens until it catches up.
        if ((DateTimeNow() - last).TotalHours() >= settings().FileClear_CheckHours) {
            Clear(DateTimeNow());
        }
        return;
    }
    // Reached when the stamp is missing or unreadable; writing a new one starts a full period.
    StoreNow();
}

void GameFileClear::Clear(base::DateTime reference) {
    std::error_code ec;
    for (const std::string& folder :
         {cachePath(), settings().contestCacheRoot ? settings().contestCacheRoot() : std::string()}) {
        fs::path root(folder);
        // cachePath ends in a slash, which would make the symlink test look at the link's target,
        // so the slash is dropped first.
        if (!root.has_filename()) {
            root = root.parent_path();
        }
        if (folder.empty() || fs::is_symlink(root, ec) || !fs::is_directory(root, ec)) {
            continue;
        }
        if (!InsideCache(folder)) {
            engine::Debug::LogError(
                "GameFileClear->Clear: refused to clean a folder outside the application's cache");
            continue;
        }
        ClearDirectory(root.string(), reference);
    }
    // The time is stored even when both folders were skipped, so the next attempt waits a full
    // period.
    StoreNow();
}

void GameFileClear::ClearDirectory(const std::string& folder, base::DateTime reference) {
    std::error_code ec;
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // This test comes first because is_directory and is_regular_file follow links.
        if (entry.is_symlink(ec)) {
            continue;
        }
        if (entry.is_directory(ec)) {
            folders.push_back(entry.path());
        } else if (entry.is_regular_file(ec)) {
            files.push_back(entry.path());
        }
    }
    // Subfolders are cleaned but not removed, even when they end up empty.
    for (const auto& sub : folders) {
        ClearDirectory(sub.string(), reference);
    }
    // st_atime counts seconds since the Unix epoch, so the reference is converted to UTC first.
    const std::int64_t referenceSeconds = reference.ToUniversalTime().ToUnixTimeSeconds();
    const double maxAgeSeconds = settings().FileClear_EffectiveDays * 86400.0;
    for (const auto& file : files) {
        struct stat info {};
        if (::stat(file.c_str(), &info) != 0) {
            continue;
        }
        const double age = static_cast<double>(referenceSeconds - static_cast<std::int64_t>(info.st_atime));
        // With 10 effective days the limit is 864000 seconds, and a file of exactly that age is
        // deleted.
        if (age >= maxAgeSeconds) {
            fs::remove(file, ec);
        }
    }
}

} // namespace game
