/*
 * Turns changes of the distance between two fingers into pinch reports. TrackPair delivers the
 * positions each frame; Began only stores the gap, later frames stay silent until it leaves the
 * tolerance, and Lost closes a pinch only if one was started.
 */
#include "runtime/gestures/PinchRecognizer.h"

#include <cmath>

HF_REGISTER_COMPONENT(gestures::PinchRecognizer)

namespace gestures {

void PinchRecognizer::Update() {
    Track track = Track::Idle;
    std::vector<engine::Vector2> positions;
    if (!TrackPair(track, positions)) {
        return;
    }
    const float gap = engine::Vector2::Distance(positions[0], positions[1]);
    PinchGesture gesture;
    gesture.Position = Centre(positions);
    gesture.Gap = gap;
    switch (track) {
    case Track::Began:
        m_Active = false;
        m_StartGap = gap;
        m_LastGap = gap;
        return;
    case Track::Lost:
        if (m_Active) {
            m_Active = false;
            gesture.Phase = GesturePhase::Ended;
            gesture.Delta = gap - m_LastGap;
            OnPinch.Invoke(gesture);
        }
        return;
    default:
        break;
    }
    if (!m_Active) {
        // Compared with the landing gap, so a slow pinch adds up: from 200 with minDelta 5, 205 is
        // silent and 206 starts with Delta 6.
        if (std::fabs(gap - m_StartGap) <= minDelta) {
            return;
        }
        m_Active = true;
        gesture.Phase = GesturePhase::Started;
        gesture.Delta = gap - m_StartGap;
    } else {
        if (gap == m_LastGap) {
            return;
        }
        gesture.Phase = GesturePhase::Updated;
        gesture.Delta = gap - m_LastGap;
    }
    m_LastGap = gap;
    OnPinch.Invoke(gesture);
}

} // namespace gestures
