/*
 * Shows the more-apps location and follows it through two callbacks: a successful open hides the
 * banners, and the close runs OnClosed, which asks for them back and releases the command. Both
 * callbacks hold the command weakly, so the handle it owns does not keep it alive.
 */
#include "framework/services/publishing/ShowAppShelfCommand.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

void ShowAppShelfCommand::Execute() {
    engine::Debug::Log("ShowAppShelfCommand : Attempting to show app shelf");
    if (!locationManager || !locationManager->IsReady(ApplicationLocation::MoreApps())) {
        engine::Debug::LogWarning("ShowAppShelfCommand - Will not show app shelf, location not ready");
        return;
    }
    _popupHandle = locationManager->Get(ApplicationLocation::MoreApps());
    if (!_popupHandle) {
        return;
    }
    Retain();
    std::weak_ptr<ShowAppShelfCommand> weak =
        std::static_pointer_cast<ShowAppShelfCommand>(shared_from_this());
    // Registered before Open so that a close reported during the opening is not missed.
    _closedListener = _popupHandle->Closed()->AddListener([weak](const LocationResult&) {
        if (auto self = weak.lock()) {
            self->OnClosed();
        }
    });
    _popupHandle->Open(
        [weak](const LocationResult& result) {
            auto self = weak.lock();
            if (self && result.success && self->bannerAds && self->bannerAds->IsShowing()) {
                self->bannerAds->Hide().Done();
                // Set only when this command hid banners; otherwise the close requests none.
                self->bannersWereShown = true;
            }
        },
        -1.0f);
}

void ShowAppShelfCommand::OnClosed() {
    // Moving the handle to a local clears the member yet keeps the handle alive while its listener
    // is removed.
    std::shared_ptr<IPopupHandle> handle = std::move(_popupHandle);
    if (handle) {
        handle->Closed()->RemoveListener(_closedListener);
    }
    if (bannersWereShown && requestBannersSignal) {
        requestBannersSignal->Dispatch();
    }
    Release();
}

} // namespace fw
