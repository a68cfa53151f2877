#pragma once
// Input: what the player's fingers, mouse and keys do in the current frame, read by game code
// (the original's static Input class). It reads the current engine's InputState, so each engine
// has its own; without an engine everything reads as idle. On a phone the back key is
// KeyCode::Escape. Values change only in the engine's Input phase, so they hold for a whole frame.

#include "runtime/engine/input/KeyCode.h"
#include "runtime/engine/input/Touch.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {

class Input {
public:
    static int touchCount();
    // The index-th touch of this frame (0 .. touchCount-1). Out of range is a programming error:
    // logged, and an empty Touch comes back.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled();
    // When off, only the first finger down is reported.
    static void set_multiTouchEnabled(bool enabled);
    static bool simulateMouseWithTouches();
    static void set_simulateMouseWithTouches(bool enabled);

    static bool mousePresent() { return true; }
    // Held (0 primary, 1 secondary, 2 middle).
    static bool GetMouseButton(int button);
    // Pressed in this frame.
    static bool GetMouseButtonDown(int button);
    // Released in this frame.
    static bool GetMouseButtonUp(int button);
    // Screen pixels, z = 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held / pressed in this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // The text typed in this frame.
    static std::string inputString();

    // Releases everything held and drops queued input.
    static void ResetInputAxes();
};

} // namespace engine
