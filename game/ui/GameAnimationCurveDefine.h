#pragma once
// GameAnimationCurveDefine: the game's shared animation curves and the class-wide request to play a
// shake by kind ("map_avatar": the stars of the map avatar shake). Whoever shows the kind listens;
// the event belongs to the running engine's world. A static class.

#include "runtime/base/Event.h"
#include "runtime/engine/math/AnimationCurve.h"

#include <string>

namespace game {

class GameAnimationCurveDefine {
public:
    // Raised with the kind of shake to play.
    static base::Event<const std::string&>& PlayShakeCurve();
    // A quick rise and a damped settle back to 1 over one second (scale multiplier).
    static const engine::AnimationCurve& ShakeCurve();
};

} // namespace game
