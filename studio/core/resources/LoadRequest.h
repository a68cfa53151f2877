#pragma once
// Load requests: every asynchronous operation of the resource manager. A request is stepped once
// per frame (MoveNext, or as a routine through AsRoutine) until it reports completion; it answers a
// progress between 0 and 1, carries an error text, and calls its completion handlers exactly once,
// in the step in which it finishes. Errors are texts, never exceptions. Requests are shared: the
// holder that started one and whoever steps it both keep it. Main thread only.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/resources/ResourceRequest.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace studio {

class LocationHolder;

class LoadRequest {
public:
    using Handler = std::function<void(LoadRequest&)>;

    virtual ~LoadRequest() = default;

    // One step: true while the request still runs, false once it has finished (do not step it again).
    bool MoveNext();
    // 1 once done, else the request's own progress.
    float Progress() { return isDone_ ? 1.0f : RequestProgress(); }
    bool IsDone() const { return isDone_; }
    const std::string& Error() const { return error_; }
    bool HasError() const { return !error_.empty(); }

    // On a finished request the handler runs at once and is not kept. Returns an id for removal.
    int AddOnCompleted(Handler handler);
    void RemoveOnCompleted(int id);

    // Stops the underlying work where it can; it does not finish the request.
    virtual void Abort() = 0;
    virtual std::string ClassName() const = 0;

protected:
    virtual float RequestProgress() = 0;
    // True when the work is over (the step then finishes the request).
    virtual bool LoadTick() = 0;
    // Collects the result; false means nothing was loaded.
    virtual bool LoadFinish() = 0;
    void SetError(std::string error) { error_ = std::move(error); }

private:
    bool isDone_ = false;
    std::string error_;
    int nextHandlerId_ = 1;
    std::vector<std::pair<int, Handler>> onCompleted_;
};

using LoadRequestPtr = std::shared_ptr<LoadRequest>;

// A routine that steps the request until it finishes (start it on a behaviour).
engine::Routine AsRoutine(LoadRequestPtr request);

// An asset request: Asset is the loaded object once done (null when nothing was found).
class ResourceLoadRequest : public LoadRequest {
public:
    engine::Object* Asset() const { return asset_.get(); }
    template <class T> T* GetAsset() const { return dynamic_cast<T*>(Asset()); }
    void Abort() override {}

protected:
    virtual engine::Object* AssetLoadFinish() = 0;
    bool LoadFinish() override {
        asset_ = AssetLoadFinish();
        return asset_.IsAlive();
    }

private:
    engine::Ref<engine::Object> asset_;
};

// An asset of the engine's resources, by path and type.
class ResourceDefaultLoadRequest : public ResourceLoadRequest {
public:
    ResourceDefaultLoadRequest(std::string path, const std::type_info& type);
    std::string ClassName() const override { return "ResourceDefaultLoadRequest"; }

protected:
    float RequestProgress() override { return request_->progress(); }
    bool LoadTick() override { return request_->CompleteImmediately(); }
    engine::Object* AssetLoadFinish() override { return request_->asset(); }

private:
    std::shared_ptr<engine::ResourceRequest> request_;
};

// Runs the requests its providers give, one after another; a provider answering none is skipped.
// A group always finishes without the generic failure; Error holds one line per failed member.
template <class T> class GroupLoadRequest : public LoadRequest {
public:
    using ProvideFunc = std::function<LoadRequestPtr(const T&)>;
    GroupLoadRequest(std::vector<T> providers, ProvideFunc provide)
        : providers_(std::move(providers)), provide_(std::move(provide)) {
        current_ = ProvideNextRequest();
    }
    std::string ClassName() const override { return "GroupLoadRequest"; }
    void Abort() override {
        if (current_) {
            current_->Abort();
            current_.reset();
        }
    }

protected:
    float RequestProgress() override {
        if (!current_) {
            return 1.0f;
        }
        return (current_->Progress() + static_cast<float>(index_)) / static_cast<float>(providers_.size());
    }
    bool LoadTick() override;
    bool LoadFinish() override;

private:
    LoadRequestPtr ProvideNextRequest();
    std::vector<T> providers_;
    ProvideFunc provide_;
    int index_ = -1;
    LoadRequestPtr current_;
};

