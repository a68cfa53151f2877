/*
 * Supplies transition routines that finish without waiting a frame, and callback versions that run
 * whichever routine the derived class provides.
 */
#include "studio/core/scenes/MirraSceneTransitionBase.h"

#include "studio/core/util/WaitUtil.h"

namespace studio {

engine::Routine MirraSceneTransitionBase::TransitionInAsync() {
    co_return;
}

engine::Routine MirraSceneTransitionBase::TransitionOutAsync() {
    co_return;
}

void MirraSceneTransitionBase::TransitionIn(std::function<void()> end) {
    // TransitionInAsync is virtual, so a derived transition plays here without overriding this
    // method.
    StartCoroutine(MirraWait::WaitForYield(TransitionInAsync(), std::move(end)));
}

void MirraSceneTransitionBase::TransitionOut(std::function<void()> end) {
    StartCoroutine(MirraWait::WaitForYield(TransitionOutAsync(), std::move(end)));
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraSceneTransitionBase)
