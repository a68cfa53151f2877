/*
 * Drives load requests by polling. MoveNext asks LoadTick whether the work is ready, then runs
 * LoadFinish once and calls the completion handlers. Requests nest: a location's ODR request polls
 * a pack request from its own LoadTick and takes over its error.
 */
#include "studio/core/resources/LoadRequest.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <set>

namespace studio {

bool LoadRequest::MoveNext() {
    if (isDone_) {
        return false;
    }
    if (!LoadTick()) {
        return true;
    }
    // Set before LoadFinish and the handlers, so a nested MoveNext returns false at once and a
    // handler added from a handler runs immediately.
    isDone_ = true;
    // An error text set by LoadFinish wins; the general one only fills a blank.
    if (!LoadFinish() && error_.empty()) {
        error_ = "load finish [failed].";
    }
    ResourceDebug::Log("{0}->MoveNext: load finish: error [{1}]", ClassName(), error_);
    // Moved out so that handlers may add or remove entries without disturbing this loop; removing
    // one now no longer stops it from running.
    auto handlers = std::move(onCompleted_);
    onCompleted_.clear();
    for (auto& [id, handler] : handlers) {
        handler(*this);
    }
    return false;
}

int LoadRequest::AddOnCompleted(Handler handler) {
    if (!handler) {
        return 0;
    }
    if (isDone_) {
        handler(*this);
        return 0;
    }
    const int id = nextHandlerId_++;
    onCompleted_.emplace_back(id, std::move(handler));
    return id;
}

void LoadRequest::RemoveOnCompleted(int id) {
    std::erase_if(onCompleted_, [id](const auto& entry) { return entry.first == id; });
}

// Taken by value, so the coroutine keeps the request alive while suspended. A null request ends it
// at once.
engine::Routine AsRoutine(LoadRequestPtr request) {
    while (request && request->MoveNext()) {
        co_yield nullptr;
    }
}

// The lambda keeps a reference to type, which works because type_info objects from typeid live
// until the program ends.
ResourceDefaultLoadRequest::ResourceDefaultLoadRequest(std::string path, const std::type_info& type)
    : request_(std::make_shared<engine::ResourceRequest>(
          [path = std::move(path), &type]() { return engine::Resources::Load(path, type); })) {}

namespace {
struct VirtualTags {
    std::set<std::string> downloaded;
};
} // namespace

ResourceODRRequest::ResourceODRRequest(std::vector<std::string> tags, bool isVirtual)
    : tags_(std::move(tags)) {
    SetError("this platform NOT be supported.");
    // Only the first tag is logged, and the empty check is needed because front() on an empty
    // vector is undefined.
    engine::Debug::LogError(ClassName() + "->New: tags [" + (tags_.empty() ? std::string() : tags_.front()) +
                            "], isVirtual [" + (isVirtual ? "True" : "False") + "], error [" + Error() + "]");
}

std::shared_ptr<ResourceODRRequest> ResourceODRLocationRequests::PreloadAsync(std::vector<std::string> tags) {
    const bool isVirtual = engine::Application::isEditor();
    if (isVirtual) {
        auto& downloaded = detail::World<VirtualTags>().downloaded;
        // In the editor, tags already recorded are left out: with "a" recorded, {"a", "b"} becomes
        // {"b"}.
        std::vector<std::string> kept;
        for (auto& tag : tags) {
            if (downloaded.count(tag) == 0) {
                ResourceDebug::Log("ResourceODRLocation->CollectUnDownloadedVirtualTags: [{0}]", tag);
                kept.push_back(tag);
            }
        }
        tags = std::move(kept);
    }
    auto request = std::make_shared<ResourceODRRequest>(tags, isVirtual);
    // Copies the filtered tags, since it can run after this function returns. Tags are recorded
    // only without an error, so failed ones are requested again.
    request->AddOnCompleted([isVirtual, tags](LoadRequest& r) {
        if (!r.HasError() && isVirtual) {
            for (const auto& tag : tags) {
                ResourceDebug::Log("ResourceODRLocation->OnVirtualTagsDownloadFinish: [{0}]", tag);
                detail::World<VirtualTags>().downloaded.insert(tag);
            }
        }
    });
    return request;
}

// The request reads the member odrTag_, as the parameter has been moved from; odrTag_ must stay
// declared before odrRequest_.
LocationODRLoadRequest::LocationODRLoadRequest(LocationHolder* holder, std::string odrTag)
    : LocationLoadRequest(holder), odrTag_(std::move(odrTag)),
      odrRequest_(ResourceODRLocationRequests::PreloadAsync({odrTag_})) {}

float LocationODRLoadRequest::RequestProgress() {
    if (!odrRequest_) {
        return 1.0f;
    }
    return odrRequest_->IsDone() ? 1.0f : odrRequest_->Progress();
}

bool LocationODRLoadRequest::LoadTick() {
    // This poll is also what advances the inner request; its MoveNext returns false once it is
    // done.
    return !odrRequest_ || !odrRequest_->MoveNext();
}

bool LocationODRLoadRequest::LoadFinish() {
    ResourceDebug::Log("{0}->LoadFinish: odr {1}", ClassName(), odrTag_);
    if (odrRequest_ && odrRequest_->HasError()) {
        SetError(odrRequest_->Error());
        return false;
    }
    return true;
}

void LocationODRLoadRequest::Dispose() {
    ResourceDebug::Log("{0}->Dispose: odr {1}", ClassName(), odrTag_);
    if (odrRequest_) {
        odrRequest_->Dispose();
    }
}

} // namespace studio
