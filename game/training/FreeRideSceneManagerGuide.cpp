// The free ride scene manager's first-ride guide: the dialogues and the goods it grows on the road.

#include "game/training/FreeRideSceneManager.h"

#include "framework/data/LooseCommit.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/ActivityType.h"
#include "game/core/GameGoodsData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/ToolUnit.h"
#include "game/core/MissionType.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/training/FreeRideBoyControl.h"
#include "game/training/FreeRideGLDData.h"
#include "game/training/FreeRideSceneContent.h"
#include "game/training/FreeRideUIControl.h"
#include "game/training/FreeRiderPlayerContorl.h"
#include "game/training/PackManager.h"
#include "game/training/PackUIControl.h"
#include "game/training/PickGoddsItem.h"
#include "game/training/TerrainManager.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PausePopup.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "runtime/tween/Ease.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

// Grows the item from nothing to full size in half a second, one step per frame. The time is added
// after the yield, so the first scale is written a frame after the start. The Ref is read again
// each frame, and a picked or resetting item is left alone so that its own scaling is not
// overwritten. The cap makes the last step land on the end of the ease: 0.48 s plus a 0.05 s frame
// gives 1.06, cut to 1.
engine::Routine GrowItem(engine::Ref<PickGoddsItem> item) {
    for (float t = 0.0f; t < 0.5f;) {
        co_yield nullptr;
        t += engine::Time::deltaTime();
        if (PickGoddsItem* i = item.get(); i != nullptr && !i->flying() && !i->inReset()) {
            i->transform()->set_localScale(engine::Vector3::one() *
                                           tween::Evaluate(tween::Ease::OutBack, std::min(1.0f, t / 0.5f)));
        }
    }
}

// Places for ShowDialog, local to the guide root. Dialogs 1 and 2 use this one; 3 and 4 use the
// next, 93 units lower in x and 16 higher in y.
const engine::Vector3 kDialogHigh{55.0f, 15.0f, 0.0f};
const engine::Vector3 kDialogLow{-38.0f, 31.0f, 0.0f};

} // namespace

// --- First-ride guide ---

