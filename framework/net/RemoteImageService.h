#pragma once
// RemoteImageService: loads pictures that live on the network (event banners and prize images) and
// keeps every picture downloaded once as a file in the persistent data folder, loaded from there
// the next time. The cache file is named by the SHA-256 of the address in hex, so any address
// gives a plain file name. Calls return the engine's web request at once, already sent; callers
// wait until it is done and take its texture (none when the download failed), or only start it to
// fill the cache. Only https addresses are fetched (plain http to the loopback host too in a
// development build, for the local servers); any other address is refused with a logged error and
// yields a request that fails. A cache file that does not load as a picture is deleted, so the
// next call downloads the picture again. Bound as a cross-context singleton.

#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>

namespace engine {
class WebRequest;
}

namespace fw {

struct AssetData;

class RemoteImageService {
    HF_INJECTABLE(RemoteImageService);

public:
    // Reads the image bucket ("storageBucketId" of the "connection" configuration).
    void Init();
    HF_POST_CONSTRUCT(Init);

    // The storage server and the bucket: "<server>/<bucket>"; the server alone (logged) without
    // a bucket.
    std::string StorageUrl() const;
    // An Image asset's value is the address; a ServerImage's is a file in the storage. Other types
    // are logged as errors and load nothing useful (an empty address).
    std::shared_ptr<engine::WebRequest> LoadRemoteImage(const AssetData& asset);
    // The cached file when there is one, else the address (whose download then fills the cache).
    std::shared_ptr<engine::WebRequest> getCachedWWW(const std::string& address);
    // The cache file of an address: the persistent data folder, "/" and the hex SHA-256 of it.
    static std::string CachePath(const std::string& address);
    // https, or http to 127.0.0.1/localhost in a development build.
    static bool IsAllowedAddress(const std::string& address);

    static constexpr const char* Tag = "RemoteImageService";

    // The storage server's address; the framework's fixed one unless a test or local run points
    // it at a local server.
    void set_StorageServer(std::string address) { _storageServer = std::move(address); }

    std::string bucketId;

private:
    std::string _storageServer;
};

} // namespace fw
