#pragma once
// Steers the engine's seeded random source in tests: advances it until its next integer draw in
// [min, maxExclusive) gives the wanted value, so the next roll of the code under test sees it.

#include "runtime/engine/core/Random.h"

#include <gtest/gtest.h>

namespace hftest {

inline void SteerNextDraw(int value, int min = 1, int maxExclusive = 101) {
    for (int i = 0; i < 1000000; ++i) {
        const auto state = engine::Random::state();
        if (engine::Random::Range(min, maxExclusive) == value) {
            engine::Random::set_state(state);
            return;
        }
    }
    ADD_FAILURE() << "the random source never drew " << value;
}

} // namespace hftest
