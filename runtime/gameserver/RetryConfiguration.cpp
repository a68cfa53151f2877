/*
 * Scales a retry's delay by one random draw, ignoring the history: 500 ms at 0.25 gives 125.
 */
#include "runtime/gameserver/RetryConfiguration.h"

#include <cmath>

namespace gameserver {

int RetryConfiguration::DefaultJitter(const std::vector<Retry>&, int delayMs, base::SystemRandom& random) {
    return static_cast<int>(std::lround(delayMs * random.NextDouble()));
}

} // namespace gameserver
