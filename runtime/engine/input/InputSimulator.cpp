/*
 * Turns simulated finger, mouse, key and text actions into events queued on the current engine's
 * InputState. Basic actions queue one event each, and gestures such as Drag and Pinch are
 * sequences of them, so a gesture is queued whole before the call returns. Without a current state
 * the events are dropped silently.
 */
#include "runtime/engine/input/InputSimulator.h"

#include "runtime/engine/input/InputState.h"

#include <algorithm>

namespace engine {

namespace {
using Kind = InputState::EventKind;

// The id carries a finger id, a mouse button or a key code depending on the kind, and position
// doubles as the scroll delta.
void Queue(Kind kind, int id, Vector2 position = {}, std::string text = {}) {
    if (InputState* s = InputState::Current()) {
        s->Queue({kind, id, position, std::move(text)});
    }
}
} // namespace

void InputSimulator::PressFinger(int fingerId, Vector2 position) {
    Queue(Kind::FingerDown, fingerId, position);
}

void InputSimulator::MoveFinger(int fingerId, Vector2 position) {
    Queue(Kind::FingerMove, fingerId, position);
}

void InputSimulator::ReleaseFinger(int fingerId) {
    Queue(Kind::FingerUp, fingerId);
}

void InputSimulator::CancelFinger(int fingerId) {
    Queue(Kind::FingerCancel, fingerId);
}

void InputSimulator::PressMouse(Vector2 position, int button) {
    Queue(Kind::MouseDown, button, position);
}

void InputSimulator::MoveMouse(Vector2 position) {
    Queue(Kind::MouseMove, 0, position);
}

void InputSimulator::ReleaseMouse(int button) {
    Queue(Kind::MouseUp, button);
}

void InputSimulator::ScrollMouse(Vector2 delta) {
    Queue(Kind::MouseScroll, 0, delta);
}

void InputSimulator::PressKey(KeyCode key) {
    Queue(Kind::KeyDown, static_cast<int>(key));
}

void InputSimulator::ReleaseKey(KeyCode key) {
    Queue(Kind::KeyUp, static_cast<int>(key));
}

void InputSimulator::TapKey(KeyCode key) {
    // The press has to be queued ahead of its release; Tap and Click keep the same order.
    PressKey(key);
    ReleaseKey(key);
}

void InputSimulator::TypeText(const std::string& text) {
    Queue(Kind::Text, 0, {}, text);
}

void InputSimulator::Tap(Vector2 position, int fingerId) {
    PressFinger(fingerId, position);
    ReleaseFinger(fingerId);
}

void InputSimulator::Click(Vector2 position, int button) {
    PressMouse(position, button);
    ReleaseMouse(button);
}

void InputSimulator::Drag(Vector2 from, Vector2 to, int steps, int fingerId) {
    // At least one step keeps the division below from dividing by zero and guarantees a move to
    // the end point.
    steps = std::max(steps, 1);
    PressFinger(fingerId, from);
    // Starts at 1 because the press already sits at from. From x = 0 to 100 in 4 steps, the moves
    // go to 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i) {
        MoveFinger(fingerId,
                   Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    ReleaseFinger(fingerId);
}

void InputSimulator::Pinch(Vector2 center, float startDistance, float endDistance, int steps) {
    steps = std::max(steps, 1);
    // Places the fingers on a horizontal line, finger 0 to the left and finger 1 to the right,
    // each half the distance from the center.
    auto at = [&](float distance, int finger) {
        const float half = distance / 2.0f;
        return Vector2{center.x + (finger == 0 ? -half : half), center.y};
    };
    PressFinger(0, at(startDistance, 0));
    PressFinger(1, at(startDistance, 1));
    // Both fingers move in every step, so the center stays put. Going from 200 to 100 in 2 steps
    // around x = 300, they reach 225 and 375, then 250 and 350.
    for (int i = 1; i <= steps; ++i) {
        const float d =
            startDistance + (endDistance - startDistance) * static_cast<float>(i) / static_cast<float>(steps);
        MoveFinger(0, at(d, 0));
        MoveFinger(1, at(d, 1));
    }
    ReleaseFinger(0);
    ReleaseFinger(1);
}

std::size_t InputSimulator::pendingCount() {
    InputState* s = InputState::Current();
    // Zero means either an empty queue or no current state.
    return s != nullptr ? s->pendingCount() : 0;
}

} // namespace engine
