/*
 * Runs a download queue with a limit on parallel requests, and reads and writes the cache files
 * that LoadAsync uses. A request enters the queue, starts once a slot is free, and its completion
 * callback frees the slot, hands the bytes to the caller and starts the next one. The running
 * count and the queue are shared by these steps without a lock. LoadAsync tries the cached file
 * first and joins the queue through DownloadBytesAsync only when that file is absent or unusable.
 */
#include "online/contest/module/CacheDownloader.h"

#include "online/client/Logger.h"
#include "online/contest/module/BaaSMPLog.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace online {

namespace {

constexpr const char* kCacheDownloaderName = "CacheDownloader";

// FNV-1a over the URL's bytes: stable across runs and builds.
std::int32_t CacheDownloaderUrlHash(const std::string& url) {
    // Unsigned arithmetic wraps modulo 2^32, as the hash needs. The URL "a" hashes to 3826002220,
    // which the final cast turns into -468965076. Changing any of this renames the files, so
    // existing cache entries would no longer be found.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

// The id as a file-name part: [A-Za-z0-9._-] kept, anything else '_'.
std::string CacheDownloaderCleanId(const std::string& id) {
    std::string clean = id;
    for (char& c : clean) {
        // isalnum is defined only for unsigned char values and EOF, so a plain char with a
        // negative value must be converted first.
        const unsigned char u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || c == '.' || c == '_' || c == '-')) {
            c = '_';
        }
    }
    return clean;
}

} // namespace

void CacheDownloader::RequestDownload(std::string url, BytesAction endAction) {
    // Queued before trying to start, so earlier requests keep their turn. With the default limit
    // of 6 and six downloads running, a seventh waits here until one of them completes.
    EnqueuePendingDownload(PendingDownload {std::move(url), std::move(endAction)});
    RequestPendingDownload();
}

void CacheDownloader::EnqueuePendingDownload(PendingDownload download) {
    pending_.push_back(std::move(download));
}

std::optional<CacheDownloader::PendingDownload> CacheDownloader::DequeuePendingDownload() {
    if (pending_.empty()) {
        return std::nullopt;
    }
    PendingDownload first = std::move(pending_.front());
    pending_.pop_front();
    return first;
}

void CacheDownloader::RequestPendingDownload() {
    BaaSMPLog::Log().LogVerbose(base::Format("{0}->{1}: downloading {2}, pending {3}", kCacheDownloaderName,
                                             "RequestPendingDownload", std::to_string(downloadingCount_),
                                             std::to_string(pending_.size())));
    // Starts at most one download per call. Raising the limit therefore starts nothing by itself;
    // waiting entries move on with the next request or completion.
    if (IsDownloadingQueueFull()) {
        return;
    }
    std::optional<PendingDownload> next = DequeuePendingDownload();
    if (!next) {
        return;
    }
    BaaSMPLog::Log().LogVerbose("CacheDownloader->RequestPendingDownload: download start: " + next->Url);
    // Counted before Download is called, because Download is virtual and an override may call back
    // at once; the callback's decrement must find this slot already taken.
    ++downloadingCount_;
    std::weak_ptr<bool> alive = alive_;
    BytesAction queued = std::move(next->EndAction);
    Download(next->Url, [this, alive, queued](std::optional<Bytes> bytes) {
        // With the downloader gone, no member may be touched through this. The caller still gets
        // its bytes, since the action is held by the callback itself.
        if (alive.expired()) {
            if (queued) {
                queued(std::move(bytes));
            }
            return;
        }
        // The slot is freed before the caller's action runs, so a RequestDownload made from inside
        // that action can use it.
        --downloadingCount_;
        if (queued) {
            queued(std::move(bytes));
        }
        // Checked a second time because the caller's action may have destroyed the downloader.
        if (!alive.expired()) {
            RequestPendingDownload();
        }
    });
}

void CacheDownloader::Download(const std::string& url, BytesAction endAction) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    std::shared_ptr<engine::WebRequestAsyncOperation> operation = request->SendWebRequest();
    // The callback holds the request weakly, so it does not itself extend the request's life. It
    // locks the pointer on completion and also checks that the finished operation belongs to this
    // request.
    std::weak_ptr<engine::WebRequest> sent = request;
    std::function<void(engine::AsyncOperation&)> onDone = [sent, endAction](engine::AsyncOperation& done) {
        auto answer = std::shared_ptr<engine::WebRequest>(sent.lock());
        auto* webDone = dynamic_cast<engine::WebRequestAsyncOperation*>(&done);
        if (!answer || webDone == nullptr || webDone->webRequest() != answer) {
            BaaSMPLog::Log().LogError("CacheDownloader->Download: operation NOT matched");
            if (endAction) {
                endAction(std::nullopt);
            }
            return;
        }
        if (answer->isHttpError() || answer->isNetworkError()) {
            BaaSMPLog::Log().LogError("CacheDownloader->Download: download failed: " + answer->error());
            if (endAction) {
                endAction(std::nullopt);
            }
            return;
        }
        // A missing download handler is treated like an empty body, and both are reported as a
        // failure. Each path through this callback calls endAction exactly once if it is set,
        // which the slot count in RequestPendingDownload relies on.
        Bytes bytes = answer->downloadHandler() ? answer->downloadHandler()->data() : Bytes();
        if (bytes.empty()) {
            BaaSMPLog::Log().LogError("CacheDownloader->Download: download empty");
            if (endAction) {
                endAction(std::nullopt);
            }
            return;
        }
        BaaSMPLog::Log().LogVerbose(base::Format("{0}->{1}: download completed, bytes [{2}]", kCacheDownloaderName,
                                                 "Download", std::to_string(bytes.size())));
        if (endAction) {
            endAction(std::move(bytes));
        }
    };
    operation->completed(onDone);
}

