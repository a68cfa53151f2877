/*
 * Counts fingers from the down and up signals and calls OnTapScene when the count leaves zero or
 * returns to it. OnEnable hooks the listeners and OnDisable unhooks them.
 */
#include "game/competition/TouchControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraFingerGestureSignals.h"

HF_REGISTER_COMPONENT(game::TouchControl)

namespace game {

void TouchControl::FingerDown(bool onUI) {
    ++_touchCount;
    // Stored before the callback, so OnTapScene can already ask PressOnUI about this press.
    if (_touchCount == 1) {
        _pressOnUI = onUI;
    }
    if (_touchCount == 1 && OnTapScene) {
        OnTapScene(true);
    }
}

void TouchControl::FingerUp() {
    // After Reset, a finger still held sends an up with no counted down; it is dropped so the
    // count never goes negative.
    if (_touchCount <= 0) {
        _touchCount = 0;
        return;
    }
    --_touchCount;
    if (_touchCount == 0 && OnTapScene) {
        OnTapScene(false);
    }
}

void TouchControl::OnEnable() {
    DownEventSignal = studio::MirraRoot::TryGetInstance<studio::DownEventSignal>();
    UpEventSignal = studio::MirraRoot::TryGetInstance<studio::UpEventSignal>();
    if (DownEventSignal) {
        downId_ = DownEventSignal->AddListener([this](const gestures::FingerDownEvent& e) {
            studio::MirraMainController* main = studio::MirraMainController::Instance();
            FingerDown(main != nullptr && main->IsPointerOverUIObject(e.Position));
        });
    }
    if (UpEventSignal) {
        upId_ = UpEventSignal->AddListener([this](const gestures::FingerUpEvent&) { FingerUp(); });
    }
}

void TouchControl::OnDisable() {
    // The listeners capture this, so they must be removed before the object goes away.
    if (DownEventSignal) {
        DownEventSignal->RemoveListener(downId_);
    }
    if (UpEventSignal) {
        UpEventSignal->RemoveListener(upId_);
    }
    DownEventSignal.reset();
    UpEventSignal.reset();
}

} // namespace game
