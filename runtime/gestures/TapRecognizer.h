#pragma once
// TapRecognizer: a finger that lands and lifts again quickly without moving far is a tap; the
// recognizer raises OnTap with its record when the finger lifts. See PressRecognizer.

#include "runtime/base/Event.h"
#include "runtime/gestures/PressRecognizer.h"

namespace gestures {

struct TapGesture {
    engine::Vector2 Position;
    engine::Vector2 StartPosition;
    int FingerCount = 1;
    // Seconds from landing to lifting.
    float ElapsedTime = 0.0f;
    GesturePhase Phase = GesturePhase::Ended;
};

class TapRecognizer : public PressRecognizer {
    HF_COMPONENT(TapRecognizer, "gestures::TapRecognizer")
public:
    TapRecognizer() = default;
    TapRecognizer(const TapRecognizer& other)
        : PressRecognizer(other), maxDuration(other.maxDuration), moveTolerance(other.moveTolerance) {}

    // Longest press that still counts as a tap, seconds.
    float maxDuration = 0.5f;
    // Farthest the finger may wander, pixels.
    float moveTolerance = 10.0f;

    base::Event<const TapGesture&> OnTap;

    void Update() override;
};

} // namespace gestures
