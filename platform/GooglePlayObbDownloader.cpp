#include "platform/GooglePlayObbDownloader.h"

#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/ObbDownloaderSdk.h"

namespace platform {

std::optional<std::string> GooglePlayObbDownloader::GetExpansionFilePath() {
    if (!sdk::ObbDownloaderSdk::Current().StorageMounted()) {
        m_ExpansionFilePath.clear();
        return std::nullopt;
    }
    if (m_ExpansionFilePath.empty()) {
        m_ExpansionFilePath = base::Format("{0}/{1}/{2}", engine::Application::persistentDataPath(),
                                           "Android/obb", engine::Application::identifier());
    }
    return m_ExpansionFilePath;
}

std::optional<std::string> GooglePlayObbDownloader::GetMainOBBPath() {
    const auto folder = GetExpansionFilePath();
    if (!folder || folder->empty()) {
        return std::nullopt;
    }
    const std::string& file = sdk::ObbDownloaderSdk::Current().MainFile();
    if (file.empty()) {
        return std::nullopt;
    }
    return file;
}

void GooglePlayObbDownloader::FetchOBB() {
    if (m_HasClient) {
        return;
    }
    m_HasClient = true;
    sdk::ObbDownloaderSdk::Current().Call("Check");
}

const DownloadProgressInfo& GooglePlayObbDownloader::GetDownloadProgressInfo() {
    if (m_HasClient) {
        const auto& p = sdk::ObbDownloaderSdk::Current().ProgressInfo();
        m_DownloadProgressInfo.OverallTotal = p.overallTotal;
        m_DownloadProgressInfo.OverallProgress = p.overallProgress;
        m_DownloadProgressInfo.TimeRemaining = p.timeRemaining;
        m_DownloadProgressInfo.CurrentSpeed = p.currentSpeed;
    }
    return m_DownloadProgressInfo;
}

void GooglePlayObbDownloader::CallClient(const std::string& method) {
    if (m_HasClient) {
        sdk::ObbDownloaderSdk::Current().Call(method);
    }
}

void GooglePlayObbDownloader::OnAppResume() { CallClient("onResume"); }
void GooglePlayObbDownloader::OnAppStop() { CallClient("onStop"); }
void GooglePlayObbDownloader::OnResumeDownload(bool pIsNoWifi) {
    CallClient(pIsNoWifi ? "resumeDownload(true)" : "resumeDownload(false)");
}
void GooglePlayObbDownloader::OnPauseDownload() { CallClient("pauseDownload"); }
void GooglePlayObbDownloader::OnAbortDownload() { CallClient("abortDownload"); }

int GooglePlayObbDownloader::GetDownloadState() {
    return m_HasClient ? sdk::ObbDownloaderSdk::Current().State() : 0;
}

bool GooglePlayObbDownloader::GetIsFinish() {
    return m_HasClient && sdk::ObbDownloaderSdk::Current().IsFinish();
}

void GooglePlayObbDownloader::Destory() {
    OnAbortDownload();
    m_HasClient = false;
}

} // namespace platform
