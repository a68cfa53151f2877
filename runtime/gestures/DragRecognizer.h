#pragma once
// DragRecognizer: the required fingers (one by default) moving together beyond a small tolerance
// are a drag. OnDrag is raised when the drag is recognised (Started), on every frame it moves
// (Updated) and when one of its fingers lifts (Ended), with the fingers' centre. See
// GestureRecognizer.

#include "runtime/base/Event.h"
#include "runtime/gestures/GestureRecognizer.h"

namespace gestures {

struct DragGesture {
    GesturePhase Phase = GesturePhase::Started;
    // Centre of the fingers now and where they landed.
    engine::Vector2 Position;
    engine::Vector2 StartPosition;
    // Movement since the last report, and since landing.
    engine::Vector2 DeltaMove;
    engine::Vector2 TotalMove;
    int FingerCount = 1;
};

class DragRecognizer : public GestureRecognizer {
    HF_COMPONENT(DragRecognizer, "gestures::DragRecognizer")
public:
    DragRecognizer() = default;
    DragRecognizer(const DragRecognizer& other)
        : GestureRecognizer(other), moveTolerance(other.moveTolerance) {}

    // Pixels the centre must move before the drag is recognised.
    float moveTolerance = 5.0f;

    base::Event<const DragGesture&> OnDrag;

    void Update() override;

private:
    bool m_Active = false;
    engine::Vector2 m_Start;
    engine::Vector2 m_Last;
};

} // namespace gestures
