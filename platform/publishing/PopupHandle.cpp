/*
 * Carries an opening through to its two signals. Open reaches ShowNow directly or by way of
 * WaitForLocation, failures go straight to ReportShown, and Close follows from the manager's
 * closed signal or from ReportShown itself. The two reported flags, cleared by Open, hold each
 * signal to one dispatch per opening. Callbacks and the routine lock a weak pointer first, so the
 * handle must be owned by a shared_ptr, and releasing it ends pending work without a report.
 */
#include "platform/publishing/PopupHandle.h"

#include "framework/kernel/injection/MainContext.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"

namespace platform {

PopupHandle::~PopupHandle() {
    // Otherwise the listener would stay behind on the manager's signal, which can outlive the
    // handle.
    StopListeningForClose();
}

std::string PopupHandle::LocationName() const {
    return _location != nullptr ? _location->Name() : std::string("null");
}

fw::LocationResult PopupHandle::Failed() const {
    fw::LocationResult result;
    // The location has to be filled in, because Close ignores results for a different one.
    result.location = _location;
    return result;
}

bool PopupHandle::IsReady() const {
    return locationManager && locationManager->IsReady(_location);
}

void PopupHandle::Open(ResultCallback onResult, float timeout) {
    _resultReported = false;
    _closeReported = false;
    _earlyClose.reset();
    // Added before anything is shown, since a failure can dispatch the result before Open returns.
    if (onResult) {
        _result->AddOnce(std::move(onResult));
    }
    if (IsReady()) {
        ShowNow();
        return;
    }
    engine::Debug::Log(base::Format("PopupHandle for location: {0} - not ready for immediate request: {1}",
                                    LocationName(), timeout <= 0 ? "True" : "False"));
    // Without a runner nothing could step the wait, so this fails just as a zero timeout does.
    if (timeout <= 0 || !routineRunner) {
        engine::Debug::Log(base::Format(
            "PopupHandle for location: {0} - open failed because location not ready", LocationName()));
        ReportShown(Failed());
        return;
    }
    routineRunner->StartCoroutine(WaitForLocation(weak_from_this(), timeout));
}

void PopupHandle::ShowNow() {
    locationClosed = false;
    // Drops the listener of an earlier opening, so that one close is not handled twice.
    StopListeningForClose();
    std::weak_ptr<PopupHandle> weak = weak_from_this();
    // Subscribed before Show, so that a close raised while Show is still running is caught.
    if (auto signal = locationManager->locationClosedSignal()) {
        _listenedClosedSignal = signal;
        _closedListener = signal->AddListener([weak](const fw::LocationResult& r) {
            if (auto self = weak.lock()) {
                self->Close(r);
            }
        });
    }
    locationManager->Show(_location).Done(
        [weak](const fw::LocationResult& r) {
            if (auto self = weak.lock()) {
                self->ReportShown(r);
            }
        },
        [weak](const std::exception& e) {
            if (auto self = weak.lock()) {
                engine::Debug::Log(
                    base::Format("PopupHandle for location: {0} - open failed because exception: {1}",
                                 self->LocationName(), e.what()));
                self->ReportShown(self->Failed());
            }
        });
}

engine::Routine PopupHandle::WaitForLocation(std::weak_ptr<PopupHandle> weak, float timeout) {
    std::shared_ptr<fw::LocationLoadedSignal> loaded;
    inject::ListenerId listener = 0;
    if (auto self = weak.lock()) {
        self->locationLoaded = false;
        loaded = self->locationManager->locationLoadedSignal();
        if (loaded) {
            listener = loaded->AddListener([weak](const fw::LocationResult& r) {
                auto handle = weak.lock();
                // The signal is shared by all locations, so loads of others are passed over.
                if (handle && r.location == handle->_location) {
                    handle->locationLoaded = true;
                    engine::Debug::Log(base::Format("PopupHandle for location: {0} - location was loaded",
                                                    handle->LocationName()));
                }
            });
        }
    }
    // Stepped unscaled time, so a paused or sped-up game waits the seconds the caller asked for.
    const float start = engine::Time::unscaledTime();
    while (true) {
        {
            // The strong reference lives only inside this block. Held across the co_yield, it
            // would keep a handle alive that its owner has already released.
            auto self = weak.lock();
            if (!self) {
                break;
            }
            if (self->locationLoaded || engine::Time::unscaledTime() - start >= timeout) {
                break;
            }
        }
        co_yield nullptr;
    }
    // Reached also when the handle is gone, so the listener is removed on each way out of the
    // loop.
    if (loaded) {
        loaded->RemoveListener(listener);
    }
    auto self = weak.lock();
    if (!self) {
        co_return;
    }
    if (self->locationLoaded) {
        engine::Debug::Log("PopupHandle for location: " + self->LocationName() +
                           " - Attempting to show loaded location");
        // Asked again because the loaded signal came before this step, and readiness may have
        // changed since.
        if (self->IsReady()) {
            self->ShowNow();
        } else {
            self->ReportShown(self->Failed());
        }
    } else {
        self->ReportShown(self->Failed());
    }
}

void PopupHandle::ReportShown(const fw::LocationResult& result) {
    if (_resultReported) {
        return;
    }
    _resultReported = true;
    // A listener may release the last owner during the dispatch; this reference keeps the members
    // valid for the steps after it.
    auto keep = weak_from_this().lock();
    _result->Dispatch(result);
    if (_earlyClose) {
        // The manager closed the placement before its result came back (a refused placement).
        fw::LocationResult early = *_earlyClose;
        // The close was copied out first, as the reset destroys the stored value.
        _earlyClose.reset();
        Close(early);
    } else if (!result.success) {
        Close(result);
    }
}

void PopupHandle::Close(const fw::LocationResult& result) {
    if (result.location != _location) {
        return;
    }
    // For a close that was held back, the listener is already gone and this step is skipped on the
    // second pass.
    if (!locationClosed) {
        StopListeningForClose();
        locationClosed = true;
    }
    if (_closeReported) {
        return;
    }
    // Result has to go out before Closed, so the close is kept here and ReportShown replays it.
    if (!_resultReported) {
        _earlyClose = result;
        return;
    }
    _closeReported = true;
    auto keep = weak_from_this().lock();
    _closed->Dispatch(result);
}

void PopupHandle::StopListeningForClose() {
    if (_listenedClosedSignal && _closedListener != 0) {
        _listenedClosedSignal->RemoveListener(_closedListener);
    }
    _listenedClosedSignal.reset();
    _closedListener = 0;
}

} // namespace platform
