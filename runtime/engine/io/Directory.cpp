/*
 * Wraps std::filesystem folder calls in their error-code forms and reports failures as logged
 * results. GetFiles and GetDirectories both go through List, which walks one level or the whole
 * tree, filters entries by kind and by MatchesPattern, and sorts the paths. MatchesPattern in turn
 * rests on Match, a small wildcard matcher without recursion.
 */
#include "runtime/engine/io/Directory.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Path.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {

void LogFailure(std::string_view op, const std::string& path, std::string_view why) {
    Debug::LogError("Directory." + std::string(op) + ": '" + path + "': " + std::string(why));
}

enum class Kind { Files, Folders };

std::vector<std::string> List(const std::string& path, const std::string& pattern, SearchOption option,
                              Kind kind) {
    std::vector<std::string> out;
    std::error_code ec;
    // A missing folder gives an empty list without a log entry, so callers can't tell it from a
    // folder with no matches.
    if (!fs::is_directory(path, ec)) {
        return out;
    }
    auto consider = [&](const fs::directory_entry& e) {
        // A separate error code keeps one unreadable entry from setting ec, which would stop the
        // walk. Such an entry just counts as no match.
        std::error_code ec2;
        const bool match = kind == Kind::Files ? e.is_regular_file(ec2) : e.is_directory(ec2);
        if (match && Directory::MatchesPattern(e.path().filename().string(), pattern)) {
            out.push_back(e.path().generic_string());
        }
    };
    // A folder that vanishes or can't be read mid-walk ends that branch, not the listing.
    if (option == SearchOption::AllDirectories) {
        // Links to folders are listed as folders but not entered, since following them is not
        // requested. Folders without read permission are skipped silently.
        for (fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end; it.increment(ec)) {
            consider(*it);
        }
    } else {
        for (fs::directory_iterator it(path, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            consider(*it);
        }
    }
    // Entries found before the error are still returned.
    if (ec) {
        LogFailure(kind == Kind::Files ? "GetFiles" : "GetDirectories", path, ec.message());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool Match(const char* s, const char* p) {
    // Iterative wildcard match with one backtrack point for the last "*".
    const char* star = nullptr;
    const char* afterStar = nullptr;
    while (*s != '\0') {
        // A "*" in the pattern is kept out of this branch so that it stays a wildcard even when
        // the name itself contains a "*".
        if (*p == '?' || (*p != '*' && *p == *s)) {
            ++s;
            ++p;
        } else if (*p == '*') {
            star = p++;
            afterStar = s;
        } else if (star != nullptr) {
            // After a mismatch the last "*" swallows one more byte and matching resumes behind it.
            // For "a.b.c" and "*.c", the first "." fits but "b" is not "c", so the search moves on
            // until ".c" fits at the end.
            p = star + 1;
            s = ++afterStar;
        } else {
            return false;
        }
    }
    // Trailing stars may match nothing; anything else left in the pattern means the name was too
    // short.
    while (*p == '*') {
        ++p;
    }
    return *p == '\0';
}

} // namespace

bool Directory::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool Directory::CreateDirectory(const std::string& path) {
    if (path.empty()) {
        LogFailure("CreateDirectory", path, "empty path");
        return false;
    }
    std::error_code ec;
    // The return value is ignored because it is also false for a folder that already existed; the
    // check below decides.
    fs::create_directories(path, ec);
    // The non-throwing check: a folder that can't be reached (no permission, a name too long) is a
    // failure to report, not an exception.
    std::error_code statError;
    if (fs::is_directory(path, statError)) {
        return true;
    }
    // The creation error takes precedence over the one from the check. With neither set, the path
    // exists but is not a folder.
    if (!ec) {
        ec = statError;
    }
    LogFailure("CreateDirectory", path, ec ? ec.message() : "a file is in the way");
    return false;
}

bool Directory::Delete(const std::string& path, bool recursive) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        LogFailure("Delete", path, "no such folder");
        return false;
    }
    if (recursive) {
        // A failure partway can leave the folder with some of its contents already removed.
        fs::remove_all(path, ec);
    } else {
        fs::remove(path, ec);
    }
    if (ec) {
        LogFailure("Delete", path, ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> Directory::GetFiles(const std::string& path, const std::string& pattern,
                                             SearchOption option) {
    return List(path, pattern, option, Kind::Files);
}

std::vector<std::string> Directory::GetDirectories(const std::string& path, const std::string& pattern,
                                                   SearchOption option) {
    return List(path, pattern, option, Kind::Folders);
}

bool Directory::MatchesPattern(const std::string& name, const std::string& pattern) {
    // An empty pattern matches every name, like "*".
    return Match(name.c_str(), pattern.empty() ? "*" : pattern.c_str());
}

} // namespace engine
