#pragma once
// Random: the engine's process-wide random source (the original's static Random class), for game
// code that draws without keeping a generator of its own. The program seeds it from --seed and the
// test fixture with 0, so runs are repeatable. Main thread only.

#include "runtime/base/Random.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {

class Random {
public:
    static void InitState(int seed);
    static base::Random::State state();
    static void set_state(base::Random::State state);

    // In [0, 1], both ends included.
    static float value();
    // min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    static float Range(float min, float maxInclusive);
    // A point in (on) the unit circle / sphere.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();

private:
    static base::Random& Source();
};

} // namespace engine