// The platform's on-demand resource pack request; this platform has none, so it fails at once
// with "this platform NOT be supported.".
class ResourceODRRequest : public LoadRequest {
public:
    ResourceODRRequest(std::vector<std::string> tags, bool isVirtual);
    std::string ClassName() const override { return "ResourceODRRequest"; }
    void Abort() override {}
    void Dispose() {}
    const std::vector<std::string>& Tags() const { return tags_; }

protected:
    float RequestProgress() override { return 1.0f; }
    bool LoadTick() override { return true; }
    bool LoadFinish() override { return false; }

private:
    std::vector<std::string> tags_;
};

class ResourceODRLocationRequests {
public:
    // Starts an on-demand request for the tags (in the editor only for tags not yet downloaded).
    static std::shared_ptr<ResourceODRRequest> PreloadAsync(std::vector<std::string> tags);
};

class LocationLoadRequest : public LoadRequest {
public:
    explicit LocationLoadRequest(LocationHolder* holder) : holder_(holder) {}
    LocationHolder* Holder() const { return holder_; }

private:
    LocationHolder* holder_;
};

// Completes on its first step.
class LocationDefaultLoadRequest : public LocationLoadRequest {
public:
    using LocationLoadRequest::LocationLoadRequest;
    std::string ClassName() const override { return "LocationDefaultLoadRequest"; }
    void Abort() override {}

protected:
    float RequestProgress() override { return 1.0f; }
    bool LoadTick() override { return true; }
    bool LoadFinish() override { return true; }
};

class LocationODRLoadRequest : public LocationLoadRequest {
public:
    LocationODRLoadRequest(LocationHolder* holder, std::string odrTag);
    std::string ClassName() const override { return "LocationODRLoadRequest"; }
    void Abort() override { odrRequest_.reset(); }
    void Dispose();

protected:
    float RequestProgress() override;
    bool LoadTick() override;
    bool LoadFinish() override;

private:
    std::string odrTag_;
    std::shared_ptr<ResourceODRRequest> odrRequest_;
};

} // namespace studio

#include "studio/core/resources/ResourceDebug.h"

namespace studio {

template <class T> LoadRequestPtr GroupLoadRequest<T>::ProvideNextRequest() {
    for (;;) {
        ++index_;
        if (index_ >= static_cast<int>(providers_.size())) {
            ResourceDebug::Log("{0}-ProvideNextRequest: all requests be provided.", ClassName());
            return nullptr;
        }
        if (LoadRequestPtr next =
                provide_ ? provide_(providers_[static_cast<std::size_t>(index_)]) : nullptr) {
            return next;
        }
        ResourceDebug::Log(
            "{0}-ProvideNextRequest: get null request from provider [{1}], maybe already loaded, "
            "skipped ...",
            ClassName(), index_);
    }
}

template <class T> bool GroupLoadRequest<T>::LoadTick() {
    if (!current_) {
        return true;
    }
    if (current_->MoveNext()) {
        ResourceDebug::Log("{0}->LoadTick: index [{1}] - progress [{2}]", ClassName(), index_, Progress());
        return false;
    }
    ResourceDebug::Log("{0}->LoadTick: finish index [{1}]: - progress [{2}], error [{3}]", ClassName(),
                       index_, Progress(), current_->Error());
    if (current_->HasError()) {
        SetError(Error() + std::to_string(index_) + ": error [" + current_->Error() + "].\n");
    }
    current_ = ProvideNextRequest();
    return false;
}

template <class T> bool GroupLoadRequest<T>::LoadFinish() {
    ResourceDebug::Log("{0}-LoadFinish: error [{1}]", ClassName(), Error());
    return true;
}

} // namespace studio
