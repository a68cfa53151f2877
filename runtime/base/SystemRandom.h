#pragma once
// SystemRandom: the managed library's random source as the game used it (new Random(seed)):
// Next() in [0, 2^31-1), Next(max) in [0, max), Next(min, max) in [min, max), NextDouble() in
// [0, 1). Deterministic for a seed (its own fixed generator, not the original's sequence); the
// default constructor seeds from the system's random source. Plain value owned by its user.

#include <cstdint>

namespace base {

class SystemRandom {
public:
    SystemRandom();
    explicit SystemRandom(std::int32_t seed);

    int Next();
    // Throws std::invalid_argument when max is negative.
    int Next(int maxExclusive);
    // Throws std::invalid_argument when min > max; min when they are equal.
    int Next(int min, int maxExclusive);
    double NextDouble();

private:
    std::uint64_t NextBits();
    std::uint64_t s0_ = 0, s1_ = 0;
};

} // namespace base
