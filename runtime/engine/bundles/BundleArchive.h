#pragma once
// BundleArchive: the one-file form of an asset bundle, as bundle servers send it: a JSON object
// {"manifest": {...}, "files": {"<relative path>": "<base64 bytes>"}}. Pack makes one from a bundle
// folder; Unpack writes one out into a folder. Every path in an archive must stay inside the
// folder it is unpacked to (no "..", no absolute path, no backslash); an archive that breaks this
// or is not well formed is refused whole. A static class.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class BundleArchive {
public:
    // The archive of a bundle folder (manifest.json and every file below it); empty when the
    // folder has no manifest.
    static std::optional<std::string> Pack(const std::string& folder);
    // Writes the archive into `folder` (created when missing). On failure returns false and sets
    // error (when given) to a text naming the fault; files already written are removed.
    static bool Unpack(std::span<const std::uint8_t> archive, const std::string& folder,
                       std::string* error = nullptr);
};

} // namespace engine
