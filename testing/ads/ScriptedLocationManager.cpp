/*
 * Plays popup shows from per-location scripts. On Open, a handle made by Get reads its script back
 * from the manager, answers the callback, then reports through NoteOpened, which keeps it in open_
 * until Close if it stays open. Handles hold a plain reference to the manager, so it must outlive
 * them.
 */
#include "testing/ads/ScriptedLocationManager.h"

#include <algorithm>

namespace adstest {

namespace {

// Open calls shared_from_this for a show that stays open, so a handle must already be owned by a
// shared_ptr, as Get arranges.
class ScriptedPopupHandle : public fw::IPopupHandle, public std::enable_shared_from_this<ScriptedPopupHandle> {
public:
    explicit ScriptedPopupHandle(ScriptedLocationManager& manager) : manager_(manager) {}

    std::shared_ptr<inject::Signal<fw::LocationResult>> Closed() override { return closed_; }
    const fw::ApplicationLocation* Location() const override { return location_; }
    void set_Location(const fw::ApplicationLocation* location) override { location_ = location; }
    std::string Name() const override { return "ScriptedPopup"; }
    void Open(float timeout) override { Open({}, timeout); }
    void Open(ResultCallback onResult, float) override {
        const ScriptedLocationManager::Script script = manager_.ScriptOf(location_);
        fw::LocationResult result;
        result.location = location_;
        result.success = script.ready && script.showSucceeds;
        // The callback runs before NoteOpened, so inside it Opened does not yet count this show.
        if (onResult) {
            onResult(result);
        }
        const bool staysOpen = result.success && !script.closeAtOnce;
        // Failed shows count too: the first show of a location that is not ready still raises
        // Opened from 0 to 1, with no handle kept.
        manager_.NoteOpened(location_, staysOpen ? shared_from_this() : nullptr);
        if (!staysOpen) {
            Close();
        }
    }
    bool IsReady() const override { return manager_.IsReady(location_); }

    void Close() {
        if (closedOnce_) {
            return;
        }
        // Set before Dispatch, so a listener that calls Close again does not raise the signal
        // twice.
        closedOnce_ = true;
        fw::LocationResult result;
        result.location = location_;
        closed_->Dispatch(result);
    }

private:
    ScriptedLocationManager& manager_;
    const fw::ApplicationLocation* location_ = nullptr;
    std::shared_ptr<inject::Signal<fw::LocationResult>> closed_ =
        std::make_shared<inject::Signal<fw::LocationResult>>();
    bool closedOnce_ = false;
};

} // namespace

bool ScriptedLocationManager::IsReady(const fw::ApplicationLocation* location) const {
    return ScriptOf(location).ready;
}

ScriptedLocationManager::Script ScriptedLocationManager::ScriptOf(const fw::ApplicationLocation* location) const {
    // A location without a script gets the defaults, so it is not ready and its show fails.
    auto it = scripts_.find(location);
    return it == scripts_.end() ? Script{} : it->second;
}

std::shared_ptr<fw::IPopupHandle> ScriptedLocationManager::Get(const fw::ApplicationLocation* location) {
    auto handle = std::make_shared<ScriptedPopupHandle>(*this);
    handle->set_Location(location);
    return handle;
}

void ScriptedLocationManager::NoteOpened(const fw::ApplicationLocation* location,
                                         std::shared_ptr<fw::IPopupHandle> handle) {
    ++opened_[location];
    if (handle) {
        open_.push_back(std::move(handle));
    }
}

void ScriptedLocationManager::Close(const fw::ApplicationLocation* location) {
    std::vector<std::shared_ptr<fw::IPopupHandle>> closing;
    std::erase_if(open_, [&](const std::shared_ptr<fw::IPopupHandle>& h) {
        if (h->Location() == location) {
            closing.push_back(h);
            return true;
        }
        return false;
    });
    // The handles have already left open_, so a listener may open or close others without
    // disturbing this loop. The cast needs each handle passed to NoteOpened to be a
    // ScriptedPopupHandle.
    for (auto& handle : closing) {
        static_cast<ScriptedPopupHandle&>(*handle).Close();
    }
}

int ScriptedLocationManager::Opened(const fw::ApplicationLocation* location) const {
    auto it = opened_.find(location);
    return it == opened_.end() ? 0 : it->second;
}

async::Promise<fw::LocationResult> ScriptedLocationManager::Show(const fw::ApplicationLocation* location) {
    async::Promise<fw::LocationResult> promise;
    auto handle = Get(location);
    // Open answers before it returns, so the caller gets a promise that is already resolved.
    handle->Open([promise](const fw::LocationResult& r) { promise.Resolve(r); }, -1.0f);
    return promise;
}

} // namespace adstest
