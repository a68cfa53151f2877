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

class ScriptedLocationManager : public platform::ILocationManager {
public:
    struct Script {
        bool ready = false;
        bool showSucceeds = true;
        bool closeAtOnce = false; // else the close waits for Close(location)
    };

    void SetScript(const platform::ApplicationLocation* location, Script script) { scripts_[location] = script; }
    void SetReady(const platform::ApplicationLocation* location, bool ready) { scripts_[location].ready = ready; }
    // Closes every open handle of the placement (the ad was dismissed).
    void Close(const platform::ApplicationLocation* location);
    int Opened(const platform::ApplicationLocation* location) const;

    std::shared_ptr<platform::LocationLoadedSignal> locationLoadedSignal() const override { return loaded_; }
    void set_locationLoadedSignal(std::shared_ptr<platform::LocationLoadedSignal> s) override { loaded_ = std::move(s); }
    std::shared_ptr<platform::LocationClosedSignal> locationClosedSignal() const override { return closed_; }
    void set_locationClosedSignal(std::shared_ptr<platform::LocationClosedSignal> s) override { closed_ = std::move(s); }
    bool IsReady(const platform::ApplicationLocation* location) const override;
    bool IsViewVisible() const override { return !open_.empty(); }
    std::shared_ptr<platform::IPopupHandle> Get(const platform::ApplicationLocation* location) override;
    async::Promise<platform::LocationResult> Show(const platform::ApplicationLocation* location) override;

    // Used by the handles.
    Script ScriptOf(const platform::ApplicationLocation* location) const;
    // Counts an opened handle; keeps it (when given) until its placement closes.
    void NoteOpened(const platform::ApplicationLocation* location, std::shared_ptr<platform::IPopupHandle> handle);

private:
    std::map<const platform::ApplicationLocation*, Script> scripts_;
    std::map<const platform::ApplicationLocation*, int> opened_;
    std::vector<std::shared_ptr<platform::IPopupHandle>> open_;
    std::shared_ptr<platform::LocationLoadedSignal> loaded_ = std::make_shared<platform::LocationLoadedSignal>();
    std::shared_ptr<platform::LocationClosedSignal> closed_ = std::make_shared<platform::LocationClosedSignal>();
};

} // namespace adstest
