#pragma once
// GooglePlayObbDownloader: the game's bridge to the store's expansion-file downloader plug-in
// (runtime/sdk's ObbDownloaderSdk here). It locates the expansion files on shared storage
// ("<storage>/Android/obb/<package>/main.<version>.<package>.obb"), starts the plug-in's
// check-and-download once, reads its state and progress and forwards resume, pause, abort and the
// application's resume and stop notices. Every call before FetchOBB (no client yet) returns its
// default: state 0, not finished, zero progress; a plug-in call that fails is logged as an error
// and returns the same default. Made and kept by GooglePlayObbDownloadManager for the process;
// main thread only.

#include "platform/services/IGooglePlayObbDownloader.h"

#include <optional>
#include <string>

namespace platform {

class GooglePlayObbDownloader : public IGooglePlayObbDownloader {
public:
    static constexpr const char* ENVIRONMENT_MEDIA_MOUNTED = "mounted";

    // The folder of this application's expansion files; none when shared storage is not mounted
    // (which also forgets a folder found earlier).
    std::optional<std::string> GetExpansionFilePath() override;
    // The main or patch expansion file's path; none while it is not on storage.
    std::optional<std::string> GetMainOBBPath() override;
    std::optional<std::string> GetPatchOBBPath() override;
    // Starts the plug-in's check once per downloader (until Destory).
    void FetchOBB() override;
    // The same record on every call, refreshed from the plug-in while a client exists.
    const DownloadProgressInfo& GetDownloadProgressInfo() override;
    void OnAppResume() override;
    void OnAppStop() override;
    // Resumes; the flag allows the download over a mobile network.
    void OnResumeDownload(bool pIsNoWifi) override;
    void OnPauseDownload() override;
    void OnAbortDownload() override;
    int GetDownloadState() override;
    bool GetIsFinish() override;
    // Aborts any download and forgets the client.
    void Destory() override;

    bool HasClient() const { return m_HasClient; }

private:
    std::optional<std::string> GetOBBPath(const char* kind);
    // False when there is no client or the call failed (logged).
    bool CallClient(const std::string& method);

    bool m_HasClient = false;
    DownloadProgressInfo m_DownloadProgressInfo;
    std::string m_ExpansionFilePath;
};

} // namespace platform
