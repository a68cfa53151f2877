#pragma once
// PopupHandle: the caller's handle on one opening of a location of the publisher SDK. Open shows
// the location at once when it is ready, or waits up to the given seconds (stepped unscaled time)
// for the location manager to report it loaded; every opening then reports exactly one Result and
// exactly one Closed, in that order: a failure (not ready, timed out, refused, duplicate request)
// reports an unsuccessful result and closes at once. Made per request by the location manager
// through injection; the caller owns it (the handle's own callbacks hold it weakly).
#include "framework/kernel/injection/MainContext.h"
#include "framework/services/platform/PlatformServices.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <optional>

namespace platform {

class PopupHandle : public fw::IPopupHandle, public std::enable_shared_from_this<PopupHandle> {
    HF_INJECTABLE(PopupHandle);

public:
    HF_INJECT(std::shared_ptr<fw::ILocationManager>, locationManager);
    HF_INJECT(std::shared_ptr<fw::IRoutineRunner>, routineRunner);

    ~PopupHandle() override;

    std::shared_ptr<inject::Signal<fw::LocationResult>> Closed() override { return _closed; }
    std::shared_ptr<inject::Signal<fw::LocationResult>> Result() { return _result; }
    const fw::ApplicationLocation* Location() const override { return _location; }
    void set_Location(const fw::ApplicationLocation* location) override { _location = location; }
    std::string Name() const override { return "LPXPopup"; }
    void Open(float timeout) override { Open(nullptr, timeout); }
    // timeout <= 0: a location that is not ready fails at once.
    void Open(ResultCallback onResult, float timeout) override;
    bool IsReady() const override;

private:
    static engine::Routine WaitForLocation(std::weak_ptr<PopupHandle> weak, float timeout);
    void ShowNow();
    void ReportShown(const fw::LocationResult& result);
    void Close(const fw::LocationResult& result);
    void StopListeningForClose();
    std::string LocationName() const;
    fw::LocationResult Failed() const;

    std::shared_ptr<inject::Signal<fw::LocationResult>> _closed =
        std::make_shared<inject::Signal<fw::LocationResult>>();
    std::shared_ptr<inject::Signal<fw::LocationResult>> _result =
        std::make_shared<inject::Signal<fw::LocationResult>>();
    const fw::ApplicationLocation* _location = nullptr;
    bool locationLoaded = false;
    bool locationClosed = true;
    // Per opening: the result went out; the close went out; a close that came before the result.
    bool _resultReported = false;
    bool _closeReported = false;
    std::optional<fw::LocationResult> _earlyClose;
    std::shared_ptr<fw::LocationClosedSignal> _listenedClosedSignal;
    inject::ListenerId _closedListener = 0;
};

} // namespace platform
