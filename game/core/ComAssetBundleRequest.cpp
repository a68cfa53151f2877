/*
 * Carries out one bundle load, from building its address to handing over the result. The
 * constructor starts the transfer, Update polls it, and the status leaves None exactly when the
 * load has ended or failed. StepTransfer handles web and disk transfers alike and pushes the
 * time-out forward whenever progress rises. Nothing is reported from inside Update: the owner has
 * to call SendResultEvent after Update has returned false.
 */
#include "game/core/ComAssetBundleRequest.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <utility>

namespace game {

namespace {

constexpr std::string_view kFileScheme = "file://";

bool IsHttpUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

const char* ComAssetBundleSourceName(ComAssetBundleSource source) {
    switch (source) {
    case ComAssetBundleSource::ODR:
        return "ODR";
    case ComAssetBundleSource::StreamingAssets:
        return "StreamingAssets";
    case ComAssetBundleSource::RemoteServer:
        return "RemoteServer";
    case ComAssetBundleSource::LocalFolder:
        return "LocalFolder";
    case ComAssetBundleSource::LocalServer:
        return "LocalServer";
    }
    return "Unknown";
}

bool ComAssetBundleRequest::IsSafeBundleName(const std::string& name) {
    // The allowed characters include no slash or colon, so a name stays a single path component;
    // "." and ".." need their own test because they consist of allowed characters.
    if (name.empty() || name.size() > 128 || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '.' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string ComAssetBundleRequest::GetHeader() {
    // StartDownload cuts this prefix off again before a disk load, but url keeps it and shows it
    // in error messages.
    return engine::Application::platform() == engine::RuntimePlatform::Android ? ""
                                                                               : std::string(kFileScheme);
}

ComAssetBundleRequest::ComAssetBundleRequest(std::string name, ComAssetBundleSource source, float timeout,
                                             std::string remoteBase)
    : sourceType(source), bundleName(std::move(name)), timeoutValue(timeout),
      remoteServerBase(std::move(remoteBase)) {
    // This has to come before StartDownload, which picks the address by sourceType.
    if (sourceType == ComAssetBundleSource::ODR && engine::Application::isEditor()) {
        sourceType = ComAssetBundleSource::LocalServer;
    }
    startTime = engine::Time::realtimeSinceStartup();
    curProgress = 0.0f;
    StartDownload();
}

ComAssetBundleRequest::~ComAssetBundleRequest() {
    Dispose();
}

void ComAssetBundleRequest::StartDownload() {
    if (!IsSafeBundleName(bundleName)) {
        // The manager refuses such names; a request built elsewhere never reaches a path either.
        Fail("Refused bundle name: " + bundleName);
        return;
    }
    const std::string platformFolder = "/AssetBundles/" + GetPlatform() + "/";
    switch (sourceType) {
    case ComAssetBundleSource::StreamingAssets:
        url = GetHeader() + engine::Application::streamingAssetsPath() + platformFolder + bundleName;
        break;
    case ComAssetBundleSource::RemoteServer:
        if (remoteServerBase.empty()) {
            Fail("No remote bundle server is configured for " + bundleName);
            return;
        }
        url = remoteServerBase + bundleName;
        break;
    case ComAssetBundleSource::LocalServer:
        url = GetHeader() + engine::Application::dataPath() + "/.." + platformFolder + bundleName;
        break;
    case ComAssetBundleSource::LocalFolder:
        // Read from the file in the first step.
        url = engine::Application::persistentDataPath() + platformFolder + bundleName;
        return;
    case ComAssetBundleSource::ODR:
        return;
    }
    // The form of the address chooses the transfer, not the source: a remoteServerBase without an
    // http or https scheme leads to a disk load.
    if (IsHttpUrl(url)) {
        downloadWWW = engine::WebRequest::Get(url);
        downloadWWW->set_maxResponseBytes(engine::WebRequest::kAssetMaxResponseBytes);
        downloadWWW->SendWebRequest();
        return;
    }
    filePath = url.starts_with(kFileScheme) ? url.substr(kFileScheme.size()) : url;
    fileLoad = engine::AssetBundle::LoadFromFileAsync(filePath);
}

void ComAssetBundleRequest::Fail(std::string error) {
    // Leaving None is what makes the next Update return false, and so brings the owner to report
    // the error.
    downladStaus = ComAssetBundleStatus::Failed;
    downloadError = std::move(error);
}

bool ComAssetBundleRequest::Update() {
    // Covers a request that failed in its constructor and one stepped again after its end; further
    // calls do no work.
    if (downladStaus != ComAssetBundleStatus::None) {
        return false;
    }
    // startTime is the moment of the last progress, not of the start. With a time-out of 10
    // seconds, a load that last advanced at second 8 fails after second 18.
    if (engine::Time::realtimeSinceStartup() - startTime > timeoutValue) {
        Dispose();
        Fail(std::string("Time out for ") + ComAssetBundleSourceName(sourceType) + " : " + url);
        return false;
    }
    switch (sourceType) {
    case ComAssetBundleSource::StreamingAssets:
    case ComAssetBundleSource::RemoteServer:
    case ComAssetBundleSource::LocalServer:
        StepTransfer();
        // A transfer that ends in this step returns false at once.
        return downladStaus == ComAssetBundleStatus::None;
    case ComAssetBundleSource::LocalFolder:
        if (engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(url)) {
            progress = 1.0f;
            assetBundle = bundle;
            downladStaus = ComAssetBundleStatus::Success;
            downloadError.clear();
        } else {
            progress = 0.0f;
            Fail("File not fond for LocalFolder :" + url);
        }
        // True even though the load has ended: the next call finds the status set and returns
        // false, so the completion comes one step later than for a transfer.
        return true;
    case ComAssetBundleSource::ODR:
        return true;
    }
    return true;
}

void ComAssetBundleRequest::StepTransfer() {
    if (downloadWWW) {
        progress = downloadWWW->downloadProgress();
    } else if (fileLoad) {
        progress = fileLoad->progress();
    } else {
        return;
    }
    // curProgress is the highest progress so far. Going from 0.4 to 0.5 restarts the time-out;
    // staying at 0.4 does not.
    if (progress > curProgress) {
        curProgress = progress;
        startTime = engine::Time::realtimeSinceStartup();
    }
    if (downloadWWW && downloadWWW->isDone()) {
        // Taking the request out of the member first means a later Dispose cannot reach it a
        // second time.
        const auto request = std::exchange(downloadWWW, nullptr);
        if (request->result() != engine::WebRequest::Result::Success) {
            // The substitute text keeps downloadError from being empty on a failure, since callers
            // read an empty error as success.
            Fail(request->error().empty() ? "the download of " + url + " failed" : request->error());
        } else {
            const auto handler = request->downloadHandler();
            // The bytes are copied, so they do not depend on the request, which is disposed of
            // below. A missing handler gives an empty body.
            const std::vector<std::uint8_t> body = handler ? handler->data() : std::vector<std::uint8_t>{};
            if (engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(body)) {
                assetBundle = bundle;
                downladStaus = ComAssetBundleStatus::Success;
            } else {
                Fail("The data of " + url + " is not an asset bundle");
            }
        }
        request->Dispose();
    } else if (fileLoad && fileLoad->isDone()) {
        const auto load = std::exchange(fileLoad, nullptr);
        if (engine::AssetBundle* bundle = load->assetBundle()) {
            assetBundle = bundle;
            downladStaus = ComAssetBundleStatus::Success;
        } else {
            Fail("Cannot load the asset bundle at " + url);
        }
    }
}

void ComAssetBundleRequest::SendResultEvent() {
    // The list is emptied before the calls, so a callback that changes onCompleteAc does not
    // disturb this loop, and a second SendResultEvent calls nobody.
    auto actions = std::exchange(onCompleteAc, {});
    engine::AssetBundle* bundle = assetBundle.get();
    for (const auto& action : actions) {
        if (action) {
            action(bundle, downloadError);
        }
    }
}

void ComAssetBundleRequest::ForceUnload() {
    refAmount = 0;
    if (engine::AssetBundle* bundle = assetBundle.get()) {
        bundle->Unload(true);
    }
    assetBundle = nullptr;
    // unloadAc is cleared before it runs, so it runs once even if it leads back here.
    if (auto action = std::exchange(unloadAc, nullptr)) {
        action();
    }
}

void ComAssetBundleRequest::Unload(bool) {
    // Stopping at 0 keeps a surplus unload from cancelling a later holder: from 0 the count stays
    // 0, and the next reference makes it 1.
    if (refAmount > 0) {
        --refAmount;
    }
}

void ComAssetBundleRequest::Dispose() {
    // Clearing the member makes repeated calls harmless, as when a time-out is followed by the
    // destructor. A disk load is not touched.
    if (auto request = std::exchange(downloadWWW, nullptr)) {
        request->Dispose();
    }
}

} // namespace game
