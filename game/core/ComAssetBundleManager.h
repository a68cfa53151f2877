#pragma once
// ComAssetBundleManager: loads the game's asset bundles by name and keeps the loaded ones. Callers
// asking for the same bundle share one request; each gets its completion with its own tag. Loaded
// bundles count their holders and go on the unload list when nobody holds them. The one component
// of the engine world (created on first use) owns the requests and steps them once per frame;
// completions run inside that step, after every request was stepped.
//
// Bundle names reach file paths and URLs: only plain file names of [A-Za-z0-9_.-] are requested,
// any other is refused (logged, and its callback answers an error at once). The remote source is
// off until remoteServerBase is set.

#include "game/core/ComAssetBundleRequest.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

// What a ComAssetBundleManager holds once it runs; a clone of its template starts without it.
struct ComAssetBundleManagerHeld {
    std::vector<std::string> curDoneList;
    std::vector<std::string> unloadList;
    std::map<std::string, ComAssetBundleRequestPtr> downloadedDic;
    std::map<std::string, ComAssetBundleRequestPtr> inPrgressDic;
    std::map<std::string, ComAssetBundleRequestPtr> unloadDic;
};

class ComAssetBundleManager : public studio::MonoDefaultSingleton<ComAssetBundleManager>,
                              private base::FreshOnCopyFields<ComAssetBundleManagerHeld> {
    HF_COMPONENT(ComAssetBundleManager, "game::ComAssetBundleManager")
public:
    // Called with the bundle (null on failure; valid for the call), the error text and the tag.
    using LoadCallback = std::function<void(engine::AssetBundle*, const std::string&, const std::string&)>;

    ComAssetBundleManager() = default;
    ComAssetBundleManager(const ComAssetBundleManager&) = default;

    // A loaded bundle calls back at once (empty error); a running request gets the callback added;
    // otherwise a new request of this source and time-out starts.
    void LoadAssetBundle(const std::string& bundleName, ComAssetBundleSource source, LoadCallback callback,
                         const std::string& tag, float timeout);
    // The running request of the name, else its finished one, else null.
    ComAssetBundleRequestPtr GetBundleRequest(const std::string& bundleName) const;
    bool IsBundleInProgress(const std::string& bundleName) const;
    void AddAssetBundleRefrence(const std::string& bundleName, int count);
    // One holder less; with none left the bundle waits on the unload list for the next step.
    void UnloadAssetBundle(const std::string& bundleName);
    void ForceUnloadAssetBundle(const std::string& bundleName);
    bool CheckHaveRefrence(const std::string& bundleName) const;

    void Update() override;

    // The remote bundle server's base URL (a bundle's URL is this + its name); empty keeps the
    // remote source off.
    std::string remoteServerBase;
};

} // namespace game
