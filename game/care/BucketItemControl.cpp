/*
 * Swaps the button's picture for a 3D bucket during a drag and swaps back when the finger lets go.
 * OnEnable sets the resting state, OnMCDragStart shows the bucket, OnMCDragMove places it under
 * the finger, and StopDrag starts BucketMoveBack. The flags m_InDrag and m_Returning decide
 * whether moves and releases still count. FeedFinish, raised by the feed signal, ends the drag and
 * hides the button until the next OnEnable.
 */
#include "game/care/BucketItemControl.h"

#include "game/core/GameSignals.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/ui/MCAction.h"

HF_REGISTER_COMPONENT(game::BucketItemControl)

namespace game {

namespace {

// Where the button's holder waits, off the corner of the screen, each time the button is enabled.
const engine::Vector3 kHolderRestPosition{-118.0f, -180.0f, 0.0f};

void ShowImageOf(engine::Transform* t, bool show) {
    if (t == nullptr) {
        return;
    }
    if (auto* image = t->gameObject()->GetComponent<engine::Image>()) {
        image->set_enabled(show);
    }
}

} // namespace

void BucketItemControl::Start() {
    studio::MirraUIDragButton::Start();
}

void BucketItemControl::AddListeners() {
    studio::MirraUIDragButton::AddListeners();
    // The handler captures this, so RemoveListeners has to run before the button goes away.
    m_FeedListener = GameSignals::FeedSignal().AddListener([this] { FeedFinish(); });
}

void BucketItemControl::RemoveListeners() {
    GameSignals::FeedSignal().RemoveListener(m_FeedListener);
    m_FeedListener = 0;
    studio::MirraUIDragButton::RemoveListeners();
}

void BucketItemControl::OnEnable() {
    studio::MirraUIDragButton::OnEnable();
    engine::Transform* t = transform();
    if (engine::Transform* holder = t->parent()) {
        // The holder jumps to its rest place, while the button itself slides to the holder's
        // origin.
        holder->set_localPosition(kHolderRestPosition);
    }
    studio::MCAction::MoveLocal(gameObject(), engine::Vector3::zero(), kSlideSeconds);
    if (engine::Transform* wood = woodObj.get()) {
        studio::MCAction::MoveLocalY(wood->gameObject(), kWoodRestY, kSlideSeconds);
    }
    // From here on the effects of FeedFinish and of an unfinished drag are undone: flag, zero
    // scale and hidden picture.
    isFinsh = false;
    t->set_localScale(engine::Vector3::one());
    ShowImageOf(t, true);
}

void BucketItemControl::OnMCDragStart(engine::PointerEventData& eventData) {
    if (engine::GameObject* bucket = buketObj.get()) {
        bucket->SetActive(true);
        bucket->transform()->set_localScale(engine::Vector3(kCarriedScale, kCarriedScale, kCarriedScale));
    }
    // The button is still dragged by the base class, just unseen; the bucket is what the player
    // sees.
    ShowImageOf(DragTrans(), false);
    m_DragStartScreen = eventData.position();
    studio::MirraUIDragButton::OnMCDragStart(eventData);
    if (engine::Transform* wood = woodObj.get()) {
        // The board slides 300 units down, from -34 to -334, and StopDrag brings it back.
        studio::MCAction::MoveLocalY(wood->gameObject(), kWoodDragY, kSlideSeconds);
    }
}

void BucketItemControl::OnMCDragMove(engine::PointerEventData& eventData) {
    if (!m_InDrag || m_Returning) {
        return;
    }
    studio::MirraUIDragButton::OnMCDragMove(eventData);
    engine::GameObject* bucket = buketObj.get();
    engine::Camera* camera = engine::Camera::main();
    if (bucket != nullptr && camera != nullptr) {
        const engine::Vector2 p = eventData.position();
        // The z given to ScreenToWorldPoint is the distance from the camera, so the bucket keeps
        // the same depth wherever the finger goes.
        bucket->transform()->set_position(camera->ScreenToWorldPoint(engine::Vector3(p.x, p.y, screenZ)));
    }
}

void BucketItemControl::StopDrag(engine::PointerEventData&) {
    if (!m_InDrag || m_Returning) {
        return;
    }
    if (engine::Transform* wood = woodObj.get()) {
        studio::MCAction::MoveLocalY(wood->gameObject(), kWoodRestY, kSlideSeconds);
    }
    StartCoroutine(BucketMoveBack(), "BucketItemControl.MoveBack");
}

// All the work is done before the single yield at the end, so the return happens in one go and not
// as a visible slide.
engine::Routine BucketItemControl::BucketMoveBack() {
    m_Returning = true;
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    if (engine::GameObject* bucket = buketObj.get()) {
        if (engine::Camera* camera = engine::Camera::main()) {
            // Put back before it is hidden: OnMCDragStart does not place the bucket, so it
            // reappears here until the first move.
            bucket->transform()->set_position(camera->ScreenToWorldPoint(
                engine::Vector3(m_DragStartScreen.x, m_DragStartScreen.y, screenZ)));
        }
        bucket->SetActive(false);
    }
    engine::Transform* t = DragTrans();
    t->set_localPosition(m_StartLocalPos);
    ShowImageOf(t, true);
    hold.Release();
    m_Returning = false;
    // Called after the touch hold is released and m_Returning is cleared, so whatever it triggers
    // finds the button ready for a new drag.
    OnMoveBackFinish();
    co_yield nullptr;
}

void BucketItemControl::FeedFinish() {
    isFinsh = true;
    // Hidden by scale, not by deactivating, so the object stays active and its listeners stay
    // registered.
    transform()->set_localScale(engine::Vector3::zero());
    // With this flag off, further moves and the release of a finger still down return at their
    // first test.
    m_InDrag = false;
}

} // namespace game
