/*
 * Turns the modal's buttons into DialogResultEvent calls on the rate-us service and stamps the
 * display time in the separate state record. Either dependency may be absent; its step is then
 * skipped.
 */
#include "framework/services/rateus/RateUsView.h"

#include "runtime/base/DateTime.h"
#include "runtime/engine/ui/Toggle.h"

namespace fw {

void RateUsView::Start() {
    MainView::Start();
    if (rateUsModel) {
        rateUsModel->set_LastDisplayed(base::DateTime::Now());
    }
}

bool RateUsView::NeverShowChecked() const {
    const engine::Toggle* toggle = NeverShowToggle.get();
    return toggle != nullptr && toggle->isOn();
}

void RateUsView::OnCloseClicked() {
    if (rateUsService) {
        rateUsService->DialogResultEvent(RateUsDialogResult::Close, NeverShowChecked(), false);
    }
}

void RateUsView::OnLaterClicked() {
    if (rateUsService) {
        rateUsService->DialogResultEvent(RateUsDialogResult::Later, NeverShowChecked(), false);
    }
}

void RateUsView::OnRateClicked() {
    if (rateUsService) {
        // Passes true without reading the toggle, so choosing to rate also sets the never-ask
        // flag.
        rateUsService->DialogResultEvent(RateUsDialogResult::Rate, true, false);
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::RateUsView)
