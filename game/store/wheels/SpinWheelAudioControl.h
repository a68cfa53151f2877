#pragma once
// SpinWheelAudioControl: the wheel's tick. It sits on the object that the wheel's pins touch while
// the wheel turns, and every contact plays one tick there. Owned by the engine, on the wheel's
// template.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class SpinWheelAudioControl : public engine::MonoBehaviour {
    HF_COMPONENT(SpinWheelAudioControl, "game::SpinWheelAudioControl")

public:
    static constexpr const char* kTickSound = "spin_the_wheel_single_1";

    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace game
