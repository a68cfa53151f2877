#pragma once
// Folder helpers of the engine's standard library, over std::filesystem: create with parents,
// delete, list files and folders by a wildcard pattern. Failures are logged and reported as results;
// nothing throws. Listings are sorted by path so callers see the same order on every machine.

#include <string>
#include <vector>

namespace engine {

enum class SearchOption { TopDirectoryOnly = 0, AllDirectories = 1 };

class Directory {
public:
    static bool Exists(const std::string& path);
    // Creates the folder and any missing parents. True when the folder exists afterwards.
    static bool CreateDirectory(const std::string& path);
    // Removes the folder; without recursive only an empty folder. A missing folder is an error
    // (false, logged), as the caller meant to remove something that is not there.
    static bool Delete(const std::string& path, bool recursive = false);

    // Paths (folder joined with the entry name, "/"-separated) of the files whose names match the
    // pattern ("*" any run of characters, "?" one character). Empty when the folder is missing.
    static std::vector<std::string> GetFiles(const std::string& path, const std::string& pattern = "*",
                                             SearchOption option = SearchOption::TopDirectoryOnly);
    static std::vector<std::string> GetFiles(const std::string& path, const std::string& pattern,
                                             bool recursive) {
        return GetFiles(path, pattern,
                        recursive ? SearchOption::AllDirectories : SearchOption::TopDirectoryOnly);
    }
    static std::vector<std::string> GetDirectories(const std::string& path, const std::string& pattern = "*",
                                                   SearchOption option = SearchOption::TopDirectoryOnly);
    // The same list as GetFiles; kept under the name callers use for lazy enumeration.
    static std::vector<std::string> EnumerateFiles(const std::string& path, const std::string& pattern = "*",
                                                   SearchOption option = SearchOption::TopDirectoryOnly) {
        return GetFiles(path, pattern, option);
    }

    // True when name matches the wildcard pattern ("*" and "?"), case-sensitively.
    static bool MatchesPattern(const std::string& name, const std::string& pattern);
};

} // namespace engine
