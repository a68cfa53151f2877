/*
 * Runs one interstitial attempt and reports its end through interstitialDoneSignal when that is
 * bound, even if no ad could be opened. Exits ahead of Retain dispatch directly; after Retain, an
 * ending must go through OnInterstitialCloseResult, which dispatches and then releases. The show
 * result is reported separately and does not end the command.
 */
#include "framework/services/publishing/ShowInterstitialCommand.h"

#include "framework/data/SettingsStateModel.h"
#include "runtime/base/Format.h"

#include <memory>

namespace fw {

void ShowInterstitialCommand::Execute() {
    const bool showingAds = !settingsStateModel || settingsStateModel->ShowingAds();
    Log(base::Format("Attempting to show Interstitial - showingAds: {0}", showingAds ? "True" : "False"));
    // Filled in before any exit, so the results built in this method name a placement.
    if (location == nullptr) {
        location = ApplicationLocation::SceneTransitions();
    }
    if (!showingAds) {
        Log("will not show ad since noAds was bought");
        LocationResult result;
        result.location = location;
        if (interstitialDoneSignal) {
            interstitialDoneSignal->Dispatch(result);
        }
        return;
    }
    if (!locationManager) {
        Log("no location manager: the interstitial is skipped");
        LocationResult result;
        result.location = location;
        if (interstitialDoneSignal) {
            interstitialDoneSignal->Dispatch(result);
        }
        return;
    }
    Log("Attempting to show Interstitial");
    Retain();
    // The command binder keeps the retained command; the handle's callbacks hold it weakly, so a
    // placement that never closes leaves no cycle between the command and its handle.
    std::weak_ptr<ShowInterstitialCommand> weak = std::static_pointer_cast<ShowInterstitialCommand>(shared_from_this());
    _handle = locationManager->Get(location);
    if (!_handle) {
        // Uses the common close path because the command is already retained; a plain return would
        // leave it held.
        LocationResult result;
        result.location = location;
        OnInterstitialCloseResult(result);
        return;
    }
    // The listener goes in before Open, so a close raised while opening still finishes the
    // command.
    if (auto closed = _handle->Closed()) {
        _closedListener = closed->AddListener([weak](const LocationResult& r) {
            if (auto self = weak.lock()) {
                self->OnInterstitialCloseResult(r);
            }
        });
    }
    _handle->Open(
        [weak](const LocationResult& r) {
            if (auto self = weak.lock()) {
                self->OnInterstitialShowResult(r);
            }
        },
        -1.0f);
}

void ShowInterstitialCommand::OnInterstitialShowResult(const LocationResult& result) {
    Log(base::Format("OnLocationResult:{0}", result.success ? "True" : "False"));
    if (interstitialShownSignal) {
        interstitialShownSignal->Dispatch(result);
    }
}

void ShowInterstitialCommand::OnInterstitialCloseResult(const LocationResult& result) {
    // A repeated close must not dispatch done twice or release again a command that was retained
    // once.
    if (_closed) {
        return;
    }
    _closed = true;
    std::shared_ptr<IPopupHandle> handle = std::move(_handle);
    // An id still at 0 means no listener was added, as when the handle offered no closed signal.
    if (handle && _closedListener != 0) {
        if (auto closed = handle->Closed()) {
            closed->RemoveListener(_closedListener);
        }
    }
    LocationResult done = result;
    // A close result may arrive without a placement; listeners then get the requested one.
    if (done.location == nullptr) {
        done.location = location;
    }
    if (interstitialDoneSignal) {
        interstitialDoneSignal->Dispatch(done);
    }
    Release();
}

} // namespace fw
