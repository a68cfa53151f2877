#pragma once
// File helpers of the engine's standard library, over std::filesystem: read and write whole files,
// copy, move, delete, sizes and time stamps. Every call reports failure as a result (false or an
// empty optional) and a log line naming the file; none throws. Writes of whole files go through a
// temporary file in the same folder renamed over the target, so a crash never leaves a torn file.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class File {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // True when a regular file (or a link to one) exists at the path.
    static bool Exists(const std::string& path);

    // The file's text; a leading UTF-8 byte-order mark is dropped. Empty optional when unreadable.
    static std::optional<std::string> ReadAllText(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);

    // Replace the file's content atomically; the folder must exist. False when the file could not
    // be written (the previous content, if any, is then intact).
    static bool WriteAllText(const std::string& path, std::string_view text);
    static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    // The atomic write behind the two above. With failBeforeRename the temporary file is written and
    // then the write fails as a full disk would, before the rename: test seams use it to check that
    // a failed write leaves the old file and no temporary file behind.
    static bool WriteAtomically(const std::string& path, std::string_view data,
                                bool failBeforeRename = false);

    // Appends to the file, creating it when missing (not atomic: a log-style write).
    static bool AppendAllText(const std::string& path, std::string_view text);

    // Removes the file. A missing file is not an error (true); false only when it stays.
    static bool Delete(const std::string& path);
    // Moves or renames a file; fails when the destination already exists.
    static bool Move(const std::string& from, const std::string& to);
    // Copies a file; without overwrite, an existing destination makes it fail. The copy is written
    // beside the destination and renamed over it (ReplaceDurably), so the destination is always
    // either the old file or the whole copy.
    static bool Copy(const std::string& from, const std::string& to, bool overwrite = false);

    // The last step of every replacing write: syncs the written temporary file, renames it over the
    // target and syncs the folder, so a power cut leaves the old file or the new one whole and the
    // new name on disk. The temporary file must be in the target's folder. On failure the temporary
    // file is removed and the target is unchanged.
    static bool ReplaceDurably(const std::string& temp, const std::string& target);
    // Syncs a folder's entries (names created, renamed or removed in it) to disk.
    static bool SyncFolder(const std::string& folder);

    // Keeps the file at path for inspection under path + suffix, older kept copies moving to
    // path + suffix + ".1" ... ".<keep - 1>" (the oldest beyond that is dropped), so every damaged
    // file met is kept, a few at most. With move the file itself goes aside, else a copy does. The
    // name the file was kept under; empty when nothing could be kept.
    static std::string KeepAside(const std::string& path, const std::string& suffix, int keep, bool move);
    static constexpr int DefaultKeptAside = 3;

    // Test seam: told "sync-file <path>", "rename <path>" and "sync-folder <path>" in the order
    // ReplaceDurably does them; empty to stop.
    using SyncObserver = void (*)(const std::string& step);
    static void SetSyncObserverForTests(SyncObserver observer);

    // Size in bytes, or empty when the file can't be read.
    static std::optional<std::uintmax_t> GetLength(const std::string& path);

    static std::optional<TimePoint> GetLastWriteTime(const std::string& path);
    static std::optional<TimePoint> GetLastAccessTime(const std::string& path);
    static bool SetLastWriteTime(const std::string& path, TimePoint time);
    static bool SetLastAccessTime(const std::string& path, TimePoint time);

    // Whole seconds since 1970-01-01 UTC of a time point, for callers that keep plain numbers.
    static std::int64_t ToUnixSeconds(TimePoint time);
};

} // namespace engine
