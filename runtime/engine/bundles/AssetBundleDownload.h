#pragma once
// AssetBundleDownload: loads a bundle from its URL and version through the disk cache: a version
// the cache holds loads from disk without a request; otherwise the archive is fetched with a web
// request, stored in the cache under that version and loaded. The operation is done once the
// bundle is loaded or the attempt failed; error() then says why (the web request's error text, or
// what was wrong with the archive). Routines yield it. Callers hold it by shared pointer.

#include "runtime/engine/core/AsyncOperation.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {

class AssetBundle;
class WebRequest;
class WebRequestAsyncOperation;

class AssetBundleDownload : public AsyncOperation {
public:
    // Starts at once; a cache hit completes at the start of the next frame.
    static std::shared_ptr<AssetBundleDownload> Start(const std::string& url, int version);

    const std::string& url() const { return url_; }
    int version() const { return version_; }
    bool fromCache() const { return fromCache_; }
    // Empty on success.
    const std::string& error() const { return error_; }
    // The loaded bundle; null until done or when it failed.
    AssetBundle* assetBundle() const;
    // Stops a download in flight (it ends with "Request aborted").
    void Dispose();

    bool CompleteImmediately() override;

private:
    friend class BundleSystem;
    void LoadCached();
    void OnResponse();
    void Fail(std::string error);

    std::string url_;
    int version_ = 0;
    bool fromCache_ = false;
    std::string error_;
    Ref<Object> bundle_;
    std::shared_ptr<WebRequest> request_;
    std::shared_ptr<WebRequestAsyncOperation> sent_;
};

} // namespace engine
