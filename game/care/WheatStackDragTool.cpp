/*
 * Lets the player drag a pack onto an open slot. The drop happens during the drag, not on release:
 * each OnDrag casts a ray from the pointer, and the first open slot hit starts the payment and
 * ends the drag. When the goods control confirms the payment, onWorkEvent passes the slot on; this
 * class does not change the slot itself. isDragEnd tells OnPointerUp whether a drop has already
 * put the tool back.
 */
#include "game/care/WheatStackDragTool.h"

#include "game/care/StableInfoPanel.h"
#include "game/care/StableTweens.h"
#include "game/care/StackItemControl.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(game::WheatStackDragTool)

namespace game {

// The tool is its own tween key, so showing and hiding replace each other halfway. OutBack runs
// slightly past the goal before settling, and InBack draws back before leaving.
void WheatStackDragTool::MoveTo(float y, float seconds, bool show) {
    stabletween::LocalY(transform(), y, seconds, show ? tween::Ease::OutBack : tween::Ease::InBack, this);
}

void WheatStackDragTool::ShowUi(bool skipAnimation) { MoveTo(showPosY, skipAnimation ? 0.0f : 0.4f, true); }
void WheatStackDragTool::HideUi(bool skipAnimation) { MoveTo(hidePosY, skipAnimation ? 0.0f : 0.4f, false); }
// An exact comparison, so it is false while the tool slides. HideUi(true) writes hidePosY itself
// and makes it true at once.
bool WheatStackDragTool::IsHidden() const { return transform()->localPosition().y == hidePosY; }

void WheatStackDragTool::EnableDrag() {
    if (engine::CanvasGroup* group = selfCanvas.get()) {
        group->set_blocksRaycasts(true);
    }
}

void WheatStackDragTool::DisableDrag() {
    if (engine::CanvasGroup* group = selfCanvas.get()) {
        group->set_blocksRaycasts(false);
    }
}

// Keyed on the tray, apart from the tool's own slide, so both can run together.
void WheatStackDragTool::TweenTray(float y, float seconds) {
    if (engine::GameObject* tray = woodBg.get()) {
        stabletween::LocalY(tray->transform(), y, seconds, tween::Ease::OutQuad, tray);
    }
}

void WheatStackDragTool::PlacePanel() {
    if (StableInfoPanel* panel = infoPanel.get()) {
        panel->transform()->set_position(MoveUi()->position() + offsetPos);
    }
}

void WheatStackDragTool::OnPointerDown(engine::PointerEventData& eventData) {
    ComDragUiTool::OnPointerDown(eventData);
    if (StableInfoPanel* panel = infoPanel.get()) {
        panel->Show();
    }
    PlacePanel();
}

void WheatStackDragTool::OnPointerUp(engine::PointerEventData& eventData) {
    // After a drop, StopDrag has already hidden the panel and sent the tray back; this branch
    // covers a release without a drop.
    if (!isDragEnd) {
        if (StableInfoPanel* panel = infoPanel.get()) {
            panel->Hide();
        }
        TweenTray(0.0f, 0.3f);
    }
    ComDragUiTool::OnPointerUp(eventData);
}

void WheatStackDragTool::OnBeginDrag(engine::PointerEventData& eventData) {
    isDragEnd = false;
    ComDragUiTool::OnBeginDrag(eventData);
    TweenTray(kTrayDragY, 0.3f);
}

void WheatStackDragTool::SetIconPos(engine::PointerEventData& eventData) {
    ComDragUiTool::SetIconPos(eventData);
    // The base call moves the icon first; the panel is then placed from its new position.
    PlacePanel();
}

void WheatStackDragTool::OnDrag(engine::PointerEventData& eventData) {
    ComDragUiTool::OnDrag(eventData);
    // StopDrag clears enableDrag, so the remaining drag events of a gesture that has paid do not
    // pay for another slot.
    if (enableDrag) {
        CheckDropAt(eventData.position());
    }
}

// Returns true when an open slot was hit and PayFor was called, which does not yet mean that the
// goods were paid.
bool WheatStackDragTool::CheckDropAt(engine::Vector2 screenPosition) {
    engine::Camera* cam = mainCam ? mainCam.get() : engine::Camera::main();
    if (cam == nullptr) {
        return false;
    }
    engine::RaycastHit hit;
    const engine::Ray ray = cam->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
    // The mask limits the ray to the slots' layer, so scenery on other layers cannot block it.
    if (!engine::Physics::Raycast(ray, hit, kRayLength, kSlotLayerMask) || hit.collider == nullptr) {
        return false;
    }
    StackItemControl* slot = hit.collider->GetComponent<StackItemControl>();
    // A slot that already has its pack is passed over and the drag goes on.
    if (slot == nullptr || !slot->isNUll) {
        return false;
    }
    PayFor(slot);
    StopDrag();
    return true;
}

void WheatStackDragTool::PayFor(StackItemControl* slot) {
    GameGoodsControl* goods = GameGoodsControl::Instance();
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    if (goods == nullptr || slot == nullptr) {
        return;
    }
    base::OrderedMap<std::string, int> price;
    // Without the activities table the price is 0.
    price[kGoods] = activities != nullptr ? activities->GetStableNeedWheat() : 0;
    engine::Ref<WheatStackDragTool> self(this);
    engine::Ref<StackItemControl> target(slot);
    // A purchase can come after the scene moved on: a filled or gone slot, or a gone tool, takes
    // nothing.
    goods->ReduceGoods(
        price,
        [self, target] {
            if (self && target) {
                self->onWorkEvent.Invoke(target.get());
            }
        },
        [self, target] { return self && target && target->isNUll; });
}

void WheatStackDragTool::StopDrag() {
    enableDrag = false;
    StopDragEnd();
    if (StableInfoPanel* panel = infoPanel.get()) {
        panel->Hide();
    }
}

// Puts the dragged icon back to its starting scale, sets icon and tray to the same raised height,
// then lowers both to 0 in 0.3 s, so they come down as one.
void WheatStackDragTool::StopDragEnd() {
    isDragEnd = true;
    MoveUi()->set_localScale({fromScale, fromScale, fromScale});
    if (engine::GameObject* tray = woodBg.get()) {
        // The rise begun in OnBeginDrag may still be running; it is ended before the tray is set
        // to its full dragged height.
        tween::Tween::Kill(tween::TweenKey(static_cast<const void*>(tray)));
        tray->transform()->set_localPosition({0.0f, kTrayDragY, 0.0f});
    }
    MoveUi()->set_localPosition({0.0f, kTrayDragY, 0.0f});
    TweenTray(0.0f, 0.3f);
    stabletween::LocalY(MoveUi(), 0.0f, 0.3f, tween::Ease::OutQuad, MoveUi());
}

} // namespace game
