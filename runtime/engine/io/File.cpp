/*
 * Reads, writes, moves and dates files, and reports failures through return values and the log.
 * Whole-file writes and Copy first fill a temporary file beside the target; ReplaceDurably then
 * syncs it, renames it over the target and syncs the folder, so the target name holds either the
 * old content or the complete new one. AppendAllText writes in place instead. Writes, appends,
 * moves and copies ask FileWriteBlocked about their destination before touching the disk.
 * KeepAside builds on Move and Copy to rotate numbered copies of a file.
 */
#include "runtime/engine/io/File.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

void FileLogFailure(std::string_view op, const std::string& path, std::string_view why) {
    Debug::LogError("File." + std::string(op) + ": '" + path + "': " + std::string(why));
}

std::atomic<File::SyncObserver> g_syncObserver{nullptr};

void Observe(const std::string& step) {
    // The pointer is loaded once, so clearing the observer from another thread can't turn it null
    // between the test and the call.
    if (auto observer = g_syncObserver.load()) {
        observer(step);
    }
}

// A bare file name has no folder part; "." lets SyncFolder open the current folder in that case.
std::string FolderOf(const std::string& path) {
    const std::string dir = Path::GetDirectoryName(path);
    return dir.empty() ? std::string(".") : dir;
}

std::string ErrnoText(int err) {
    return std::strerror(err);
}

std::optional<std::string> ReadRaw(std::string_view op, const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        FileLogFailure(op, path, "no such file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        FileLogFailure(op, path, "could not open for reading");
        return std::nullopt;
    }
    std::string data;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    // An empty file skips the read and yields an empty string, which differs from the nullopt of a
    // failure.
    if (size > 0) {
        data.resize(static_cast<std::size_t>(size));
        in.seekg(0, std::ios::beg);
        in.read(data.data(), size);
    }
    // The count check catches a file that became shorter after its size was taken.
    if (in.bad() || (size > 0 && in.gcount() != size)) {
        FileLogFailure(op, path, "read error");
        return std::nullopt;
    }
    return data;
}

// write may take only part of the data: if 4 of 10 bytes go through, the loop continues with the
// other 6. A call interrupted by a signal is repeated. On false, errno still holds the cause, so
// callers must save it before their next system call.
bool WriteAllFd(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary file sits in the target's folder because rename works only within one file system.
// Process id and counter keep names apart between processes and between calls: for "a.json" in
// process 42 the first name is ".a.json.tmp-42-0".
std::string TempNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    const std::string dir = Path::GetDirectoryName(path);
    const std::string name = "." + Path::GetFileName(path) + ".tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1));
    return dir.empty() ? name : Path::Combine(dir, name);
}

std::optional<struct stat> Stat(std::string_view op, const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        FileLogFailure(op, path, ErrnoText(errno));
        return std::nullopt;
    }
    return st;
}

File::TimePoint FromTimespec(const timespec& ts) {
    return File::TimePoint(std::chrono::duration_cast<File::TimePoint::duration>(
        std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec)));
}

timespec ToTimespec(File::TimePoint t) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ns / 1000000000);
    ts.tv_nsec = static_cast<long>(ns % 1000000000);
    // Division truncates toward zero, but the system call needs nanoseconds from 0 to 999999999.
    // For -1.5 s the division gives -1 s and -500000000 ns, which becomes -2 s and +500000000 ns.
    if (ts.tv_nsec < 0) {
        ts.tv_nsec += 1000000000;
        --ts.tv_sec;
    }
    return ts;
}

// index 0 is the access time, 1 the modification time; UTIME_OMIT keeps the other one.
bool SetTime(std::string_view op, const std::string& path, File::TimePoint t, int index) {
    timespec times[2];
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_nsec = UTIME_OMIT;
    times[index] = ToTimespec(t);
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        FileLogFailure(op, path, ErrnoText(errno));
        return false;
    }
    return true;
}

// While local saves are blocked (the local files were wiped under the running game), nothing is
// written into the persistent folder: true (and logged) for such a write.
bool FileWriteBlocked(std::string_view op, const std::string& path) {
    if (!LocalSaveBlock::Blocked()) {
        return false;
    }
    const std::string& root = Application::persistentDataPath();
    if (root.empty()) {
        return false;
    }
    // Both paths are normalised as text and compared by component, so with root "/data/save" the
    // path "/data/save/a/../b" is inside and "/data/saves/b" is not. The disk isn't consulted, so
    // links are not resolved and both paths must start from the same place.
    const fs::path p = fs::path(path).lexically_normal();
    const fs::path r = fs::path(root).lexically_normal();
    auto pi = p.begin();
    for (auto ri = r.begin(); ri != r.end(); ++ri, ++pi) {
        // A root ending in "/" has an empty last component, which is no folder name to compare.
        if (ri->empty()) {
            continue;
        }
        if (pi == p.end() || *pi != *ri) {
            return false;
        }
    }
    FileLogFailure(op, path, LocalSaveBlock::Reason());
    return true;
}

} // namespace

