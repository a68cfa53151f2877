#pragma once
// UIAutoActive: blinks a target object on game time: after a delay it toggles the target's active
// state every timeDuration seconds, until ShowEffect(false) hides it and stops. Scene authors place
// it on UI objects; owned by the engine, it lives with its object.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace studio {

class UIAutoActive : public engine::MonoBehaviour {
    HF_COMPONENT(UIAutoActive, "studio::UIAutoActive")
public:
    UIAutoActive() = default;
    UIAutoActive(const UIAutoActive&) = default;

    float timeDuration = 1.0f;
    float delayTime = 0.0f;
    engine::Ref<engine::GameObject> targetAnimObj;
    // Game time of the next toggle.
    float timeRecord = 0.0f;
    bool stopEffect = false;

    // Shows the target and blinks again after the delay, or hides it and stops.
    void ShowEffect(bool show);

    // Engine callbacks.
    void Start() override;
    void Update() override;
};

} // namespace studio
