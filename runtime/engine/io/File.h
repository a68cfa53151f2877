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
    // Copies a file; without overwrite, an existing destination makes it fail.
    static bool Copy(const std::string& from, const std::string& to, bool overwrite = false);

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
