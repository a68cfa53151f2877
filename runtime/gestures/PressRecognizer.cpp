/*
 * Keeps hold of one finger from landing to lifting, by its id. FollowPress must run each frame;
 * EndPress then frees the recognizer for the next press.
 */
#include "runtime/gestures/PressRecognizer.h"

namespace gestures {

const engine::Touch* PressRecognizer::FollowPress(const std::vector<engine::Touch>& touches) {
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
            return nullptr;
        }
    }
    const engine::Touch* finger = Find(touches, m_FingerId);
    if (finger == nullptr) {
        m_Tracking = false;
        return nullptr;
    }
    if (exclusive && touches.size() > 1) {
        m_Failed = true;
    }
    return finger;
}

float PressRecognizer::EndPress() {
    // Only tracking stops: PressFailed and PressStart still answer for this press until another
    // finger lands.
    m_Tracking = false;
    return Now() - m_StartTime;
}

} // namespace gestures
