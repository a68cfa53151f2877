#pragma once
// CacheDownloader: fetches the bytes behind a URL, keeps them as a file in the device's temporary
// cache folder ("CacheDownload") and turns them into an object with the caller's creation
// function. Later loads of the same URL and id come from the file. Downloads are queued first in,
// first out, and at most MaxDownloadCount run at once. Main thread only.
//
// A file is named by the caller's id cleaned to [A-Za-z0-9._-] (other characters become '_'),
// "_", and a 32-bit hash of the URL as a signed decimal number.

#include "runtime/async/Task.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace online {

class CacheDownloader {
public:
    static constexpr int DEFAULT_MAX_DOWNLOAD_COUNT = 6;

    using Bytes = std::vector<std::uint8_t>;
    // None when the download failed.
    using BytesAction = std::function<void(std::optional<Bytes>)>;

    struct PendingDownload {
        std::string Url;
        BytesAction EndAction;
    };

    // The creation function gives null (an empty pointer) for bytes it cannot use.
    template <class T>
    void Load(std::string url, std::string id, std::function<std::shared_ptr<T>(const Bytes&)> create,
              std::function<void(std::shared_ptr<T>)> endAction);
    template <class T>
    async::Task<std::shared_ptr<T>> LoadAsync(std::string url, std::string id,
                                              std::function<std::shared_ptr<T>(const Bytes&)> create);

    int MaxDownloadCount() const { return maxDownloadCount_; }
    void set_MaxDownloadCount(int count) { maxDownloadCount_ = count; }
    bool IsDownloadingQueueFull() const { return downloadingCount_ >= maxDownloadCount_; }
    int DownloadingCount() const { return downloadingCount_; }
    std::size_t PendingCount() const { return pending_.size(); }

    void RequestDownload(std::string url, BytesAction endAction);
    void EnqueuePendingDownload(PendingDownload download);
    std::optional<PendingDownload> DequeuePendingDownload();
    void RequestPendingDownload();
    // One GET of the URL; endAction gets the bytes or none.
    virtual void Download(const std::string& url, BytesAction endAction);

    static std::string CacheRootDirectory();
    static std::string GenerateCacheFilePath(const std::string& url, const std::string& id);
    // None when there is no file.
    static std::optional<Bytes> LoadFromCache(const std::string& filePath);
    static void SaveToCache(const std::string& filePath, const Bytes& bytes);
    static void Clear();

    virtual ~CacheDownloader() = default;

private:
    // The downloaded bytes of url, none on failure.
    async::Task<std::optional<Bytes>> DownloadBytesAsync(std::string url);
    static void LogLoaded(const std::string& from, std::size_t count);
    static void LogCreateFailed(bool cached, std::size_t count);

    int maxDownloadCount_ = DEFAULT_MAX_DOWNLOAD_COUNT;
    std::deque<PendingDownload> pending_;
    int downloadingCount_ = 0;
    // Outlives a destroyed downloader's callbacks.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class T>
async::Task<std::shared_ptr<T>> CacheDownloader::LoadAsync(std::string url, std::string id,
                                                           std::function<std::shared_ptr<T>(const Bytes&)> create) {
    const std::string filePath = GenerateCacheFilePath(url, id);
    if (std::optional<Bytes> cached = LoadFromCache(filePath)) {
        if (std::shared_ptr<T> made = create(*cached)) {
            LogLoaded("cached", cached->size());
            co_return made;
        }
        LogCreateFailed(true, cached->size());
    }
    async::Task<std::optional<Bytes>> download = DownloadBytesAsync(url);
    std::optional<Bytes> bytes = co_await download;
    if (!bytes || bytes->empty()) {
        co_return nullptr;
    }
    SaveToCache(filePath, *bytes);
    std::shared_ptr<T> made = create(*bytes);
    if (made) {
        LogLoaded("downloaded", bytes->size());
    } else {
        LogCreateFailed(false, bytes->size());
    }
    co_return made;
}

template <class T>
void CacheDownloader::Load(std::string url, std::string id, std::function<std::shared_ptr<T>(const Bytes&)> create,
                           std::function<void(std::shared_ptr<T>)> endAction) {
    async::Task<std::shared_ptr<T>> task = LoadAsync<T>(std::move(url), std::move(id), std::move(create));
    task.ContinueWith([endAction](const async::Task<std::shared_ptr<T>>& done) {
        if (endAction) {
            endAction(done.IsFaulted() ? nullptr : done.Result());
        }
    });
}

} // namespace online
