#pragma once
// PressRecognizer: the base of the one-finger gestures that end when their finger lifts (tap,
// swipe). It follows one press from the first finger landing until that finger is gone, and marks
// the press failed when other fingers get in the way under exclusive. Subclasses judge the press
// when it lifts. See GestureRecognizer.

#include "runtime/gestures/GestureRecognizer.h"

namespace gestures {

class PressRecognizer : public GestureRecognizer {
public:
    PressRecognizer() = default;
    // The copy follows no press yet.
    PressRecognizer(const PressRecognizer& other) : GestureRecognizer(other) {}

    std::string GetTypeName() const override { return "gestures::PressRecognizer"; }

protected:
    // Follows the press through this frame, starting one on a landing finger: the press's touch,
    // or null when no press goes on (also when its finger vanished, which ends the press).
    const engine::Touch* FollowPress(const std::vector<engine::Touch>& touches);
    // Ends the press as its finger lifts; the seconds it lasted.
    float EndPress();
    void FailPress() { m_Failed = true; }
    bool PressFailed() const { return m_Failed; }
    engine::Vector2 PressStart() const { return m_Start; }

private:
    bool m_Tracking = false;
    bool m_Failed = false;
    int m_FingerId = 0;
    engine::Vector2 m_Start;
    float m_StartTime = 0.0f;
};

} // namespace gestures
