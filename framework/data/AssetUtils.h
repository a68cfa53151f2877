#pragma once
// Copying a file out of the streaming assets. On a phone whose streaming assets sit inside the
// application package (an address with "jar:file" or "://"), the file is read through the package
// reader within 8 seconds; elsewhere it is a plain file copy. Static helpers; main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class AssetUtils {
public:
    // Reads a file inside the application package; none when it failed or took longer than the
    // limit.
    using PackageReader = std::function<std::optional<std::vector<std::uint8_t>>(
        const std::string& url, std::chrono::milliseconds limit)>;
    static constexpr std::chrono::seconds PackageReadLimit{8};

    // Copies streaming assets + "/" + relativePath to destination (replacing it); true on success.
    static bool CopyStreamingAssetsFile(const std::string& relativePath, const std::string& destination);
    // Does nothing.
    static void UnzipAndroidStreamingAsset() {}

    // The reader used for package addresses; the default reads "file://" addresses from disk and
    // fails for any other. Null restores the default.
    static void set_packageReader(PackageReader reader);
};

} // namespace fw
