#pragma once
// BundleManager: downloads the engine's asset bundles from a bundle server by name and version,
// keeps the loaded bundles in memory under their names and unloads the least frequently requested
// one when it holds more than memoryCachedBundles. Downloaded files live in the engine's versioned
// disk cache (Caching); a version held there loads without a request. It is a component and the
// base of AssetManager, which asks it for the bundles its catalog names. Owned by the engine; main
// thread only.
//
// Requests in flight are shared: a second request for a bundle that is still downloading waits for
// that download and gets its bundle. Bundle names go into addresses: only names of letters, digits,
// '_', '.' and '-' are accepted, and they are escaped. When an expected SHA-256 is set for a name
// (the catalog gives it), a downloaded file that does not match is refused and nothing is cached,
// and a cached copy is used only when it was stored under that same hash.
#include "framework/core/logging/ServerLoggerProvider.h"
#include "framework/core/tasks/TaskFactory.h"
#include "runtime/base/OrderedMap.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/inject/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class AssetBundle;
}

namespace fw {

// Download notifications (a bundle name each); declared for listeners, not raised here.
class DownloadStartedSignal : public inject::Signal<std::string> {};
class DownloadFinishedSignal : public inject::Signal<std::string> {};
class DownloadAbortedSignal : public inject::Signal<std::string> {};

class BundleManager : public TaskFactory {
    HF_COMPONENT(BundleManager, "fw::BundleManager")
public:
    struct LoadedBundle {
        engine::Ref<engine::AssetBundle> bundle;
        int version = 0;
        float lastRequest = 0.0f;    // engine game time of the last request served from memory
        float initialRequest = 0.0f; // engine game time the entry was created
        int numRequests = 1;

        float Age() const;
        // Requests per second since the entry was created; infinite for an entry created now.
        float RequestFrequency() const;
    };
    // Receives the bundle, or null when it cannot be had.
    using BundleHandler = std::function<void(engine::AssetBundle*)>;

    static constexpr const char* kBundleExtension = ".bundle";
    // The file that records the SHA-256 a cached bundle was verified against, inside its folder.
    static constexpr const char* kHashRecordFile = "catalog.sha256";

    BundleManager() = default;
    // A copy (the template instantiated) keeps the settings; it holds no bundles.
    BundleManager(const BundleManager& other);

    // Starts DownloadAndCache on this component; on a hit in memory the handler has been called
    // when this returns. The handle can be yielded to wait for the request's end.
    engine::Coroutine GetBundle(const std::string& name, BundleHandler handler, int version);
    // The bundle held in memory under the name at that version (the request is counted); null
    // otherwise. Never downloads.
    engine::AssetBundle* GetBundle(const std::string& name, int version);
    // The request routine: from memory, else from the disk cache or the server. The handler is
    // called exactly once, unless the routine is stopped first.
    engine::Routine DownloadAndCache(std::string name, BundleHandler handler, int version);

    // The SHA-256 (64 hex digits) the named bundle's file must have; an empty text removes it.
    void SetExpectedHash(const std::string& name, std::string sha256Hex);
    std::string ExpectedHash(const std::string& name) const;

    // "http://{address}/{escaped name}.bundle".
    std::string GetBundleUrl(const std::string& name) const;
    const base::OrderedMap<std::string, LoadedBundle>& Bundles() const { return _bundles; }

    // True for a non-empty name of [A-Za-z0-9_.-].
    static bool IsValidBundleName(std::string_view name);
    // True for 64 hexadecimal digits.
    static bool IsValidSha256(std::string_view hex);
    // Lower-case hex SHA-256 of the bytes.
    static std::string Sha256Hex(std::span<const std::uint8_t> bytes);

    // Editable settings.
    int memoryCachedBundles = 3;
    ServerAddress bundleServerAddress{"127.0.0.1", 8080};
    bool maintainBundleCache = true;

protected:
    // Unloads the least frequently requested bundle when more than memoryCachedBundles are held.
    void CollectGarbage();

private:
    // One download in progress; requests for the same name and version wait on it.
    struct Flight {
        int version = 0;
        bool done = false;
        engine::Ref<engine::AssetBundle> bundle;
    };
    std::shared_ptr<Flight> ActiveFlight(const std::string& name);
    void Warn(const std::string& message) const;

    base::OrderedMap<std::string, LoadedBundle> _bundles;
    std::map<std::string, std::shared_ptr<Flight>> _inFlight;
    std::map<std::string, std::string> _expectedHashes;
};

} // namespace fw
