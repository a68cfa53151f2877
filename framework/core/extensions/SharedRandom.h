#pragma once
// The generator the framework's helpers draw from (random list items, random values of ranges): the
// engine's process-wide random source, so one seed makes their draws repeatable. Main thread only.

#include "runtime/engine/core/Random.h"

namespace fw {

struct SharedRandom {
    // min when maxExclusive <= min.
    static int Range(int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); }
    // Both ends included.
    static float Range(float min, float maxInclusive) { return engine::Random::Range(min, maxInclusive); }
};

} // namespace fw
