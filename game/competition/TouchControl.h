#pragma once
// TouchControl: the competition scene's finger counter. It turns the gesture input's finger-down
// and finger-up signals into one press (the first finger down) and one release (the last finger
// up) reported through OnTapScene, so that a second finger neither jumps again nor ends the held
// jump. The competition scene module adds it to its own object and binds it; the object owns it.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Signal.h"

#include <functional>
#include <memory>

namespace studio {
class DownEventSignal;
class UpEventSignal;
} // namespace studio

namespace game {

// What a TouchControl holds once it runs; a clone of its template starts without it.
struct TouchControlHeld {
    int _touchCount = 0;
    bool _pressOnUI = false;
    std::shared_ptr<studio::DownEventSignal> DownEventSignal;
    std::shared_ptr<studio::UpEventSignal> UpEventSignal;
    inject::ListenerId downId_ = 0;
    inject::ListenerId upId_ = 0;
};

class TouchControl : public engine::MonoBehaviour, private base::FreshOnCopyFields<TouchControlHeld> {
    HF_COMPONENT(TouchControl, "game::TouchControl")
public:
    TouchControl() = default;
    TouchControl(const TouchControl&) = default;

    // Set by the scene: true when the first finger goes down, false when the last one goes up.
    std::function<void(bool)> OnTapScene;

    // onUI: the finger went down on a display element (such a press never jumps).
    void FingerDown(bool onUI = false);
    void FingerUp();
    // Whether the last first finger went down on a display element.
    bool PressOnUI() const { return _pressOnUI; }
    // Forgets every finger (a popup took the release, a run begins).
    void Reset() { _touchCount = 0; }
    int TouchCount() const { return _touchCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
