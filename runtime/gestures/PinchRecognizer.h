#pragma once
// PinchRecognizer: two fingers moving apart or together beyond a small tolerance are a pinch.
// OnPinch is raised when it is recognised (Started), on every frame the gap changes (Updated) and
// when a finger lifts (Ended). See TwoFingerRecognizer.

#include "runtime/base/Event.h"
#include "runtime/gestures/TwoFingerRecognizer.h"

namespace gestures {

struct PinchGesture {
    GesturePhase Phase = GesturePhase::Started;
    // Centre between the fingers.
    engine::Vector2 Position;
    // Distance between the fingers now.
    float Gap = 0.0f;
    // Change of the gap since the last report (positive: spreading).
    float Delta = 0.0f;
    int FingerCount = 2;
};

class PinchRecognizer : public TwoFingerRecognizer {
    HF_COMPONENT(PinchRecognizer, "gestures::PinchRecognizer")
public:
    PinchRecognizer() = default;
    PinchRecognizer(const PinchRecognizer& other) : TwoFingerRecognizer(other), minDelta(other.minDelta) {}

    // Pixels the gap must change before the pinch is recognised.
    float minDelta = 5.0f;

    base::Event<const PinchGesture&> OnPinch;

    void Update() override;

private:
    bool m_Active = false;
    float m_StartGap = 0.0f;
    float m_LastGap = 0.0f;
};

} // namespace gestures
