#pragma once
// InputSimulator: feeds fingers, the mouse and keys to the current engine, for tests and for the
// program's scripted runs. Every call queues events on the engine's InputState; they become
// visible to Input and to the UI event system in the Input phase of the next frame, one event per
// finger / key / mouse per frame (see InputState.h). Positions are screen pixels, origin
// bottom-left. Calls without a current engine are ignored. Main thread only.
//
//     InputSimulator::Tap({540, 960});      // frame 1: finger 0 Began; frame 2: Ended (a click)
//     InputSimulator::Drag({100, 100}, {100, 400}, 5);   // 7 frames: press, 5 moves, release
//     InputSimulator::TapKey(KeyCode::Escape);           // the phone's back key

#include "runtime/engine/input/KeyCode.h"
#include "runtime/engine/math/Vector2.h"

#include <cstddef>
#include <string>

namespace engine {

class InputSimulator {
public:
    static void PressFinger(int fingerId, Vector2 position);
    static void MoveFinger(int fingerId, Vector2 position);
    static void ReleaseFinger(int fingerId);
    // The system took the touch away (phase Canceled).
    static void CancelFinger(int fingerId);

    static void PressMouse(Vector2 position, int button = 0);
    static void MoveMouse(Vector2 position);
    static void ReleaseMouse(int button = 0);
    static void ScrollMouse(Vector2 delta);

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Press then release: down in one frame, up in the next.
    static void TapKey(KeyCode key);
    // The phone's back key (Escape), tapped.
    static void PressBack() { TapKey(KeyCode::Escape); }
    // Text typed in one frame (Input::inputString; the focused InputField takes it).
    static void TypeText(const std::string& text);

    // Finger press and release at one point (two frames).
    static void Tap(Vector2 position, int fingerId = 0);
    // Mouse press and release at one point (two frames).
    static void Click(Vector2 position, int button = 0);
    // Press at `from`, `steps` evenly spaced moves ending at `to`, release: steps + 2 frames.
    static void Drag(Vector2 from, Vector2 to, int steps, int fingerId = 0);
    // Two fingers (0 and 1) on a horizontal line through `center`, `startDistance` apart, moving
    // in `steps` frames to `endDistance` apart, then lifting: steps + 2 frames.
    static void Pinch(Vector2 center, float startDistance, float endDistance, int steps);

    // Events still waiting for a frame.
    static std::size_t pendingCount();
};

} // namespace engine
