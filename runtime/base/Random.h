#pragma once
// Random: the engine's seedable random source (xorshift128), with the engine's semantics:
// value() in [0, 1] (both ends included), Range(int min, int maxExclusive) (min when max <= min),
// Range(float min, float maxInclusive). The same seed always gives the same sequence on every
// platform and library; nothing here uses std distributions. Plain value; the engine owns the
// process-wide instance and tests make their own.

#include <cstdint>

namespace base {

class Random {
public:
    struct State {
        std::uint32_t x, y, z, w;
        bool operator==(const State&) const = default;
    };

    explicit Random(std::int32_t seed = 0) { InitState(seed); }

    void InitState(std::int32_t seed);
    State state() const { return state_; }
    void set_state(State state);

    // The next 32 raw bits.
    std::uint32_t NextUInt();
    float value();
    int Range(int min, int maxExclusive);
    float Range(float min, float maxInclusive);

private:
    State state_{};
};

} // namespace base
