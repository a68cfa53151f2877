#pragma once
// Asset-bundle holders and their load requests. A bundle loads after its dependencies; every
// loaded bundle holds one reference on each dependency that was loaded with it (synchronous and
// asynchronous loads alike), on top of the dependency's own load. Unload takes the bundle's own
// reference; only when its count reaches 0 is the bundle released, and then it gives back the
// references it held. A dependency that only dependents asked for (its own load made on their
// behalf, never asked for by the game itself) also goes when the last of them lets go, so a
// dependency lives exactly as long as something holds it. Holders belong to the AssetBundleUnit
// of the resource manager; main thread only.

#include "runtime/base/Event.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/bundles/AssetBundleDownload.h"
#include "studio/core/resources/LoadHolder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace studio {

class AssetBundleHolder : public LoadHolder<AssetBundleLoadRequest> {
public:
    AssetBundleHolder(std::string name, std::optional<std::vector<AssetBundleHolder*>> dependencies,
                      LocationHolder* location)
        : name_(std::move(name)), dependencies_(std::move(dependencies)), inLocation_(location) {}

    std::string ClassName() const override { return "AssetBundleHolder"; }
    const std::string& Name() const { return name_; }
    // None when the configuration gave the bundle no dependency list.
    const std::optional<std::vector<AssetBundleHolder*>>& Dependencies() const { return dependencies_; }
    engine::AssetBundle* Entity() const { return entity_.get(); }
    int ReferenceCount() const { return referenceCount_; }
    bool HasReference() const { return referenceCount_ > 0; }
    void Reference();
    void UnReference();
    // Raised when the bundle is released.
    base::Event<>& OnUnload() { return onUnload_; }

    // Called by the bundle's request when it finished: takes one reference on each loaded dependency.
    void HoldLoadedDependencies();
    // The game itself asked for this bundle: its own load is the game's from now on, and it stays
    // until the game unloads it.
    void ClaimOwnLoad() { loadedForDependents_ = false; }
    // Starts (or joins) the load of a dependency on behalf of a dependent's load.
    std::shared_ptr<AssetBundleLoadRequest> LoadAsyncForDependent();

protected:
    bool IsSyncLoadSupported() override {
        return inLocation_ && inLocation_->IsAssetBundleSyncLoadSupported();
    }
    bool LoadProcess() override;
    bool UnloadProcess() override;
    std::shared_ptr<AssetBundleLoadRequest> CreateLoadRequest() override;
    void OnLoadRequestReceived(AssetBundleLoadRequest& request) override;

private:
    // Loads a dependency on behalf of this bundle's synchronous load.
    static void LoadForDependent(AssetBundleHolder& dependency);
    // A dependent gives back the reference it held (its release, or its failed load).
    void ReleaseDependentHold();
    // Loaded only for dependents and none of them holds it any more: the own load goes too.
    void ReleaseIfUnheld();
    // After a failed load of this bundle: the dependencies loaded for it and held by nobody go.
    void ReleaseUnheldDependencies();

    std::string name_;
    std::optional<std::vector<AssetBundleHolder*>> dependencies_;
    LocationHolder* inLocation_;
    base::Event<> onUnload_;
    engine::Ref<engine::AssetBundle> entity_;
    int referenceCount_ = 0;
    std::vector<AssetBundleHolder*> heldDependencies_;
    // The own load was made for dependents, and the game never asked for the bundle itself.
    bool loadedForDependents_ = false;
    // Set while a dependent gives back its hold, so that Unload takes a dependent's reference, not
    // the own load.
    bool releasingForDependent_ = false;
};

// Loads the holder's dependencies (as a group), then the bundle itself.
class AssetBundleLoadRequest : public LoadRequest {
public:
    explicit AssetBundleLoadRequest(AssetBundleHolder* holder);
    engine::AssetBundle* Asset() const { return asset_.get(); }
    AssetBundleHolder* Holder() const { return holder_; }
    void Abort() override;

protected:
    virtual void InitMainRequest() = 0;
    virtual float MainRequestProgress() = 0;
    virtual bool MainLoadTick() = 0;
    virtual engine::AssetBundle* MainLoadFinish() = 0;
    virtual void MainAbort() = 0;

    float RequestProgress() override;
    bool LoadTick() override;
    bool LoadFinish() override;

private:
    AssetBundleHolder* holder_;
    engine::Ref<engine::AssetBundle> asset_;
    bool isDependenciesLoading_ = true;
    std::shared_ptr<GroupLoadRequest<AssetBundleHolder*>> dependenciesRequest_;
};

