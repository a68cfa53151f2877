/*
 * Fetches bundles as coroutines and keeps the opened ones in a map that holds one version per
 * name. A request is answered from that map, by joining a download already under way, or by a new
 * download that goes through the disk cache. Flights are shared records: the routine that creates
 * one fills it and marks it done, and the others poll it once per frame. The request counts kept
 * with each entry decide which bundle is unloaded when too many are held. Expected hashes have to
 * be set before a request starts its download, because they are read once at that point.
 */
#include "framework/kernel/assets/BundleManager.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/base/OnExit.h"
#include "runtime/base/Format.h"
#include "runtime/base/Sha256.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/bundles/AssetBundleDownload.h"
#include "runtime/engine/bundles/BundleArchive.h"
#include "runtime/engine/bundles/Caching.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>

namespace fw {

namespace {

const char* const kModule = "BundleManager";

// Marks a flight done however its routine ends (finished, stopped, or its host freed), so the
// requests waiting on it go on. Touches only the shared flight, never the component.

std::string LowerCased(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Writes a verified archive into the cache folder of its address and version: unpacked beside the
// final folder and moved in, so a half-written bundle is never taken for a cached version.
bool StoreInCache(const std::vector<std::uint8_t>& body, const std::string& folder, const std::string& hash,
                  std::string& error) {
    // Staging beside the target keeps both under the same parent folder, so the final step can be
    // a rename and not a copy. Anything left there by an interrupted attempt is cleared first.
    const std::string staging = folder + ".partial";
    std::error_code ec;
    std::filesystem::remove_all(staging, ec);
    std::string why;
    if (!engine::BundleArchive::Unpack(body, staging, &why)) {
        std::filesystem::remove_all(staging, ec);
        error = "the data is not an asset bundle: " + why;
        return false;
    }
    // The record is written before the move, so a folder that reaches its final place already
    // carries its hash. Without an expected hash no record is written, and a later request that
    // does expect one will not accept the copy.
    if (!hash.empty() &&
        !engine::File::WriteAllText(engine::Path::Combine(staging, BundleManager::kHashRecordFile), hash)) {
        std::filesystem::remove_all(staging, ec);
        error = "the bundle's hash can't be recorded in the cache";
        return false;
    }
    // A directory can't be renamed onto a non-empty one, so the earlier copy goes first. Only the
    // rename's outcome is tested, since it overwrites ec.
    std::filesystem::remove_all(folder, ec);
    std::filesystem::rename(staging, folder, ec);
    if (ec) {
        std::filesystem::remove_all(staging, ec);
        error = "the bundle can't be stored in the cache";
        return false;
    }
    return true;
}

// Gives an empty text when there is no readable record; that never equals an expected hash, which
// is compared only when it is non-empty.
std::string RecordedHash(const std::string& folder) {
    auto text = engine::File::ReadAllText(engine::Path::Combine(folder, BundleManager::kHashRecordFile));
    return text ? LowerCased(*text) : std::string();
}

} // namespace

float BundleManager::LoadedBundle::Age() const {
    return engine::Time::time() - initialRequest;
}

// An entry with 6 requests in 3 seconds scores 2, one with 5 in 10 seconds scores 0.5 and would be
// unloaded first. Infinity at age zero avoids the division and keeps an entry created in this
// frame from being chosen by CollectGarbage.
float BundleManager::LoadedBundle::RequestFrequency() const {
    const float age = Age();
    if (age <= 0.0f) {
        return std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(numRequests) / age;
}

// Bundles and flights are left out because they belong to the component that opened or started
// them; expected hashes are carried over along with the settings.
BundleManager::BundleManager(const BundleManager& other)
    : TaskFactory(other), memoryCachedBundles(other.memoryCachedBundles),
      bundleServerAddress(other.bundleServerAddress), maintainBundleCache(other.maintainBundleCache),
      _expectedHashes(other._expectedHashes) {}

// Explicit ASCII ranges keep the result independent of the locale, and a slash, colon or space is
// refused.
bool BundleManager::IsValidBundleName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == '-';
    });
}