async::Task<std::optional<CacheDownloader::Bytes>> CacheDownloader::DownloadBytesAsync(std::string url) {
    // Bridges the callback to a task. The source is shared with the callback, so it stays alive
    // until the download has reported, even when the request first waits in the queue.
    auto source = std::make_shared<async::TaskCompletionSource<std::optional<Bytes>>>();
    async::Task<std::optional<Bytes>> task = source->Task();
    RequestDownload(std::move(url), [source](std::optional<Bytes> bytes) { source->TrySetResult(std::move(bytes)); });
    std::optional<Bytes> bytes = co_await task;
    if (!bytes || bytes->empty()) {
        BaaSMPLog::Log().LogError("CacheDownloader->LoadAsync: empty download bytes");
        co_return std::nullopt;
    }
    co_return bytes;
}

void CacheDownloader::LogLoaded(const std::string& from, std::size_t count) {
    BaaSMPLog::Log().LogVerbose(base::Format("{0}->{1}: load success from " + from + " bytes [{2}]",
                                             kCacheDownloaderName, "LoadAsync", std::to_string(count)));
}

void CacheDownloader::LogCreateFailed(bool cached, std::size_t count) {
    // Unusable cached bytes are only a warning because LoadAsync goes on to download; unusable
    // downloaded bytes are an error because LoadAsync then returns null.
    if (cached) {
        BaaSMPLog::Log().LogWarning(base::Format("{0}->{1}: create failed from cached bytes [{2}], try download",
                                                 kCacheDownloaderName, "LoadAsync", std::to_string(count)));
    } else {
        BaaSMPLog::Log().LogError(base::Format("{0}->{1}: create failed from downloaded bytes [{2}]",
                                               kCacheDownloaderName, "LoadAsync", std::to_string(count)));
    }
}

std::string CacheDownloader::CacheRootDirectory() {
    return (std::filesystem::path(engine::Application::temporaryCachePath()) / "CacheDownload").string();
}

std::string CacheDownloader::GenerateCacheFilePath(const std::string& url, const std::string& id) {
    // The id "a b" with the URL "a" gives "a_b_-468965076"; the minus sign belongs to the signed
    // hash.
    const std::string name =
        CacheDownloaderCleanId(id) + "_" + std::to_string(static_cast<std::int64_t>(CacheDownloaderUrlHash(url)));
    return (std::filesystem::path(CacheRootDirectory()) / name).string();
}

std::optional<CacheDownloader::Bytes> CacheDownloader::LoadFromCache(const std::string& filePath) {
    // A missing file is an ordinary cache miss, while one that exists but cannot be opened throws.
    // An empty file gives an empty vector, not none, so LoadAsync still offers it to the creation
    // function.
    if (!std::filesystem::is_regular_file(filePath)) {
        return std::nullopt;
    }
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        throw std::runtime_error("CacheDownloader: cannot read " + filePath);
    }
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void CacheDownloader::SaveToCache(const std::string& filePath, const Bytes& bytes) {
    const std::filesystem::path path(filePath);
    if (path.has_parent_path()) {
        // Existing folders are no error here, so saving also works after Clear has removed the
        // cache folder.
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and write then does nothing, so this test
    // covers both. The exception faults LoadAsync before the object is created, and Load then
    // passes null to its end action.
    if (!out) {
        throw std::runtime_error("CacheDownloader: cannot write " + filePath);
    }
    BaaSMPLog::Log().LogVerbose("CacheDownloader->SaveToCache: saved: " + filePath);
}

void CacheDownloader::Clear() {
    std::error_code ignored;
    // The error code keeps a failed existence test from throwing; it counts as no folder. The
    // remove_all below has no such argument and can throw.
    if (std::filesystem::exists(CacheRootDirectory(), ignored)) {
        std::filesystem::remove_all(CacheRootDirectory());
    }
}

} // namespace online
