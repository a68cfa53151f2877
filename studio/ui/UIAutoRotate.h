#pragma once
// UIAutoRotate: spins a target object in its own space on game time (rotateAxis x rotateSpeed
// degrees a second) until ShowEffect(false) stops it. Scene authors place it on UI objects; owned
// by the engine, it lives with its object.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

namespace studio {

class UIAutoRotate : public engine::MonoBehaviour {
    HF_COMPONENT(UIAutoRotate, "studio::UIAutoRotate")
public:
    UIAutoRotate() = default;
    UIAutoRotate(const UIAutoRotate&) = default;

    float timeDuration = 1.0f;
    // Recorded into timeRecord; the spin itself does not wait for it.
    float delayTime = 0.0f;
    engine::Ref<engine::GameObject> targetAnimObj;
    float timeRecord = 0.0f;
    bool stopEffect = false;
    engine::Vector3 rotateAxis{0.0f, 1.0f, 0.0f};
    // Degrees per second per axis unit.
    float rotateSpeed = 60.0f;

    void ShowEffect(bool show);

    // Engine callbacks.
    void Start() override;
    void Update() override;
};

} // namespace studio
