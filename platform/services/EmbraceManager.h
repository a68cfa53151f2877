#pragma once
// EmbraceManager: the performance-monitoring service. It starts at most once per process, however
// often the start-up stages ask for it; the SDK stand-in journals the one real start. One instance
// per engine world; main thread only.

#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class EmbraceManager : public studio::GeneralDefaultSingleton<EmbraceManager> {
public:
    void StartSDK();
    bool IsStarted() const { return _started; }

private:
    bool _started = false;
};

} // namespace platform
