/*
 * Runs the popup on scale tweens: Start shows it, ClickButton leads to Hide, and the end of each
 * tween moves the flow on. _isShowing is the gate, set when growing ends and cleared when
 * shrinking begins, so presses during either tween are dropped. The tween callbacks hold Refs and
 * test them, because the object may be destroyed while a tween runs.
 */
#include "platform/services/AttTidewovenPopup.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(platform::AttTidewovenPopup)

namespace platform {

namespace {
// An unset part falls back to the given object, so a popup without scaleGo scales its own root.
engine::GameObject* AttPopupPart(const engine::Ref<engine::GameObject>& part, engine::GameObject* fallback) {
    return part ? part.get() : fallback;
}
} // namespace

void AttTidewovenPopup::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AttTidewovenPopup::Start() {
    Show();
}

void AttTidewovenPopup::Show() {
    engine::Ref<AttTidewovenPopup> self(this);
    Tween(true, [self] {
        if (self) {
            self->_isShowing = true;
        }
    });
}

void AttTidewovenPopup::Hide(int index) {
    // Cleared before the tween starts, so a second press cannot begin another Hide and report
    // twice.
    _isShowing = false;
    engine::Ref<AttTidewovenPopup> self(this);
    Tween(false, [self, index] {
        if (AttTidewovenPopup* me = self.get()) {
            // Listeners are told before the object is destroyed, so they can still reach the
            // popup.
            me->OnClosed.Invoke(index);
            engine::Object::Destroy(me->gameObject());
        }
    });
}

void AttTidewovenPopup::ClickButton(int index) {
    if (_isShowing) {
        Hide(index);
    }
}

void AttTidewovenPopup::Tween(bool show, std::function<void()> endAction) {
    engine::GameObject* parts[] = {AttPopupPart(scaleGo, gameObject()), closeButtonGo.get()};
    bool first = true;
    for (engine::GameObject* part : parts) {
        if (part == nullptr) {
            continue;
        }
        engine::Ref<engine::GameObject> target(part);
        if (show) {
            part->transform()->set_localScale(engine::Vector3::zero());
        }
        auto tween =
            tween::Tween::To([target] { return target ? target->transform()->localScale() : engine::Vector3::one(); },
                             [target](engine::Vector3 s) {
                                 if (target) {
                                     target->transform()->set_localScale(s);
                                 }
                             },
                             show ? engine::Vector3::one() : engine::Vector3::zero(), tweenTime)
                .SetEase(show ? tween::Ease::OutBack : tween::Ease::InBack)
                .SetUpdate(true)
                .SetLink([target] { return static_cast<bool>(target); });
        // Only the first tween carries endAction, so it runs once even with two parts. The first
        // part falls back to the root, so a missing close button does not lose it.
        if (first) {
            first = false;
            tween.OnComplete([endAction] {
                if (endAction) {
                    endAction();
                }
            });
        }
    }
}

} // namespace platform
