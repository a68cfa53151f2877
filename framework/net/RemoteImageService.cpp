/*
 * Loads pictures by address through a file cache in the persistent data folder. LoadRemoteImage
 * turns an asset into an address and hands it to getCachedWWW, which sends a request either to the
 * cache file or to the network and returns it at once. When the request completes, FinishLoad
 * stores a download in the cache or deletes a cache file that failed to load. Init has to run
 * before storage images are asked for, as it reads the bucket their addresses contain.
 */
#include "framework/net/RemoteImageService.h"

#include "framework/data/AssetData.h"
#include "framework/data/DataElement.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/LgxSettingsData.h"
#include "runtime/base/Sha256.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/DownloadHandlerTexture.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fw {

namespace {

// Written beside the cache file and renamed over it, so a broken download never leaves half a file.
void WriteCacheFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // After a local wipe nothing is written into the persistent folder until the restart.
    if (engine::LocalSaveBlock::Blocked()) {
        engine::Debug::LogWarning("RemoteImageService - the cache file " + path +
                                  " is not written: " + engine::LocalSaveBlock::Reason());
        return;
    }
    // The temporary file sits in the same folder as its target, so the rename stays within one
    // file system and replaces an older file in one step.
    const std::string temp = path + ".part";
    {
        // The inner block closes the stream, and so flushes it, before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            engine::Debug::LogWarning("RemoteImageService - could not write the cache file " + path);
            std::error_code ignored;
            // The error_code overload keeps a failed removal from throwing; a leftover is
            // truncated by the next write to the same path.
            std::filesystem::remove(temp, ignored);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) {
        engine::Debug::LogWarning("RemoteImageService - could not write the cache file " + path);
        std::filesystem::remove(temp, error);
    }
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    // A text shorter than the prefix compares unequal, so it needs no length check of its own.
    return text.compare(0, prefix.size(), prefix) == 0;
}

void LogTagged(const std::string& message) {
    engine::Debug::LogError(std::string(RemoteImageService::Tag) + ": " + message);
}

} // namespace

bool RemoteImageService::IsAllowedAddress(const std::string& address) {
    if (StartsWith(address, "https://")) {
        // The scheme alone is 8 characters long, so at least one more must follow it.
        return address.size() > 8;
    }
    if (!BuildSettings::IsDevelopmentBuild()) {
        return false;
    }
    for (const char* host : {"http://127.0.0.1", "http://localhost"}) {
        const std::string prefix = host;
        // After the host the address must end or go on with a port or a path. Without this check a
        // longer host name that merely begins with "localhost" would pass as loopback.
        if (StartsWith(address, prefix) && (address.size() == prefix.size() ||
                                            address[prefix.size()] == ':' || address[prefix.size()] == '/')) {
            return true;
        }
    }
    return false;
}

namespace {

// Finishes one load when its request is done: a failed cache load removes the file, a download
// fills the cache.
void FinishLoad(const std::shared_ptr<engine::WebRequest>& request, const std::string& path, bool web) {
    // Success alone is not enough: the handler is read further down, so a request without one
    // counts as failed.
    const bool ok = request->result() == engine::WebRequest::Result::Success && request->downloadHandler();
    // A cache file that is no picture counts as failed once there is a decoder to tell; a download
    // is kept as it came (the next load from the file tells).
    const bool unreadable = ok && !web && engine::DownloadHandlerTexture::HasDecoder() &&
                            !engine::DownloadHandlerTexture::GetContent(*request);
    if (!ok || unreadable) {
        // Only a cache load removes the file, which makes the next getCachedWWW download the
        // picture again. A failed download has written nothing, so there is nothing to remove.
        if (!web) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
        // An undecodable cache file comes from a request that itself succeeded and may carry no
        // error text, hence the substitute wording.
        engine::Debug::Log("RemoteImageService - WWW ERROR " +
                           (request->error().empty() ? std::string("unreadable picture") : request->error()));
        return;
    }
    if (!web) {
        engine::Debug::Log("RemoteImageService - SUCCESS CACHE LOAD OF " + request->url());
        return;
    }
    const std::vector<std::uint8_t> bytes = request->downloadHandler()->data();
    engine::Debug::Log("RemoteImageService - SAVING DOWNLOAD  " + request->url() + " to " + path);
    WriteCacheFile(path, bytes);
    engine::Debug::Log("RemoteImageService - SAVING DONE  " + request->url() + " to " + path);
}

} // namespace

void RemoteImageService::Init() {
    const DataElementPtr config = GameApplication::GetConfiguration("connection");
    // Without the configuration or the key bucketId keeps its value, and while that is empty
    // StorageUrl logs an error on each call.
    if (config && !config->IsNull() && config->ContainsKey("storageBucketId")) {
        bucketId = DataElement::ToText((*config)["storageBucketId"]);
    }
}

std::string RemoteImageService::StorageUrl() const {
    const std::string server = _storageServer.empty() ? LgxConstants::StorageServer() : _storageServer;
    if (bucketId.empty()) {
        LogTagged("Cannot fetch image from storage, bucket Id is not defined");
        return server;
    }
    return server + "/" + bucketId;
}

std::string RemoteImageService::CachePath(const std::string& address) {
    return engine::Application::persistentDataPath() + "/" + base::Sha256Hex(address);
}

std::shared_ptr<engine::WebRequest> RemoteImageService::LoadRemoteImage(const AssetData& asset) {
    std::string address;
    if (asset.assetType == AssetType::Image) {
        address = asset.value;
    } else if (asset.assetType == AssetType::ServerImage) {
        address = StorageUrl() + "/" + asset.value;
    } else {
        // The address stays empty here, and getCachedWWW still returns a request, so the caller
        // gets an object to wait on.
        LogTagged("Attempting to loading remote image which is not of ServerImage type");
    }
    return getCachedWWW(address);
}

std::shared_ptr<engine::WebRequest> RemoteImageService::getCachedWWW(const std::string& address) {
    const std::string path = CachePath(address);
    std::error_code error;
    // With the error_code overload a path that cannot be examined gives false instead of throwing,
    // and is then treated as not cached.
    const bool cached = std::filesystem::is_regular_file(path, error);
    std::string source = address;
    if (cached) {
        source = "file://" + path;
        engine::Debug::Log("RemoteImageService - TRYING FROM CACHE " + address + "  file " + source);
    } else if (!IsAllowedAddress(address)) {
        // An empty address is refused without a log line; a picture that is simply not set is no
        // error here.
        if (!address.empty()) {
            LogTagged("refusing to load an image over an insecure or unknown scheme: " + address);
        }
        // The empty source still goes through the normal request path, so a refused address
        // reaches the caller as a failed request and not as a null pointer.
        source.clear();
    }
    auto request = engine::WebRequestTexture::GetTexture(source);
    // Captured by value below, together with the path, because the handler can run after this
    // function has returned.
    const bool web = !cached;
    // The operation holds its request while in flight, so a caller that only warms the cache may
    // drop the request.
    request->SendWebRequest()->completed([path, web](engine::AsyncOperation& operation) {
        if (auto* sent = dynamic_cast<engine::WebRequestAsyncOperation*>(&operation)) {
            FinishLoad(sent->webRequest(), path, web);
        }
    });
    return request;
}

} // namespace fw
