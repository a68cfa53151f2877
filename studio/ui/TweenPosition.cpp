#include "studio/ui/TweenPosition.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "studio/ui/MCAction.h"

HF_REGISTER_COMPONENT(studio::TweenPosition)

namespace studio {

void TweenPosition::OnEnable() {
    m_Routine = StartCoroutine(Play());
}

void TweenPosition::OnDisable() {
    Stop();
}

void TweenPosition::Stop() {
    if (m_Routine) {
        StopCoroutine(m_Routine);
        m_Routine = engine::Coroutine();
    }
}

void TweenPosition::Init(engine::Vector3 fromPos, engine::Vector3 endPos, float time) {
    from = fromPos;
    end = endPos;
    move_time = time;
}

engine::Routine TweenPosition::Play() {
    MCAction::Stop(gameObject());
    transform()->set_localPosition(from);
    while (true) {
        transform()->set_localPosition(from);
        MCAction::MoveLocal(gameObject(), end, move_time, type);
        co_yield engine::WaitForSeconds{move_time};
        if (m_bEnableBack) {
            MCAction::MoveLocal(gameObject(), from, move_time, type);
        }
        co_yield engine::WaitForSeconds{move_time};
    }
}

} // namespace studio
