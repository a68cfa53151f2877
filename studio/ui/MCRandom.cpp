/*
 * Draws random values either from the engine's shared generator or from a short-lived one, with
 * seeds built from four secure random bytes.
 */
#include "studio/ui/MCRandom.h"

#include "runtime/base/SystemRandom.h"
#include "runtime/engine/core/Random.h"
#include "runtime/sdk/SecureRandomSource.h"
#include "studio/ui/MCTool.h"

namespace studio {

// Splits 0 to 2 into equal halves: a draw of 0.4 gives false, 1.3 gives true.
bool MCRandom::Bool() {
    return engine::Random::Range(0.0f, 2.0f) >= 1.0f;
}

int MCRandom::Range(int min, int max) {
    engine::Random::InitState(GetRandomSeed());
    return engine::Random::Range(min, max);
}

float MCRandom::Range(float min, float max) {
    engine::Random::InitState(GetRandomSeed());
    return engine::Random::Range(min, max);
}

int MCRandom::Range() {
    // A local generator leaves the shared one's sequence untouched.
    base::SystemRandom fresh(GetRandomSeed());
    return fresh.Next();
}

std::int32_t MCRandom::GetRandomSeed() {
    const std::vector<std::uint8_t> bytes = sdk::SecureRandomSource::Current().GetBytes(4);
    // Widening before the shift keeps high bytes out of a signed int's sign bit; bytes 1, 2, 0, 0
    // give 513.
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                               (static_cast<std::uint32_t>(bytes[2]) << 16) |
                               (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

int MCRandom::RandomByWeight(const std::vector<int>& weights) {
    return MCTool::RandomByWeight(weights);
}

} // namespace studio
