#pragma once
// TapRecognizer: a finger that lands and lifts again quickly without moving far is a tap; the
// recognizer raises OnTap with its record when the finger lifts. See GestureRecognizer.

#include "runtime/base/Event.h"
#include "runtime/gestures/GestureRecognizer.h"

namespace gestures {

struct TapGesture {
    engine::Vector2 Position;
    engine::Vector2 StartPosition;
    int FingerCount = 1;
    // Seconds from landing to lifting.
    float ElapsedTime = 0.0f;
    GesturePhase Phase = GesturePhase::Ended;
};

class TapRecognizer : public GestureRecognizer {
    HF_COMPONENT(TapRecognizer, "gestures::TapRecognizer")
public:
    TapRecognizer() = default;
    TapRecognizer(const TapRecognizer& other)
        : GestureRecognizer(other), maxDuration(other.maxDuration), moveTolerance(other.moveTolerance) {}

    // Longest press that still counts as a tap, seconds.
    float maxDuration = 0.5f;
    // Farthest the finger may wander, pixels.
    float moveTolerance = 10.0f;

    base::Event<const TapGesture&> OnTap;

    void Update() override;

private:
    bool m_Tracking = false;
    bool m_Failed = false;
    int m_FingerId = 0;
    engine::Vector2 m_Start;
    float m_StartTime = 0.0f;
};

} // namespace gestures
