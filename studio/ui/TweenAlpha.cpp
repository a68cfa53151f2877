#include "studio/ui/TweenAlpha.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/Image.h"
#include "studio/ui/MCAction.h"
#include "studio/ui/MCTool.h"

HF_REGISTER_COMPONENT(studio::TweenAlpha)

namespace studio {

void TweenAlpha::OnEnable() {
    engine::Debug::Log("TweenAlpha->OnEnable: " + gameObject()->name(), this);
    Stop();
    m_Routine = StartCoroutine(Play());
}

void TweenAlpha::OnDisable() {
    Stop();
    MCAction::Stop(gameObject());
}

void TweenAlpha::Stop() {
    if (m_Routine) {
        StopCoroutine(m_Routine);
        m_Routine = engine::Coroutine();
    }
}

engine::Routine TweenAlpha::Play() {
    MCAction::Stop(gameObject());
    co_yield engine::WaitForSeconds{m_delaytime};
    auto* image = GetComponent<engine::Image>();
    if (image == nullptr) {
        co_return;
    }
    image->set_color(m_StartColor);
    MCTool::SetColor(gameObject(), m_StartColor);
    MCAction::Color(gameObject(), m_EndAlpha, m_time, tween::Ease::Linear);
    co_yield engine::WaitForSeconds{m_time};
    while (true) {
        co_yield engine::WaitForSeconds{m_time};
        image = GetComponent<engine::Image>();
        if (image == nullptr) {
            co_return;
        }
        image->set_color(m_StartColor);
        MCAction::Color(gameObject(), m_EndAlpha, m_time, tween::Ease::Linear);
        co_yield engine::WaitForSeconds{m_time};
    }
}

} // namespace studio
