/*
 * Drives the guide hand through two repeating demonstrations, list to bucket and bucket to trough.
 * CheckFtue opens the first one, while the Play and Stop pairs let other code pause and resume
 * each. A loop is a named coroutine that places the hand, plays its drag frames and starts a
 * separate glide tween. Stopping therefore has to end both the coroutine and the tween.
 */
#include "game/care/FeedGuideControl.h"

#include "game/care/BucketView.h"
#include "game/care/FeedFtueHandAni.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"

HF_REGISTER_COMPONENT(game::FeedGuideControl)

namespace game {

// A missing bucket counts as not full, so the first loop may run without one but the second may
// not.
bool FeedGuideControl::BucketFull() const { return bucketView && bucketView->state == BucketView::Full; }

bool FeedGuideControl::handShown() const { return hand && hand->activeSelf(); }

void FeedGuideControl::ShowHand(bool show) {
    if (engine::GameObject* go = hand.get()) {
        go->SetActive(show);
    }
}

engine::Routine FeedGuideControl::CheckFtue() {
    // The flag has to be set before this routine starts; it is read once, and a false value leaves
    // the back button untouched.
    if (!NeedGuideFlowStep) {
        co_return;
    }
    if (FtueBackBtn) {
        FtueBackBtn->SetActive(false);
    }
    co_yield engine::WaitForSeconds{1.0f};
    ShowHand(true);
    PlayFtue1();
}

void FeedGuideControl::PlayFtue1() {
    shouldShowTip = true;
    StartCoroutine(Ftue1Loop(), kLoop1);
}

void FeedGuideControl::StopPlayFtue1() {
    shouldShowTip = false;
    StopCoroutine(kLoop1);
    // Every glide has this object as its target, so the call ends whichever one is in flight.
    // Otherwise the hand would keep moving while hidden.
    tween::Tween::Kill(this);
    ShowHand(false);
}

void FeedGuideControl::PlayFtue2() {
    shouldShowTip = true;
    StartCoroutine(Ftue2Loop(), kLoop2);
}

void FeedGuideControl::StopPlayFtue2() {
    shouldShowTip = false;
    StopCoroutine(kLoop2);
    tween::Tween::Kill(this);
    ShowHand(false);
}

void FeedGuideControl::MoveHandTo(engine::Vector3 world, float seconds) {
    if (!hand) {
        return;
    }
    engine::Ref<engine::Transform> t(hand->transform());
    tween::Tween::To([t] { return t ? t->position() : engine::Vector3::zero(); },
                     [t](engine::Vector3 v) {
                         if (t) {
                             t->set_position(v);
                         }
                     },
                     world, seconds)
        .SetTarget(this);
}

void FeedGuideControl::MoveHand(engine::Ref<engine::Transform> to, float seconds) {
    if (to) {
        MoveHandTo(to->position(), seconds);
    }
}

// The trough is seen by the scene camera and the hand by the UI camera, so the position goes from
// world to screen pixels and back to world through the other camera. Without both cameras the
// trough's own world position is used, and without a trough the origin.
engine::Vector3 FeedGuideControl::BowlOnScreenLayer() const {
    if (!bowlPos) {
        return engine::Vector3::zero();
    }
    engine::Camera* scene = sceneCamera ? sceneCamera.get() : engine::Camera::main();
    engine::Camera* ui = studio::MirraMainController::UICamera();
    if (scene == nullptr || ui == nullptr) {
        return bowlPos->position();
    }
    engine::Vector3 screen = scene->WorldToScreenPoint(bowlPos->position());
    // The scene camera's depth means nothing to the UI camera, so only the pixel position is
    // carried over.
    screen.z = 0.0f;
    engine::Vector3 world = ui->ScreenToWorldPoint(screen);
    return world;
}

engine::Routine FeedGuideControl::Ftue1Loop() {
    // These conditions are tested once, on entry. Later only shouldShowTip or a stopped coroutine
    // ends the loop, so a bucket that fills up does not end it by itself.
    if (!NeedGuideFlowStep || BucketFull()) {
        co_return;
    }
    co_yield engine::WaitForSeconds{0.5f};
    while (shouldShowTip) {
        if (hand && scrollerListPos) {
            ShowHand(true);
            hand->transform()->set_position(scrollerListPos->position());
        }
        if (ani) {
            ani->PlayDragAni();
        }
        // One round lasts 3 s: the hand rests at the list until second 1, glides until second 2,
        // rests at the bucket until second 3, then jumps back.
        co_yield engine::WaitForSeconds{1.0f};
        MoveHand(buckePos, 1.0f);
        co_yield engine::WaitForSeconds{1.0f};
        co_yield engine::WaitForSeconds{1.0f};
    }
}

engine::Routine FeedGuideControl::Ftue2Loop() {
    // The reverse of the first loop's test: the bucket must be full and the feeding not yet over.
    if (!NeedGuideFlowStep || !BucketFull() || ftueFeedEnd) {
        co_return;
    }
    co_yield engine::WaitForSeconds{0.5f};
    while (shouldShowTip) {
        if (hand && buckePos) {
            ShowHand(true);
            hand->transform()->set_position(buckePos->position());
        }
        if (ani) {
            ani->PlayDragAni();
        }
        co_yield engine::WaitForSeconds{1.0f};
        // The trough's place is worked out anew each round, so a camera that has moved is taken
        // into account.
        MoveHandTo(BowlOnScreenLayer(), 1.0f);
        co_yield engine::WaitForSeconds{1.0f};
        co_yield engine::WaitForSeconds{1.0f};
    }
}

} // namespace game
