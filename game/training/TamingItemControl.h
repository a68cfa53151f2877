#pragma once
// TamingItemControl: one arrow of the taming game, and the direction tag of a direction button. An
// asked arrow lights up and gives the player spaceBetweenActionTaps seconds; it is finished when
// answered (StopAnimation) or when its time runs out (onTimeOut). Owned by the engine, on the arrow
// template's copies and on the buttons.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <cstdint>
#include <functional>

namespace engine {
class Animation;
class GameObject;
} // namespace engine

namespace game {

class TamingItemControl : public engine::MonoBehaviour {
    HF_COMPONENT(TamingItemControl, "game::TamingItemControl")
public:
    TamingItemControl() = default;
    TamingItemControl(const TamingItemControl& other)
        : engine::MonoBehaviour(other), direction(other.direction), spriteImg(other.spriteImg),
          spriteAnimation(other.spriteAnimation) {}

    // Matches an arrow to the button of the same way; the values only need to agree with each other.
    std::int32_t direction = 0;
    engine::Ref<engine::GameObject> spriteImg;
    engine::Ref<engine::Animation> spriteAnimation;
    bool isFinish = false;
    std::function<void()> onTimeOut;

    // Hides the lit image.
    void Init();
    // Lights the arrow and starts its timer.
    void PlayAnimation();
    // Answered: the timer stops and the arrow is finished.
    void StopAnimation();
    void TimeEnd();

    void Awake() override;

private:
    engine::Routine TimeOut();

    engine::Coroutine m_Timer;
    bool m_TimerRunning = false;
};

} // namespace game
