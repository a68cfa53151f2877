#pragma once
// ScriptedLocationManager: a location manager for tests. Each placement has a script: ready or
// not, whether a show succeeds, and whether its close comes at once or waits for Close. A
// placement that is not ready fails at once (result and close, both unsuccessful), as the
// publisher's handles do. Opened handles are counted per placement. Owned by the test.
#include "framework/services/platform/PlatformServices.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace adstest {

class ScriptedLocationManager : public fw::ILocationManager {
public:
    struct Script {
        bool ready = false;
        bool showSucceeds = true;
        bool closeAtOnce = false; // else the close waits for Close(location)
    };

    void SetScript(const fw::ApplicationLocation* location, Script script) { scripts_[location] = script; }
    void SetReady(const fw::ApplicationLocation* location, bool ready) { scripts_[location].ready = ready; }
    // Closes every open handle of the placement (the ad was dismissed).
    void Close(const fw::ApplicationLocation* location);
    int Opened(const fw::ApplicationLocation* location) const;

    std::shared_ptr<fw::LocationLoadedSignal> locationLoadedSignal() const override { return loaded_; }
    void set_locationLoadedSignal(std::shared_ptr<fw::LocationLoadedSignal> s) override { loaded_ = std::move(s); }
    std::shared_ptr<fw::LocationClosedSignal> locationClosedSignal() const override { return closed_; }
    void set_locationClosedSignal(std::shared_ptr<fw::LocationClosedSignal> s) override { closed_ = std::move(s); }
    bool IsReady(const fw::ApplicationLocation* location) const override;
    bool IsViewVisible() const override { return !open_.empty(); }
    std::shared_ptr<fw::IPopupHandle> Get(const fw::ApplicationLocation* location) override;
    async::Promise<fw::LocationResult> Show(const fw::ApplicationLocation* location) override;

    // Used by the handles.
    Script ScriptOf(const fw::ApplicationLocation* location) const;
    // Counts an opened handle; keeps it (when given) until its placement closes.
    void NoteOpened(const fw::ApplicationLocation* location, std::shared_ptr<fw::IPopupHandle> handle);

private:
    std::map<const fw::ApplicationLocation*, Script> scripts_;
    std::map<const fw::ApplicationLocation*, int> opened_;
    std::vector<std::shared_ptr<fw::IPopupHandle>> open_;
    std::shared_ptr<fw::LocationLoadedSignal> loaded_ = std::make_shared<fw::LocationLoadedSignal>();
    std::shared_ptr<fw::LocationClosedSignal> closed_ = std::make_shared<fw::LocationClosedSignal>();
};

} // namespace adstest
