/*
 * Loads asset bundles together with their dependencies and unloads them by reference count. A
 * location holder turns a checked bundle id into a bundle or a load request. Dependencies load
 * first, and only a bundle that arrived takes references on them, noted in heldDependencies_ so
 * that unloading gives back the same ones. A dependency loaded merely for its dependents is marked
 * and goes when the last of them lets go. Requests run in two halves, dependencies and then the
 * bundle itself, and the unit builds the holders and cuts dependency cycles.
 */
#include "studio/core/resources/AssetBundleHolder.h"

#include "runtime/engine/core/Debug.h"

#include "runtime/engine/io/Path.h"
#include "studio/core/resources/ResourceManager.h"
#include "studio/core/resources/ResourceSettings.h"
#include <algorithm>

namespace studio {

namespace {
// Bundle ids come from a downloaded file: refuse any that would leave the bundle folder.
bool CheckName(const AssetBundleHolder& holder, const char* where) {
    if (ResourceSettings::IsSafeName(holder.Name())) {
        return true;
    }
    engine::Debug::LogError(std::string(where) + ": asset bundle id [" + holder.Name() +
                            "] is not a plain name; it is not loaded");
    return false;
}
} // namespace

// --- Locations' bundle loads ---

engine::AssetBundle* StreamingLocationHolder::LoadAssetBundle(AssetBundleHolder& holder) {
    if (!CheckName(holder, "StreamingLocationHolder->LoadAssetBundle")) {
        return nullptr;
    }
    return engine::AssetBundle::LoadFromFile(engine::Path::Combine(rootPath_, holder.Name()));
}

std::shared_ptr<AssetBundleLoadRequest>
StreamingLocationHolder::LoadAssetBundleAsync(AssetBundleHolder& holder) {
    if (!CheckName(holder, "StreamingLocationHolder->LoadAssetBundleAsync")) {
        return nullptr;
    }
    return std::make_shared<AssetBundlePathLoadRequest>(&holder,
                                                        engine::Path::Combine(rootPath_, holder.Name()));
}

std::shared_ptr<AssetBundleLoadRequest>
ServerLocationHolder::LoadAssetBundleAsync(AssetBundleHolder& holder) {
    if (!CheckName(holder, "ServerLocationHolder->LoadAssetBundleAsync")) {
        return nullptr;
    }
    // The id becomes a single path segment of the address, so it is escaped as one before it is
    // joined to the root.
    return std::make_shared<AssetBundleUriLoadRequest>(
        &holder, rootUri_ + "/" + ResourceSettings::EscapeUrlSegment(holder.Name()));
}

engine::AssetBundle* ODRLocationHolder::LoadAssetBundle(AssetBundleHolder& holder) {
    if (!CheckName(holder, "ODRLocationHolder->LoadAssetBundle")) {
        return nullptr;
    }
    return engine::AssetBundle::LoadFromFile(ResourceODRLocation::GetResourcePath(odrTag_, holder.Name()));
}

std::shared_ptr<AssetBundleLoadRequest> ODRLocationHolder::LoadAssetBundleAsync(AssetBundleHolder& holder) {
    if (!CheckName(holder, "ODRLocationHolder->LoadAssetBundleAsync")) {
        return nullptr;
    }
    const std::string path = ResourceODRLocation::GetResourcePath(odrTag_, holder.Name());
    auto request = std::make_shared<AssetBundleODRLoadRequest>(&holder, path, odrTag_);
    // The handler is stored in the request itself, so a strong pointer captured here would keep
    // the request alive forever through its own handler. The holder is captured by reference and
    // has to outlive the request.
    std::weak_ptr<AssetBundleODRLoadRequest> weak = request;
    request->AddOnCompleted([this, &holder, weak, path](LoadRequest& done) {
        std::shared_ptr<AssetBundleODRLoadRequest> mine = weak.lock();
        ResourceDebug::Log(
            "{0}->LoadAssetBundleAsync: request finish: name {1}, same {2}, done {3}, path {4}", ClassName(),
            holder.Name(), &done == mine.get(), done.IsDone(), path);
        if (!mine || &done != mine.get()) {
            return;
        }
        if (!done.IsDone() || done.HasError()) {
            // Nothing was loaded, so no release will come: the pack goes now.
            mine->Dispose();
            return;
        }
        // The pack stays until the bundle is released; the handler then goes with the request.
        auto token = std::make_shared<base::EventToken>(0);
        *token = holder.OnUnload().Subscribe([&holder, mine, token] {
            mine->Dispose();
            holder.OnUnload().Unsubscribe(*token);
        });
    });
    return request;
}

// --- Holder ---

void AssetBundleHolder::Reference() {
    // References count only while a bundle is present; the first one is set directly by the load,
    // not through this method.
    if (!entity_.IsAlive()) {
        return;
    }
    ++referenceCount_;
    ResourceDebug::Log("{0}->Reference: [{1}] count ({2})", ClassName(), name_, referenceCount_);
}

void AssetBundleHolder::UnReference() {
    if (!entity_.IsAlive() || referenceCount_ < 1) {
        return;
    }
    --referenceCount_;
    ResourceDebug::Log("{0}->UnReference: [{1}] count ({2})", ClassName(), name_, referenceCount_);
}

// Takes one reference on each dependency that is really loaded and notes it. A dependency that
// failed is skipped and not noted, so the later unload cannot give back a reference that was never
// taken.
void AssetBundleHolder::HoldLoadedDependencies() {
    if (!dependencies_ || !entity_.IsAlive()) {
        return;
    }
    for (AssetBundleHolder* dep : *dependencies_) {
        if (dep != nullptr && dep->IsLoaded() && dep->Entity() != nullptr) {
            dep->Reference();
            heldDependencies_.push_back(dep);
        }
    }
}

// Marks the dependency only if this call started the load and it succeeded. One that was loaded
// before, for instance by the game itself, stays unmarked and so is not dropped when its
// dependents go.
void AssetBundleHolder::LoadForDependent(AssetBundleHolder& dependency) {
    const bool startsIt = !dependency.IsLoaded() && !dependency.IsLoading();
    dependency.Load();
    if (startsIt && dependency.IsLoaded()) {
        dependency.loadedForDependents_ = true;
    }
}

// The mark is set as soon as the request exists, before its outcome is known;
// OnLoadRequestReceived clears it again if no bundle arrives.
std::shared_ptr<AssetBundleLoadRequest> AssetBundleHolder::LoadAsyncForDependent() {
    const bool startsIt = !IsLoaded() && !IsLoading();
    std::shared_ptr<AssetBundleLoadRequest> request = LoadAsync();
    if (startsIt && request) {
        loadedForDependents_ = true;
    }
    return request;
}

// Gives back one dependent's reference through the normal unload, with a flag so that
// UnloadProcess keeps the loadedForDependents_ mark. With the own load and one dependent the count
// goes from 2 to 1, and the marked dependency then drops its own load too and reaches 0.
void AssetBundleHolder::ReleaseDependentHold() {
    releasingForDependent_ = true;
    Unload();
    releasingForDependent_ = false;
    ReleaseIfUnheld();
}

void AssetBundleHolder::ReleaseIfUnheld() {
    // Only the own load is left, and it was made for dependents that have all let go.
    if (IsLoaded() && loadedForDependents_ && referenceCount_ == 1) {
        Unload();
    }
}

void AssetBundleHolder::ReleaseUnheldDependencies() {
    if (!dependencies_) {
        return;
    }
    for (AssetBundleHolder* dep : *dependencies_) {
        if (dep != nullptr) {
            dep->ReleaseIfUnheld();
        }
    }
}

// Loads the dependencies first and goes on even if one of them fails. Returns whether the bundle
// itself was loaded.
bool AssetBundleHolder::LoadProcess() {
    if (dependencies_) {
        for (AssetBundleHolder* dep : *dependencies_) {
            if (dep != nullptr) {
                LoadForDependent(*dep);
            }
        }
    }
    entity_ = inLocation_ ? inLocation_->LoadAssetBundle(*this) : nullptr;
    if (!entity_.IsAlive()) {
        // No references were taken yet, so dependencies loaded just for this attempt stand at a
        // count of 1 and are unloaded again. Those in use elsewhere are left as they are.
        ReleaseUnheldDependencies();
        return false;
    }
    // The own load is the first reference; dependents add theirs on top, so a count of 3 means the
    // own load and two dependents.
    referenceCount_ = 1;
    HoldLoadedDependencies();
    return true;
}

std::shared_ptr<AssetBundleLoadRequest> AssetBundleHolder::CreateLoadRequest() {
    return inLocation_ ? inLocation_->LoadAssetBundleAsync(*this) : nullptr;
}

// The asynchronous counterpart of the second half of LoadProcess: the request has already dealt
// with the dependencies, so what remains is to take the bundle and hold them, or to let them go
// when none came.
void AssetBundleHolder::OnLoadRequestReceived(AssetBundleLoadRequest& request) {
    entity_ = request.Asset();
    referenceCount_ = entity_.IsAlive() ? 1 : 0;
    if (!entity_.IsAlive()) {
        loadedForDependents_ = false;
        ReleaseUnheldDependencies();
        return;
    }
    HoldLoadedDependencies();
}

// Drops one reference and answers true only when nothing is left loaded. With a count of 2 the
// first call answers false and keeps the bundle; the second one unloads it.
bool AssetBundleHolder::UnloadProcess() {
    if (referenceCount_ <= 0) {
        loadedForDependents_ = false;
        return true;
    }
    if (!releasingForDependent_) {
        // The game's unload takes the own load, whoever it was made for.
        loadedForDependents_ = false;
    }
    UnReference();
    if (referenceCount_ > 0) {
        return false;
    }
    if (engine::AssetBundle* bundle = entity_.get()) {
        bundle->Unload(true);
    }
    entity_.Reset();
    loadedForDependents_ = false;
    // Raised once the bundle is unloaded and cleared, because a listener may take away what it was
    // read from: the handler added in ODRLocationHolder::LoadAssetBundleAsync disposes the pack
    // here.
    onUnload_.Invoke();
    // Give back what this bundle held; a dependency nobody else holds goes too.
    auto held = std::move(heldDependencies_);
    // The list is taken out of the member before the loop, so this holder no longer claims the
    // dependencies while their release runs and may unload further bundles down the chain.
    heldDependencies_.clear();
    for (AssetBundleHolder* dep : held) {
        dep->ReleaseDependentHold();
    }
    return true;
}

// --- Requests ---

AssetBundleLoadRequest::AssetBundleLoadRequest(AssetBundleHolder* holder) : holder_(holder) {
    if (holder_ && holder_->Dependencies() && !holder_->Dependencies()->empty()) {
        // Each dependency is asked through LoadAsyncForDependent, so those started here get marked
        // for release with their dependents. A null entry yields no request.
        dependenciesRequest_ = std::make_shared<GroupLoadRequest<AssetBundleHolder*>>(
            *holder_->Dependencies(), [](AssetBundleHolder* const& dep) -> LoadRequestPtr {
                return dep ? dep->LoadAsyncForDependent() : nullptr;
            });
    }
}

// Dependencies fill the first half and the bundle the second: dependencies at 0.6 report 0.3, and
// the bundle at 0.2 reports (0.2 + 1) / 2 = 0.6.
float AssetBundleLoadRequest::RequestProgress() {
    if (isDependenciesLoading_) {
        return dependenciesRequest_ ? dependenciesRequest_->Progress() * 0.5f : 0.5f;
    }
    return (MainRequestProgress() + 1.0f) * 0.5f;
}

// The main request is created only after the dependency group has stopped running, whether or not
// each of them loaded. The same tick then goes on to the main part, so no tick is lost at the
// change.
bool AssetBundleLoadRequest::LoadTick() {
    if (isDependenciesLoading_) {
        if (dependenciesRequest_ && dependenciesRequest_->MoveNext()) {
            return false;
        }
        InitMainRequest();
        isDependenciesLoading_ = false;
    }
    return MainLoadTick();
}

bool AssetBundleLoadRequest::LoadFinish() {
    asset_ = MainLoadFinish();
    // The holder takes its references on the dependencies once it has the bundle (see the holder).
    ResourceDebug::Log("{0}->LoadFinish: name [{1}], finished [{2}]", ClassName(),
                       holder_ ? holder_->Name() : "", asset_.IsAlive());
    return asset_.IsAlive();
}

void AssetBundleLoadRequest::Abort() {
    if (IsDone()) {
        return;
    }
    // Only the half in progress has anything to stop; the main request does not exist while
    // dependencies are loading.
    if (isDependenciesLoading_) {
        if (dependenciesRequest_) {
            dependenciesRequest_->Abort();
        }
    } else {
        MainAbort();
    }
}

void AssetBundlePathLoadRequest::MainAbort() {
    if (!mainRequest_) {
        return;
    }
    // A bundle that still arrives after the abort has no holder to own it, so the completion
    // handler unloads it. Moving the request out also leaves mainRequest_ empty, and a second
    // abort does nothing.
    auto abandoned = std::move(mainRequest_);
    abandoned->completed([](engine::AsyncOperation& op) {
        if (auto* bundle = static_cast<engine::AssetBundleCreateRequest&>(op).assetBundle()) {
            bundle->Unload(true);
        }
    });
}

engine::AssetBundle* AssetBundleUriLoadRequest::MainLoadFinish() {
    if (!mainRequest_) {
        return nullptr;
    }
    // The error is recorded, but the result is still whatever bundle the request has; LoadFinish
    // judges success by that bundle alone.
    if (!mainRequest_->error().empty()) {
        SetError(mainRequest_->error());
    }
    return mainRequest_->assetBundle();
}

// Two steps in a row: the pack for the tag is fetched first, and its completion handler starts
// reading the bundle file from it. Until then mainResRequest_ stays null, which the methods below
// rely on.
void AssetBundleODRLoadRequest::InitMainRequest() {
    mainOdrRequest_ = ResourceODRLocationRequests::PreloadAsync({odrTag_});
    ResourceDebug::Log("{0}->InitMainRequest: odrTag [{1}]", ClassName(), odrTag_);
    mainOdrRequest_->AddOnCompleted([this](LoadRequest& done) {
        // Ignores a completion from a request that is no longer the current one, such as one
        // dropped by MainAbort.
        if (&done != mainOdrRequest_.get()) {
            return;
        }
        ResourceDebug::Log("{0}->OnODRRequestCompleted: isDone [{1}], error [{2}]", ClassName(),
                           done.IsDone(), done.Error());
        if (!done.HasError()) {
            ResourceDebug::Log("{0}->OnODRRequestCompleted: LoadFromFileAsync [{1}]", ClassName(), resPath_);
            mainResRequest_ = engine::AssetBundle::LoadFromFileAsync(resPath_);
        } else {
            SetError(done.Error());
        }
    });
}

// Pack and file weigh the same: a finished pack and a half-read file give (0.5 + 1) / 2 = 0.75. A
// step not yet started counts as 0.
float AssetBundleODRLoadRequest::MainRequestProgress() {
    const float file = mainResRequest_ ? mainResRequest_->progress() : 0.0f;
    const float odr = mainOdrRequest_ ? mainOdrRequest_->Progress() : 0.0f;
    return (file + odr) * 0.5f;
}

bool AssetBundleODRLoadRequest::MainLoadTick() {
    if (mainOdrRequest_ && !mainOdrRequest_->IsDone()) {
        mainOdrRequest_->MoveNext();
    }
    // After a failed pack no file request is ever created, so waiting for one would never end; the
    // tick reports done and MainLoadFinish then returns null.
    if (mainOdrRequest_ && mainOdrRequest_->IsDone() && mainOdrRequest_->HasError()) {
        return true;
    }
    return mainResRequest_ && mainResRequest_->isDone();
}

engine::AssetBundle* AssetBundleODRLoadRequest::MainLoadFinish() {
    if (!mainResRequest_) {
        return nullptr;
    }
    engine::AssetBundle* bundle = mainResRequest_->assetBundle();
    ResourceDebug::Log("{0}->MainLoadFinish: odrTag [{1}] isDone [{2}], name [{3}]", ClassName(), odrTag_,
                       mainResRequest_->isDone(), bundle ? bundle->name() : std::string("null"));
    return bundle;
}

void AssetBundleODRLoadRequest::MainAbort() {
    if (mainOdrRequest_) {
        mainOdrRequest_->Dispose();
        // Cleared after disposal, so a later Dispose finds no pack request and does not give the
        // pack back a second time.
        mainOdrRequest_.reset();
        ResourceDebug::Log("{0}->MainAbort: odrTag [{1}] dispose", ClassName(), odrTag_);
    }
}

// Called from the handlers set in ODRLocationHolder::LoadAssetBundleAsync, either when the load
// failed or when the bundle is unloaded. Calling it while the bundle is in use would release the
// pack under it.
void AssetBundleODRLoadRequest::Dispose() {
    if (mainOdrRequest_) {
        mainOdrRequest_->Dispose();
    }
    ResourceDebug::Log("{0}->MainDispose: odrTag [{1}] dispose", ClassName(), odrTag_);
}

ResourceInAssetBundleLoadRequest::ResourceInAssetBundleLoadRequest(std::string name,
                                                                   const std::type_info& type,
                                                                   engine::AssetBundle* bundle)
    : type_(type), request_(bundle ? bundle->LoadAssetAsync(name) : nullptr) {}

// Compares the name of the asset's actual type with that of the requested one, so an asset found
// under the right name but of another type, even a derived one, counts as not found.
engine::Object* ResourceInAssetBundleLoadRequest::AssetLoadFinish() {
    engine::Object* asset = request_ ? request_->asset() : nullptr;
    if (asset == nullptr ||
        ResourceManager::TypeFullName(typeid(*asset)) != ResourceManager::TypeFullName(type_)) {
        return nullptr;
    }
    return asset;
}

AssetBundleHolder* AssetBundleUnit::LoadOwn(const AssetBundleData& data) {
    AssetBundleHolder* holder = Load(data);
    if (holder != nullptr) {
        holder->ClaimOwnLoad();
    }
    return holder;
}

std::shared_ptr<AssetBundleLoadRequest> AssetBundleUnit::LoadAsyncOwn(const AssetBundleData& data) {
    std::shared_ptr<AssetBundleLoadRequest> request = LoadAsync(data);
    // The holder is looked up by id rather than through the request, so it is claimed even when
    // LoadAsync returned no request.
    if (AssetBundleHolder* holder = FindHolder(data.Id)) {
        holder->ClaimOwnLoad();
    }
    return request;
}

// Builds a holder with its dependencies resolved to holders, or returns null when the location is
// not loaded. Dependencies that yield no holder are left out of the list.
std::unique_ptr<AssetBundleHolder> AssetBundleUnit::CreateHolder(const AssetBundleData& data) {
    const std::string locationId = data.InLocation ? data.InLocation->Id : std::string();
    LocationHolder* location = ResourceManager::GetLoadedLocationHolder(locationId);
    if (location == nullptr) {
        ResourceDebug::Log(
            "{0}->CreateHolder: can NOT create asset bundle holder because location [{1}] not be "
            "loaded.",
            ClassName(), locationId);
        return nullptr;
    }
    std::optional<std::vector<AssetBundleHolder*>> deps;
    if (!data.Dependencies.empty() || !data.DependencyDatas.empty()) {
        deps.emplace();
        // creating_ lists the ids whose dependencies are being resolved right now, as
        // GetOrCreateHolder can lead back into this method. If A needs B and B needs A, the list
        // is A, B when A turns up again; B is then built without A, and A gets B.
        creating_.push_back(data.Id);
        for (const AssetBundleData* dep : data.DependencyDatas) {
            if (std::find(creating_.begin(), creating_.end(), dep->Id) != creating_.end()) {
                engine::Debug::LogError(
                    "AssetBundleUnit->CreateHolder: dependency cycle through asset bundle [" + dep->Id +
                    "]; the dependency is left out");
                continue;
            }
            if (AssetBundleHolder* h = GetOrCreateHolder(*dep)) {
                deps->push_back(h);
            }
        }
        // Matches the push above. Every way through the loop must reach it, or a later bundle
        // depending on this id would be taken for a cycle.
        creating_.pop_back();
    }
    return std::make_unique<AssetBundleHolder>(data.Id, std::move(deps), location);
}

} // namespace studio
