/*
 * Stands in for the platform's placements without showing anything. Each Get hands out a new
 * handle and also keeps it in `handles`, where a test can find what the code under test asked for.
 * Open only records its timeout and callback; nothing more happens until the test calls Finish,
 * which delivers the result and then the close.
 */
#pragma once
// A location manager whose popup handles record how they were opened and close when the test
// says so, for the tests of the session-start commands.
#include "framework/services/platform/ApplicationLocation.h"
#include "framework/services/platform/PlatformServices.h"

#include <memory>
#include <optional>
#include <vector>

namespace adstest {

class FakePopupHandle : public fw::IPopupHandle {
public:
    std::shared_ptr<inject::Signal<fw::LocationResult>> Closed() override { return closed; }
    const fw::ApplicationLocation* Location() const override { return location; }
    void set_Location(const fw::ApplicationLocation* l) override { location = l; }
    std::string Name() const override { return "FakePopup"; }
    void Open(float timeout) override { Open(nullptr, timeout); }
    // Opening again replaces the earlier timeout and callback; the overload without a callback
    // stores null here.
    void Open(ResultCallback onResult, float timeout) override {
        openedWithTimeout = timeout;
        callback = std::move(onResult);
    }
    bool IsReady() const override { return true; }
    // The placement ends: its result, then its close.
    void Finish(bool success) {
        fw::LocationResult result;
        result.location = location;
        result.success = success;
        // The result callback is for one dispatch, as the real handle's is.
        if (ResultCallback once = std::move(callback)) {
            // Cleared explicitly because a moved-from callback need not be empty, and before the
            // call so that a nested Finish cannot run it again.
            callback = nullptr;
            once(result);
        }
        // Dispatched on every call, even when the callback has been used up, so a test can finish
        // a handle twice to see whether anyone still listens.
        closed->Dispatch(result);
    }

    std::shared_ptr<inject::Signal<fw::LocationResult>> closed =
        std::make_shared<inject::Signal<fw::LocationResult>>();
    const fw::ApplicationLocation* location = nullptr;
    // Empty until Open is called, which tells a handle that was only fetched from one that was
    // opened.
    std::optional<float> openedWithTimeout;
    ResultCallback callback;
};

class FakeLocationManager : public fw::ILocationManager {
public:
    // The manager-wide signals are null and their setters drop the argument, so this fake suits
    // only code that does without them.
    std::shared_ptr<fw::LocationLoadedSignal> locationLoadedSignal() const override { return nullptr; }
    void set_locationLoadedSignal(std::shared_ptr<fw::LocationLoadedSignal>) override {}
    std::shared_ptr<fw::LocationClosedSignal> locationClosedSignal() const override { return nullptr; }
    void set_locationClosedSignal(std::shared_ptr<fw::LocationClosedSignal>) override {}
    bool IsReady(const fw::ApplicationLocation*) const override { return true; }
    bool IsViewVisible() const override { return false; }
    std::shared_ptr<fw::IPopupHandle> Get(const fw::ApplicationLocation* location) override {
        auto handle = std::make_shared<FakePopupHandle>();
        handle->set_Location(location);
        handles.push_back(handle);
        return handle;
    }
    // Resolves at once with a default result and adds nothing to `handles`; only Get leaves a
    // trace.
    async::Promise<fw::LocationResult> Show(const fw::ApplicationLocation*) override {
        return async::Promise<fw::LocationResult>::Resolved(fw::LocationResult{});
    }

    std::vector<std::shared_ptr<FakePopupHandle>> handles;
};

} // namespace adstest
