#pragma once
// RateUsButton: a button that opens the publisher's rate-us prompt through the framework's rate-us
// service, which it takes from the studio root on first use. Owned by the engine; it lives with
// its object.
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <memory>

namespace fw {
class IRateUsService;
}

namespace platform {

// What a RateUsButton holds once it runs; a clone of its template starts without it.
struct RateUsButtonHeld {
    std::shared_ptr<fw::IRateUsService> _rateUs;
};

class RateUsButton : public engine::MonoBehaviour,
                     private base::FreshOnCopyFields<RateUsButtonHeld> {
    HF_COMPONENT(RateUsButton, "platform::RateUsButton")
public:
    RateUsButton() = default;
    RateUsButton(const RateUsButton&) = default;

    void DoRateUS();
};

} // namespace platform
