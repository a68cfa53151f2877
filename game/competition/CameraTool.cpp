/*
 * Draws the entry clip names for an arena, the establishing clip first and the crowd clip second;
 * D2 pads the number, so a draw of 3 gives "camera@establishing_03".
 */
#include "game/competition/CameraTool.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Random.h"

namespace game {

std::vector<std::string> CameraTool::GetSmallAnim() {
    return {base::Format("camera@establishing_{0:D2}", engine::Random::Range(1, 6)),
            base::Format("camera@crowd_{0:D2}", engine::Random::Range(1, 7))};
}

std::vector<std::string> CameraTool::GetMiddleAnim() {
    return {base::Format("camera@establishing_middle_{0:D2}", engine::Random::Range(1, 6)),
            base::Format("camera@crowd_middle_{0:D2}", engine::Random::Range(1, 7))};
}

} // namespace game
