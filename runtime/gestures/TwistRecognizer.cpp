/*
 * Follows the angle of the line between two fingers and reports its changes as a twist. Began
 * stores the landing angle and clears the total; once the turn exceeds the tolerance, each
 * reported change is added to the total, and Lost reports the last part.
 */
#include "runtime/gestures/TwistRecognizer.h"

#include "runtime/engine/math/Mathf.h"

#include <cmath>

HF_REGISTER_COMPONENT(gestures::TwistRecognizer)

namespace gestures {

namespace {

float AngleOf(engine::Vector2 a, engine::Vector2 b) {
    return std::atan2(b.y - a.y, b.x - a.x) * engine::Mathf::Rad2Deg;
}

// The turn from one angle to another, into (-180, 180].
float Turn(float from, float to) {
    // A line crossing the ±180 seam must not look like a full turn: from 170 to -170 the
    // difference is -340, which becomes 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    } else if (d <= -180.0f) {
        d += 360.0f;
    }
    return d;
}

} // namespace

void TwistRecognizer::Update() {
    Track track = Track::Idle;
    std::vector<engine::Vector2> positions;
    if (!TrackPair(track, positions)) {
        return;
    }
    const float angle = AngleOf(positions[0], positions[1]);
    TwistGesture gesture;
    gesture.Position = Centre(positions);
    switch (track) {
    case Track::Began:
        m_Active = false;
        m_LastAngle = angle;
        m_Total = 0.0f;
        return;
    case Track::Lost:
        if (m_Active) {
            m_Active = false;
            gesture.Phase = GesturePhase::Ended;
            gesture.DeltaRotation = Turn(m_LastAngle, angle);
            gesture.TotalRotation = m_Total + gesture.DeltaRotation;
            OnTwist.Invoke(gesture);
        }
        return;
    default:
        break;
    }
    const float delta = Turn(m_LastAngle, angle);
    if (!m_Active) {
        // Until recognised the start angle stays put, so a slow turn adds up.
        if (std::fabs(delta) <= minRotation) {
            return;
        }
        m_Active = true;
        gesture.Phase = GesturePhase::Started;
    } else {
        if (delta == 0.0f) {
            return;
        }
        gesture.Phase = GesturePhase::Updated;
    }
    // Summing short turns lets the total pass 180 degrees, which comparing with the landing angle
    // could not show.
    m_Total += delta;
    m_LastAngle = angle;
    gesture.DeltaRotation = delta;
    gesture.TotalRotation = m_Total;
    OnTwist.Invoke(gesture);
}

} // namespace gestures
