#pragma once
// EmbraceManager: starts the performance-monitoring service at most once per process, however often
// the start-up stages ask. It starts only where the settings allow it, with its configuration
// resource present, and once the player's privacy consent is given; asked before the consent, it
// starts when the consent comes. A failed start leaves it not started, so the next call tries
// again. One instance per engine world; main thread only.

#include "runtime/base/Event.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <vector>

namespace platform {

class EmbraceManager : public studio::GeneralDefaultSingleton<EmbraceManager> {
public:
    static constexpr const char* kSdkInfoResource = "Info/EmbraceSdkInfo";

    // True when the monitoring service's configuration text can be loaded.
    static bool CanStartSDK();
    void StartSDK();
    bool IsStarted() const { return isSDKStarted; }

private:
    bool isSDKStarted = false;
    std::vector<base::Subscription> _consentWait;
};

} // namespace platform
