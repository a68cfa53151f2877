/*
 * Sets the count to two before each tracking call and requires two positions for success.
 */
#include "runtime/gestures/TwoFingerRecognizer.h"

namespace gestures {

bool TwoFingerRecognizer::TrackPair(Track& track, std::vector<engine::Vector2>& positions) {
    requiredFingerCount = 2;
    track = TrackFingers(Touches(), positions);
    return track != Track::Idle && positions.size() >= 2;
}

} // namespace gestures
