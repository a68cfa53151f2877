#pragma once
// TweenAlpha: fades its object's UI image from a start colour to an end colour over and over for
// as long as it is enabled: fade, hold, snap back, fade again. A routine sets the rhythm on game
// time and starts one-shot colour tweens. Without a UI image it changes nothing. Owned by the
// engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Color.h"

namespace studio {

class TweenAlpha : public engine::MonoBehaviour {
    HF_COMPONENT(TweenAlpha, "studio::TweenAlpha")
public:
    TweenAlpha() = default;
    // The copy runs no routine yet.
    TweenAlpha(const TweenAlpha& other)
        : engine::MonoBehaviour(other), m_StartColor(other.m_StartColor), m_EndAlpha(other.m_EndAlpha),
          m_time(other.m_time), m_delaytime(other.m_delaytime) {}

    engine::Color m_StartColor = engine::Color(1, 1, 1, 1);
    // A whole colour, not only an alpha.
    engine::Color m_EndAlpha = engine::Color(1, 1, 1, 0);
    float m_time = 0.5f;
    float m_delaytime = 0.0f;

    engine::Routine Play();
    // Stops the routine; a fade already started runs to its end.
    void Stop();

    // Engine callbacks.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine m_Routine;
};

} // namespace studio
