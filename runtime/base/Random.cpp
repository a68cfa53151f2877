/*
 * Each draw steps the four-word state through NextUInt, so a sequence depends only on the starting
 * state and the order of draws.
 */
#include "runtime/base/Random.h"

namespace base {

void Random::InitState(std::int32_t seed) {
    State s{};
    s.x = static_cast<std::uint32_t>(seed);
    // Seed 0 gives x = 0 but y = 1, so no seed produces the all-zero state.
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    state_ = s;
}

void Random::set_state(State state) {
    if (state.x == 0 && state.y == 0 && state.z == 0 && state.w == 0) {
        state.w = 1; // xorshift never leaves the all-zero state
    }
    state_ = state;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = state_.x ^ (state_.x << 11);
    state_.x = state_.y;
    state_.y = state_.z;
    state_.z = state_.w;
    state_.w = state_.w ^ (state_.w >> 19) ^ t ^ (t >> 8);
    return state_.w;
}

float Random::value() {
    // All 23 low bits set divide to exactly 1, which is why the upper end is included.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (maxExclusive <= min) {
        return min;
    }
    // Subtracts in 64 bits: INT_MIN to INT_MAX spans 4294967295, too much for an int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt() % span);
}

float Random::Range(float min, float maxInclusive) {
    float r = min + (maxInclusive - min) * value();
    // Rounding in the sum may step past an end by one ulp.
    if (min <= maxInclusive) {
        return r < min ? min : r > maxInclusive ? maxInclusive : r;
    }
    return r;
}

} // namespace base
