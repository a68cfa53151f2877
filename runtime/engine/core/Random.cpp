/*
 * Forwards every draw to one shared generator, which Source creates on first use. Callers
 * therefore share a single sequence, and an extra draw anywhere shifts the results of later ones.
 */
#include "runtime/engine/core/Random.h"

#include <chrono>
#include <cmath>

namespace engine {

// The mask keeps the low 31 bits of the clock count, so the seed is never negative.
base::Random& Random::Source() {
    // Seeded from the clock until someone asks for a repeatable sequence.
    static base::Random source(
        static_cast<std::int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    return source;
}

void Random::InitState(int seed) {
    Source().InitState(seed);
}
base::Random::State Random::state() {
    return Source().state();
}
void Random::set_state(base::Random::State state) {
    Source().set_state(state);
}
float Random::value() {
    return Source().value();
}
int Random::Range(int min, int maxExclusive) {
    return Source().Range(min, maxExclusive);
}
float Random::Range(float min, float maxInclusive) {
    return Source().Range(min, maxInclusive);
}

Vector2 Random::insideUnitCircle() {
    // Rejection sampling keeps the points uniform over the disc.
    for (;;) {
        // Braces evaluate left to right, so x is drawn before y and a seed gives the same point
        // each time.
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        const float m = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // Redraws points too close to the centre, where the division would be unstable or by zero.
        if (m > 1e-4f) {
            return Vector3{p.x / m, p.y / m, p.z / m};
        }
    }
}

} // namespace engine
