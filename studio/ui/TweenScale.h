#pragma once
// TweenScale: grows or shrinks its object from a start scale to an end scale over and over for as
// long as it is enabled: run, hold, snap back, run again. A routine sets the rhythm on game time and
// starts one-shot scale tweens. Disabling puts the start scale back. Owned by the engine; it lives
// with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Vector3.h"

namespace studio {

class TweenScale : public engine::MonoBehaviour {
    HF_COMPONENT(TweenScale, "studio::TweenScale")
public:
    TweenScale() = default;
    TweenScale(const TweenScale& other)
        : engine::MonoBehaviour(other), StartScale(other.StartScale), EndScale(other.EndScale),
          m_time(other.m_time), m_delaytime(other.m_delaytime) {}

    engine::Vector3 StartScale = engine::Vector3::one();
    engine::Vector3 EndScale = engine::Vector3::one();
    float m_time = 0.5f;
    float m_delaytime = 0.0f;

    engine::Routine Play();
    // Stops the routine; a run already started goes to its end.
    void Stop();

    // Engine callbacks.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine m_Routine;
};

} // namespace studio
