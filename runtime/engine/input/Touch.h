#pragma once
// Touch: one finger on the screen as Input reports it for the current frame. A plain value,
// copied out of Input::GetTouch; positions are screen pixels, origin bottom-left.

#include "runtime/engine/math/Vector2.h"

namespace engine {

// Began the frame the finger lands, Moved or Stationary while it stays, Ended the frame it
// lifts (Canceled when the system took it away); after that frame the touch is gone.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    // Seconds since the previous change of this touch.
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    float pressure = 1.0f;
    float maximumPossiblePressure = 1.0f;
    float radius = 0.0f;
};

} // namespace engine