bool File::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<std::string> File::ReadAllText(const std::string& path) {
    auto data = ReadRaw("ReadAllText", path);
    // Drops a leading UTF-8 byte order mark so that parsers don't meet it as text. ReadAllBytes
    // keeps it.
    if (data && data->size() >= 3 && data->compare(0, 3, "\xEF\xBB\xBF") == 0) {
        data->erase(0, 3);
    }
    return data;
}

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(const std::string& path) {
    auto data = ReadRaw("ReadAllBytes", path);
    if (!data) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(data->begin(), data->end());
}

bool File::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAtomically(path, text);
}

bool File::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool File::WriteAtomically(const std::string& path, std::string_view data, bool failBeforeRename) {
    if (path.empty()) {
        FileLogFailure("Write", path, "empty path");
        return false;
    }
    if (FileWriteBlocked("Write", path)) {
        return false;
    }
    const std::string temp = TempNameFor(path);
    // The rename later carries this file's mode along, so the target ends up with 0644 less the
    // umask, whatever its mode was before. A missing parent folder fails here, as none is created.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        FileLogFailure("Write", path, "could not create a temporary file: " + ErrnoText(errno));
        return false;
    }
    bool ok = WriteAllFd(fd, data);
    // Saved now because close may overwrite errno.
    int err = ok ? 0 : errno;
    // Some file systems report a write error only at close, so a failed close counts as a failed
    // write.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    // Simulates a full disk after the data was written, exercising the cleanup while the target
    // keeps its old content.
    if (ok && failBeforeRename) {
        ok = false;
        err = ENOSPC;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        FileLogFailure("Write", path, ErrnoText(err));
        return false;
    }
    return ReplaceDurably(temp, path);
}

// Takes over temp: it is either renamed to target or removed on failure, so the caller must not
// use it afterwards. Both must be on the same file system.
bool File::ReplaceDurably(const std::string& temp, const std::string& target) {
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        FileLogFailure("Replace", temp, ErrnoText(errno));
        ::unlink(temp.c_str());
        return false;
    }
    Observe("sync-file " + temp);
    // The content has to reach the disk before the rename. In the other order a crash could leave
    // the target's name on a file whose data was never stored.
    const bool synced = ::fsync(fd) == 0;
    // Kept for the message, since the close below may change errno.
    const int syncErr = errno;
    ::close(fd);
    if (!synced) {
        FileLogFailure("Replace", target, "could not sync the new content: " + ErrnoText(syncErr));
        ::unlink(temp.c_str());
        return false;
    }
    Observe("rename " + target);
    // On POSIX, rename replaces an existing target in one step, so there is no moment without a
    // file under that name.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        FileLogFailure("Replace", target, ErrnoText(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The new content is in place; a folder that can't be synced only loses durability.
    SyncFolder(FolderOf(target));
    return true;
}

bool File::SyncFolder(const std::string& folder) {
    const std::string dir = folder.empty() ? std::string(".") : folder;
    Observe("sync-folder " + dir);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        FileLogFailure("SyncFolder", dir, ErrnoText(errno));
        return false;
    }
    // Syncing the folder stores its entries, which is what makes a finished rename survive a
    // crash.
    const bool ok = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!ok) {
        FileLogFailure("SyncFolder", dir, ErrnoText(err));
    }
    return ok;
}

std::string File::KeepAside(const std::string& path, const std::string& suffix, int keep, bool move) {
    if (!Exists(path)) {
        FileLogFailure("KeepAside", path, "no such file");
        return {};
    }
    // Zero or negative counts still keep one copy, which also keeps name(keep - 1) valid below.
    keep = std::max(keep, 1);
    const std::string base = path + suffix;
    auto name = [&](int i) { return i == 0 ? base : base + "." + std::to_string(i); };
    std::error_code ec;
    fs::remove(name(keep - 1), ec);
    // Shifts from the oldest down so that each name is free before it is filled. With keep 3 and
    // suffix ".bak", ".bak.2" is removed, ".bak.1" becomes ".bak.2", and ".bak" becomes ".bak.1".
    // With keep 1 the loop doesn't run and the old copy is just replaced.
    for (int i = keep - 2; i >= 0; --i) {
        if (fs::exists(name(i), ec)) {
            fs::rename(name(i), name(i + 1), ec);
            if (ec) {
                FileLogFailure("KeepAside", name(i), ec.message());
            }
        }
    }
    fs::remove(base, ec); // only when renaming it away failed
    // Move refuses an existing destination, so base must be free by now. If this step fails the
    // result is empty, but the older copies have already shifted.
    const bool kept = move ? Move(path, base) : Copy(path, base, true);
    // Move does not sync the folder itself, and the shifted names need storing too.
    SyncFolder(FolderOf(path));
    return kept ? base : std::string();
}

