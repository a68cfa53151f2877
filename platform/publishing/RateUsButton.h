#pragma once
// RateUsButton: a button that opens the publisher's rate-us prompt through the framework's rate-us
// service, which it takes from the studio root on first use. Owned by the engine; it lives with
// its object.
#include "runtime/engine/core/MonoBehaviour.h"

#include <memory>

namespace fw {
class IRateUsService;
}

namespace platform {

class RateUsButton : public engine::MonoBehaviour {
    HF_COMPONENT(RateUsButton, "platform::RateUsButton")
public:
    RateUsButton() = default;
    RateUsButton(const RateUsButton& other) : engine::MonoBehaviour(other) {}

    void DoRateUS();

private:
    std::shared_ptr<fw::IRateUsService> _rateUs;
};

} // namespace platform
