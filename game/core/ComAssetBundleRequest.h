#pragma once
// ComAssetBundleRequest: one load of one asset bundle from one source, with its progress, its
// time-out without progress, its holders and its completion. The asset-bundle manager owns every
// request (shared with a popup that follows one) and steps it once per frame; a request reports
// once, on the step it ends in, through the manager.
//
// Folder bundles and archives on disk (the streaming-assets folder, the editor's bundle output)
// load straight from their path; a remote source fetches the archive over HTTP and unpacks it. The
// remote source stays off until a base URL is configured.

#include "runtime/engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
class AssetBundleCreateRequest;
class WebRequest;
} // namespace engine

namespace game {

enum class ComAssetBundleSource {
    ODR = 0,
    StreamingAssets = 1,
    RemoteServer = 2,
    LocalFolder = 3,
    LocalServer = 4
};
// The source's name as the time-out message spells it.
const char* ComAssetBundleSourceName(ComAssetBundleSource source);

enum class ComAssetBundleStatus { None = 0, Failed = 1, Success = 2 };

class ComAssetBundleRequest {
public:
    // Called once at the end with the bundle (null on failure; valid for the call) and the error.
    using CompleteAction = std::function<void(engine::AssetBundle*, const std::string&)>;

    // Starts the download at once. `remoteBase` is the remote server's base URL (empty: off).
    ComAssetBundleRequest(std::string name, ComAssetBundleSource source, float timeout,
                          std::string remoteBase = {});
    ~ComAssetBundleRequest();
    ComAssetBundleRequest(const ComAssetBundleRequest&) = delete;
    ComAssetBundleRequest& operator=(const ComAssetBundleRequest&) = delete;

    // True for a plain file name of [A-Za-z0-9_.-] (not "." or ".."): the only names that reach a
    // path or a URL.
    static bool IsSafeBundleName(const std::string& name);

    // One step; true while the request still runs.
    bool Update();
    // Calls the completions with the bundle (null on failure) and downloadError, then forgets them.
    void SendResultEvent();
    // Holders to 0, the bundle unloaded with every object loaded from it; unloadAc once.
    void ForceUnload();
    void AddRefAmount(int count) { refAmount += count; }
    // One holder less, not below 0 (the flag is not used).
    void Unload(bool unloadAllLoadedObjects);
    bool haveReference() const { return refAmount > 0; }
    float DownloadProgress() const { return progress; }
    // Stops a transfer in flight (the engine is going away, or the request timed out).
    void Dispose();

    static std::string GetHeader();
    static std::string GetPlatform() { return "Android"; }

    std::string url;
    ComAssetBundleSource sourceType = ComAssetBundleSource::StreamingAssets;
    engine::Ref<engine::AssetBundle> assetBundle;
    std::string bundleName;
    int refAmount = 0;
    float startTime = 0.0f;
    float timeoutValue = 3600.0f;
    const std::string remoteServerBase;
    std::vector<CompleteAction> onCompleteAc;
    std::function<void()> unloadAc;
    ComAssetBundleStatus downladStaus = ComAssetBundleStatus::None;
    std::string downloadError;
    float progress = 0.0f;
    float curProgress = 0.0f;

private:
    void StartDownload();
    void StepTransfer();
    void Fail(std::string error);

    // One of the two transfers runs: a web request (remote) or a load from disk.
    std::shared_ptr<engine::WebRequest> downloadWWW;
    std::shared_ptr<engine::AssetBundleCreateRequest> fileLoad;
    std::string filePath; // the path a disk load reads
};

using ComAssetBundleRequestPtr = std::shared_ptr<ComAssetBundleRequest>;

} // namespace game
