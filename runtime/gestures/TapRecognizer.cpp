#include "runtime/gestures/TapRecognizer.h"

HF_REGISTER_COMPONENT(gestures::TapRecognizer)

namespace gestures {

void TapRecognizer::Update() {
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
    if (engine::Vector2::Distance(finger->position, m_Start) > moveTolerance) {
        m_Failed = true;
    }
    if (!IsLifting(*finger)) {
        return;
    }
    m_Tracking = false;
    const float elapsed = Now() - m_StartTime;
    if (m_Failed || finger->phase == engine::TouchPhase::Canceled || elapsed > maxDuration) {
        return;
    }
    TapGesture gesture;
    gesture.Position = finger->position;
    gesture.StartPosition = m_Start;
    gesture.ElapsedTime = elapsed;
    OnTap.Invoke(gesture);
}

} // namespace gestures
