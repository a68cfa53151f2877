/*
 * Turns an object to a given angle in a coroutine and then looks up the prize for the slot the
 * caller chose. SpinTheWheel starts DoSpin, which moves the wheel and its collider together each
 * frame. The angle and itemNumber are not checked against each other, so the caller has to make
 * them agree.
 */
#include "game/store/wheels/GameSpinWheelControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"

#include <string>

HF_REGISTER_COMPONENT(game::GameSpinWheelControl)

namespace game {

namespace {

void SetZ(engine::Transform* transform, float z) {
    engine::Vector3 euler = transform->eulerAngles();
    euler.z = z;
    transform->set_eulerAngles(euler);
}

} // namespace

void GameSpinWheelControl::Start() {
    spinning = false;
    // Twelve prizes give 30 degrees each; an empty list gives 0 instead of dividing by zero.
    anglePerItem = prize.empty() ? 0.0f : 360.0f / static_cast<float>(prize.size());
}

void GameSpinWheelControl::SpinTheWheel(float time, float maxAngle) {
    if (spinning) {
        engine::Debug::LogWarning("GameSpinWheelControl->SpinTheWheel: the wheel is already turning");
        return;
    }
    spinning = true;
    // Cleared at the start, so WonPrize names nothing while the wheel turns.
    wonPrize_.reset();
    StartCoroutine(DoSpin(time, maxAngle));
}

engine::Routine GameSpinWheelControl::DoSpin(float time, float maxAngle) {
    const float a0 = transform()->eulerAngles().z;
    // The difference is not wrapped, so a large maxAngle means extra turns: from 90 to 810 is two
    // full ones.
    const float delta = maxAngle - a0;
    std::optional<engine::AnimationCurve> curve;
    if (!animationCurves.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(animationCurves.size()));
        curve = animationCurves[static_cast<std::size_t>(pick)];
    }
    float t = 0.0f;
    // A time of 0 skips the loop, and with it the division, and goes straight to the end angle.
    while (t < time) {
        const float share = curve ? curve->Evaluate(t / time) : t / time;
        SetZ(transform(), a0 + share * delta);
        if (engine::GameObject* collider = spinCollider.get()) {
            SetZ(collider->transform(), a0 + share * delta);
        }
        t += engine::Time::deltaTime();
        co_yield nullptr;
    }
    // The last frame rarely falls exactly on time, so the end angle is set outright, whatever the
    // curve gave.
    SetZ(transform(), a0 + delta);
    if (engine::GameObject* collider = spinCollider.get()) {
        SetZ(collider->transform(), a0 + delta);
    }
    spinning = false;
    // Read only when the wheel stops, so itemNumber must hold the right slot by then.
    if (itemNumber >= 0 && static_cast<std::size_t>(itemNumber) < prize.size()) {
        wonPrize_ = prize[static_cast<std::size_t>(itemNumber)];
    } else {
        engine::Debug::LogError("GameSpinWheelControl->SpinTheWheel: no prize in slot " + std::to_string(itemNumber) +
                                " of " + std::to_string(prize.size()));
    }
}

} // namespace game
