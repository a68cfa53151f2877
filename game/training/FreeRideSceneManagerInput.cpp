// The free ride scene manager's input: taps on goods, drags that turn the view, and the buttons.

#include "game/training/FreeRideSceneManager.h"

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

// --- Input ---

void FreeRideSceneManager::ListenGestures(bool listen) {
    // Each listener is removed from the same signal that gave out its id. The signals are then
    // emptied, so a second stop does nothing and a later start registers afresh.
    if (!listen) {
        if (TapGestureSignal) {
            TapGestureSignal->RemoveListener(tapGestureId);
        }
        if (DragGestureSignal) {
            DragGestureSignal->RemoveListener(dragGestureId);
        }
        if (SwipeGestureSignal) {
            SwipeGestureSignal->RemoveListener(swipeGestureId);
        }
        TapGestureSignal = {};
        DragGestureSignal = {};
        SwipeGestureSignal = {};
        return;
    }
    // A held tap signal means listening is already on; registering again would handle each gesture
    // twice.
    if (TapGestureSignal) {
        return;
    }
    // The listeners hold a Ref instead of this, so a gesture that comes after the manager is gone
    // is dropped.
    const engine::Ref<FreeRideSceneManager> self(this);
    if ((TapGestureSignal = studio::MirraRoot::TryGetInstance<studio::TapGestureSignal>())) {
        tapGestureId = TapGestureSignal->AddListener([self](gestures::TapGesture tap) {
            if (FreeRideSceneManager* scene = self.get()) {
                scene->OnTapGesture(tap);
            }
        });
    }
    if ((DragGestureSignal = studio::MirraRoot::TryGetInstance<studio::DragGestureSignal>())) {
        dragGestureId = DragGestureSignal->AddListener([self](gestures::DragGesture drag) {
            if (FreeRideSceneManager* scene = self.get()) {
                scene->OnDragGesture(drag);
            }
        });
    }
    // Swipes are heard but do nothing: drags turn the view.
    if ((SwipeGestureSignal = studio::MirraRoot::TryGetInstance<studio::SwipeGestureSignal>())) {
        swipeGestureId = SwipeGestureSignal->AddListener([](gestures::SwipeGesture) {});
    }
}

PickGoddsItem* FreeRideSceneManager::RaycastGoods(engine::Vector2 screen) const {
    engine::Camera* camera = _camera.get();
    engine::RaycastHit hit;
    // A layer field of 0 counts as not set and falls back to the default layers, since a mask of 0
    // would hit nothing.
    const int mask = _goodsLayer != 0 ? _goodsLayer : engine::Physics::DefaultRaycastLayers;
    if (camera == nullptr || !engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0.0f}),
                                                       hit, engine::Physics::kInfinity, mask)) {
        return nullptr;
    }
    // The nearest hit decides: a collider in front that is no goods item gives null, even with
    // goods behind it. The item component has to sit on the collider's own object.
    return hit.collider != nullptr ? hit.collider->gameObject()->GetComponent<PickGoddsItem>() : nullptr;
}

bool FreeRideSceneManager::RaycastRole(engine::Vector2 screen) const {
    engine::Camera* camera = _camera.get();
    engine::RaycastHit hit;
    // The constant is a layer index while the raycast wants a bit mask, hence the shift; an index
    // of 8 would give 256.
    const int mask = _playerLayer != 0 ? _playerLayer : (1 << TerrainManager::kHorseLayer);
    return camera != nullptr && engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0.0f}),
                                                         hit, engine::Physics::kInfinity, mask);
}

void FreeRideSceneManager::OnTapGesture(const gestures::TapGesture& tap) {
    const bool onUI = ToolUnit::IsUITouched();
    // A touch on the interface skips the raycast, so goods behind a button are not picked through
    // it.
    OnTap(onUI ? nullptr : RaycastGoods(tap.Position), onUI);
}

void FreeRideSceneManager::OnDragGesture(const gestures::DragGesture& drag) {
    switch (drag.Phase) {
    case gestures::GesturePhase::Started:
        // The role is looked for where the drag began, not where the finger is by now.
        OnDragStart(ToolUnit::IsUITouched(), RaycastRole(drag.StartPosition));
        break;
    case gestures::GesturePhase::Updated:
        OnDragMove(drag.DeltaMove);
        break;
    case gestures::GesturePhase::Ended:
        OnDragEnd(drag.TotalMove);
        break;
    }
}