bool BundleManager::IsValidSha256(std::string_view hex) {
    return hex.size() == 64 &&
           std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string BundleManager::Sha256Hex(std::span<const std::uint8_t> bytes) {
    return base::Sha256Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Stored in lower case so that it can be compared directly with the output of Sha256Hex, even if
// the catalog wrote it in capitals.
void BundleManager::SetExpectedHash(const std::string& name, std::string sha256Hex) {
    if (sha256Hex.empty()) {
        _expectedHashes.erase(name);
    } else {
        _expectedHashes[name] = LowerCased(std::move(sha256Hex));
    }
}

std::string BundleManager::ExpectedHash(const std::string& name) const {
    auto it = _expectedHashes.find(name);
    return it == _expectedHashes.end() ? std::string() : it->second;
}

std::string BundleManager::GetBundleUrl(const std::string& name) const {
    return base::Format("http://{0}/{1}",
                        base::Format("{0}:{1}", bundleServerAddress.ip, bundleServerAddress.port),
                        engine::WebRequest::EscapeURL(name)) +
           kBundleExtension;
}

void BundleManager::Warn(const std::string& message) const {
    engine::GameObject* go = gameObject();
    CoreLogger::LogWarning(go != nullptr ? go->name() : std::string(kModule), message);
}

engine::Coroutine BundleManager::GetBundle(const std::string& name, BundleHandler handler, int version) {
    // The name and handler are handed to the routine by value, so the caller's arguments need not
    // outlive this call. The handler is moved out of the lambda, which makes the factory good for
    // one run only.
    return StartCoroutine(
        engine::RoutineFactory([this, name, handler = std::move(handler), version]() mutable {
            return DownloadAndCache(name, std::move(handler), version);
        }));
}

// A different version counts as a miss, and so does an entry whose bundle has been unloaded
// elsewhere. Only a hit changes the counters.
engine::AssetBundle* BundleManager::GetBundle(const std::string& name, int version) {
    LoadedBundle* entry = _bundles.get(name);
    if (entry == nullptr || entry->version != version) {
        return nullptr;
    }
    engine::AssetBundle* bundle = entry->bundle.get();
    if (bundle == nullptr) {
        return nullptr;
    }
    entry->lastRequest = engine::Time::time();
    ++entry->numRequests;
    return bundle;
}

// Gives null when nothing is running for the name. A finished flight still in the map is dropped
// here, so it can't block new requests.
std::shared_ptr<BundleManager::Flight> BundleManager::ActiveFlight(const std::string& name) {
    auto it = _inFlight.find(name);
    if (it == _inFlight.end()) {
        return nullptr;
    }
    if (it->second->done) {
        // Its routine was stopped before it could clear its place.
        _inFlight.erase(it);
        return nullptr;
    }
    return it->second;
}

engine::Routine BundleManager::DownloadAndCache(std::string name, BundleHandler handler, int version) {
    const auto deliver = [&handler](engine::AssetBundle* bundle) {
        if (handler) {
            handler(bundle);
        }
    };
    if (!IsValidBundleName(name)) {
        Warn(base::Format("refusing bundle name \"{0}\": only letters, digits, '_', '.' and '-' are allowed",
                          name));
        deliver(nullptr);
        co_return;
    }
    bool heldUnderOtherVersion = false;
    // Each pass looks at memory first and then at running downloads, and leaves the loop only when
    // neither can answer. If version 1 is downloading and version 2 is asked for, the request
    // waits, goes round again and then starts its own download, so one name never has two flights
    // at once.
    for (;;) {
        if (LoadedBundle* entry = _bundles.get(name)) {
            if (entry->bundle.get() == nullptr) {
                // Unloaded behind our back: the entry no longer holds anything.
                _bundles.erase(name);
            } else if (entry->version == version) {
                entry->lastRequest = engine::Time::time();
                ++entry->numRequests;
                deliver(entry->bundle.get());
                co_return;
            }
        }
        std::shared_ptr<Flight> running = ActiveFlight(name);
        if (!running) {
            break;
        }
        const bool sameVersion = running->version == version;
        while (!running->done) {
            co_yield nullptr;
        }
        // A failed flight leaves its bundle null, so requests that joined it receive null too and
        // do not retry.
        if (sameVersion) {
            deliver(running->bundle.get());
            co_return;
        }
        // Another version was downloading: decide again now that it has ended.
    }
    // An entry that is still here has a live bundle of another version, as the loop has removed
    // empty entries and answered matching ones.
    heldUnderOtherVersion = _bundles.get(name) != nullptr;

    // There is no yield between leaving the loop and registering the flight, so no other request
    // can slip in. Registering before the wait for the disk cache lets requests made during that
    // wait join this one.
    auto flight = std::make_shared<Flight>();
    flight->version = version;
    _inFlight[name] = flight;
    // This also runs when the suspended routine is destroyed; without it, waiting requests would
    // poll forever.
    base::OnExit endFlight{[flight] { flight->done = true; }};

    while (!engine::Caching::ready()) {
        co_yield nullptr;
    }
    // Clearing comes before the version check below, so with the setting off a copy stored earlier
    // does not satisfy this request.
    if (!maintainBundleCache) {
        engine::Caching::ClearCache();
    }
    const std::string url = GetBundleUrl(name);
    CoreLogger::LogInfo(kModule, base::Format("for bundle {0}, full url is {1}", name, url));

    const std::string expected = ExpectedHash(name);
    engine::AssetBundle* bundle = nullptr;
    std::string error;
    // The engine's own download is used only when there is no hash to check and no other version
    // to replace.
    if (expected.empty() && !heldUnderOtherVersion) {
        auto download = engine::AssetBundleDownload::Start(url, version);
        base::OnExit release{[download] { download->Dispose(); }};
        // Yields named locals only: temporaries inside a co_yield expression are not safe with GCC 12.
        const engine::AsyncOperationPtr downloading = download;
        co_yield downloading;
        error = download->error();
        bundle = download->assetBundle();
    } else {
        // Fetched here rather than by the engine's download, so the bytes can be checked before
        // they are cached, and an older version held in memory can make way for the new one.
        const std::string folder = engine::Caching::FolderFor(url, version);
        // The version alone is enough when no hash is expected. Otherwise the recorded hash must
        // match too, so version 2 cached under an older hash is fetched again.
        const bool cached = engine::Caching::IsVersionCached(url, version) &&
                            (expected.empty() || RecordedHash(folder) == expected);
        if (!cached) {
            auto request = engine::WebRequest::Get(url);
            request->set_maxResponseBytes(engine::WebRequest::kAssetMaxResponseBytes);
            auto sent = request->SendWebRequest();
            // Ends the request on each way out of this block, including the routine being stopped
            // at the yield below.
            base::OnExit release{[request] { request->Abort(); }};
            const engine::AsyncOperationPtr sending = sent;
            co_yield sending;
            // The fallback text is needed because an empty error is what lets the code below go on
            // to open the bundle.
            if (request->result() != engine::WebRequest::Result::Success) {
                error = request->error().empty() ? "the download failed" : request->error();
            } else {
                const std::vector<std::uint8_t> body = request->downloadHandler()
                                                           ? request->downloadHandler()->data()
                                                           : std::vector<std::uint8_t>{};
                if (!expected.empty()) {
                    const std::string actual = Sha256Hex(body);
                    if (actual != expected) {
                        Warn(base::Format(
                            "bundle {0} from {1} does not match the catalog's hash (expected {2}, "
                            "received {3}) - refused",
                            name, url, expected, actual));
                        deliver(nullptr);
                        _inFlight.erase(name);
                        co_return;
                    }
                }
                // The result can be ignored: each failing path fills in error, which is tested
                // next.
                StoreInCache(body, folder, expected, error);
            }
        }
        if (error.empty()) {
            // The engine opens one bundle of a name at a time, so the old version makes way just
            // before the new one opens, and is opened again from its cache folder when the new one
            // can't be: a broken new version never costs the one held.
            LoadedBundle* old = _bundles.get(name);
            std::string oldFolder;
            if (engine::AssetBundle* held = old != nullptr ? old->bundle.get() : nullptr) {
                CoreLogger::LogDebug(
                    kModule, base::Format("New version ({0}) of bundle {1} retrieved - unloading old version "
                                          "({2}) and caching new one",
                                          version, name, old->version));
                // The folder has to be read before the unload, as it is the only way back to the
                // old version.
                oldFolder = held->folder();
                held->Unload(false);
            }
            bundle = engine::AssetBundle::LoadFromFile(folder);
            if (bundle == nullptr) {
                error = "the bundle of '" + url + "' can't be loaded";
                if (!oldFolder.empty()) {
                    old->bundle = engine::AssetBundle::LoadFromFile(oldFolder);
                    if (old->bundle.get() != nullptr) {
                        Warn(base::Format("version {0} of bundle {1} can't be opened - keeping version {2}",
                                          version, name, old->version));
                    }
                }
            }
        }
    }

    if (!error.empty() || bundle == nullptr) {
        Warn(base::Format("unable to retrieve bundle {0}:{1}", url, error));
        // An entry whose old version could not be reopened holds nothing, so it is dropped; one
        // that was reopened stays available under its old version number.
        if (LoadedBundle* old = _bundles.get(name); old != nullptr && old->bundle.get() == nullptr) {
            _bundles.erase(name);
        }
        // Clearing the place before calling the handler lets a handler that asks again start a new
        // download and not wait on this one.
        _inFlight.erase(name);
        deliver(nullptr);
        co_return;
    }
    CoreLogger::LogDebug(kModule, base::Format("successfully retrieved bundle {0} from {1}", name, url));
    if (LoadedBundle* entry = _bundles.get(name)) {
        if (engine::AssetBundle* old = entry->bundle.get(); old != nullptr && old != bundle) {
            CoreLogger::LogDebug(
                kModule,
                base::Format("New version ({0}) of bundle {1} retrieved - unloading old version ({2}) "
                             "and caching new one",
                             version, name, entry->version));
            old->Unload(false);
        }
        // The request count and creation time stay as they were, so a new version inherits its
        // predecessor's standing in CollectGarbage. The number of entries does not grow, so
        // nothing needs to be unloaded.
        entry->bundle = bundle;
        entry->version = version;
    } else {
        // Running this before the insert means only older entries are weighed against each other.
        CollectGarbage();
        CoreLogger::LogDebug(kModule, base::Format("caching version {0} of bundle {1}", version, name));
        const float now = engine::Time::time();
        _bundles.insert_or_assign(name, LoadedBundle{bundle, version, now, now, 1});
    }
    // The flight gets its bundle before it is marked done, because waiting requests read it as
    // soon as they see the mark. The handler comes last, so a repeat request made from inside it
    // is answered from memory.
    flight->bundle = bundle;
    flight->done = true;
    _inFlight.erase(name);
    deliver(bundle);
}

void BundleManager::CollectGarbage() {
    if (static_cast<int>(_bundles.size()) <= memoryCachedBundles) {
        return;
    }
    // Infinite frequencies are never below this start value, so if each entry was created in this
    // frame there is no candidate and nothing is unloaded. On a tie the entry met first is chosen.
    float best = std::numeric_limits<float>::max();
    const std::string* candidate = nullptr;
    for (const auto& [name, entry] : _bundles) {
        const float frequency = entry.RequestFrequency();
        if (frequency < best) {
            best = frequency;
            candidate = &name;
        }
    }
    if (candidate == nullptr) {
        return;
    }
    // Copied because candidate points to the key inside the entry that is about to be erased.
    const std::string name = *candidate;
    if (engine::AssetBundle* bundle = _bundles.get(name)->bundle.get()) {
        bundle->Unload(false);
    }
    _bundles.erase(name);
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::BundleManager)
