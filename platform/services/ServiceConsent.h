#pragma once
// ServiceConsent: whether the player's privacy consent lets the reporting and support services
// start. It reads the consent the way the game's user privacy does (a known type that does not ask
// for non-personalised ads), straight from the SDK bridge, so that a service can start before the
// game's modules exist; OnChange hears every notice after which the answer may differ. Static; main
// thread only.

#include "runtime/base/Event.h"

#include <functional>
#include <vector>

namespace platform {

class ServiceConsent {
public:
    static bool IsGiven();
    // The listener hears the consent-mode-ready and consent-update notices of the SDK bridge while
    // the returned subscriptions live.
    [[nodiscard]] static std::vector<base::Subscription> OnChange(const std::function<void()>& listener);
};

} // namespace platform