void FreeRideSceneManager::OnTap(PickGoddsItem* hitGoods, bool onUI) {
    _clickTarget = ClickTarget::None;
    // Runs before the guide check and the interface check below, so a waiting guide step hears a
    // tap wherever it lands. The exchange empties the member before the call, so it fires once and
    // the callback may set a new one.
    if (auto once = std::exchange(OnTapOnce, nullptr)) {
        once();
    }
    // During the guide, goods can be tapped at these three steps alone. At GuideUpSwipe, for
    // example, a tap on goods ends here with the target left at None.
    if (_needGuide && !GuideAt(GuideProgress::BeforeUpSwipe) && !GuideAt(GuideProgress::GuidePick) &&
        !GuideAt(GuideProgress::GuideContinue)) {
        return;
    }
    if (onUI) {
        _clickTarget = ClickTarget::UI;
        return;
    }
    if (hitGoods != nullptr) {
        _clickTarget = ClickTarget::Goods;
        // The item flies to the rider's right hand while the grab plays. With no player the target
        // is still marked as Goods, but nothing moves.
        if (FreeRiderPlayerContorl* player = playerContorl.get()) {
            hitGoods->FlyToTarget(player->R_Hand.get());
            player->DoGrab();
        }
    }
}

void FreeRideSceneManager::OnDragStart(bool onUI, bool onRole) {
    // Returns before the once callback is taken, so a drag over the open bag does not use up the
    // guide's wait.
    if (isGameOver || (_uiControl && _uiControl->BagShowing())) {
        return;
    }
    _clickTarget = onUI ? ClickTarget::UI : ClickTarget::None;
    // The role wins over the interface when the drag begins on both.
    if (onRole) {
        _clickTarget = ClickTarget::Role;
    }
    if (auto once = std::exchange(OnDragStartOnce, nullptr)) {
        once();
    }
}

void FreeRideSceneManager::OnDragMove(engine::Vector2 movement) {
    if (isGameOver || (_uiControl && _uiControl->BagShowing())) {
        return;
    }
    // Keeps one axis of the movement, so a slanted drag does not turn the view and change the
    // speed together. The value is the cosine of the angle to straight up or down, and 0.7 is
    // about 45.6 degrees. A move of (3, 4) has length 5 and cosine 0.8 and becomes (0, 4); (4, 3)
    // gives 0.6 and becomes (4, 0). An even diagonal gives 0.707 and counts as vertical. A zero
    // move skips the division and stays zero.
    _deltaDir = {movement.x, movement.y, 0.0f};
    const float length = std::sqrt(movement.x * movement.x + movement.y * movement.y);
    const float cosUp = length > 0.0f ? movement.y / length : 0.0f;
    if (std::fabs(cosUp) < 0.7f) {
        _deltaDir.y = 0.0f;
    } else {
        _deltaDir.x = 0.0f;
    }
}

void FreeRideSceneManager::OnDragEnd(engine::Vector2 totalMovement) {
    if (isGameOver || (_uiControl && _uiControl->BagShowing())) {
        return;
    }
    // Without this the last movement would stay in force after the finger is lifted.
    _deltaDir = engine::Vector3::zero();
    engine::Debug::Log(
        fmt::format("FreeRideSceneManager: drag of ({}, {})", totalMovement.x, totalMovement.y));
    // Unlike the once callbacks this one is not taken off here; it hears each drag end until its
    // owner clears it.
    if (OnDragOver) {
        OnDragOver(totalMovement);
    }
}

void FreeRideSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    // The same string is set as the button's key in FreeRideUIControl::Awake; the two have to
    // change together.
    if (buttonName == "bagbutton") {
        if (_uiControl) {
            _uiControl->OnBagClick();
        }
        // Runs on closing the bag as well as on opening it.
        AddSpeedPercent(-1.0f);
        return;
    }
    GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
}

void FreeRideSceneManager::OnBackButtonClick() {
    // A guide step that waits for a tap anywhere takes the back as that tap (the back button stays
    // shown through the guide as its way out).
    if (auto once = std::exchange(OnTapOnce, nullptr)) {
        once();
        // Stops here so that the same press does not open the pause popup too.
        return;
    }
    // A pause button that is hidden, itself or through a parent, turns the back into no action.
    if (engine::GameObject* pause = _pauseButton.get(); pause != nullptr && pause->activeInHierarchy()) {
        PausePopup::CreatePapupPopup();
    }
}

} // namespace game