void File::SetSyncObserverForTests(SyncObserver observer) {
    g_syncObserver.store(observer);
}

bool File::AppendAllText(const std::string& path, std::string_view text) {
    if (FileWriteBlocked("AppendAllText", path)) {
        return false;
    }
    // O_APPEND puts each write at the current end of the file. There is no temporary file here, so
    // a failed append can leave part of the text behind.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        FileLogFailure("AppendAllText", path, ErrnoText(errno));
        return false;
    }
    const bool ok = WriteAllFd(fd, text);
    const int err = errno;
    ::close(fd);
    if (!ok) {
        FileLogFailure("AppendAllText", path, ErrnoText(err));
    }
    return ok;
}

// A file that is already gone counts as deleted, unlike in Directory::Delete, where a missing
// folder is an error.
bool File::Delete(const std::string& path) {
    std::error_code ec;
    // Looks at a link itself and not at its target, so a dangling link is still removed and a link
    // to a folder is not refused as a folder.
    const auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) {
        return true;
    }
    if (fs::is_directory(status)) {
        FileLogFailure("Delete", path, "is a folder");
        return false;
    }
    if (!fs::remove(path, ec)) {
        FileLogFailure("Delete", path, ec.message());
        return false;
    }
    return true;
}

bool File::Move(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (FileWriteBlocked("Move", to)) {
        return false;
    }
    if (!fs::is_regular_file(from, ec)) {
        FileLogFailure("Move", from, "no such file");
        return false;
    }
    // Needed because rename would silently replace an existing file.
    if (fs::exists(to, ec)) {
        FileLogFailure("Move", to, "destination exists");
        return false;
    }
    fs::rename(from, to, ec);
    if (ec) {
        // Across file systems rename can't work; copy then remove.
        if (ec == std::errc::cross_device_link && fs::copy_file(from, to, ec) && fs::remove(from, ec)) {
            return true;
        }
        FileLogFailure("Move", from, ec.message());
        return false;
    }
    return true;
}

bool File::Copy(const std::string& from, const std::string& to, bool overwrite) {
    std::error_code ec;
    if (FileWriteBlocked("Copy", to)) {
        return false;
    }
    if (!fs::is_regular_file(from, ec)) {
        FileLogFailure("Copy", from, "no such file");
        return false;
    }
    if (!overwrite && fs::exists(to, ec)) {
        FileLogFailure("Copy", to, "destination exists");
        return false;
    }
    if (fs::is_directory(to, ec)) {
        FileLogFailure("Copy", to, "is a folder");
        return false;
    }
    // Copying into a temporary file first means a copy that fails halfway leaves the existing
    // target untouched.
    const std::string temp = TempNameFor(to);
    // Overwriting is allowed for the temporary name only, which a leftover from an earlier process
    // with the same id may occupy.
    if (!fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec)) {
        // The message is built before the cleanup, which reuses ec and would lose the cause.
        FileLogFailure("Copy", to, ec ? ec.message() : "could not write a temporary copy");
        fs::remove(temp, ec);
        return false;
    }
    return ReplaceDurably(temp, to);
}

std::optional<std::uintmax_t> File::GetLength(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        FileLogFailure("GetLength", path, ec.message());
        return std::nullopt;
    }
    return size;
}

std::optional<File::TimePoint> File::GetLastWriteTime(const std::string& path) {
    auto st = Stat("GetLastWriteTime", path);
    if (!st) {
        return std::nullopt;
    }
    return FromTimespec(st->st_mtim);
}

std::optional<File::TimePoint> File::GetLastAccessTime(const std::string& path) {
    auto st = Stat("GetLastAccessTime", path);
    if (!st) {
        return std::nullopt;
    }
    return FromTimespec(st->st_atim);
}

bool File::SetLastAccessTime(const std::string& path, TimePoint time) {
    return SetTime("SetLastAccessTime", path, time, 0);
}

bool File::SetLastWriteTime(const std::string& path, TimePoint time) {
    return SetTime("SetLastWriteTime", path, time, 1);
}

std::int64_t File::ToUnixSeconds(TimePoint time) {
    // Rounds down, also before 1970: -0.5 s gives -1, where a plain duration_cast would give 0.
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace engine
