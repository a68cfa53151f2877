#pragma once
// LMKAnalytics: the analytics facade of the publisher SDK bridge, as far as the game's remote
// configuration reaches it: the remote texts, whether the SDK's fetch has completed, and the events
// the SDK raises when a fetch ends or its value provider becomes ready. Static; everything is
// answered by the SDK stand-in of the running engine's world (runtime/sdk).

#include "runtime/base/Event.h"

#include <string>

namespace platform {

class LMKAnalytics {
public:
    // The remote-configuration value of the key as text; "" when the SDK has none. A failing SDK
    // call raises sdk::SdkError (callers that copy many keys catch it per key).
    static std::string GetStringValue(const std::string& key);
    // True once the SDK has completed its remote-configuration fetch successfully.
    static bool IsRemoteFetchComplete();
    // Raised with the success flag when a remote-configuration fetch ends.
    static base::Event<bool>& OnRemoteFetchCompletedEvent();
    // Raised with the readiness flag when the SDK's value provider reports it.
    static base::Event<bool>& OnRemoteValueProviderReadyEvent();
};

} // namespace platform
