/*
 * Reports a short, nearly still press when its finger lifts, checking the distance from the
 * landing point on every frame.
 */
#include "runtime/gestures/TapRecognizer.h"

HF_REGISTER_COMPONENT(gestures::TapRecognizer)

namespace gestures {

void TapRecognizer::Update() {
    const std::vector<engine::Touch> touches = Touches();
    const engine::Touch* finger = FollowPress(touches);
    if (finger == nullptr) {
        return;
    }
    if (engine::Vector2::Distance(finger->position, PressStart()) > moveTolerance) {
        // The mark stays until the next press, so wandering off and coming back is no tap.
        FailPress();
    }
    if (!IsLifting(*finger)) {
        return;
    }
    const float elapsed = EndPress();
    if (PressFailed() || finger->phase == engine::TouchPhase::Canceled || elapsed > maxDuration) {
        return;
    }
    TapGesture gesture;
    gesture.Position = finger->position;
    gesture.StartPosition = PressStart();
    gesture.ElapsedTime = elapsed;
    OnTap.Invoke(gesture);
}

} // namespace gestures
