#pragma once
// MirraAdsControl: the game's one gate for advertisements. It decides whether an interstitial may
// be shown and waits for it, keeps the rewarded-video readiness, runs the rewarded video a lockable
// item asks for, tells every rewarded-video button when readiness changes (UpdateRvStatusSignal)
// and opens the cross-promotion shelf. It is an injected view that lives beside the studio main
// controller for the whole process; the running one is Instance() and the main controller's
// AdsControl (the scene switch's interstitial). Without a running control the class-wide readiness
// set by set_RVReady stands in. Main thread only.

#include "framework/data/GameElementData.h"
#include "framework/kernel/injection/GameView.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/IMirraAdsControl.h"

#include <functional>
#include <memory>
#include <string>

namespace fw {
class ApplicationLocation;
class ILocationManager;
class IRewardedAds;
class InterstitialDoneSignal;
class InterstitialShownSignal;
class RequestAppShelfSignal;
class RequestInterstitialSignal;
class RequestRewardedAdsSignal;
class RewardedAdReadySignal;
class RewardedAdResultSignal;
} // namespace fw

namespace game {

class IMirraLockableStateControl;
class UpdateRvStatusSignal;

// What a MirraAdsControl holds once it runs; a clone of its template starts without it.
struct MirraAdsControlRun {
    // Found in the game context when the control adds its listeners, unless set before.
    std::shared_ptr<fw::ILocationManager> m_locationManager;
    std::shared_ptr<fw::RequestInterstitialSignal> requestInterstitialSignal;
    std::shared_ptr<fw::InterstitialDoneSignal> interstitialDoneSignal;
    std::shared_ptr<fw::InterstitialShownSignal> interstitialShownSignal;
    std::shared_ptr<UpdateRvStatusSignal> updateRvStatusSignal;
    std::shared_ptr<fw::RewardedAdReadySignal> rewardAdReadySignal;
    std::shared_ptr<fw::RequestRewardedAdsSignal> requestRewardAdsSignal;
    std::shared_ptr<fw::RewardedAdResultSignal> rewardAdResultSignal;
    std::shared_ptr<fw::IRewardedAds> rewardedAds;
    std::shared_ptr<fw::RequestAppShelfSignal> requestAppShelfSignal;
};

struct MirraAdsControlHeld {
    base::DateTime m_LoseFocusTime;
    IMirraLockableStateControl* m_RequestingStateControl = nullptr; // only while its video runs
    std::string m_RequestingKey;
    bool m_IsRVReady = false;
    bool m_IsRVStateInited = false;
    int m_RVResultFrameCount = -1;
    bool m_ListenersAdded = false;
    std::shared_ptr<studio::IMirraAdsControl> m_MainControllerLink;
};

class MirraAdsControl : public fw::GameView,
                        public studio::IMirraAdsControl,
                        public base::FreshOnCopyFields<MirraAdsControlRun>,
                        private base::FreshOnCopyFields<MirraAdsControlHeld> {
    HF_COMPONENT(MirraAdsControl, "game::MirraAdsControl")
    HF_INJECTABLE(MirraAdsControl, fw::GameView);

public:
    MirraAdsControl() = default;
    MirraAdsControl(const MirraAdsControl&) = default;

    // Adds the control to the host object (the main controller's) unless one is there.
    static MirraAdsControl* AttachTo(engine::GameObject* host);

    // The running control, or none.
    static MirraAdsControl* Instance();

    // A rewarded video can be shown now: the running control's readiness (the first query asks the
    // ad service), else the class-wide value.
    static bool RVReady();
    // Sets the readiness as if the ad service had reported it (no refresh signal).
    static void set_RVReady(bool ready);

    // --- Interstitials ---
    // Frame-stepped: shows an interstitial at the placement (none: between scenes). onDone comes
    // at once when none may be shown; onShown only for a successful show; the routine ends with
    // onDone, and waits as long as the ad service gives no done.
    engine::Routine ShowInterstitial(std::function<void()> onShown, std::function<void()> onDone) override;
    engine::Routine ShowInterstitial(const fw::ApplicationLocation* location, std::function<void()> onShown,
                                     std::function<void()> onDone);
    // As ShowInterstitial, then reports (done, shown) once.
    using FinishedAction = std::function<void(bool done, bool shown)>;
    engine::Routine showInterstitial(FinishedAction onFinished);
    engine::Routine showInterstitial(const fw::ApplicationLocation* location, FinishedAction onFinished);
    // False with the debug skip, in the first-time flow before 3 minutes of play, with no ads;
    // else whether the placement is ready.
    bool CanShowInterstitial(const fw::ApplicationLocation* location);
    bool GetInsterstitialEnable(const fw::ApplicationLocation* location) {
        return CanShowInterstitial(location);
    }
    bool IsNoAdsPurchased() override;

    // --- Rewarded videos ---
    bool IsRVRequesting() const;
    // Shows a rewarded video for the lockable item; false when none is ready or a request runs.
    bool RequesetRV(IMirraLockableStateControl* stateControl);
    // The item goes away before its video's result: the result then unlocks nothing.
    void ForgetRequest(IMirraLockableStateControl* stateControl);
    void RewardAdReady(bool ready);
    void RewardResultEvent(bool result, const fw::GameElementData& data);

    // --- Cross-promotion ---
    bool IsMoreAppsReady();
    void showMoreApps();

    // How long the application may stay out of focus and keep the videos' unlocks.
    static constexpr double kKeepRvReleaseMinutes = 5.0;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnApplicationFocus(bool focused) override;

private:
    bool ReadRVReady();
    void DispatchRvStatus();
    void LinkToMainController();
};

} // namespace game
