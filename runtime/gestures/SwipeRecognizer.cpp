#include "runtime/gestures/SwipeRecognizer.h"

#include <cmath>

HF_REGISTER_COMPONENT(gestures::SwipeRecognizer)

namespace gestures {

void SwipeRecognizer::Update() {
    const std::vector<engine::Touch> touches = Touches();
    if (!m_Tracking) {
        for (const engine::Touch& t : touches) {
            if (t.phase == engine::TouchPhase::Began) {
                m_Tracking = true;
                m_Failed = !CountFits(static_cast<int>(touches.size()), 1);
                m_FingerId = t.fingerId;
                m_Start = t.position;
                m_StartTime = Now();
                break;
            }
        }
        if (!m_Tracking) {
            return;
        }
    }
    const engine::Touch* finger = Find(touches, m_FingerId);
    if (finger == nullptr) {
        m_Tracking = false;
        return;
    }
    if (exclusive && touches.size() > 1) {
        m_Failed = true;
    }
    if (!IsLifting(*finger)) {
        return;
    }
    m_Tracking = false;
    const float elapsed = Now() - m_StartTime;
    const engine::Vector2 move = finger->position - m_Start;
    const float distance = move.magnitude();
    if (m_Failed || finger->phase == engine::TouchPhase::Canceled || elapsed > maxDuration ||
        distance < minDistance) {
        return;
    }
    SwipeGesture gesture;
    gesture.StartPosition = m_Start;
    gesture.Position = finger->position;
    gesture.Move = move;
    gesture.ElapsedTime = elapsed;
    gesture.Velocity = elapsed > 0.0f ? distance / elapsed : 0.0f;
    if (std::fabs(move.x) >= std::fabs(move.y)) {
        gesture.Direction = move.x >= 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    } else {
        gesture.Direction = move.y >= 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
    }
    OnSwipe.Invoke(gesture);
}

} // namespace gestures
