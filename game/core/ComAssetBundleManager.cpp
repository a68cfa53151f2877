/*
 * Keeps each bundle request in a map of running requests until it ends, then moves successful ones
 * to a map of loaded bundles and drops failed ones. LoadAssetBundle answers from the loaded map,
 * joins a running request or starts a new one. Holder counts are separate from loading: a caller
 * that wants to keep a bundle has to add its reference itself. Update does the deferred work in a
 * fixed order: unloading, stepping, then reporting.
 */
#include "game/core/ComAssetBundleManager.h"

#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/Debug.h"

namespace game {

void ComAssetBundleManager::LoadAssetBundle(const std::string& bundleName, ComAssetBundleSource source,
                                            LoadCallback callback, const std::string& tag, float timeout) {
    if (!ComAssetBundleRequest::IsSafeBundleName(bundleName)) {
        engine::Debug::LogError("ComAssetBundleManager->LoadAssetBundle: refused bundle name [" + bundleName +
                                "]");
        if (callback) {
            callback(nullptr, "Refused bundle name: " + bundleName, tag);
        }
        return;
    }
    // The callback runs before this call returns, and source and timeout play no part. The holder
    // count does not change either.
    if (auto it = downloadedDic.find(bundleName); it != downloadedDic.end()) {
        if (callback) {
            callback(it->second->assetBundle.get(), "", tag);
        }
        return;
    }
    // A request knows only the bundle and the error, so the tag is bound here for each caller.
    auto completion = [callback = std::move(callback), tag](engine::AssetBundle* bundle,
                                                            const std::string& error) {
        if (callback) {
            callback(bundle, error, tag);
        }
    };
    // A joining caller gets the source and time-out of the request that is already running, not
    // its own.
    if (auto it = inPrgressDic.find(bundleName); it != inPrgressDic.end()) {
        it->second->onCompleteAc.push_back(std::move(completion));
        return;
    }
    // The constructor starts the load and may fail at once. The request still goes into the
    // running map, so the next Update reports that failure like any other.
    auto request = std::make_shared<ComAssetBundleRequest>(bundleName, source, timeout, remoteServerBase);
    request->onCompleteAc.push_back(std::move(completion));
    inPrgressDic[bundleName] = std::move(request);
}

ComAssetBundleRequestPtr ComAssetBundleManager::GetBundleRequest(const std::string& bundleName) const {
    if (auto it = inPrgressDic.find(bundleName); it != inPrgressDic.end()) {
        return it->second;
    }
    if (auto it = downloadedDic.find(bundleName); it != downloadedDic.end()) {
        return it->second;
    }
    return nullptr;
}

bool ComAssetBundleManager::IsBundleInProgress(const std::string& bundleName) const {
    return !bundleName.empty() && inPrgressDic.contains(bundleName);
}

void ComAssetBundleManager::AddAssetBundleRefrence(const std::string& bundleName, int count) {
    if (auto it = downloadedDic.find(bundleName); it != downloadedDic.end()) {
        it->second->AddRefAmount(count);
    }
}

void ComAssetBundleManager::UnloadAssetBundle(const std::string& bundleName) {
    auto it = downloadedDic.find(bundleName);
    if (it == downloadedDic.end()) {
        return;
    }
    it->second->Unload(false);
    // The request stays in downloadedDic until the next Update, so a load before then is still
    // answered from it. Only a new reference keeps it from being unloaded there.
    if (!it->second->haveReference() && !unloadDic.contains(bundleName)) {
        unloadDic[bundleName] = it->second;
    }
}

void ComAssetBundleManager::ForceUnloadAssetBundle(const std::string& bundleName) {
    auto it = downloadedDic.find(bundleName);
    if (it == downloadedDic.end()) {
        return;
    }
    // This copy keeps the request alive once the maps let go of it. They do so before ForceUnload,
    // so its unloadAc callback no longer finds the bundle here.
    const auto request = it->second;
    downloadedDic.erase(it);
    unloadDic.erase(bundleName);
    request->ForceUnload();
}

bool ComAssetBundleManager::CheckHaveRefrence(const std::string& bundleName) const {
    auto it = downloadedDic.find(bundleName);
    return it != downloadedDic.end() && it->second->haveReference();
}

void ComAssetBundleManager::Update() {
    // Unload pass: a bundle that got a holder back simply leaves the list.
    unloadList.clear();
    for (const auto& [name, request] : unloadDic) {
        if (!request->haveReference()) {
            request->ForceUnload();
            downloadedDic.erase(name);
        }
        // Names are collected and erased afterwards, because erasing from the map inside this loop
        // would invalidate its iterator.
        unloadList.push_back(name);
    }
    for (const auto& name : unloadList) {
        unloadDic.erase(name);
    }

    // Progress pass.
    curDoneList.clear();
    for (const auto& [name, request] : inPrgressDic) {
        if (request->Update()) {
            continue;
        }
        curDoneList.push_back(name);
        // Only a success is kept. A failed request ends up in no map, so the next load of that
        // name starts afresh.
        if (request->downladStaus == ComAssetBundleStatus::Success && !downloadedDic.contains(name)) {
            downloadedDic[name] = request;
        }
    }

    // Completion pass: callbacks may ask for more bundles, so each request leaves the running map
    // before it reports.
    const auto done = curDoneList;
    for (const auto& name : done) {
        auto it = inPrgressDic.find(name);
        if (it == inPrgressDic.end()) {
            continue;
        }
        // For a failed request this may be the last pointer, and it has to outlive the callbacks.
        const auto request = it->second;
        inPrgressDic.erase(it);
        request->SendResultEvent();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComAssetBundleManager)
