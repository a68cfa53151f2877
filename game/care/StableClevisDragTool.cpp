/*
 * Lets the player drag a horseshoe from a tray onto a target and spends one when it gets there.
 * Start settles whether the tool is locked, OnBeginDrag refuses a locked one, and SetIconPos
 * checks stock and distance while the icon moves. A hit runs StopDragEnd, which sends icon and
 * tray back, and then StartWork, which takes the goods and raises onWorkEvent. isDragEnd tells
 * OnPointerUp whether the tray is already on its way.
 */
#include "game/care/StableClevisDragTool.h"

#include "game/care/StableTweens.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/SmithGLDData.h"
#include "game/store/popup/CommonBuyGoodsPopup.h"
#include "game/ui/CommonPopTip.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::StableClevisDragTool)

namespace game {

void StableClevisDragTool::Start() {
    ComDragUiTool::Start();
    int level = 0;
    if (auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
        if (const BuildingStateStruct* state = buildings->GetBuildingStateStruct(relatedBuilding)) {
            level = state->Level;
        }
    }
    // The defaults lean towards locked: without building data the level is 0, and without product
    // data level 1 is needed. With an unlock level of 3, a building at level 2 locks the tool and
    // one at level 3 opens it.
    int unlock = 1;
    if (std::optional<FodderData> product = SmithGLDData::GetInstance()->GetFodderData(std::string(kGoods))) {
        unlock = product->UnlockLevel;
    }
    isLock = level < unlock;
    UpdateAmountText();
}

// A missing goods control or entry counts as owning none.
int StableClevisDragTool::Owned() const {
    GameGoodsControl* goods = GameGoodsControl::Instance();
    GameGoodsEntry* entry = goods != nullptr ? goods->GetGoodsByName(kGoods) : nullptr;
    return entry != nullptr ? entry->count : 0;
}

void StableClevisDragTool::UpdateAmountText() {
    if (engine::Text* text = amountText.get()) {
        const int owned = Owned();
        text->set_text(base::Format("<color=#{1}>{0}</color>", owned, owned < 1 ? "FF0000" : "62356C"));
    }
}

void StableClevisDragTool::MoveTo(float y, float seconds, bool show) {
    stabletween::LocalY(transform(), y, seconds, show ? tween::Ease::OutBack : tween::Ease::InBack, this);
}

void StableClevisDragTool::ShowUi(bool skipAnimation) { MoveTo(showPosY, skipAnimation ? 0.0f : 0.4f, true); }
void StableClevisDragTool::HideUi(bool skipAnimation) { MoveTo(hidePosY, skipAnimation ? 0.0f : 0.4f, false); }
// An exact comparison, so it answers false while the tool is still sliding to hidePosY.
bool StableClevisDragTool::IsHidden() const { return transform()->localPosition().y == hidePosY; }

void StableClevisDragTool::EnableDrag() {
    if (engine::CanvasGroup* group = selfCanvas.get()) {
        group->set_blocksRaycasts(true);
    }
}

void StableClevisDragTool::DisableDrag() {
    if (engine::CanvasGroup* group = selfCanvas.get()) {
        group->set_blocksRaycasts(false);
    }
}

void StableClevisDragTool::TweenTray(float y, float seconds) {
    if (engine::GameObject* tray = woodBg.get()) {
        stabletween::LocalY(tray->transform(), y, seconds, tween::Ease::OutQuad, tray);
    }
}

void StableClevisDragTool::OnPointerDown(engine::PointerEventData& eventData) {
    ComDragUiTool::OnPointerDown(eventData);
    // Listeners hear of a press only when a drag could lead to work: unlocked and at least one in
    // stock.
    if (!isLock && Owned() >= 1) {
        onPressDownEvent.Invoke();
    }
}

void StableClevisDragTool::OnPointerUp(engine::PointerEventData& eventData) {
    // After a hit StopDragEnd has already started the tray's return, and a second tween here would
    // restart it.
    if (!isDragEnd) {
        TweenTray(kTrayRestY, 0.3f);
    }
    ComDragUiTool::OnPointerUp(eventData);
}

void StableClevisDragTool::OnBeginDrag(engine::PointerEventData& eventData) {
    ComDragUiTool::OnBeginDrag(eventData);
    isDragEnd = false;
    if (isLock) {
        std::string tip = CommonPopTip::CheckBuild(relatedBuilding);
        // An empty answer from CheckBuild leaves the lock unexplained, so a text naming the
        // building is used instead; the name stays empty if the text table is not there.
        if (tip.empty()) {
            std::string smith;
            if (GamePopupTextsGLD* texts = GameAssetsControl::gamePopupTextsGLD()) {
                smith = texts->GetBuildingNameText(static_cast<int>(relatedBuilding));
            }
            tip = studio::GameLocalization::Format("txt_tip_smith_to_horseshoe", smith);
        }
        lastTip = tip;
        engine::Debug::Log("StableClevisDragTool: " + tip);
        enableDrag = false;
        return;
    }
    if (Owned() >= 1) {
        TweenTray(kTrayDragY, 0.3f);
    }
}

void StableClevisDragTool::SetIconPos(engine::PointerEventData& eventData) {
    ComDragUiTool::SetIconPos(eventData);
    // Stock is checked during the move, after the base has placed the icon. With none left the
    // drag is ended, the icon put back and one horseshoe offered.
    if (Owned() < 1) {
        enableDrag = false;
        ResumeDragUi();
        base::OrderedMap<std::string, int> need;
        need[kGoods] = 1;
        if (CommonBuyGoodsPopup* popup = CommonBuyGoodsPopup::Create(need)) {
            // The popup may outlive this tool, so the callback holds a Ref and tests it before
            // use.
            engine::Ref<StableClevisDragTool> self(this);
            popup->HadBuyGoods.Subscribe([self](bool bought) {
                if (bought && self) {
                    self->UpdateAmountText();
                }
            });
        }
        return;
    }
    if (!_enableChecking) {
        return;
    }
    engine::Transform* target = triggerTrans.get();
    if (target == nullptr) {
        return;
    }
    // Measured in the target's own space, so its scale counts. triggerArea is compared with the
    // squared distance: a value of 100 means a radius of 10, where an offset of (6, 7, 0) gives 85
    // and hits, and (8, 7, 0) gives 113 and misses.
    const engine::Vector3 p = target->InverseTransformPoint(MoveUi()->position());
    if (p.x * p.x + p.y * p.y + p.z * p.z < triggerArea) {
        // Dragging is switched off before the work starts, so that one drag does not pay for two
        // hooves.
        enableDrag = false;
        StopDragEnd();
        StartWork();
    }
}

void StableClevisDragTool::StopDragEnd() {
    isDragEnd = true;
    MoveUi()->set_localScale({fromScale, fromScale, fromScale});
    engine::GameObject* tray = woodBg.get();
    if (tray != nullptr) {
        // A tray tween still running from the start of the drag would go on writing its height
        // over the position set next, so it is ended first.
        tween::Tween::Kill(tween::TweenKey(static_cast<const void*>(tray)));
        tray->transform()->set_localPosition({0.0f, kTrayDragY, 0.0f});
    }
    // Icon and tray start from the same height and return with the same time and easing, so they
    // seem to travel as one.
    MoveUi()->set_localPosition({0.0f, kTrayDragY, 0.0f});
    TweenTray(kTrayRestY, 0.3f);
    stabletween::LocalY(MoveUi(), 0.0f, 0.3f, tween::Ease::OutQuad, MoveUi());
}

void StableClevisDragTool::StartWork() {
    GameGoodsControl* goods = GameGoodsControl::Instance();
    // Captures locals by reference, so it must run before StartWork returns. The count is reduced
    // before the label is refreshed, and listeners come last, when both are up to date.
    auto work = [&] {
        if (goods != nullptr) {
            goods->ReduceGoods(kGoods, 1);
        }
        UpdateAmountText();
        onWorkEvent.Invoke();
        return true;
    };
    std::shared_ptr<GameRecordStateModel> record = goods != nullptr ? goods->recordStateModel : nullptr;
    // Without a record or its database there is nothing to commit to; the work is then done
    // directly and onWorkEvent is still raised.
    if (!record || !record->_gameDB) {
        work();
        return;
    }
    // The horseshoe and the shoeing it pays for (the hoof's progress, a finished set's reward) reach
    // the file in one commit.
    PlayerAction action("shoe a hoof", record);
    action.Commit(work);
}

} // namespace game
