/*
 * Splits and joins paths as plain text, mostly by searching back from the end for the last slash
 * and the last dot. A path need not exist, and "." or ".." segments stay as they are. The results
 * are new strings that do not refer to the input.
 */
#include "runtime/engine/io/Path.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// Index of the dot that starts the extension of the last segment, or npos.
std::size_t ExtensionDot(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    // A dot before start belongs to a folder, as in "dir.d/file" (dot 3, start 6), and a dot at
    // the very end, as in "name.", starts no extension.
    if (dot == std::string_view::npos || dot < start || dot + 1 == path.size()) {
        return std::string_view::npos;
    }
    return dot;
}

} // namespace

std::string Path::Combine(std::string_view a, std::string_view b) {
    return Combine({a, b});
}

std::string Path::Combine(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) {
        if (part.empty()) {
            continue;
        }
        // The first part kept is taken as it is, so an empty part before it adds no leading slash:
        // "" and "b" give "b", not "/b".
        if (IsPathRooted(part) || out.empty()) {
            out.assign(part);
            continue;
        }
        if (out.back() != '/') {
            out.push_back('/');
        }
        out.append(part);
    }
    return out;
}

std::string Path::GetFileName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Path::GetFileNameWithoutExtension(std::string_view path) {
    std::string name = GetFileName(path);
    // Unlike in GetExtension, a dot at the end counts too: "name." gives "name". A name that is
    // all extension, such as ".json", gives an empty string.
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    return name;
}

std::string Path::GetExtension(std::string_view path) {
    const std::size_t dot = ExtensionDot(path);
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string Path::GetDirectoryName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string_view::npos) {
        return std::string();
    }
    // The slash is the root itself; cutting before it would give "", the result for a bare file
    // name.
    if (slash == 0) {
        return "/";
    }
    // Drops a whole run of slashes, so "a//b" gives "a"; stopping at 1 keeps the root of "//b".
    std::size_t end = slash;
    while (end > 1 && path[end - 1] == '/') {
        --end;
    }
    return std::string(path.substr(0, end));
}

std::string Path::ChangeExtension(std::string_view path, std::string_view extension) {
    std::string out(path);
    const std::size_t slash = out.find_last_of('/');
    const std::size_t dot = out.find_last_of('.');
    // A dot before the last slash is part of a folder name and must survive: "a.d/b" is not cut.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        out.erase(dot);
    }
    if (extension.empty()) {
        return out;
    }
    if (extension.front() != '.') {
        out.push_back('.');
    }
    out.append(extension);
    return out;
}

std::string Path::GetTempPath() {
    std::error_code ec;
    std::string dir = std::filesystem::temp_directory_path(ec).generic_string();
    // The error_code overload reports failure without throwing. The fallback also guarantees that
    // back() below is not called on an empty string.
    if (ec || dir.empty()) {
        dir = "/tmp";
    }
    if (dir.back() != '/') {
        dir.push_back('/');
    }
    return dir;
}

} // namespace engine
