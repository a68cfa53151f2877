#pragma once
// Path text helpers of the engine's standard library. They work on the text only ("/"-separated,
// as on the devices the game ships to) and never touch the disk, except GetTempPath.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Path {
public:
    // Joins parts with "/"; a part that is absolute restarts the path; empty parts are skipped.
    static std::string Combine(std::string_view a, std::string_view b);
    static std::string Combine(std::initializer_list<std::string_view> parts);
    // The text after the last separator ("" for "a/b/").
    static std::string GetFileName(std::string_view path);
    static std::string GetFileNameWithoutExtension(std::string_view path);
    // The extension with its dot (".json"), or "" when the file name has none.
    static std::string GetExtension(std::string_view path);
    static bool HasExtension(std::string_view path) { return !GetExtension(path).empty(); }
    // The folder part without the trailing separator ("" for a bare file name, "/" stays "/").
    static std::string GetDirectoryName(std::string_view path);
    // Replaces (or adds) the extension, given with or without its dot; an empty one removes it.
    static std::string ChangeExtension(std::string_view path, std::string_view extension);
    static bool IsPathRooted(std::string_view path) { return !path.empty() && path.front() == '/'; }
    // The system's folder for temporary files, with a trailing "/".
    static std::string GetTempPath();
};

} // namespace engine
