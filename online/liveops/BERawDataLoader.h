#pragma once
// BERawDataLoader: finds the backend document of a server mode. In order: the mode's configured
// link (BELinkSettingsData), then the cached copy of the last good download ("backend.json" in the
// persistent folder), then the default document the game ships ("BE/backend_default"), then none.
// Every source is read the same way: size-capped, parsed into typed records, and cleaned of ids
// that name nothing the game ships (each dropped with a log line). A good download replaces the
// cache atomically. Static; main thread only (the download runs on the web worker).

#include "online/liveops/BEModeType.h"
#include "online/liveops/BERawData.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace online {

enum class RawDataSourceType { None = 0, Remote = 1, Cache = 2, Default = 3 };

const char* RawDataSourceTypeName(RawDataSourceType type);

class BERawDataLoader {
public:
    struct Result {
        RawDataSourceType source = RawDataSourceType::None;
        std::optional<BERawData> data;
    };
    using Done = std::function<void(Result)>;

    static constexpr const char* kCacheFileName = "backend.json";
    static constexpr const char* kDefaultAssetPath = "BE/backend_default";
    // Beside the cache: the mode and environment its document was downloaded for.
    static constexpr const char* kCacheTagFileName = "backend.tag";
    // The newest document version this game reads; a newer one is unreadable.
    static constexpr int kReadsVersion = 1;

    // "backend.json" in the persistent data folder.
    static std::string BEDataFilePath();
    static std::string CacheTagFilePath();
    // What the tag file holds for a mode and environment, e.g. "Live PRO".
    static std::string CacheTag(BEModeType mode, bool testEnvironment);

    // Looks for the mode's document; done runs once on the main thread: at once when there is no
    // usable link, else when the download has ended.
    static void Load(BEModeType mode, bool testEnvironment, Done done);

    // Reads a document: none (and why in error) when it is larger than maxBytes, not JSON, or not
    // of the document's shape. Unknown ids are dropped, not fatal.
    static std::optional<BERawData> Parse(std::string_view text, std::size_t maxBytes, std::string& error);
    // Why the link may not be used; empty when it may.
    static std::string CheckLink(const std::string& url, bool allowLoopbackHttp);

    // The cache whatever it was downloaded for (debug views).
    static std::optional<BERawData> ReadCache(std::size_t maxBytes);
    // The cache only when it was downloaded for this mode and environment.
    static std::optional<BERawData> ReadCache(std::size_t maxBytes, BEModeType mode, bool testEnvironment);
    static std::optional<BERawData> ReadDefault(std::size_t maxBytes);
    // Replaces the cache with the text, atomically; false leaves the old cache as it was.
    // The tag is removed first and written last, so a cache is never served under another's tag.
    static bool WriteCache(std::string_view text, BEModeType mode, bool testEnvironment);
    // Test seam: cache writes fail after writing their temporary file, as a killed write would.
    static void SetCacheWriteFailsForTests(bool fails);

    // The checks of outside ids, exposed for tests. A coupon key: 4 to 32 of A-Z a-z 0-9 _ -.
    static bool IsValidCouponKey(std::string_view key);
    // An art name: 1 to 64 of A-Z a-z 0-9 _ - . without "..".
    static bool IsSafeArtName(std::string_view name);
    static bool IsShippedStoreId(int storeId);
};

} // namespace online
