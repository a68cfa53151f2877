/*
 * Checks that reseeding replays the same integer draws, that 200 sampled points keep to the unit
 * disc and the unit sphere, and that a range with equal ends yields that end.
 */
#include "runtime/engine/core/Random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EngineRandom, ASeedRepeatsItsSequenceAndDrawsStayInRange) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(Random::Range(0, 10));
    }
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Random::Range(0, 10), first[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 200; ++i) {
        const Vector2 c = Random::insideUnitCircle();
        EXPECT_LE(c.x * c.x + c.y * c.y, 1.0f);
        const Vector3 s = Random::onUnitSphere();
        // The squared length gets a tolerance because float rounding seldom leaves exactly 1.
        EXPECT_NEAR(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f, 1e-4f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
}

} // namespace
} // namespace engine
