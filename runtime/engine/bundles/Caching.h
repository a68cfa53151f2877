#pragma once
// Caching: the disk cache of downloaded asset bundles, one folder per bundle name and version
// below cachePath() (default: the application's temporaryCachePath + "/AssetBundles"). Bundle
// names come from download addresses: a name that is not a plain file name is replaced by a hash,
// so no address can place files outside the cache. A static class over the current settings.

#include <string>

namespace engine {

class Caching {
public:
    // True once the cache folder exists (it is created on first use).
    static bool ready();
    static std::string cachePath();
    static void set_cachePath(std::string folder);
    // Removes every cached bundle that is not loaded; false when some had to stay.
    static bool ClearCache();
    static bool IsVersionCached(const std::string& url, int version);
    // The cache folder of a URL's bundle at a version (the unpacked bundle lives there).
    static std::string FolderFor(const std::string& url, int version);
    // The bundle name of a URL: its last path segment without query, or a hash when that is not a
    // safe file name.
    static std::string BundleName(const std::string& url);
    static void ResetForTests();
};

} // namespace engine
