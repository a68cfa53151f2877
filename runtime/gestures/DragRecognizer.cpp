#include "runtime/gestures/DragRecognizer.h"

HF_REGISTER_COMPONENT(gestures::DragRecognizer)

namespace gestures {

void DragRecognizer::Update() {
    std::vector<engine::Vector2> positions;
    const Track track = TrackFingers(Touches(), positions);
    if (track == Track::Idle) {
        return;
    }
    const engine::Vector2 centre = Centre(positions);
    DragGesture gesture;
    gesture.StartPosition = m_Start;
    gesture.Position = centre;
    gesture.FingerCount = RequiredFingerCount();
    switch (track) {
    case Track::Began:
        m_Active = false;
        m_Start = centre;
        m_Last = centre;
        return;
    case Track::Lost:
        if (m_Active) {
            m_Active = false;
            gesture.Phase = GesturePhase::Ended;
            gesture.DeltaMove = centre - m_Last;
            gesture.TotalMove = centre - m_Start;
            OnDrag.Invoke(gesture);
        }
        return;
    default:
        break;
    }
    if (!m_Active) {
        if (engine::Vector2::Distance(centre, m_Start) <= moveTolerance) {
            return;
        }
        m_Active = true;
        gesture.Phase = GesturePhase::Started;
    } else {
        if (centre == m_Last) {
            return;
        }
        gesture.Phase = GesturePhase::Updated;
    }
    gesture.DeltaMove = centre - m_Last;
    gesture.TotalMove = centre - m_Start;
    m_Last = centre;
    OnDrag.Invoke(gesture);
}

} // namespace gestures
