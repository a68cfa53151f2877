/*
 * Locates the expansion files on external storage and drives the store plug-in's download client.
 * Path lookups need no client: they build the folder from the package name, then ask the plug-in
 * for the file. Download calls go through CallClient, which does nothing until FetchOBB has set
 * m_HasClient and which answers false when the plug-in throws. After Destory the object ignores
 * them until the next FetchOBB.
 */
#include "platform/GooglePlayObbDownloader.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/ObbDownloaderSdk.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <exception>

namespace platform {

namespace {

// Read from the platform once per process (per engine world here), shared by every downloader.
struct ObbPackage {
    std::string m_ObbPackage;
    int m_ObbVersion = 0;
};

const ObbPackage& Package() {
    ObbPackage& package = studio::detail::World<ObbPackage>();
    // An empty name or a version of 0 counts as not yet read, so a platform that answers either is
    // asked again on the next call.
    if (package.m_ObbPackage.empty() || package.m_ObbVersion == 0) {
        auto& plugin = sdk::ObbDownloaderSdk::Current();
        plugin.CountPackageRead();
        package.m_ObbPackage = plugin.PackageName();
        package.m_ObbVersion = plugin.VersionCode();
    }
    return package;
}

// Catches only exceptions derived from std::exception; others still reach the caller.
template <class T, class Fn> T GooglePlayObbDownloaderGuarded(T fallback, Fn&& fn) {
    try {
        return fn();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
    return fallback;
}

} // namespace

std::optional<std::string> GooglePlayObbDownloader::GetExpansionFilePath() {
    auto& plugin = sdk::ObbDownloaderSdk::Current();
    if (!plugin.StorageMounted()) {
        // Forgetting the folder makes the next call with storage mounted ask for the directory
        // again.
        m_ExpansionFilePath.clear();
        return std::nullopt;
    }
    if (m_ExpansionFilePath.empty()) {
        m_ExpansionFilePath = base::Format("{0}/{1}/{2}", plugin.ExternalStorageDirectory(), "Android/obb",
                                           Package().m_ObbPackage);
    }
    return m_ExpansionFilePath;
}

std::optional<std::string> GooglePlayObbDownloader::GetOBBPath(const char* kind) {
    const auto folder = GetExpansionFilePath();
    if (!folder || folder->empty()) {
        return std::nullopt;
    }
    const ObbPackage& package = Package();
    // For kind main, version 12 and package com.example.game, the file name is
    // main.12.com.example.game.obb.
    const std::string path =
        base::Format("{0}/{1}.{2}.{3}.obb", *folder, kind, package.m_ObbVersion, package.m_ObbPackage);
    // The plug-in's answer is what gets returned, not the path built above; an empty answer means
    // no file.
    std::string found = sdk::ObbDownloaderSdk::Current().FindExpansionFile(kind, path);
    if (found.empty()) {
        return std::nullopt;
    }
    return found;
}

std::optional<std::string> GooglePlayObbDownloader::GetMainOBBPath() {
    return GetOBBPath("main");
}

std::optional<std::string> GooglePlayObbDownloader::GetPatchOBBPath() {
    return GetOBBPath("patch");
}

void GooglePlayObbDownloader::FetchOBB() {
    if (m_HasClient) {
        return;
    }
    // Set before the call, since CallClient refuses while the flag is false.
    m_HasClient = true;
    // A failing check leaves the client in place: the state then tells what went wrong.
    CallClient("Check");
}

const DownloadProgressInfo& GooglePlayObbDownloader::GetDownloadProgressInfo() {
    // Without a client, or when the call fails, the last figures stay. The returned reference is
    // to the member, so a later successful call changes what the caller sees.
    if (CallClient("GetProgressInfo")) {
        const auto& p = sdk::ObbDownloaderSdk::Current().ProgressInfo();
        m_DownloadProgressInfo.CurrentSpeed = p.currentSpeed;
        m_DownloadProgressInfo.OverallProgress = p.overallProgress;
        m_DownloadProgressInfo.OverallTotal = p.overallTotal;
        m_DownloadProgressInfo.TimeRemaining = p.timeRemaining;
    }
    return m_DownloadProgressInfo;
}

bool GooglePlayObbDownloader::CallClient(const std::string& method) {
    if (!m_HasClient) {
        return false;
    }
    return GooglePlayObbDownloaderGuarded(false, [&] {
        sdk::ObbDownloaderSdk::Current().Call(method);
        return true;
    });
}

void GooglePlayObbDownloader::OnAppResume() {
    CallClient("onResume");
}

void GooglePlayObbDownloader::OnAppStop() {
    CallClient("onStop");
}

void GooglePlayObbDownloader::OnResumeDownload(bool pIsNoWifi) {
    // The argument travels inside the method text, as CallClient takes a single string.
    CallClient(pIsNoWifi ? "resumeDownload(true)" : "resumeDownload(false)");
}

void GooglePlayObbDownloader::OnPauseDownload() {
    CallClient("pauseDownload");
}

void GooglePlayObbDownloader::OnAbortDownload() {
    CallClient("abortDownload");
}

int GooglePlayObbDownloader::GetDownloadState() {
    // 0 is also the answer without a client or after a failed call.
    return CallClient("getDownloadState") ? sdk::ObbDownloaderSdk::Current().State() : 0;
}

bool GooglePlayObbDownloader::GetIsFinish() {
    return CallClient("getIsFinish") && sdk::ObbDownloaderSdk::Current().IsFinish();
}

void GooglePlayObbDownloader::Destory() {
    // The abort must come first, as CallClient would drop it once the flag is cleared. The flag is
    // cleared even when the abort fails, so FetchOBB can start again.
    OnAbortDownload();
    m_HasClient = false;
}

} // namespace platform
