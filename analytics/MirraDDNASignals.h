#pragma once
// MirraDDNASignals: the studio's analytics signals. LaunchSignal carries event records to the
// analytics manager, which sends each record's event through MirraFlurry. The signals live per
// engine world; main thread only.

#include "analytics/IDDNALaunch.h"
#include "runtime/inject/Signal.h"

#include <memory>

namespace analytics {

class MirraDDNASignals {
public:
    using LaunchRecord = std::shared_ptr<const IDDNALaunch>;
    static inject::Signal<LaunchRecord>& LaunchSignal();
};

} // namespace analytics