class AssetBundlePathLoadRequest : public AssetBundleLoadRequest {
public:
    AssetBundlePathLoadRequest(AssetBundleHolder* holder, std::string path)
        : AssetBundleLoadRequest(holder), path_(std::move(path)) {}
    std::string ClassName() const override { return "AssetBundlePathLoadRequest"; }

protected:
    void InitMainRequest() override { mainRequest_ = engine::AssetBundle::LoadFromFileAsync(path_); }
    float MainRequestProgress() override { return mainRequest_ ? mainRequest_->progress() : 0.0f; }
    bool MainLoadTick() override { return !mainRequest_ || mainRequest_->isDone(); }
    engine::AssetBundle* MainLoadFinish() override {
        return mainRequest_ ? mainRequest_->assetBundle() : nullptr;
    }
    // The engine finishes the file load anyway; the bundle it then opens is nobody's, so it is closed.
    void MainAbort() override;

private:
    std::string path_;
    std::shared_ptr<engine::AssetBundleCreateRequest> mainRequest_;
};

class AssetBundleUriLoadRequest : public AssetBundleLoadRequest {
public:
    AssetBundleUriLoadRequest(AssetBundleHolder* holder, std::string uri)
        : AssetBundleLoadRequest(holder), uri_(std::move(uri)) {}
    std::string ClassName() const override { return "AssetBundleUriLoadRequest"; }

protected:
    void InitMainRequest() override { mainRequest_ = engine::AssetBundleDownload::Start(uri_, 0); }
    float MainRequestProgress() override { return mainRequest_ ? mainRequest_->progress() : 0.0f; }
    bool MainLoadTick() override { return !mainRequest_ || mainRequest_->isDone(); }
    engine::AssetBundle* MainLoadFinish() override;
    void MainAbort() override {
        if (mainRequest_) {
            mainRequest_->Dispose();
        }
    }

private:
    std::string uri_;
    std::shared_ptr<engine::AssetBundleDownload> mainRequest_;
};

// On this platform the on-demand pack request fails, so the bundle request ends with its error.
class AssetBundleODRLoadRequest : public AssetBundleLoadRequest {
public:
    AssetBundleODRLoadRequest(AssetBundleHolder* holder, std::string resPath, std::string odrTag)
        : AssetBundleLoadRequest(holder), odrTag_(std::move(odrTag)), resPath_(std::move(resPath)) {}
    std::string ClassName() const override { return "AssetBundleODRLoadRequest"; }
    void Dispose();

protected:
    void InitMainRequest() override;
    float MainRequestProgress() override;
    bool MainLoadTick() override;
    engine::AssetBundle* MainLoadFinish() override;
    void MainAbort() override;

private:
    std::string odrTag_;
    std::string resPath_;
    std::shared_ptr<engine::AssetBundleCreateRequest> mainResRequest_;
    std::shared_ptr<ResourceODRRequest> mainOdrRequest_;
};

// A named asset of a loaded bundle.
class ResourceInAssetBundleLoadRequest : public ResourceLoadRequest {
public:
    ResourceInAssetBundleLoadRequest(std::string name, const std::type_info& type,
                                     engine::AssetBundle* bundle);
    std::string ClassName() const override { return "ResourceInAssetBundleLoadRequest"; }

protected:
    float RequestProgress() override { return request_ ? request_->progress() : 1.0f; }
    bool LoadTick() override { return !request_ || request_->isDone(); }
    engine::Object* AssetLoadFinish() override;

private:
    const std::type_info& type_;
    std::shared_ptr<engine::AssetBundleRequest> request_;
};

class AssetBundleUnit : public LoadHolderUnit<AssetBundleHolder, AssetBundleLoadRequest, AssetBundleData> {
public:
    std::string ClassName() const override { return "AssetBundleUnit"; }
    // The game's own loads (Load and LoadAsync of the unit, and the bundle claimed as the game's,
    // whether it was loaded already as a dependency or not).
    AssetBundleHolder* LoadOwn(const AssetBundleData& data);
    std::shared_ptr<AssetBundleLoadRequest> LoadAsyncOwn(const AssetBundleData& data);

protected:
    std::unique_ptr<AssetBundleHolder> CreateHolder(const AssetBundleData& data) override;

private:
    std::vector<std::string> creating_; // ids whose holders are being made (a dependency cycle stops here)
};

} // namespace studio