engine::Routine FreeRideSceneManager::GuideRoutine() {
    FreeRideUIControl* ui = _uiControl.get();
    // The display can be gone after a wait, so the raw pointer is taken anew from this Ref before
    // each use.
    const engine::Ref<FreeRideUIControl> uiRef = _uiControl;
    // Intro camera.
    if (engine::Transform* axis = _rotateAxial.get()) {
        // Read before the intro pose overwrites it, because MoveAxis needs it as the place to
        // arrive at.
        const engine::Vector3 remembered = axis->localPosition();
        axis->set_localPosition({3.75f, 2.31f, 14.45f});
        axis->set_localEulerAngles({0.05f, -166.0f, 0.0f});
        StartCoroutine(
            MoveAxis({3.75f, 2.31f, 14.45f}, remembered, {0.05f, -166.0f, 0.0f}, {0.0f, -207.0f, 0.0f}, 4.0f),
            "FreeRideGuideAxis");
    }
    // As long as the move above, so the first bubble comes when the camera has arrived.
    co_yield engine::WaitForSeconds{4.0f};

    _curGuideProgress = GuideProgress::GuideLeftSwipe;
    if ((ui = uiRef.get())) {
        ui->ShowDialog(studio::MirraLocalization::Get("txt_freeride_tutorial_dialog_1"), kDialogHigh);
    }
    co_yield engine::WaitForSeconds{0.5f};
    if ((ui = uiRef.get())) {
        ui->ShowLeftSwipeUnit();
    }
    // Cleared before the callbacks are set, so a drag from before this step cannot end the wait.
    startDrag = false;
    dragOver = false;
    OnDragStartOnce = [this] { startDrag = true; };
    engine::WaitUntil untilDrag{[this] { return startDrag; }};
    co_yield untilDrag;
    if ((ui = uiRef.get())) {
        ui->HideDialog();
    }
    co_yield engine::WaitForSeconds{3.0f};
    // OnDragEnd hands over the drag's whole movement. Either direction counts: -45 passes, exactly
    // 30 does not. The callback stays set after a short drag, so the player can try again, and it
    // has to be taken off by hand once the wait is over.
    OnDragOver = [this](engine::Vector2 total) {
        if (std::fabs(total.x) > 30.0f) {
            dragOver = true;
        }
    };
    engine::WaitUntil untilSwipe{[this] { return dragOver; }};
    co_yield untilSwipe;
    OnDragOver = nullptr;
    if ((ui = uiRef.get())) {
        ui->HideLeftSwipe();
    }
    _curGuideProgress = GuideProgress::AfterLeftSwipe;
    // Starts from the live angle, since the player's drag may have turned the view. The wait below
    // outlasts the 0.8 s turn; the turn back further down likewise gets 1.5 s for its 1.2 s.
    StartCoroutine(TurnView(ViewAngle(), 153.0f, 0.8f, false), "FreeRideGuideTurn");
    co_yield engine::WaitForSeconds{1.0f};

    _curGuideProgress = GuideProgress::BeforeUpSwipe;
    if ((ui = uiRef.get())) {
        ui->ShowDialog(studio::MirraLocalization::Get("txt_freeride_tutorial_dialog_2"), kDialogHigh);
    }
    tapAnywhere = false;
    // Taken by whichever comes first, OnTap or the back button, so either one moves the guide on.
    OnTapOnce = [this] { tapAnywhere = true; };
    engine::WaitUntil untilTap{[this] { return tapAnywhere; }};
    co_yield untilTap;
    if ((ui = uiRef.get())) {
        ui->HideDialog();
    }
    StartCoroutine(TurnView(153.0f, 0.0f, 1.2f, true), "FreeRideGuideTurnBack");
    co_yield engine::WaitForSeconds{1.5f};
    if ((ui = uiRef.get())) {
        ui->ShowSpeedBar();
        ui->ShowUpSwipeUnit();
    }
    co_yield engine::WaitForSeconds{1.0f};

    // Still true from the first swipe; without this reset the wait below would end at once.
    startDrag = false;
    OnDragStartOnce = [this] { startDrag = true; };
    co_yield engine::WaitForFixedUpdate{};
    _curGuideProgress = GuideProgress::GuideUpSwipe;
    engine::WaitUntil untilSpeedDrag{[this] { return startDrag; }};
    // The start of a drag in any direction ends this wait; its angle is not tested here.
    co_yield untilSpeedDrag;
    if ((ui = uiRef.get())) {
        ui->HideUpSwipe();
    }
    // Distance still to ride, not time: at speed 5 with a 0.02 s step each pass takes off 0.1, so
    // the loop runs 100 passes. At speed 0 it keeps waiting.
    float remaining = 10.0f;
    while (remaining > 0.0f) {
        co_yield engine::WaitForFixedUpdate{};
        remaining -= PlayerSpeed() * engine::Time::fixedDeltaTime();
    }
    // Slows down before the hand tip is placed, as its screen point is computed once and does not
    // follow the item.
    DoSlowDown();
    _curGuideProgress = GuideProgress::BeforePick;
    co_yield engine::WaitForSeconds{2.0f};

    if (PickGoddsItem* item = _guideItem.get()) {
        item->gameObject()->SetActive(true);
        // GrowItem writes its first scale a frame later; without the zero the item would show at
        // its old size until then.
        item->transform()->set_localScale(engine::Vector3::zero());
        StartCoroutine(GrowItem(_guideItem), "FreeRideGuideItem");
    }
    co_yield engine::WaitForSeconds{0.5f};
    if ((ui = uiRef.get())) {
        engine::Vector3 screen = engine::Vector3::zero();
        if (engine::Camera* camera = _camera.get(); camera != nullptr && _guideItem) {
            screen = camera->WorldToScreenPoint(_guideItem->transform()->position());
        }
        ui->ShowHandTip(screen);
    }
    _curGuideProgress = GuideProgress::GuidePick;
    pickItem = false;
    if ((ui = uiRef.get())) {
        ui->ShowDialog(studio::MirraLocalization::Get("txt_freeride_tutorial_dialog_3"), kDialogLow);
    }
    if (PackManager* pack = packManager.get()) {
        // The bag may outlive a scene left mid-guide.
        const engine::Ref<FreeRideSceneManager> self(this);
        pack->OnPickCollection.AddOnce([self] {
            if (FreeRideSceneManager* scene = self.get()) {
                scene->pickItem = true;
            }
        });
    } else {
        // With no pack there is no pick to hear of, so the step counts as done and the guide goes
        // on.
        pickItem = true;
    }
    engine::WaitUntil untilPick{[this] { return pickItem; }};
    co_yield untilPick;
    if ((ui = uiRef.get())) {
        ui->HideDialog();
        ui->HideHandTip();
        ui->ShowBagButton();
    }
    co_yield engine::WaitForSeconds{1.0f};

    _curGuideProgress = GuideProgress::GuideContinue;
    if ((ui = uiRef.get())) {
        ui->ShowDialog(studio::MirraLocalization::Get("txt_freeride_tutorial_dialog_4"), kDialogLow);
    }
    co_yield engine::WaitForSeconds{1.0f};
    // Set after the second's wait, so a tap made while the bubble is still growing does not close
    // it.
    tapAnywhere = false;
    OnTapOnce = [this] { tapAnywhere = true; };
    engine::WaitUntil untilContinue{[this] { return tapAnywhere; }};
    co_yield untilContinue;
    if ((ui = uiRef.get())) {
        ui->HideDialog();
    }
    if (_terrainManager) {
        _terrainManager->ResetPickItems();
    }
    if (auto record = Record()) {
        // Lives to the end of the block and so covers both the write and the save. The flag is
        // written here at the end, so leaving the ride earlier does not reach it.
        const fw::LooseCommit guide("the free ride's guide is done; a tutorial flag");
        record->SetData(kGuideKey, true);
        record->SaveState();
    }
    // Drops what is left of the last drag a physics step before the guide ends, so it does not
    // carry over into the free ride.
    _deltaDir = engine::Vector3::zero();
    co_yield engine::WaitForFixedUpdate{};
    // From here on OnTap lets taps on goods through without looking at the guide's step.
    _needGuide = false;
    engine::Debug::Log("FreeRideSceneManager: the first-ride guide is done");
}

} // namespace game
