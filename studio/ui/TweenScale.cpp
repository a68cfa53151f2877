#include "studio/ui/TweenScale.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "studio/ui/MCAction.h"

HF_REGISTER_COMPONENT(studio::TweenScale)

namespace studio {

void TweenScale::OnEnable() {
    engine::Debug::Log("TweenScale->OnEnable: " + gameObject()->name(), this);
    Stop();
    m_Routine = StartCoroutine(Play());
}

void TweenScale::OnDisable() {
    Stop();
    MCAction::Stop(gameObject());
    transform()->set_localScale(StartScale);
}

void TweenScale::Stop() {
    if (m_Routine) {
        StopCoroutine(m_Routine);
        m_Routine = engine::Coroutine();
    }
}

engine::Routine TweenScale::Play() {
    MCAction::Stop(gameObject());
    transform()->set_localScale(StartScale);
    co_yield engine::WaitForSeconds{m_delaytime};
    MCAction::ScaleTo(gameObject(), EndScale, m_time, tween::Ease::Linear);
    co_yield engine::WaitForSeconds{m_time};
    while (true) {
        co_yield engine::WaitForSeconds{m_time};
        transform()->set_localScale(StartScale);
        MCAction::ScaleTo(gameObject(), EndScale, m_time, tween::Ease::Linear);
        co_yield engine::WaitForSeconds{m_time};
    }
}

} // namespace studio
