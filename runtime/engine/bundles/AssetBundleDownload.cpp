/*
 * Carries one bundle from an address to a loaded AssetBundle, by one of two routes. A version
 * already on disk is queued in BundleSystem for the next frame; otherwise a web request goes out
 * and its completion unpacks the archive into the cache. Both routes end in
 * AssetBundle::LoadFromFile on the cache folder, then set bundle_ or error_ and call Finish.
 */
#include "runtime/engine/bundles/AssetBundleDownload.h"

#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/bundles/BundleArchive.h"
#include "runtime/engine/bundles/BundleSystem.h"
#include "runtime/engine/bundles/Caching.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <filesystem>

namespace engine {

std::shared_ptr<AssetBundleDownload> AssetBundleDownload::Start(const std::string& url, int version) {
    auto op = std::make_shared<AssetBundleDownload>();
    op->url_ = url;
    op->version_ = version;
    // The callbacks hold the operation weakly: a strong pointer in the handler on sent_, which the
    // operation owns, would be a cycle. Once callers drop the operation, the callbacks do nothing.
    std::weak_ptr<AssetBundleDownload> weak = op;
    if (Caching::IsVersionCached(url, version)) {
        op->fromCache_ = true;
        BundleSystem::Current().Queue([weak] {
            // CompleteImmediately may have loaded the bundle before this runs. A second load would
            // be refused because the name is taken, and would turn a success into an error.
            if (auto self = weak.lock(); self && !self->isDone()) {
                self->LoadCached();
            }
        });
        return op;
    }
    op->request_ = WebRequest::Get(url);
    op->request_->set_maxResponseBytes(WebRequest::kAssetMaxResponseBytes);
    op->sent_ = op->request_->SendWebRequest();
    op->sent_->completed([weak](AsyncOperation&) {
        if (auto self = weak.lock(); self && !self->isDone()) {
            self->OnResponse();
        }
    });
    return op;
}

AssetBundle* AssetBundleDownload::assetBundle() const {
    return dynamic_cast<AssetBundle*>(bundle_.get());
}

void AssetBundleDownload::Fail(std::string error) {
    error_ = std::move(error);
    Finish();
}

void AssetBundleDownload::LoadCached() {
    AssetBundle* bundle = AssetBundle::LoadFromFile(Caching::FolderFor(url_, version_));
    if (bundle == nullptr) {
        Fail("the cached bundle of '" + url_ + "' can't be loaded");
        return;
    }
    bundle_ = bundle;
    Finish();
}

void AssetBundleDownload::OnResponse() {
    // Emptying the member first means a later Dispose finds nothing to abort; the local keeps the
    // request alive for the rest of this method.
    const auto request = std::exchange(request_, nullptr);
    sent_.reset();
    if (request->result() != WebRequest::Result::Success) {
        Fail(request->error().empty() ? "the download failed" : request->error());
        return;
    }
    const std::vector<std::uint8_t> body =
        request->downloadHandler() ? request->downloadHandler()->data() : std::vector<std::uint8_t>{};
    if (!Caching::ready()) {
        Fail("the bundle cache can't be used");
        return;
    }
    // Unpack beside the final folder and move it in, so a half-written bundle is never taken for
    // a cached version.
    const std::string folder = Caching::FolderFor(url_, version_);
    const std::string staging = folder + ".partial";
    std::error_code ec;
    std::filesystem::remove_all(staging, ec);
    std::string error;
    if (!BundleArchive::Unpack(body, staging, &error)) {
        std::filesystem::remove_all(staging, ec);
        Fail("the data of '" + url_ + "' is not an asset bundle: " + error);
        return;
    }
    // A version folder without a manifest does not count as cached but may still exist, and a
    // rename onto a folder that isn't empty fails.
    std::filesystem::remove_all(folder, ec);
    std::filesystem::rename(staging, folder, ec);
    if (ec) {
        std::filesystem::remove_all(staging, ec);
        Fail("the bundle of '" + url_ + "' can't be stored in the cache");
        return;
    }
    AssetBundle* bundle = AssetBundle::LoadFromFile(folder);
    if (bundle == nullptr) {
        Fail("the bundle of '" + url_ + "' can't be loaded");
        return;
    }
    bundle_ = bundle;
    Finish();
}

void AssetBundleDownload::Dispose() {
    if (request_) {
        request_->Abort();
    }
}

bool AssetBundleDownload::CompleteImmediately() {
    if (isDone()) {
        return true;
    }
    if (fromCache_) {
        LoadCached();
    } else if (sent_) {
        // Completing the transfer runs its completed handler, which loads the bundle.
        auto sent = sent_;
        // OnResponse resets sent_ during this call, so the local copy keeps the transfer alive
        // until it returns.
        sent->CompleteImmediately();
    }
    return isDone();
}

} // namespace engine
