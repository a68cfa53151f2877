/*
 * Keeps one downloader in world-held storage and builds it at the first request that finds the
 * plug-in available.
 */
#include "platform/GooglePlayObbDownloadManager.h"

#include "platform/GooglePlayObbDownloader.h"
#include "runtime/sdk/ObbDownloaderSdk.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <memory>

namespace platform {

namespace {
struct ObbDownloaderHolder {
    std::unique_ptr<IGooglePlayObbDownloader> m_Instance;
};
} // namespace

IGooglePlayObbDownloader* GooglePlayObbDownloadManager::GetGooglePlayObbDownloader() {
    auto& holder = studio::detail::World<ObbDownloaderHolder>();
    // A request without the plug-in stores nothing, so later ones try again.
    if (!holder.m_Instance && sdk::ObbDownloaderSdk::Current().Available()) {
        holder.m_Instance = std::make_unique<GooglePlayObbDownloader>();
    }
    // The holder keeps ownership; callers must not delete the pointer.
    return holder.m_Instance.get();
}

} // namespace platform
