/*
 * Waits out the intro's length in a named coroutine, then opens the food list.
 */
#include "game/care/BucketAniEvent.h"

#include "game/care/BucketView.h"
#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::BucketAniEvent)

namespace game {

void BucketAniEvent::AniEvent() {
    if (BucketView* view = buView.get()) {
        view->ShowBucketList(true);
    }
}

void BucketAniEvent::PlayIntro() {
    // Ends a running intro, so a repeated call restarts the wait and does not open the list twice.
    StopCoroutine("BucketIntro");
    StartCoroutine(Intro(), "BucketIntro");
}

engine::Routine BucketAniEvent::Intro() {
    co_yield engine::WaitForSeconds{introSeconds};
    AniEvent();
}

} // namespace game
