/*
 * Turns the ad services' signals into routines and callbacks the game can wait on. For an
 * interstitial, ShowInterstitial checks the gate, dispatches a request and steps frame by frame
 * until its listeners note the result. For a rewarded video, RequesetRV remembers one requesting
 * item and RewardResultEvent releases it. The static methods reach the newest control through
 * World(), which also keeps the last reported readiness. Services are looked up on first need, so
 * the control can run before they exist.
 */
#include "game/store/ads/MirraAdsControl.h"

#include "framework/services/platform/PlatformServices.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "studio/core/debug/CommonDebugData.h"
#include "game/store/core/IMirraLockableStateControl.h"
#include "game/store/core/MirraStoreControl.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::MirraAdsControl)

namespace game {

namespace {

// State behind the static methods, which must also answer when no control exists.
struct AdsWorld {
    bool rvReady = false; // stands in while no control runs
    engine::Ref<MirraAdsControl> instance;
};

AdsWorld& World() {
    return studio::detail::World<AdsWorld>();
}

// The main controller's view of the control; it forgets a control that went away.
class AdsControlLink : public studio::IMirraAdsControl {
public:
    explicit AdsControlLink(MirraAdsControl* control) : control_(control) {}
    bool IsNoAdsPurchased() override {
        MirraAdsControl* c = control_.get();
        // A control that went away reads as not purchased.
        return c != nullptr && c->IsNoAdsPurchased();
    }
    engine::Routine ShowInterstitial(std::function<void()> onShown, std::function<void()> onDone) override {
        if (MirraAdsControl* c = control_.get()) {
            return c->ShowInterstitial(std::move(onShown), std::move(onDone));
        }
        // Without a control the attempt counts as finished: onDone still runs, so a caller that
        // waits for it can go on.
        return DoneAtOnce(std::move(onDone));
    }

private:
    static engine::Routine DoneAtOnce(std::function<void()> onDone) {
        if (onDone) {
            onDone();
        }
        // This co_return is what makes the function a coroutine; it has nothing to wait for.
        co_return;
    }
    engine::Ref<MirraAdsControl> control_;
};

// Listeners of one interstitial attempt; removed when the attempt's routine ends or is dropped.
struct InterstitialWait {
    const fw::ApplicationLocation* location = nullptr;
    bool shown = false;
    bool done = false;
    // Holding the signals here keeps them alive until the destructor has taken its listeners off.
    std::shared_ptr<fw::InterstitialShownSignal> shownSignal;
    std::shared_ptr<fw::InterstitialDoneSignal> doneSignal;
    inject::ListenerId shownId{};
    inject::ListenerId doneId{};

