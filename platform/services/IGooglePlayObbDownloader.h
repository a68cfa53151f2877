#pragma once
// IGooglePlayObbDownloader: the expansion-file downloader as the expansion-file scene sees it:
// where the files are, the plug-in's check-and-download, its state and progress, and pause, resume
// and abort. GooglePlayObbDownloadManager owns the one instance; main thread only.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct DownloadProgressInfo {
    std::int64_t OverallTotal = 0;
    std::int64_t OverallProgress = 0;
    std::int64_t TimeRemaining = 0;
    float CurrentSpeed = 0.0f;
};

class IGooglePlayObbDownloader {
public:
    virtual ~IGooglePlayObbDownloader() = default;

    // The folder of this application's expansion files; none when shared storage is not mounted.
    virtual std::optional<std::string> GetExpansionFilePath() = 0;
    // The main or patch expansion file's path; none while it is not on storage.
    virtual std::optional<std::string> GetMainOBBPath() = 0;
    virtual std::optional<std::string> GetPatchOBBPath() = 0;
    virtual void FetchOBB() = 0;
    // The same record on every call; zero until the plug-in has been asked.
    virtual const DownloadProgressInfo& GetDownloadProgressInfo() = 0;
    virtual void OnAppResume() = 0;
    virtual void OnAppStop() = 0;
    // Resumes; the flag allows the download over a mobile network.
    virtual void OnResumeDownload(bool pIsNoWifi) = 0;
    virtual void OnPauseDownload() = 0;
    virtual void OnAbortDownload() = 0;
    // The plug-in's state number; 0 before FetchOBB.
    virtual int GetDownloadState() = 0;
    virtual bool GetIsFinish() = 0;
    // Aborts any download and forgets the client.
    virtual void Destory() = 0;
};

} // namespace platform
