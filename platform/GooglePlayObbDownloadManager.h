#pragma once
// GooglePlayObbDownloadManager: holds the process's one expansion-file downloader. It exists only
// where the store's downloader plug-in can be reached; elsewhere (this build's default) there is
// none and the expansion-file scene goes on without a download. State per engine world; main
// thread only.

namespace platform {

class IGooglePlayObbDownloader;

class GooglePlayObbDownloadManager {
public:
    // The downloader, made on first request when the plug-in is available; null otherwise. The
    // same object until the process ends.
    static IGooglePlayObbDownloader* GetGooglePlayObbDownloader();
};

} // namespace platform
