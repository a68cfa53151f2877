#pragma once
// Obstacle: one obstacle of a competition track's configuration (saved with it): a rod of poles, a
// water pool or a trap obstacle, its sizes and its place along the track path. The track
// configuration owns its obstacles. ObstacleType and AppearanceType are its kind and its look.

#include "runtime/json/JsonFields.h"

#include <vector>

namespace game {

// No type has the value 1.
enum class ObstacleType { Rod = 0, Water = 2, Trigger = 3 };

enum class AppearanceType { A = 1, B = 2, C = 3, D = 4, E = 5, F = 6 };

struct Obstacle {
    ObstacleType Type = ObstacleType::Rod;
    int ElementCount = 1; // poles of a rod
    // A rod: the height of each pole; water: Sizes[0] is the pool's length in path units.
    std::vector<float> Sizes = {0.0f};
    float Position = 0.0f; // along the track path, 0 (start) to 1 (finish)
    AppearanceType AppearType = AppearanceType::A;

    float Height() const { return Sizes.empty() ? 0.0f : Sizes[0]; }

    HF_JSON_FIELDS(Obstacle, Type, ElementCount, Sizes, Position, AppearType)
};

} // namespace game
