#include "studio/ui/UIAutoRotate.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"

HF_REGISTER_COMPONENT(studio::UIAutoRotate)

namespace studio {

void UIAutoRotate::Start() {
    timeRecord = engine::Time::time() + delayTime;
}

void UIAutoRotate::Update() {
    engine::GameObject* target = targetAnimObj.get();
    if (target == nullptr || stopEffect) {
        return;
    }
    target->transform()->Rotate(rotateAxis * (engine::Time::deltaTime() * rotateSpeed), engine::Space::Self);
}

void UIAutoRotate::ShowEffect(bool show) {
    stopEffect = !show;
    timeRecord = show ? engine::Time::time() + delayTime : 0.0f;
}

} // namespace studio
