/*
 * A 32-bit seed is spread over two 64-bit state words, NextBits steps them, and NextDouble turns
 * the result into a fraction that the Next forms scale to their range.
 */
#include "runtime/base/SystemRandom.h"

#include <random>
#include <stdexcept>
#include <string>

namespace base {

// xorshift128+ seeded through splitmix64.
namespace {
// Advances x as well as mixing it, so a second call yields a different word; two zero words, which
// would stick the generator at zero, cannot come out.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
} // namespace

SystemRandom::SystemRandom(std::int32_t seed) {
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    s0_ = SplitMix(x);
    s1_ = SplitMix(x);
}

SystemRandom::SystemRandom() : SystemRandom(static_cast<std::int32_t>(std::random_device{}())) {}

std::uint64_t SystemRandom::NextBits() {
    std::uint64_t a = s0_;
    const std::uint64_t b = s1_;
    s0_ = b;
    a ^= a << 23;
    s1_ = a ^ b ^ (a >> 17) ^ (b >> 26);
    return s1_ + b;
}

double SystemRandom::NextDouble() {
    // Keeps the top 53 bits, what a double holds exactly, so the largest result is 1 - 2^-53 and
    // never 1.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

int SystemRandom::Next() {
    return static_cast<int>(NextDouble() * 2147483647.0);
}

int SystemRandom::Next(int maxExclusive) {
    if (maxExclusive < 0) {
        throw std::invalid_argument("SystemRandom::Next: max " + std::to_string(maxExclusive) +
                                    " is negative");
    }
    return static_cast<int>(NextDouble() * maxExclusive);
}

int SystemRandom::Next(int min, int maxExclusive) {
    if (min > maxExclusive) {
        throw std::invalid_argument("SystemRandom::Next: min " + std::to_string(min) + " is above max " +
                                    std::to_string(maxExclusive));
    }
    // The span is taken in 64 bits because INT_MIN to INT_MAX does not fit an int.
    auto span = static_cast<std::int64_t>(maxExclusive) - min;
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * static_cast<double>(span)));
}

} // namespace base
