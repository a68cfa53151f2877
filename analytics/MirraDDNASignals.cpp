/*
 * Keeps the launch signal in a per-world struct, so records launched in one world reach only that
 * world's listeners.
 */
#include "analytics/MirraDDNASignals.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace analytics {

namespace {

struct DDNASignals {
    inject::Signal<MirraDDNASignals::LaunchRecord> launch;
};

} // namespace

inject::Signal<MirraDDNASignals::LaunchRecord>& MirraDDNASignals::LaunchSignal() {
    return studio::detail::World<DDNASignals>().launch;
}

} // namespace analytics
