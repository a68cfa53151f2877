#include "studio/ui/UIAutoActive.h"

#include "runtime/engine/time/Time.h"

HF_REGISTER_COMPONENT(studio::UIAutoActive)

namespace studio {

void UIAutoActive::Start() {
    timeRecord = engine::Time::time() + delayTime;
}

void UIAutoActive::Update() {
    engine::GameObject* target = targetAnimObj.get();
    if (target == nullptr || stopEffect) {
        return;
    }
    const float now = engine::Time::time();
    if (timeRecord < now) {
        target->SetActive(!target->activeSelf());
        timeRecord = now + timeDuration;
    }
}

void UIAutoActive::ShowEffect(bool show) {
    stopEffect = !show;
    if (engine::GameObject* target = targetAnimObj.get()) {
        target->SetActive(show);
    }
    timeRecord = show ? engine::Time::time() + delayTime : 0.0f;
}

} // namespace studio
