#pragma once
// InputState: the input of one engine (touches, mouse, keys) and the queue of input events fed to
// it by InputSimulator (or, on a device, by the platform layer). It is a per-engine service
// (Engine::Service<InputState>()), so every engine starts with no fingers down and no key held.
//
// Queued events become visible in the Input phase of the next frame that starts (the frame "in
// which they happen"): a press is down for exactly that frame, a release is up for exactly that
// frame. At most one event per finger, per key and for the mouse is applied per frame; the queue
// stops at the first event that would touch a finger, key or the mouse a second time in a frame
// and the rest wait for the following frames, in order. So press-then-release queued together is
// a tap over two frames, and a drag queued as press, moves and release plays one step per frame.
// Main thread only.

#include "runtime/engine/input/KeyCode.h"
#include "runtime/engine/input/Touch.h"
#include "runtime/engine/math/Vector2.h"

#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Engine;

class InputState {
public:
    enum class EventKind {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        MouseDown,
        MouseMove,
        MouseUp,
        MouseScroll,
        KeyDown,
        KeyUp,
        Text,
    };
    struct InputEvent {
        EventKind kind = EventKind::FingerDown;
        // Finger id, mouse button or key code.
        int id = 0;
        Vector2 position;
        std::string text;
    };

    static constexpr int kMouseButtons = 7;

    // Hooks itself into the current engine's Input phase.
    InputState();
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // The current engine's input; null without an engine.
    static InputState* Current();

    void Queue(InputEvent event);
    std::size_t pendingCount() const { return pending_.size(); }

    // Applies this frame's share of the queue; runs once per frame (later calls in the same frame
    // do nothing). The Input hook calls it; the UI calls it too so its dispatch sees this frame.
    void AdvanceFrame();
    // Forgets every held finger, button and key and the queue (Input::ResetInputAxes).
    void Reset();

    const std::vector<Touch>& touches() const { return touches_; }
    bool multiTouchEnabled = true;
    // Touch 0 also acts as mouse button 0 (press, hold, release and position), as on phones.
    bool simulateMouseWithTouches = true;

    bool mouseHeld(int button) const { return InRange(button) && mouseHeld_[button]; }
    bool mouseDown(int button) const { return InRange(button) && mouseDown_[button]; }
    bool mouseUp(int button) const { return InRange(button) && mouseUp_[button]; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    // True once the mouse itself (not a touch acting as it) produced an event.
    bool mouseUsed() const { return mouseUsed_; }

    bool keyHeld(KeyCode key) const { return keysHeld_.count(key) != 0; }
    bool keyDown(KeyCode key) const { return keysDown_.count(key) != 0; }
    bool keyUp(KeyCode key) const { return keysUp_.count(key) != 0; }
    bool anyKey() const;
    bool anyKeyDown() const;
    const std::string& inputString() const { return inputString_; }

private:
    static bool InRange(int button) { return button >= 0 && button < kMouseButtons; }
    Touch* FindTouch(int fingerId);
    // False when the event must wait for a later frame.
    bool Apply(const InputEvent& e, std::set<std::pair<int, int>>& usedChannels, float dt);

    Engine* engine_ = nullptr;
    int hookId_ = 0;
    int appliedFrame_ = -1;
    std::deque<InputEvent> pending_;
    std::vector<Touch> touches_;
    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    Vector2 mousePosition_;
    Vector2 scrollDelta_;
    bool mouseUsed_ = false;
    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    std::string inputString_;
};

} // namespace engine
