/*
 * Forwards static input queries to the InputState of the current engine, looking it up anew on
 * each call so that nothing is cached across engines. When there is no state, queries fall back to
 * false, zero or empty values, except the two settings flags, which read as true, and setters do
 * nothing.
 */
#include "runtime/engine/input/Input.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/input/InputState.h"

namespace engine {

namespace {
// Reading never creates an engine; it creates the engine's input state on first use.
InputState* State() {
    return InputState::Current();
}
} // namespace

int Input::touchCount() {
    InputState* s = State();
    return s != nullptr ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    InputState* s = State();
    // The null test must come first because the size is read from the state. With two touches,
    // indexes 0 and 1 pass and 2 is rejected; without a state, every index is.
    if (s == nullptr || index < 0 || index >= static_cast<int>(s->touches().size())) {
        // Calls touchCount() rather than using s, which may be null here; the message then reports
        // 0.
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of bounds (touchCount " +
                        std::to_string(touchCount()) + "); check touchCount first");
        return Touch{};
    }
    return s->touches()[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::touches() {
    InputState* s = State();
    // Returns by value, so the caller holds its own list.
    return s != nullptr ? s->touches() : std::vector<Touch>{};
}

bool Input::multiTouchEnabled() {
    InputState* s = State();
    // Reads as enabled without a state, unlike the button and key queries, which need one to
    // return true.
    return s == nullptr || s->multiTouchEnabled;
}

void Input::set_multiTouchEnabled(bool enabled) {
    // Without a state the value is dropped, not kept for a later engine.
    if (InputState* s = State()) {
        s->multiTouchEnabled = enabled;
    }
}

bool Input::simulateMouseWithTouches() {
    InputState* s = State();
    return s == nullptr || s->simulateMouseWithTouches;
}

void Input::set_simulateMouseWithTouches(bool enabled) {
    if (InputState* s = State()) {
        s->simulateMouseWithTouches = enabled;
    }
}

bool Input::GetMouseButton(int button) {
    InputState* s = State();
    return s != nullptr && s->mouseHeld(button);
}

bool Input::GetMouseButtonDown(int button) {
    InputState* s = State();
    return s != nullptr && s->mouseDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    InputState* s = State();
    return s != nullptr && s->mouseUp(button);
}

Vector3 Input::mousePosition() {
    InputState* s = State();
    // The fallback is the origin, which a caller cannot tell from a real pointer at (0, 0).
    const Vector2 p = s != nullptr ? s->mousePosition() : Vector2::zero();
    return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() {
    InputState* s = State();
    return s != nullptr ? s->mouseScrollDelta() : Vector2::zero();
}

bool Input::GetKey(KeyCode key) {
    InputState* s = State();
    return s != nullptr && s->keyHeld(key);
}

bool Input::GetKeyDown(KeyCode key) {
    InputState* s = State();
    return s != nullptr && s->keyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    InputState* s = State();
    return s != nullptr && s->keyUp(key);
}

bool Input::anyKey() {
    InputState* s = State();
    return s != nullptr && s->anyKey();
}

bool Input::anyKeyDown() {
    InputState* s = State();
    return s != nullptr && s->anyKeyDown();
}

std::string Input::inputString() {
    InputState* s = State();
    return s != nullptr ? s->inputString() : std::string{};
}

void Input::ResetInputAxes() {
    if (InputState* s = State()) {
        s->Reset();
    }
}

} // namespace engine
