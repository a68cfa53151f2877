#pragma once
// GestureRecognizer: the base of the finger-gesture package's recognizers and detectors, engine
// components added to an object at run time. Each one reads the engine's touches once per frame in
// Update (so simulated touches reach it as real ones do) and raises its own event with a gesture
// record. sendMessages and exclusive are the package's shared settings: sendMessages is kept for
// scene data (nothing here broadcasts by name), exclusive makes a recognizer accept a gesture only
// while exactly its required number of fingers touches the screen. Owned by the engine; it lives
// with its object. State and maths only; nothing is drawn.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/input/Touch.h"
#include "runtime/engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace gestures {

// Started when a gesture is recognised, Updated while it goes on, Ended when its fingers lift.
// One-shot gestures (tap, swipe) are reported once, as Ended.
enum class GesturePhase : std::int32_t { Started = 0, Updated = 1, Ended = 2 };

class GestureRecognizer : public engine::MonoBehaviour {
public:
    GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer& other)
        : engine::MonoBehaviour(other), sendMessages(other.sendMessages), exclusive(other.exclusive),
          requiredFingerCount(other.requiredFingerCount) {}

    std::string GetTypeName() const override { return "gestures::GestureRecognizer"; }

    bool sendMessages = true;
    bool exclusive = false;
    // The fingers a gesture takes; at least 1.
    int requiredFingerCount = 1;

    int RequiredFingerCount() const { return requiredFingerCount < 1 ? 1 : requiredFingerCount; }
    void set_RequiredFingerCount(int count) { requiredFingerCount = count < 1 ? 1 : count; }

protected:
    // The fingers a continuous gesture (drag, pinch, twist) follows: chosen when enough fingers
    // are down, lost when one of them lifts (or, exclusive, when the count changes).
    enum class Track { Idle, Began, Held, Lost };
    // Follows the required fingers through this frame; `positions` gets their positions (the last
    // known ones when they were lost).
    Track TrackFingers(const std::vector<engine::Touch>& touches, std::vector<engine::Vector2>& positions);
    static engine::Vector2 Centre(const std::vector<engine::Vector2>& positions);

    // This frame's touches (also those lifting in this frame).
    static std::vector<engine::Touch> Touches();
    // Fingers on the screen that are not lifting in this frame.
    static int DownCount(const std::vector<engine::Touch>& touches);
    static bool IsLifting(const engine::Touch& touch);
    // The touch of that finger, or null.
    static const engine::Touch* Find(const std::vector<engine::Touch>& touches, int fingerId);
    // Whether a finger count is acceptable for a gesture of `required` fingers.
    bool CountFits(int count, int required) const {
        return exclusive ? count == required : count >= required;
    }
    // Seconds on the engine's unscaled clock, so paused game time does not stop recognition.
    static float Now();

private:
    std::vector<int> m_TrackedIds;
    std::vector<engine::Vector2> m_TrackedPositions;
};

} // namespace gestures
