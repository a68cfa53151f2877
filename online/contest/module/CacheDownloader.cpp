#include "online/contest/module/CacheDownloader.h"

namespace online {

void CacheDownloader::RequestDownload(std::string url, BytesAction endAction) {
    EnqueuePendingDownload(PendingDownload {std::move(url), std::move(endAction)});
    RequestPendingDownload();
}
void CacheDownloader::EnqueuePendingDownload(PendingDownload download) { pending_.push_back(std::move(download)); }
std::optional<CacheDownloader::PendingDownload> CacheDownloader::DequeuePendingDownload() {
    if (pending_.empty()) {
        return std::nullopt;
    }
    PendingDownload first = std::move(pending_.front());
    pending_.pop_front();
    return first;
}
void CacheDownloader::RequestPendingDownload() {}
void CacheDownloader::Download(const std::string&, BytesAction endAction) {
    if (endAction) {
        endAction(std::nullopt);
    }
}
std::string CacheDownloader::CacheRootDirectory() { return {}; }
std::string CacheDownloader::GenerateCacheFilePath(const std::string&, const std::string&) { return {}; }
std::optional<CacheDownloader::Bytes> CacheDownloader::LoadFromCache(const std::string&) { return std::nullopt; }
void CacheDownloader::SaveToCache(const std::string&, const Bytes&) {}
void CacheDownloader::Clear() {}
async::Task<std::optional<CacheDownloader::Bytes>> CacheDownloader::DownloadBytesAsync(std::string) {
    co_return std::nullopt;
}
void CacheDownloader::LogLoaded(const std::string&, std::size_t) {}
void CacheDownloader::LogCreateFailed(bool, std::size_t) {}

} // namespace online
