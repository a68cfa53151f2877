#pragma once
// TwistRecognizer: two fingers turning about their centre beyond a small angle are a twist.
// OnTwist is raised when it is recognised (Started), on every frame the angle changes (Updated)
// and when a finger lifts (Ended). Angles are degrees, counter-clockwise positive. See
// TwoFingerRecognizer.

#include "runtime/base/Event.h"
#include "runtime/gestures/TwoFingerRecognizer.h"

namespace gestures {

struct TwistGesture {
    GesturePhase Phase = GesturePhase::Started;
    engine::Vector2 Position;
    // Turn since the last report, and since the fingers landed.
    float DeltaRotation = 0.0f;
    float TotalRotation = 0.0f;
    int FingerCount = 2;
};

class TwistRecognizer : public TwoFingerRecognizer {
    HF_COMPONENT(TwistRecognizer, "gestures::TwistRecognizer")
public:
    TwistRecognizer() = default;
    TwistRecognizer(const TwistRecognizer& other)
        : TwoFingerRecognizer(other), minRotation(other.minRotation) {}

    // Degrees the fingers must turn before the twist is recognised.
    float minRotation = 5.0f;

    base::Event<const TwistGesture&> OnTwist;

    void Update() override;

private:
    bool m_Active = false;
    float m_LastAngle = 0.0f;
    float m_Total = 0.0f;
};

} // namespace gestures
