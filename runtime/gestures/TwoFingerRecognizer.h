#pragma once
// TwoFingerRecognizer: the base of the gestures made by exactly one pair of fingers (pinch,
// twist): the finger count is held at two, whatever scene data sets. Subclasses read the pair's
// positions each frame and judge how they moved. See GestureRecognizer.

#include "runtime/gestures/GestureRecognizer.h"

namespace gestures {

class TwoFingerRecognizer : public GestureRecognizer {
public:
    TwoFingerRecognizer() { requiredFingerCount = 2; }
    TwoFingerRecognizer(const TwoFingerRecognizer& other) : GestureRecognizer(other) {}

    std::string GetTypeName() const override { return "gestures::TwoFingerRecognizer"; }

protected:
    // Follows the pair through this frame (see TrackFingers); false, with nothing to judge, while no
    // pair is followed.
    bool TrackPair(Track& track, std::vector<engine::Vector2>& positions);
};

} // namespace gestures
