#pragma once
// DrawConfigData: the trick names of the drawing game by position (gesture index − 1), from which
// the shape key "gestures_" + name and the shape, pattern and template resources are named. A plain
// value owned by its user.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class DrawConfigData {
public:
    DrawConfigData();

    std::vector<std::string> names;
    std::int32_t count = 0;

    // The name at a zero-based position; empty outside 0 to count − 1.
    std::string GetGesturesName(std::int32_t position) const;
};

} // namespace game
