/*
 * Drives the sibling tween components as one transition. Init poses them at the starting look, and
 * ShowOrHide then starts the enabled ones in one direction and waits until all of them have
 * reported back. A shared Transition record collects those reports, while m_Transition tells a
 * current transition from an outdated one. The status moves to Appear or Disappear at the start
 * and to Showed or Hided only on arrival.
 */
#include "studio/ui/MirraTweenShowOrHide.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/tween/Tween.h"
#include "studio/ui/MirraTweenBase.h"

#include <algorithm>
#include <memory>

HF_REGISTER_COMPONENT(studio::MirraTweenShowOrHide)

namespace studio {

namespace {

// One transition's pending tweens; the walk flag keeps a tween that finishes at once (nothing to
// animate) from ending the transition before the others started.
struct Transition {
    // One bit for each tween still running, by its index in the list: with tweens 0 and 2 started
    // it is 1 | 4 = 5.
    std::uint32_t pending = 0;
    bool walking = true;
    bool done = false;
};

} // namespace

void MirraTweenShowOrHide::Awake() {
    Init();
}

void MirraTweenShowOrHide::Start() {
    if (showAutomatically) {
        ShowOrHide(true, {});
    }
}

void MirraTweenShowOrHide::RefreshTweens() {
    m_Tweens.clear();
    for (MirraTweenBase* t : gameObject()->GetComponents<MirraTweenBase>()) {
        m_Tweens.emplace_back(t);
    }
}

const std::vector<engine::Ref<MirraTweenBase>>& MirraTweenShowOrHide::Tweens() {
    // An object without tween components keeps the list empty, so it is searched again on every
    // call.
    if (m_Tweens.empty()) {
        RefreshTweens();
    }
    return m_Tweens;
}

void MirraTweenShowOrHide::Init() {
    if (m_IsInited) {
        return;
    }
    for (const engine::Ref<MirraTweenBase>& ref : Tweens()) {
        MirraTweenBase* t = ref.get();
        if (t == nullptr || !t->enabled()) {
            continue;
        }
        t->startAutomatically = false;
        t->tweenWrapMode = MirraTweenWrapMode::ClampForever;
        t->tweenTime = showTime;
        t->m_StartByReversed = showedOnStart;
        t->TweenInit(showedOnStart);
        // Marks the pose as applied, so the tween's own Init() does not apply it a second time.
        t->m_IsInited = true;
    }
    m_Status = showedOnStart ? Status::Showed : Status::Hided;
    m_IsInited = true;
}

void MirraTweenShowOrHide::ShowOrHide(bool show, EndAction endAction) {
    Init();
    const Status target = show ? Status::Showed : Status::Hided;
    // Only a settled status matches. Show during Appear starts a new transition and drops the
    // first end action.
    if (m_Status == target) {
        if (endAction) {
            endAction();
        }
        return;
    }
    tween::Tween::Kill(static_cast<const void*>(gameObject()));
    m_Status = show ? Status::Appear : Status::Disappear;
    // If a hide interrupts show number 1, the counter becomes 2 and any late report from 1 fails
    // the comparison in finish.
    const std::uint64_t transition = ++m_Transition;
    auto state = std::make_shared<Transition>();
    engine::Ref<MirraTweenShowOrHide> self(this);
    auto finish = [self, transition, target, state, endAction] {
        MirraTweenShowOrHide* live = self.get();
        if (live == nullptr || state->done || live->m_Transition != transition) {
            return;
        }
        // Both are set before the end action runs, so that action sees the settled status and may
        // itself start the opposite transition.
        state->done = true;
        live->m_Status = target;
        if (endAction) {
            endAction();
        }
    };
    // A copy, so the walk stays valid if the held list is refreshed meanwhile.
    const std::vector<engine::Ref<MirraTweenBase>> tweens = Tweens();
    const int count = std::min<int>(static_cast<int>(tweens.size()), kMaxTweens);
    for (int i = 0; i < count; ++i) {
        MirraTweenBase* t = tweens[static_cast<std::size_t>(i)].get();
        if (t == nullptr || !t->enabled()) {
            continue;
        }
        // The cap of 32 keeps i at 31 or below, within the width of the mask.
        const std::uint32_t bit = 1u << i;
        state->pending |= bit;
        t->m_StartByReversed = !show;
        t->tweenWrapMode = MirraTweenWrapMode::ClampForever;
        t->Tween([state, bit, finish] {
            state->pending &= ~bit;
            if (!state->walking && state->pending == 0) {
                finish();
            }
        });
    }
    state->walking = false;
    // Covers the case where no tween took part or all finished during the walk.
    if (state->pending == 0) {
        finish();
    }
}

} // namespace studio
