#pragma once
// MoreAppsButtonView: the button that opens the publisher's more-apps stand (the app shelf). It
// shows while the "moreApps" location is ready (or, unless set to hide, stays visible but not
// interactable), checks again every few seconds for a few times, after another location closes and
// when the game comes back online to the foreground. A main-context view; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/PlatformServices.h"
#include "runtime/engine/routines/Coroutine.h"

#include <memory>

namespace fw {
class IRoutineRunner;
class NetworkCheck;
class SoundManager;
} // namespace fw

namespace platform {

class MoreAppsButtonView : public fw::MainView {
    HF_COMPONENT(MoreAppsButtonView, "platform::MoreAppsButtonView")
    HF_INJECTABLE(MoreAppsButtonView, fw::MainView);

public:
    MoreAppsButtonView() = default;
    MoreAppsButtonView(const MoreAppsButtonView& other)
        : fw::MainView(other), hideIfNotReady(other.hideIfNotReady),
          checkShowAvailabilityLoopLength(other.checkShowAvailabilityLoopLength),
          _maxRefreshAttempts(other._maxRefreshAttempts) {}

    bool hideIfNotReady = true;
    float checkShowAvailabilityLoopLength = 2;
    int _maxRefreshAttempts = 3;

    HF_INJECT(std::shared_ptr<fw::RequestAppShelfSignal>, requestAppShelfSignal);
    HF_INJECT(std::shared_ptr<fw::SoundManager>, soundManager);
    HF_INJECT(std::shared_ptr<fw::NetworkCheck>, networkCheck);
    HF_INJECT(std::shared_ptr<fw::ILocationManager>, locationManager);
    HF_INJECT(std::shared_ptr<fw::LocationClosedSignal>, locationClosedSignal);

    void Start() override;
    void OnClick();
    void Refresh();
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

protected:
    void OnRegister() override;

private:
    static engine::Routine RefreshRoutine(engine::Ref<MoreAppsButtonView> self);
    void SetVisible(bool visible, bool interactable);
    void ShowIfOnline();

    bool keepChecking = true;
    engine::Coroutine _refreshRoutine;
    inject::ListenerId _closedListener = 0;
};

} // namespace platform
