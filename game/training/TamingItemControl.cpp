/*
 * Times one arrow: PlayAnimation lights it and starts a timer, and either StopAnimation or the
 * timer's TimeEnd sets isFinish, which the game's routine polls.
 */
#include "game/training/TamingItemControl.h"

#include "game/training/TrainingData.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Image.h"

HF_REGISTER_COMPONENT(game::TamingItemControl)

namespace game {

void TamingItemControl::Awake() {
    Init();
}

void TamingItemControl::Init() {
    if (engine::GameObject* lit = spriteImg.get()) {
        lit->SetActive(false);
    }
}

void TamingItemControl::PlayAnimation() {
    isFinish = false;
    if (engine::GameObject* lit = spriteImg.get()) {
        lit->SetActive(true);
    }
    if (engine::Animation* animation = spriteAnimation.get()) {
        animation->Play();
    }
    // An older timer left running would finish the newly asked arrow too early.
    if (m_TimerRunning) {
        StopCoroutine(m_Timer);
    }
    m_TimerRunning = true;
    m_Timer = StartCoroutine(TimeOut(), "TamingItemControl.TimeOut");
}

engine::Routine TamingItemControl::TimeOut() {
    co_yield engine::WaitForSeconds{TrainingData::spaceBetweenActionTaps()};
    // Cleared before TimeEnd, so that StopAnimation does not stop the coroutine it is being called
    // from.
    m_TimerRunning = false;
    TimeEnd();
}

void TamingItemControl::TimeEnd() {
    // The arrow is already finished when the handler runs, so a late press can't answer it too.
    StopAnimation();
    if (onTimeOut) {
        // A copy: the handler may unhook itself.
        const std::function<void()> handler = onTimeOut;
        handler();
    }
}

void TamingItemControl::StopAnimation() {
    if (m_TimerRunning) {
        m_TimerRunning = false;
        StopCoroutine(m_Timer);
    }
    isFinish = true;
    if (engine::Animation* animation = spriteAnimation.get()) {
        animation->Stop();
    }
    // The lit image stays active and only returns to white.
    if (engine::GameObject* lit = spriteImg.get()) {
        if (auto* image = lit->GetComponent<engine::Image>()) {
            image->set_color(engine::Color::white());
        }
    }
}

} // namespace game
