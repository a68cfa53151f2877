/*
 * Judges a one-finger press at the moment it lifts: far enough, quick enough and not failed makes
 * a swipe. FollowPress supplies the finger, and nothing is measured before it lifts.
 */
#include "runtime/gestures/SwipeRecognizer.h"

#include <cmath>

HF_REGISTER_COMPONENT(gestures::SwipeRecognizer)

namespace gestures {

void SwipeRecognizer::Update() {
    const std::vector<engine::Touch> touches = Touches();
    const engine::Touch* finger = FollowPress(touches);
    if (finger == nullptr) {
        return;
    }
    if (!IsLifting(*finger)) {
        return;
    }
    // Ends the press before any test, so a rejected one doesn't block the next.
    const float elapsed = EndPress();
    const engine::Vector2 move = finger->position - PressStart();
    const float distance = move.magnitude();
    if (PressFailed() || finger->phase == engine::TouchPhase::Canceled || elapsed > maxDuration ||
        distance < minDistance) {
        return;
    }
    SwipeGesture gesture;
    gesture.StartPosition = PressStart();
    gesture.Position = finger->position;
    gesture.Move = move;
    gesture.ElapsedTime = elapsed;
    gesture.Velocity = elapsed > 0.0f ? distance / elapsed : 0.0f;
    // An exact diagonal counts as horizontal: a move of (60, 60) is Right, (60, -61) is Down.
    if (std::fabs(move.x) >= std::fabs(move.y)) {
        gesture.Direction = move.x >= 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    } else {
        gesture.Direction = move.y >= 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
    }
    OnSwipe.Invoke(gesture);
}

} // namespace gestures
