#pragma once
// MCRandom: random numbers for the studio. Bool and RandomByWeight draw from the engine's shared
// generator as it stands; the integer and float Range forms first reseed that shared generator
// from the system's cryptographic random source, so every such call changes what later draws
// elsewhere in the game see. Static; main thread only.

#include <cstdint>
#include <vector>

namespace studio {

class MCRandom {
public:
    static bool Bool();
    // Reseeds the shared generator, then min included to max excluded (min when max <= min).
    static int Range(int min, int max);
    // Reseeds the shared generator, then min to max, both included.
    static float Range(float min, float max);
    // The next value of a fresh generator seeded from GetRandomSeed: 0 up to, not including,
    // the largest signed 32-bit integer.
    static int Range();
    // Four bytes of the cryptographic random source as a little-endian signed 32-bit integer.
    static std::int32_t GetRandomSeed();
    // As MCTool::RandomByWeight, without reseeding.
    static int RandomByWeight(const std::vector<int>& weights);
};

} // namespace studio
