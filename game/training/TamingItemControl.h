#pragma once
// TamingItemControl: one arrow of the taming game, and the direction tag of a direction button. An
// asked arrow lights up and gives the player spaceBetweenActionTaps seconds; it is finished when
// answered (StopAnimation) or when its time runs out (onTimeOut). Owned by the engine, on the arrow
// template's copies and on the buttons.

#include "runtime/base/FreshOnCopy.h"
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

// What a TamingItemControl holds once it runs; a clone of its template starts without it.
struct TamingItemControlRun {
    bool isFinish = false;
    std::function<void()> onTimeOut;
};

struct TamingItemControlHeld {
    engine::Coroutine m_Timer;
    bool m_TimerRunning = false;
};

class TamingItemControl : public engine::MonoBehaviour,
                          public base::FreshOnCopyFields<TamingItemControlRun>,
                          private base::FreshOnCopyFields<TamingItemControlHeld> {
    HF_COMPONENT(TamingItemControl, "game::TamingItemControl")
public:
    TamingItemControl() = default;
    TamingItemControl(const TamingItemControl&) = default;

    // Matches an arrow to the button of the same way; the values only need to agree with each other.
    std::int32_t direction = 0;
    engine::Ref<engine::GameObject> spriteImg;
    engine::Ref<engine::Animation> spriteAnimation;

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
};

} // namespace game
