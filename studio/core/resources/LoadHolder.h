/*
 * Implements loading as two templates plus the location classes that fill them in. LoadHolderUnit
 * finds or makes the holder for an id and forwards Load, LoadAsync and Unload to it; LoadHolder
 * tracks the state and leaves the real work to protected virtuals. An asynchronous load advances
 * as its request's MoveNext is called, and the completion handler then updates the holder.
 */
#pragma once
// Load holders: one per loadable thing of the resource manager (a location; asset bundles join
// when the engine's bundles do). A holder knows whether its thing is loaded, runs at most one
// asynchronous load at a time, loads synchronously where the kind allows, and unloads. Units make
// holders on demand, one per configured id, and keep them for the life of the engine's world.
// Main thread only; messages go through ResourceDebug.

#include "runtime/engine/bundles/AssetBundle.h"
#include "studio/core/resources/ConfigData.h"
#include "studio/core/resources/LoadRequest.h"
#include "studio/core/resources/ResourceDebug.h"

#include <map>
#include <memory>
#include <string>

namespace studio {

// A holder is unloaded, loading (loadRequest_ set) or loaded. The completion handler captures
// this, so a holder has to outlive the completion of a request it started.
template <class TRequest> class LoadHolder {
public:
    virtual ~LoadHolder() = default;

    bool IsLoaded() const { return isLoaded_; }
    bool IsLoading() const { return loadRequest_ != nullptr; }

    bool Load() {
        if (isLoaded_) {
            return true;
        }
        // Does not wait for the running request: LoadAsync followed at once by Load gives false,
        // and the asynchronous load carries on.
        if (IsLoading()) {
            ResourceDebug::Log("{0}->Load: async request is loading. ", ClassName());
            return false;
        }
        if (!IsSyncLoadSupported()) {
            ResourceDebug::Log("{0}->Load: synchronous load is NOT supported. ", ClassName());
            return false;
        }
        // A failed LoadProcess leaves the holder unloaded, so a later Load tries again.
        isLoaded_ = LoadProcess();
        return isLoaded_;
    }
    // None when loaded; the running request while loading.
    std::shared_ptr<TRequest> LoadAsync() {
        if (isLoaded_) {
            return nullptr;
        }
        if (loadRequest_) {
            return loadRequest_;
        }
        std::shared_ptr<TRequest> request = CreateLoadRequest();
        // Null here means no request could be made, while null above means already loaded; callers
        // tell the two apart with IsLoaded.
        if (!request) {
            return nullptr;
        }
        // Stored before the handler is added, because AddOnCompleted runs the handler at once on a
        // finished request, and the handler ignores any request that is not the stored one.
        loadRequest_ = request;
        // Used only for the identity check. Capturing the shared pointer would make the request
        // own a handler that owns the request.
        TRequest* mine = request.get();
        request->AddOnCompleted([this, mine](LoadRequest& done) {
            // A request aborted by Unload is forgotten: its late completion changes nothing.
            if (loadRequest_.get() != mine) {
                return;
            }
            isLoaded_ = done.IsDone() && !done.HasError();
            // Empties the member before the callback, so IsLoading is already false inside it, and
            // keeps the request alive until the callback returns.
            auto keep = std::move(loadRequest_);
            OnLoadRequestReceived(*keep);
        });
        return request;
    }
    // During a load this only cancels: UnloadProcess is skipped because nothing has been loaded
    // yet.
    void Unload() {
        if (loadRequest_) {
            loadRequest_->Abort();
            loadRequest_.reset();
            return;
        }
        // UnloadProcess may return false to stay loaded, which is how a kind can refuse while its
        // thing is still in use.
        if (isLoaded_ && UnloadProcess()) {
            isLoaded_ = false;
        }
    }
    virtual void Dispose() { Unload(); }
    virtual std::string ClassName() const = 0;

protected:
    virtual bool IsSyncLoadSupported() = 0;
    // Load calls this only when the holder is neither loaded nor loading and synchronous loading
    // is supported.
    virtual bool LoadProcess() = 0;
    virtual bool UnloadProcess() = 0;
    virtual std::shared_ptr<TRequest> CreateLoadRequest() = 0;
    // Runs after success and failure alike, once the loaded state is updated; an override that
    // cares has to check the request's error.
    virtual void OnLoadRequestReceived(TRequest& request) = 0;

private:
    bool isLoaded_ = false;
    std::shared_ptr<TRequest> loadRequest_;
};

class AssetBundleHolder;
class AssetBundleLoadRequest;

// A location: where its bundles' files or URLs are, and how a bundle of it loads.
class LocationHolder : public LoadHolder<LocationLoadRequest> {
public:
    // About the bundles, not the location itself: a server location loads at once, yet its bundles
    // load only asynchronously.
    virtual bool IsAssetBundleSyncLoadSupported() = 0;
    // The loaded bundle, or null.
    virtual engine::AssetBundle* LoadAssetBundle(AssetBundleHolder& holder) = 0;
    virtual std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundleAsync(AssetBundleHolder& holder) = 0;

protected:
    // Most locations are at hand: they load at once and need no work to load or unload.
    bool IsSyncLoadSupported() override { return true; }
    bool LoadProcess() override { return true; }
    bool UnloadProcess() override { return true; }
    std::shared_ptr<LocationLoadRequest> CreateLoadRequest() override {
        return std::make_shared<LocationDefaultLoadRequest>(this);
    }
    void OnLoadRequestReceived(LocationLoadRequest&) override {}
};

class StreamingLocationHolder : public LocationHolder {
public:
    explicit StreamingLocationHolder(std::string rootPath) : rootPath_(std::move(rootPath)) {}
    std::string ClassName() const override { return "StreamingLocationHolder"; }
    const std::string& RootPath() const { return rootPath_; }
    bool IsAssetBundleSyncLoadSupported() override { return true; }
    engine::AssetBundle* LoadAssetBundle(AssetBundleHolder& holder) override;
    std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundleAsync(AssetBundleHolder& holder) override;

private:
    std::string rootPath_;
};

class ServerLocationHolder : public LocationHolder {
public:
    explicit ServerLocationHolder(std::string rootUri) : rootUri_(std::move(rootUri)) {}
    std::string ClassName() const override { return "ServerLocationHolder"; }
    const std::string& RootUri() const { return rootUri_; }
    bool IsAssetBundleSyncLoadSupported() override { return false; }
    // A bundle holder of this location reports synchronous loading as unsupported, so its Load
    // stops before it reaches LoadProcess.
    engine::AssetBundle* LoadAssetBundle(AssetBundleHolder&) override { return nullptr; }
    std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundleAsync(AssetBundleHolder& holder) override;

private:
    std::string rootUri_;
};

// Here the location itself needs a request: Load logs and returns false, and only LoadAsync can
// bring it to the loaded state.
class ODRLocationHolder : public LocationHolder {
public:
    explicit ODRLocationHolder(std::string odrTag) : odrTag_(std::move(odrTag)) {}
    std::string ClassName() const override { return "ODRLocationHolder"; }
    bool IsAssetBundleSyncLoadSupported() override { return false; }
    engine::AssetBundle* LoadAssetBundle(AssetBundleHolder& holder) override;
    std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundleAsync(AssetBundleHolder& holder) override;

protected:
    bool IsSyncLoadSupported() override { return false; }
    bool LoadProcess() override { return false; }
    bool UnloadProcess() override { return true; }
    std::shared_ptr<LocationLoadRequest> CreateLoadRequest() override {
        return std::make_shared<LocationODRLoadRequest>(this, odrTag_);
    }
    void OnLoadRequestReceived(LocationLoadRequest& request) override {
        // The cast relies on CreateLoadRequest above making this exact type; change the two
        // together. The request is disposed whether it succeeded or failed.
        static_cast<LocationODRLoadRequest&>(request).Dispose();
    }

private:
    std::string odrTag_;
};

// Holders are looked up by data.Id alone, so a second record with the same id gets the holder
// built from the first.
template <class THolder, class TRequest, class TData> class LoadHolderUnit {
public:
    virtual ~LoadHolderUnit() = default;
    virtual std::string ClassName() const = 0;

    THolder* Load(const TData& data) {
        THolder* holder = GetOrCreateHolder(data);
        if (holder == nullptr) {
            return nullptr;
        }
        if (!holder->Load()) {
            ResourceDebug::Log("{0}->Load: holder [{1}({2})] load failed.", ClassName(), data.Id,
                               data.ClassName());
        }
        // Returned even when its load failed; null means only that no holder could be made, so
        // callers check IsLoaded.
        return holder;
    }
    std::shared_ptr<TRequest> LoadAsync(const TData& data) {
        THolder* holder = GetOrCreateHolder(data);
        if (holder == nullptr) {
            ResourceDebug::Log("{0}->Load: holder [{1}({2})] NOT be supported.", ClassName(), data.Id,
                               data.ClassName());
            return nullptr;
        }
        return holder->LoadAsync();
    }
    void Unload(const TData& data) {
        // May create a holder just to unload it; Unload on a fresh holder does nothing.
        THolder* holder = GetOrCreateHolder(data);
        if (holder == nullptr) {
            ResourceDebug::Log("{0}->Unload: holder [{1}({2})] NOT be supported.", ClassName(), data.Id,
                               data.ClassName());
            return;
        }
        holder->Unload();
    }
    // Lookup only: unlike the methods above, it does not create a holder, and one that is still
    // loading yields null.
    THolder* GetLoadedHolder(const std::string& id) {
        auto it = holders_.find(id);
        if (it == holders_.end()) {
            ResourceDebug::Log("{0}->GetLoadedHolder: holder [{1}] not be created.", ClassName(), id);
            return nullptr;
        }
        if (!it->second->IsLoaded()) {
            ResourceDebug::Log("{0}->GetLoadedHolder: holder [{1}] not be loaded.", ClassName(), id);
            return nullptr;
        }
        return it->second.get();
    }

protected:
    virtual std::unique_ptr<THolder> CreateHolder(const TData& data) = 0;
    // The holder made for the id, loaded or not; null when none was made.
    THolder* FindHolder(const std::string& id) const {
        auto it = holders_.find(id);
        return it != holders_.end() ? it->second.get() : nullptr;
    }
    THolder* GetOrCreateHolder(const TData& data) {
        auto it = holders_.find(data.Id);
        if (it != holders_.end()) {
            return it->second.get();
        }
        std::unique_ptr<THolder> made = CreateHolder(data);
        if (!made) {
            ResourceDebug::Log("{0}->GetOrCreateHolder: holder [{1}({2})] NOT be supported.", ClassName(),
                               data.Id, data.ClassName());
            return nullptr;
        }
        // CreateHolder may itself add holders to this map; if it added this id, emplace keeps that
        // one and returns it. A failed creation is not stored, so the next call tries again.
        return holders_.emplace(data.Id, std::move(made)).first->second.get();
    }

private:
    // Entries are not removed, and map growth does not move the holders, so the raw pointers
    // handed out stay valid as long as the unit lives.
    std::map<std::string, std::unique_ptr<THolder>> holders_;
};

class LocationUnit : public LoadHolderUnit<LocationHolder, LocationLoadRequest, LocationData> {
public:
    std::string ClassName() const override { return "LocationUnit"; }

protected:
    std::unique_ptr<LocationHolder> CreateHolder(const LocationData& data) override;
};

} // namespace studio