    // The listeners carry a raw pointer to this struct, so they must be gone before its memory is.
    ~InterstitialWait() {
        if (shownSignal) {
            shownSignal->RemoveListener(shownId);
        }
        if (doneSignal) {
            doneSignal->RemoveListener(doneId);
        }
    }
};

// Looks again on each call while the slot is empty, so a service registered later is still found.
// A filled slot is left alone, which lets a value set from outside win.
template <class T> void FindIfUnset(std::shared_ptr<T>& slot) {
    if (!slot) {
        slot = studio::MirraRoot::TryGetInstance<T>();
    }
}

} // namespace

MirraAdsControl* MirraAdsControl::AttachTo(engine::GameObject* host) {
    if (host == nullptr) {
        return nullptr;
    }
    if (auto* existing = host->GetComponent<MirraAdsControl>()) {
        return existing;
    }
    return host->AddComponent<MirraAdsControl>();
}

MirraAdsControl* MirraAdsControl::Instance() {
    return World().instance.get();
}

bool MirraAdsControl::RVReady() {
    if (MirraAdsControl* control = Instance()) {
        return control->ReadRVReady();
    }
    return World().rvReady;
}

void MirraAdsControl::set_RVReady(bool ready) {
    // Written even while a control runs, so the class-wide value is current when that control goes
    // away.
    World().rvReady = ready;
    if (MirraAdsControl* control = Instance()) {
        control->m_IsRVReady = ready;
        // Marks the value as known; otherwise the next ReadRVReady would replace it with the
        // service's answer.
        control->m_IsRVStateInited = true;
    }
}

// Asks the service once and then answers from the stored value, which RewardAdReady and
// set_RVReady keep up to date.
bool MirraAdsControl::ReadRVReady() {
    if (!m_IsRVStateInited) {
        FindIfUnset(rewardedAds);
        if (!rewardedAds) {
            // The state stays uninitialised here, so the next query tries the service again.
            return World().rvReady; // no ad service yet: not known either
        }
        m_IsRVReady = rewardedAds->IsAdReady();
        m_IsRVStateInited = true;
    }
    return m_IsRVReady;
}

void MirraAdsControl::Awake() {
    // Taken over by the newest control: the one the main controller was given last.
    World().instance = engine::Ref<MirraAdsControl>(this);
    // Gives the focus clock a start, so a focus gain that comes before any loss is measured from
    // here.
    m_LoseFocusTime = base::DateTime::Now();
    fw::GameView::Awake();
    LinkToMainController();
}

void MirraAdsControl::OnDestroy() {
    // Only the current holder clears the slot. If control B has taken over from A, destroying A
    // later must leave B in place.
    if (World().instance.get() == this) {
        World().instance = nullptr;
    }
    // The same rule for the main controller: it may already hold a newer control's link, which
    // must stay.
    if (auto* main = studio::MirraMainController::Instance();
        main != nullptr && m_MainControllerLink && main->AdsControl() == m_MainControllerLink.get()) {
        main->set_AdsControl(nullptr);
    }
    if (m_ListenersAdded) {
        RemoveListeners();
    }
    fw::GameView::OnDestroy();
}

void MirraAdsControl::LinkToMainController() {
    if (auto* main = studio::MirraMainController::Instance()) {
        // One link is made and reused, because OnDestroy recognises its own link by comparing
        // pointers.
        if (!m_MainControllerLink) {
            m_MainControllerLink = std::make_shared<AdsControlLink>(this);
        }
        main->set_AdsControl(m_MainControllerLink);
    }
}

void MirraAdsControl::OnRegister() {
    m_LoseFocusTime = base::DateTime::Now();
    fw::GameView::OnRegister();
}

void MirraAdsControl::AddListeners() {
    fw::GameView::AddListeners();
    // A second call must not add the two listeners again, or one result would be handled twice.
    if (m_ListenersAdded) {
        return;
    }
    FindIfUnset(m_locationManager);
    FindIfUnset(requestInterstitialSignal);
    FindIfUnset(interstitialDoneSignal);
    FindIfUnset(interstitialShownSignal);
    FindIfUnset(updateRvStatusSignal);
    FindIfUnset(rewardAdReadySignal);
    FindIfUnset(requestRewardAdsSignal);
    FindIfUnset(rewardAdResultSignal);
    FindIfUnset(rewardedAds);
    FindIfUnset(requestAppShelfSignal);
    if (rewardAdReadySignal) {
        rewardAdReadySignal->AddListener(this, &MirraAdsControl::RewardAdReady);
    }
    if (rewardAdResultSignal) {
        rewardAdResultSignal->AddListener(this, &MirraAdsControl::RewardResultEvent);
    }
    m_ListenersAdded = true;
}

void MirraAdsControl::RemoveListeners() {
    // The flag pairs removal with an earlier add, so calling this twice does no harm to the
    // signals; the base class is told in either case.
    if (m_ListenersAdded) {
        if (rewardAdReadySignal) {
            rewardAdReadySignal->RemoveListener(this, &MirraAdsControl::RewardAdReady);
        }
        if (rewardAdResultSignal) {
            rewardAdResultSignal->RemoveListener(this, &MirraAdsControl::RewardResultEvent);
        }
        m_ListenersAdded = false;
    }
    fw::GameView::RemoveListeners();
}

// --- Interstitials ---

bool MirraAdsControl::IsNoAdsPurchased() {
    return MirraStoreControl::Instance()->IsPurchased(studio::MirraStoreID::NoAds);
}

bool MirraAdsControl::CanShowInterstitial(const fw::ApplicationLocation* location) {
    if (studio::CommonDebugData::IsSkipInterstitialEnabled()) {
        return false;
    }
    if (auto record = studio::MirraRoot::TryGetInstance<studio::MirraGlobalRecordModel>()) {
        // Both conditions must hold to refuse: in the first-time flow a duration of 2 refuses and
        // 3 passes, and once the flow is over the duration no longer counts. Without a record
        // model this check is skipped.
        if (!record->FirstTimeFlowOver() && record->GameDuration() < 3) {
            return false;
        }
    }
    MirraStoreControl* store = MirraStoreControl::Instance();
    // A bought no-ads item counts even before the settings follow it.
    if (store->IsNoAds() || store->IsPurchased(studio::MirraStoreID::NoAds)) {
        return false;
    }
    FindIfUnset(m_locationManager);
    // Without a location manager readiness cannot be known, so the answer is no.
    if (!m_locationManager) {
        return false;
    }
    return m_locationManager->IsReady(location ? location : fw::ApplicationLocation::SceneTransitions());
}

engine::Routine MirraAdsControl::ShowInterstitial(std::function<void()> onShown, std::function<void()> onDone) {
    return ShowInterstitial(nullptr, std::move(onShown), std::move(onDone));
}

engine::Routine MirraAdsControl::ShowInterstitial(const fw::ApplicationLocation* location,
                                                  std::function<void()> onShown, std::function<void()> onDone) {
    if (location == nullptr) {
        location = fw::ApplicationLocation::SceneTransitions();
    }
    FindIfUnset(requestInterstitialSignal);
    FindIfUnset(interstitialShownSignal);
    FindIfUnset(interstitialDoneSignal);
    // The request and done signals are required, since without them nothing would start the show
    // or end the wait below. The shown signal may be missing; onShown then never comes.
    if (!CanShowInterstitial(location) || !requestInterstitialSignal || !interstitialDoneSignal) {
        if (onDone) {
            onDone();
        }
        co_return;
    }
    // Listeners stay until this attempt ends: a result for another placement must not use them up.
    auto wait = std::make_shared<InterstitialWait>();
    wait->location = location;
    // The listeners capture the raw pointer on purpose. A shared one would let the signal keep the
    // wait alive, and the destructor that removes the listeners would not run.
    InterstitialWait* w = wait.get();
    if (interstitialShownSignal) {
        wait->shownSignal = interstitialShownSignal;
        wait->shownId = interstitialShownSignal->AddListener([w](const fw::LocationResult& result) {
            if (result.location == w->location) {
                // A failed show leaves the flag false, so onShown is not called for it.
                w->shown = result.success;
            }
        });
    }
    wait->doneSignal = interstitialDoneSignal;
    wait->doneId = interstitialDoneSignal->AddListener([w](const fw::LocationResult& result) {
        if (result.location == w->location) {
            w->done = true;
        }
    });
    engine::Debug::LogWarning("Test : Interstitial Start !!!");
    // Dispatched only after the listeners are on, so a result that arrives during the dispatch is
    // noted too.
    requestInterstitialSignal->Dispatch(location);
    while (true) {
        // Done is read before the yield and acted on after it, which puts onDone at least one
        // frame end behind the result. If shown and done both arrive during one yield, this pass
        // still has doneNoted false and runs onShown; the next pass reads true and runs onDone
        // after its own yield.
        const bool doneNoted = wait->done;
        co_yield engine::WaitForEndOfFrame{};
        if (doneNoted) {
            if (onDone) {
                onDone();
            }
            co_return;
        }
        if (wait->shown) {
            // Cleared so that onShown does not run again on each further frame until done arrives.
            wait->shown = false;
            if (onShown) {
                onShown();
            }
        }
    }
}

engine::Routine MirraAdsControl::showInterstitial(FinishedAction onFinished) {
    return showInterstitial(nullptr, std::move(onFinished));
}

engine::Routine MirraAdsControl::showInterstitial(const fw::ApplicationLocation* location,
                                                  FinishedAction onFinished) {
    // Shared, because the callbacks handed to the inner routine write the flags and this routine
    // reads them afterwards. A refused attempt reports (true, false), since onDone also runs then.
    auto flags = std::make_shared<std::pair<bool, bool>>(false, false); // done, shown
    engine::Routine show =
        ShowInterstitial(location, [flags] { flags->second = true; }, [flags] { flags->first = true; });
    // Waits for the inner routine to end, so both flags are final when they are reported.
    co_yield std::move(show);
    if (onFinished) {
        onFinished(flags->first, flags->second);
    }
}

// --- Rewarded videos ---

void MirraAdsControl::DispatchRvStatus() {
    FindIfUnset(updateRvStatusSignal);
    if (updateRvStatusSignal) {
        updateRvStatusSignal->Dispatch();
    }
}

bool MirraAdsControl::IsRVRequesting() const {
    // The frame of a result still counts as requesting: with a result in frame 500, 500 >= 500
    // holds, and in frame 501 it no longer does. A new request therefore starts a frame later at
    // the earliest. The initial -1 lies below every frame count.
    return m_RequestingStateControl != nullptr || m_RVResultFrameCount >= engine::Time::frameCount();
}

bool MirraAdsControl::RequesetRV(IMirraLockableStateControl* stateControl) {
    if (stateControl == nullptr || !RVReady() || IsRVRequesting()) {
        return false;
    }
    FindIfUnset(requestRewardAdsSignal);
    // Checked before the item is recorded, so a refusal leaves no request pending.
    if (!requestRewardAdsSignal) {
        engine::Debug::LogWarning("MirraAdsControl->RequesetRV: no rewarded-video request signal");
        return false;
    }
    // Recorded before the dispatch, so a result that comes back during it finds its item. The
    // pointer is not owned: an item that goes away while its video runs must call ForgetRequest
    // first.
    m_RequestingStateControl = stateControl;
    m_RequestingKey = stateControl->GetRVKey();
    requestRewardAdsSignal->Dispatch(fw::GameElementData(fw::GameElementType::State, m_RequestingKey, 0));
    return true;
}

void MirraAdsControl::ForgetRequest(IMirraLockableStateControl* stateControl) {
    // Only the item that made the request can withdraw it; calls from other items change nothing.
    if (stateControl != nullptr && stateControl == m_RequestingStateControl) {
        m_RequestingStateControl = nullptr;
        m_RequestingKey.clear();
    }
}

void MirraAdsControl::RewardAdReady(bool ready) {
    m_IsRVReady = ready;
    m_IsRVStateInited = true;
    World().rvReady = ready;
    // While an item waits for its video the buttons are not refreshed here; RewardResultEvent does
    // that when the result arrives.
    if (m_RequestingStateControl == nullptr) {
        DispatchRvStatus();
    }
}

void MirraAdsControl::RewardResultEvent(bool result, const fw::GameElementData& data) {
    // Set before the release and the refresh, so whoever asks IsRVRequesting from those calls
    // still gets true.
    m_RVResultFrameCount = engine::Time::frameCount();
    if (IMirraLockableStateControl* control = m_RequestingStateControl) {
        // Forgotten first: the unlock may start the next request.
        const std::string key = m_RequestingKey;
        m_RequestingStateControl = nullptr;
        m_RequestingKey.clear();
        // The key has to match as well as the result: a success reported for another element ends
        // the request but releases nothing.
        if (result && data.key == key) {
            control->OnRvReleased();
        }
    }
    // Sent after every result, failed or without a waiting item too, since readiness changes were
    // held back during the request.
    DispatchRvStatus();
}

void MirraAdsControl::OnApplicationFocus(bool focused) {
    if (!focused) {
        m_LoseFocusTime = base::DateTime::Now();
        return;
    }
    // Strictly more than the limit: exactly 5 minutes away keeps the unlocks, 5.1 minutes clears
    // them.
    if ((base::DateTime::Now() - m_LoseFocusTime).TotalMinutes() > kKeepRvReleaseMinutes) {
        if (auto global = studio::MirraRoot::TryGetInstance<studio::MirraGlobalData>()) {
            global->ClearRvRelease();
        }
        // Comes after the clearing, so buttons that read the unlocks on this signal see the new
        // state.
        DispatchRvStatus();
    }
}

// --- Cross-promotion ---

bool MirraAdsControl::IsMoreAppsReady() {
    FindIfUnset(m_locationManager);
    // No location manager reads as not ready, and the more-apps button then simply keeps asking.
    return m_locationManager && m_locationManager->IsReady(fw::ApplicationLocation::MoreApps());
}

void MirraAdsControl::showMoreApps() {
    FindIfUnset(requestAppShelfSignal);
    if (requestAppShelfSignal) {
        requestAppShelfSignal->Dispatch();
    }
}

} // namespace game
