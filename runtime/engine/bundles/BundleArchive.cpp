/*
 * Turns a bundle folder into one JSON text and back, with file contents as base64. Unpack first
 * checks and decodes every entry in memory and only then touches the disk. It writes the manifest
 * last, and Caching takes that file as the sign of a cached version, so an interrupted unpack is
 * not mistaken for a finished one.
 */
#include "runtime/engine/bundles/BundleArchive.h"

#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/resources/Resources.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <filesystem>

namespace engine {

namespace {

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) {
        return std::nullopt;
    }
    // DecodeBlock keeps the padding's zero bytes.
    std::size_t size = static_cast<std::size_t>(n);
    // "QUI=" decodes to three bytes, of which one is padding, so two remain; "QQ==" loses two and
    // leaves one.
    if (!text.empty() && text.back() == '=') {
        --size;
        if (text.size() >= 2 && text[text.size() - 2] == '=') {
            --size;
        }
    }
    out.resize(size);
    return out;
}

} // namespace

std::optional<std::string> BundleArchive::Pack(const std::string& folder) {
    const auto manifest = File::ReadAllText(Path::Combine(folder, "manifest.json"));
    if (!manifest) {
        return std::nullopt;
    }
    nlohmann::json archive;
    // With exceptions off, text that isn't JSON comes back as a discarded value, which is tested
    // next.
    archive["manifest"] = nlohmann::json::parse(*manifest, nullptr, false);
    if (archive["manifest"].is_discarded()) {
        return std::nullopt;
    }
    archive["files"] = nlohmann::json::object();
    for (const std::string& file : Directory::GetFiles(folder, "*", SearchOption::AllDirectories)) {
        // Relies on GetFiles returning paths that begin with `folder` as it was passed. For
        // "/b/horses" the file "/b/horses/icons/icon.bin" becomes "/icons/icon.bin", and the loop
        // takes off the leading slash.
        std::string rel = file.substr(folder.size());
        while (!rel.empty() && rel.front() == '/') {
            rel.erase(0, 1);
        }
        // The manifest travels under its own key, and Unpack refuses a file entry of this name.
        if (rel == "manifest.json") {
            continue;
        }
        const auto bytes = File::ReadAllBytes(file);
        // One unreadable file gives up the whole archive, so a bundle with a gap in it is never
        // produced.
        if (!bytes) {
            return std::nullopt;
        }
        archive["files"][rel] = Base64Encode(*bytes);
    }
    return archive.dump();
}

bool BundleArchive::Unpack(std::span<const std::uint8_t> bytes, const std::string& folder,
                           std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) {
            *error = why;
        }
        return false;
    };
    const nlohmann::json archive = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // A failed parse is not an object either, so broken JSON ends here too.
    if (!archive.is_object() || !archive.contains("manifest") || !archive["manifest"].is_object()) {
        return fail("the data is not a bundle archive");
    }
    const auto files = archive.find("files");
    // "files" may be missing: a bundle that holds only templates has no files to carry.
    if (files != archive.end() && !files->is_object()) {
        return fail("the archive's \"files\" is not an object");
    }
    // Check everything before writing anything.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> out;
    if (files != archive.end()) {
        for (const auto& [path, data] : files->items()) {
            const auto checked = Resources::CheckPath(path);
            if (!checked || *checked == "manifest.json") {
                return fail("the archive holds the path '" + path + "', which leaves the bundle");
            }
            if (!data.is_string()) {
                return fail("the archive's file '" + path + "' is not base64 text");
            }
            auto decoded = Base64Decode(data.get<std::string>());
            if (!decoded) {
                return fail("the archive's file '" + path + "' is not valid base64");
            }
            // Keeps the path as CheckPath returned it, so what was checked is what gets written.
            out.emplace_back(*checked, std::move(*decoded));
        }
    }
    if (!Directory::CreateDirectory(folder)) {
        return fail("the folder '" + folder + "' can't be created");
    }
    for (const auto& [path, data] : out) {
        const std::string target = Path::Combine(folder, path);
        if (!Directory::CreateDirectory(Path::GetDirectoryName(target)) ||
            !File::WriteAllBytes(target, data)) {
            std::error_code ec;
            // Removes the whole folder, including anything it held before the call, so callers
            // should pass one made for this archive.
            std::filesystem::remove_all(folder, ec);
            return fail("the file '" + path + "' can't be written");
        }
    }
    if (!File::WriteAllText(Path::Combine(folder, "manifest.json"), archive["manifest"].dump())) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        return fail("the manifest can't be written");
    }
    return true;
}

} // namespace engine
