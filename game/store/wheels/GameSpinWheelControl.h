#pragma once
// GameSpinWheelControl: a plain prize wheel that turns to an angle it is given along one of its
// speed curves and then names the prize under the needle. The caller decides the angle and the
// prize slot (itemNumber) and grants; this wheel neither rolls nor grants. Owned by the engine, on
// the wheel's object.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/AnimationCurve.h"
#include "runtime/engine/routines/Routine.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// What a GameSpinWheelControl holds once it runs; a clone of its template starts without it.
struct GameSpinWheelControlRun {
    bool spinning = false;
    float anglePerItem = 0.0f;
};

struct GameSpinWheelControlHeld {
    std::optional<int> wonPrize_;
};

class GameSpinWheelControl : public engine::MonoBehaviour,
                             public base::FreshOnCopyFields<GameSpinWheelControlRun>,
                             private base::FreshOnCopyFields<GameSpinWheelControlHeld> {
    HF_COMPONENT(GameSpinWheelControl, "game::GameSpinWheelControl")

public:
    GameSpinWheelControl() = default;
    GameSpinWheelControl(const GameSpinWheelControl&) = default;

    std::vector<int> prize;
    std::vector<engine::AnimationCurve> animationCurves;
    engine::Ref<engine::GameObject> spinCollider; // turns with the wheel, so its pins tick
    float randomTime = 0.0f;
    int itemNumber = 0;

    // Turns the wheel (and spinCollider) from its own z angle to maxAngle over time seconds of game
    // time. A second spin while one runs is refused, logged.
    void SpinTheWheel(float time, float maxAngle);
    // The prize of the last finished spin: the entry itemNumber of prize; none for a slot the list
    // does not have (logged).
    std::optional<int> WonPrize() const { return wonPrize_; }

    void Start() override;

private:
    engine::Routine DoSpin(float time, float maxAngle);
};

} // namespace game
