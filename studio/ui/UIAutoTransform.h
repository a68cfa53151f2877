#pragma once
// UIAutoTransform: tweens a target's position, Euler angles and scale when it starts, each one
// tween of the tweening library with the configured duration, ease and loop type (looping without
// end in that loop type's manner). Scene authors place it on UI objects; owned by the engine, it
// lives with its object, and the tweens die with the target.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/tween/Ease.h"

namespace studio {

class UIAutoTransform : public engine::MonoBehaviour {
    HF_COMPONENT(UIAutoTransform, "studio::UIAutoTransform")
public:
    UIAutoTransform() = default;
    UIAutoTransform(const UIAutoTransform&) = default;

    // The component's own object unless scene data names another.
    engine::Ref<engine::GameObject> tweenTarget;
    bool changePos = false;
    bool isLocalPos = true;
    bool forceStartPos = false;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float posTime = 1.0f;
    tween::Ease posTweenType = tween::Ease::Linear;
    tween::LoopType posLoopType = static_cast<tween::LoopType>(1);
    bool changeEulr = false;
    bool isLocalEulr = true;
    bool forceStartEulr = false;
    engine::Vector3 startEulr;
    engine::Vector3 endEulr;
    float eulrTime = 1.0f;
    tween::Ease eulrTweenType = tween::Ease::Linear;
    tween::LoopType eulrLoopType = static_cast<tween::LoopType>(1);
    bool changeScale = false;
    bool forceStartScale = false;
    engine::Vector3 startScale;
    engine::Vector3 endScale;
    float scaleTime = 1.0f;
    tween::Ease scaleTweenType = tween::Ease::Linear;
    tween::LoopType scaleLoopType = static_cast<tween::LoopType>(1);

    void ChangePos();
    void ChangeEurlangle();
    void ChangeScale();

    // Engine callbacks.
    void Start() override;
};

} // namespace studio
