// The building panel's production: the mill's and smith's production bar or the pump's queue, and
// the icons of what a building makes.

#include "game/map/MainSceneBuildingUiInfo.h"

#include "game/map/BuildingQueTipControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/FodderGLDData.h"
#include "game/map/MainSceneBuildingBar.h"
#include "game/map/GameBuildingShopItemTools.h"
#include "game/map/MainSceneBuildingUiInfoShared.h"
#include "game/map/ProduceQueData.h"
#include "game/map/ProduceQueUI.h"
#include "game/map/ProductionBarControl.h"
#include "game/map/SmithGLDData.h"
#include "runtime/base/ElapsedTime.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/util/MirraLoad.h"
#include "studio/ui/MirraSprite.h"

namespace game {

namespace {

using Status = BuildingState::Status;
using building_ui_info::GoodsIcon;

} // namespace

// Builds the production UI at most once per panel. _ExtraUIObj is the guard, and it is filled only
// after the holder exists, so a bar that fails to load leaves it empty and a later call tries
// again. Building types other than the mill, the smith and the pump leave here untouched.
void MainSceneBuildingUiInfo::InitProductionUi(BuildingType type) {
    if (_ExtraUIObj ||
        (type != BuildingType::FoodMill && type != BuildingType::Smith && type != BuildingType::WaterPump)) {
        return;
    }
    // With a pumpDragUi its parent becomes the holder's parent; without one the holder hangs on
    // the panel itself, and the 0.9 scaling further down is skipped.
    engine::Transform* handleGroup = pumpDragUi ? pumpDragUi->transform()->parent() : nullptr;
    engine::Transform* holderParent = handleGroup != nullptr ? handleGroup : transform();
    engine::GameObject* extra = nullptr;
    if (type == BuildingType::WaterPump) {
        extra = engine::GameObject::Create("temp");
        extra->transform()->SetParent(holderParent, false);
        // First among its siblings, the pump's holder is drawn beneath the parts that share its
        // parent.
        extra->transform()->SetAsFirstSibling();
    } else {
        auto* bar = studio::MirraLoad::InstantiateOrCreate<ProductionBarControl>(
            type == BuildingType::FoodMill ? ProductionBarControl::kFodderBarPath
                                           : ProductionBarControl::kSmithBarPath,
            holderParent, studio::MirraLoad::TransStayOption::Non);
        if (bar == nullptr) {
            return;
        }
        // Only the mill and the smith fill productionBar_. For the pump it stays empty, so code
        // that uses it has to check it first.
        productionBar_ = engine::Ref<ProductionBarControl>(bar);
        extra = bar->gameObject();
    }
    _ExtraUIObj = engine::Ref<engine::GameObject>(extra);
    // The queue's UI goes under the holder, whichever kind was made above. A missing queue is only
    // logged: the holder stays, and the tip control and the scaling below are still set up.
    if (const ProduceQueData* queue = manager_ ? manager_->GetQueData(type) : nullptr) {
        ProduceQueUI::Create(*queue, extra->transform());
    } else {
        engine::Debug::LogError(base::Format("MainSceneBuildingUiInfo: building {0} has no production queue",
                                             static_cast<int>(type)));
    }
    if (BuildingQueTipControl* tip = BuildingQueTipControl::AddCompetent(gameObject(), type)) {
        tip->NormalUI = normalUiParent;
    }
    // The holder was parented to this group above, so it shrinks with it. The scale is set to 0.9
    // outright, not multiplied into the old one.
    if (handleGroup != nullptr) {
        handleGroup->set_localScale(engine::Vector3::one() * 0.9f);
    }
    // Only the button's children shrink to 0.7; the button object keeps its own scale.
    if (type == BuildingType::FoodMill && upgradeBtn) {
        engine::Transform* button = upgradeBtn->transform();
        for (int i = 0; i < button->childCount(); ++i) {
            button->GetChild(i)->set_localScale(engine::Vector3::one() * 0.7f);
        }
    }
    // The bar of the mill or the smith starts hidden and has to be switched on elsewhere, while
    // the pump's holder stays active from the start.
    if (type != BuildingType::WaterPump) {
        extra->SetActive(false);
    }
}

// --- Icons ---

void MainSceneBuildingUiInfo::SetItemIcon(BuildingType pType, const std::string& pIconPath, float pSize) {
    // Sets two kinds of picture from different sources. The bars and the care tip take pIconPath
    // at pSize, while the finished-work button's picture is worked out from pType and the
    // building's current activity, without regard to pIconPath or pSize.
    for (engine::Image* image :
         {workBarNormal ? workBarNormal->barIconImage.get() : nullptr,
          workBarNormal_rv ? workBarNormal_rv->barIconImage.get() : nullptr, tipIconImage.get()}) {
        // A panel need not have all three images: the shipped template fills workBarNormal and
        // tipIconImage but not workBarNormal_rv.
        if (image != nullptr) {
            studio::MirraSprite::SetSprite(image, pIconPath, true);
            image->transform()->set_localScale(engine::Vector3::one() * pSize);
        }
    }
    std::string finishIcon;
    const BuildingStateStruct* state = buildingState();
    // Without a state the activity falls back to 0, and the mill and smith cases below still look
    // that value up.
    const auto activity = static_cast<ActivityType>(state != nullptr ? state->NormalState.Type : 0);
    switch (pType) {
    case BuildingType::Stable:
        finishIcon = GoodsIcon("Horseshoe");
        break;
    case BuildingType::Truck:
        finishIcon = GameBuildingShopItemTools::GetItemIcon(BuildingType::Truck);
        break;
    case BuildingType::WaterPump:
        finishIcon = "UI/icon_water";
        break;
    case BuildingType::FoodMill:
        finishIcon = GoodsIcon(FodderGLDData::GetInstance()->GetConnectFodder(activity));
        break;
    case BuildingType::Smith:
        finishIcon = GoodsIcon(SmithGLDData::GetInstance()->GetConnectFodder(activity));
        break;
    default:
        break;
    }
    // Types without a case, and goods that GoodsIcon has no picture for, leave finishIcon empty;
    // the button then keeps the picture it had.
    if (!finishIcon.empty() && workFinishIconImage) {
        studio::MirraSprite::SetSprite(workFinishIconImage.get(), finishIcon, true);
    }
}

// Turns the activity stored in NormalState.Type into the name of the goods it makes and hands
// their icon to SetItemIcon. With no state, or no goods for the activity, nothing is called and
// the old pictures stay.
void MainSceneBuildingUiInfo::ChangeMillIcon() {
    const BuildingStateStruct* state = buildingState();
    const std::string goods = state != nullptr ? FodderGLDData::GetInstance()->GetConnectFodder(
                                                     static_cast<ActivityType>(state->NormalState.Type))
                                               : std::string();
    if (!goods.empty()) {
        SetItemIcon(BuildingType::FoodMill, GoodsIcon(goods), 1.0f);
    }
}

// Works as ChangeMillIcon does, but looks the activity up in the smith's own table, so the two
// must not be swapped.
void MainSceneBuildingUiInfo::ChangeSmithIcon() {
    const BuildingStateStruct* state = buildingState();
    const std::string goods = state != nullptr ? SmithGLDData::GetInstance()->GetConnectFodder(
                                                     static_cast<ActivityType>(state->NormalState.Type))
                                               : std::string();
    if (!goods.empty()) {
        SetItemIcon(BuildingType::Smith, GoodsIcon(goods), 1.0f);
    }
}

// Refreshes the icon when the type passed in is also this panel's type, so a mill's change does
// not touch the smith's panel. The two statuses are ignored: the icon is read afresh from the
// building's state, which must therefore already hold the new activity when this is called.
void MainSceneBuildingUiInfo::UpdateMillIcon(BuildingType type, Status curState, Status state) {
    (void)curState;
    (void)state;
    if (type == BuildingType::FoodMill && buildingType() == BuildingType::FoodMill) {
        ChangeMillIcon();
    } else if (type == BuildingType::Smith && buildingType() == BuildingType::Smith) {
        ChangeSmithIcon();
    }
}

} // namespace game
