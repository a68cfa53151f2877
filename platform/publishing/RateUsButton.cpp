/*
 * Asks the root for the service until one is found, then keeps it; a press that finds none does
 * nothing.
 */
#include "platform/publishing/RateUsButton.h"

#include "framework/services/KernelServices.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(platform::RateUsButton)

namespace platform {

void RateUsButton::DoRateUS() {
    if (!_rateUs) {
        _rateUs = studio::MirraRoot::TryGetInstance<fw::IRateUsService>();
    }
    if (_rateUs) {
        _rateUs->Show(false);
    }
}

} // namespace platform
