/*
 * Fills the fixed trick names and looks them up by position.
 */
#include "game/training/DrawConfigData.h"

namespace game {

// The order matters: trick 3 is position 2, bow. count is taken after names, which is declared
// first.
DrawConfigData::DrawConfigData()
    : names{"stop", "stand_on_two_feet", "bow", "Jump", "trot", "run", "walk_backward", "double_jump"},
      count(static_cast<std::int32_t>(names.size())) {}

std::string DrawConfigData::GetGesturesName(std::int32_t position) const {
    if (position < 0 || position >= count || position >= static_cast<std::int32_t>(names.size())) {
        return {};
    }
    return names[static_cast<std::size_t>(position)];
}

} // namespace game
