#pragma once
// The one random generator the framework's helpers draw from (random list items, random values of
// ranges), so a seed set once makes their draws repeatable. Process-wide; main thread only.

#include "runtime/base/Random.h"

namespace fw {

struct SharedRandom {
    static base::Random& Get() {
        static base::Random random(0);
        return random;
    }
    static void InitState(int seed) { Get().InitState(seed); }
};

} // namespace fw
