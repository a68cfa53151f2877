#pragma once
// TweenPosition: moves its object locally from one point to another over and over for as long as
// it is enabled, and back again (m_bEnableBack) or, without the way back, rests at the end and
// jumps to the start. A routine sets the rhythm on game time and starts one-shot moves; a move
// under way when it is disabled finishes. Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/tween/Ease.h"

namespace studio {

class TweenPosition : public engine::MonoBehaviour {
    HF_COMPONENT(TweenPosition, "studio::TweenPosition")
public:
    TweenPosition() = default;
    TweenPosition(const TweenPosition& other)
        : engine::MonoBehaviour(other), from(other.from), end(other.end), move_time(other.move_time),
          m_bEnableBack(other.m_bEnableBack), type(other.type) {}

    engine::Vector3 from;
    engine::Vector3 end;
    float move_time = 0.5f;
    bool m_bEnableBack = true;
    tween::Ease type = tween::Ease::Linear;

    engine::Routine Play();
    void Stop();
    // New points and time; a running routine takes them at its next step.
    void Init(engine::Vector3 fromPos, engine::Vector3 endPos, float time);

    // Engine callbacks.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine m_Routine;
};

} // namespace studio
