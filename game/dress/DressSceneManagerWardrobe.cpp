// The dressing room's wardrobe: the categories and items, the style and skill read-outs, the poses,
// turning and zoom, and the outfits bought.
#include "game/dress/DressSceneManager.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "analytics/Products.h"
#include "game/care/StableTweens.h"
#include "game/competition/LevelInfoManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressNeedSkillPanel.h"
#include "game/dress/DressObjectTool.h"
#include "game/dress/DressSceneContent.h"
#include "game/dress/DressUIControl.h"
#include "game/core/GameDressStateModel.h"
#include "game/map/GameBuildingModelCreator.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/profile/ComSkillPopup.h"
#include "game/store/offers/ProRidingSuitPackPopup.h"
#include "game/store/offers/SuitPackTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Ease.h"
#include "studio/core/MirraMainController.h"

#include <algorithm>

namespace game {

// --- Categories and items ---

void DressSceneManager::CreateCategoryUis() {
    const bool horse = IsHorse();
    // A copy, so that adding Hair below does not change the shared list of horse categories.
    std::vector<ClothesType> types = horse ? horseClothTypes : girlClothTypes;
    if (horse && recordStateModel && recordStateModel->OpenHorseHairCategory() &&
        std::find(types.begin(), types.end(), ClothesType::Hair) == types.end()) {
        types.push_back(ClothesType::Hair);
    }
    // Must be set before SelectCategory runs at the end, since UpdateItemUis lists items by this
    // key. OnBuyClothes also uses it to choose which clothes fit the role.
    roleKey = horse ? "horse" : "girl";
    engine::Transform* grid = categoryGrid.get();
    engine::Ref<DressSceneManager> self(this);
    std::vector<DressCategoryBtn*> made;
    for (ClothesType type : types) {
        auto* button = DressObjectTool::FromTemplate<DressCategoryBtn>(kCategoryTemplate, grid);
        if (button == nullptr) {
            continue;
        }
        button->gameObject()->set_name("DressCategoryBtn_" + ClothesTypeName(type));
        // The slot is the number of buttons made so far, not the position in `types`, so a button
        // that could not be created leaves no gap in the column.
        DressSceneContent::PlaceCategory(button->gameObject(), static_cast<int>(made.size()),
                                         static_cast<int>(types.size()));
        button->InitUis(type, roleKey, false);
        button->onCateBtnClick = [self](DressCategoryBtn* b) {
            if (DressSceneManager* scene = self.get()) {
                scene->SelectCategory(b);
            }
        };
        made.push_back(button);
    }
    if (made.empty()) {
        return;
    }
    // The authored column may hold other children ahead of the buttons: child 1 for the rider.
    const int wanted = horse ? 0 : 1;
    DressCategoryBtn* first = nullptr;
    if (grid != nullptr && grid->childCount() > wanted) {
        first = grid->GetChild(wanted)->gameObject()->GetComponent<DressCategoryBtn>();
    }
    // Falls back to the first button made when the wanted child is absent or is not a category
    // button.
    SelectCategory(first != nullptr ? first : made.front());
}

// Makes a category current: turns the role, moves the camera to that category's pose and rebuilds
// the item list. Tapping the current category does nothing, unless `updateCurrentCloth` asks for a
// rebuild, as OnBuyClothes does after changing the clothes.
void DressSceneManager::SelectCategory(DressCategoryBtn* button) {
    if (!updateCurrentCloth) {
        if (button == nullptr || button == curCateBtn.get()) {
            return;
        }
        if (DressCategoryBtn* old = curCateBtn.get()) {
            old->SetSelectStatus(false);
        }
    }
    // The request is good for one call and is used up even when there is no button to select.
    updateCurrentCloth = false;
    if (button == nullptr) {
        return;
    }
    curPose = PoseFor(button->selfType, IsHorse());
    curPercent = curPose.startPercent;
    if (GameRoleControl* role = curRoleControl.get()) {
        stabletween::LocalRotate(role->transform(), {0.0f, curPose.roleYaw, 0.0f}, 0.75f, tween::Ease::OutQuad);
    }
    if (engine::Camera* cam = mainCam.get()) {
        // Percent 0 is the near end of the zoom and 1 the far end, the same scale that
        // ProcessPinch moves along.
        const bool near = curPercent <= 0.0f;
        stabletween::LocalMove(cam->transform(), near ? curPose.nearPos : curPose.farPos, 0.75f, tween::Ease::OutQuad);
        stabletween::LocalRotate(cam->transform(), near ? curPose.nearEulr : curPose.farEulr, 0.75f,
                                 tween::Ease::OutQuad);
    }
    button->SetSelectStatus(true);
    // UpdateItemUis reads the category from `curCateBtn`, so this has to come first.
    curCateBtn = engine::Ref<DressCategoryBtn>(button);
    UpdateItemUis();
}

void DressSceneManager::ZoomToFar() {
    // The percent is set along with the camera move, so that a later pinch starts from the far end
    // instead of jumping back to the old zoom.
    curPercent = 1.0f;
    if (GameRoleControl* role = curRoleControl.get()) {
        stabletween::LocalRotate(role->transform(), {0.0f, curPose.roleYaw, 0.0f}, 0.75f, tween::Ease::OutQuad);
    }
    if (engine::Camera* cam = mainCam.get()) {
        stabletween::LocalMove(cam->transform(), curPose.farPos, 0.75f, tween::Ease::OutQuad);
        stabletween::LocalRotate(cam->transform(), curPose.farEulr, 0.75f, tween::Ease::OutQuad);
    }
}

// Rebuilds the item column for the current category, marks the worn item and sets up the glide
// that CenterStep carries out. The old buttons are destroyed, so pointers to them must not be kept
// across this call.
void DressSceneManager::UpdateItemUis() {
    DressCategoryBtn* category = curCateBtn.get();
    if (category == nullptr) {
        return;
    }
    const ClothesType type = category->selfType;
    // Leaves before anything is cleared, so an unknown category keeps the previous buttons on
    // screen.
    if (GameAssetsControl::clothDic().count(type) == 0) {
        engine::Debug::LogError("Error! 服装类型不存在！" + ClothesTypeName(type));
        return;
    }
    DressObjectTool::DestroyChildren(itemGrid.get());
    allItemBtns.clear();
    curItemBtn = {};
    std::string wornId;
    if (GameRoleControl* role = curRoleControl.get()) {
        if (ClothesDataPtr worn = role->GetDressedCloth(type)) {
            wornId = worn->id;
        }
    }
    // Cancels a glide still pending from the previous list, whose target button has just been
    // destroyed.
    updateIndex = -1;
    centerItem = {};
    if (engine::Transform* grid = itemGrid.get()) {
        engine::Vector3 p = grid->localPosition();
        p.y = 0.0f;
        grid->set_localPosition(p);
    }
    engine::Ref<DressSceneManager> self(this);
    for (const ClothesDataPtr& item : ListedItems(type, roleKey)) {
        // Items with show status 2 are listed only once purchased. Without a dress state they
        // count as not purchased and stay hidden.
        if (item->showStatus == 2 && !(dressStateModel && dressStateModel->IsItemPurchased(item->id))) {
            continue;
        }
        auto* button = DressObjectTool::FromTemplate<DressItemBtn>(kItemTemplate, itemGrid.get());
        if (button == nullptr) {
            continue;
        }
        // Numbered by the buttons already listed, so hidden items take up no place.
        DressSceneContent::PlaceItem(button->gameObject(), static_cast<int>(allItemBtns.size()));
        button->InitUis(item);
        button->onItemBtnClick = [self](DressItemBtn* b) {
            if (DressSceneManager* scene = self.get()) {
                scene->SelectItem(b);
            }
        };
        allItemBtns.emplace_back(button);
        if (item->id == wornId) {
            curItemBtn = engine::Ref<DressItemBtn>(button);
            button->SetSelectStatus(true);
            centerItem = engine::Ref<engine::Transform>(button->transform());
            updateIndex = 1;
        }
    }
    // When nothing worn is in the list, the column glides to its first item, but that item is not
    // selected.
    if (!curItemBtn && !allItemBtns.empty()) {
        centerItem = engine::Ref<engine::Transform>(allItemBtns.front()->transform());
        updateIndex = 1;
    }
    // The hand points at the second item of the Tops list, so it needs at least two buttons. It
    // appears only until the tip has been completed and never twice at once.
    if (tipStep < 1 && type == ClothesType::Tops && allItemBtns.size() >= 2 && !handTipUi) {
        if (auto* hand = DressObjectTool::FromTemplate<engine::Transform>(kHandTemplate, allItemBtns[1]->transform())) {
            handTipUi = engine::Ref<engine::GameObject>(hand->gameObject());
        }
    }
}

// Brings `centerItem` to the centre mark over two calls. With `updateIndex` at 1 the grid is put
// at its start height; at 0 the distance is measured and the glide starts. The target is then
// cleared, so further calls return at the top until UpdateItemUis sets a new one.
void DressSceneManager::CenterStep() {
    engine::Transform* grid = itemGrid.get();
    if (!centerItem || grid == nullptr) {
        return;
    }
    engine::Vector3 p = grid->localPosition();
    p.y = kGridStartY;
    // The column's scroll list holds still while the grid glides to the worn item.
    engine::Ref<engine::ScrollRect> scroll(grid->parent() != nullptr ? grid->parent()->GetComponent<engine::ScrollRect>()
                                                                     : nullptr);
    if (scroll) {
        scroll->set_vertical(false);
        scroll->StopMovement();
    }
    if (updateIndex == 1) {
        grid->set_localPosition(p);
    } else if (updateIndex == 0) {
        grid->set_localPosition(p);
        float offset = 0.0f;
        if (engine::Transform* mark = centerTrans.get()) {
            // The item's height in the mark's own space, measured with the grid at its start
            // height. An item 240 below the mark gives -240, so the grid glides to `kGridStartY` +
            // 240 and the item rises to the mark.
            offset = mark->InverseTransformPoint(centerItem->position()).y;
        }
        // Vertical scrolling comes back only when the glide ends; earlier, the list and the tween
        // would both be moving the grid.
        stabletween::LocalY(grid, kGridStartY - offset, 0.5f, tween::Ease::InQuart, grid, [scroll] {
            if (scroll) {
                scroll->set_vertical(true);
            }
        });
        centerItem = {};
    }
    --updateIndex;
}

// Handles a tap on an item: a second tap on the selected item takes it off, any other tap puts the
// item on. For a horse's hair the matching tail goes on and off with it.
void DressSceneManager::SelectItem(DressItemBtn* button) {
    if (button == nullptr || !button->selfData) {
        return;
    }
    GameRoleControl* role = curRoleControl.get();
    const ClothesDataPtr item = button->selfData;
    ClothesDataPtr tail;
    if (IsHorse() && item->type == ClothesType::Hair) {
        tail = MatchingTail(*item);
    }
    // An item that still needs buying is not taken off by a second tap; it goes to the other
    // branch and is simply put on again.
    if (button == curItemBtn.get() && button->itemStatus != DressItemStatus::NeedPurchase) {
        // Raised before the take-off so that, if a replacement garment is put on,
        // OnTakeOnClothEvent can move the selection to its button.
        haveTakeOffCloth = true;
        if (role != nullptr) {
            for (const ClothesDataPtr& off : {item, tail}) {
                // There is no tail for the rider, for other horse categories or when no match
                // exists.
                if (!off) {
                    continue;
                }
                if (useBasicClothes) {
                    role->TakeOffClothesWithDefault(off);
                } else {
                    role->TakeOffClothesWithRecord(off);
                }
            }
        }
    } else {
        // Lowered before dressing, so OnTakeOnClothEvent leaves the selection made here alone.
        haveTakeOffCloth = false;
        if (DressItemBtn* old = curItemBtn.get(); old != nullptr && old != button) {
            old->SetSelectStatus(false);
        }
        button->SetSelectStatus(true);
        curItemBtn = engine::Ref<DressItemBtn>(button);
        if (role != nullptr) {
            role->TakeOnCloth(item, true);
            if (tail) {
                role->TakeOnCloth(tail, true);
            }
        }
    }
    // The look is saved when nothing is selected or the selected item is available. An item that
    // still needs buying stays a trial: it is worn but not saved from here.
    if (!curItemBtn || curItemBtn->itemStatus == DressItemStatus::Available) {
        OnSaveClothesEvent();
    }
    UpdateStyles();
    PlayPoseAnim();
    UpdateSkillUis();
    // The first tap on a top completes the tip. The stored key records that beyond this visit, and
    // the raised step keeps UpdateItemUis from creating the hand again.
    if (tipStep < 1 && item->type == ClothesType::Tops) {
        tipStep = 100;
        if (recordStateModel) {
            recordStateModel->SetData(kTipKey, 1);
        }
        DestroyHand();
    }
}

void DressSceneManager::DestroyHand() {
    if (engine::GameObject* hand = handTipUi.get()) {
        engine::Object::Destroy(hand);
    }
    handTipUi = {};
}

// Follows garments that the role puts on as a result of a take-off. The style read-out is
// refreshed for any garment, but the selection moves only while `haveTakeOffCloth` is up, and the
// flag is used up by the first garment.
void DressSceneManager::OnTakeOnClothEvent(GameRoleControl* role, ClothesDataPtr clothes) {
    (void)role;
    UpdateStyles();
    if (allItemBtns.empty() || !haveTakeOffCloth || !clothes) {
        return;
    }
    haveTakeOffCloth = false;
    // Only a selection of the same type is cleared, since a garment of another type does not
    // replace the selected one. If the new garment has no button in this list, nothing stays
    // selected.
    if (DressItemBtn* cur = curItemBtn.get(); cur != nullptr && cur->selfData && cur->selfData->type == clothes->type) {
        cur->SetSelectStatus(false);
        curItemBtn = {};
    }
    for (const auto& button : allItemBtns) {
        if (DressItemBtn* b = button.get(); b != nullptr && b->selfData && b->selfData->id == clothes->id) {
            b->SetSelectStatus(true);
            curItemBtn = button;
            break;
        }
    }
}

void DressSceneManager::OnSaveClothesEvent() {
    if (GameRoleControl* role = curRoleControl.get()) {
        role->SaveRoleCloth();
    }
    shouldUpdateStyle = 2;
}

// Brings the selection marks back in line with what the role wears, keeping the existing buttons.
// With nothing worn in this category every button is unmarked and `curItemBtn` stays empty.
void DressSceneManager::UpdateItemSelect() {
    DressCategoryBtn* category = curCateBtn.get();
    GameRoleControl* role = curRoleControl.get();
    if (category == nullptr || role == nullptr) {
        return;
    }
    const ClothesDataPtr worn = role->GetDressedCloth(category->selfType);
    curItemBtn = {};
    for (const auto& button : allItemBtns) {
        DressItemBtn* b = button.get();
        if (b == nullptr || !b->selfData) {
            continue;
        }
        const bool selected = worn && b->selfData->id == worn->id;
        b->SetSelectStatus(selected);
        if (selected) {
            curItemBtn = button;
        }
    }
}

// --- Read-outs ---

void DressSceneManager::RefreshStyle() {
    const bool horse = IsHorse();
    if (auto global = GlobalData()) {
        global->UpdateRoleSkillPoints(horse ? RoleType::Horse_0 : RoleType::Girl_0);
    }
    // Both saved outfits are collected whichever role is being dressed, because ComputeStyle takes
    // both along with the clothes worn now. A missing record leaves the lists empty.
    std::vector<std::string> girl;
    std::vector<std::string> horseSaved;
    if (recordStateModel) {
        if (recordStateModel->girl0()) {
            girl = recordStateModel->girl0()->curCloths;
        }
        if (recordStateModel->horse0()) {
            horseSaved = recordStateModel->horse0()->curCloths;
        }
    }
    std::vector<ClothesDataPtr> worn;
    if (GameRoleControl* role = curRoleControl.get()) {
        worn = role->dressedClothList;
    }
    style = ComputeStyle(girl, horseSaved, worn, horse);
    engine::Text* saved = styleText.get();
    engine::Text* add = styleAddText.get();
    if (saved != nullptr) {
        saved->set_text(base::Format("{0}", style.saved));
        if (saved->transform()->childCount() > 0) {
            saved->transform()->GetChild(0)->gameObject()->SetActive(style.markerShown);
        }
    }
    if (add != nullptr) {
        add->set_text(style.addText);
        // Red when the look lowers the style, green otherwise.
        add->set_color(style.lower ? engine::Color(1.0f, 0.0f, 0.0f) : engine::Color(0.0f, 195.0f / 255.0f, 72.0f / 255.0f));
    }
    if (engine::RectTransform* bg = styleBg.get()) {
        // Measured after both texts are set, since their preferred widths depend on the content.
        // With widths of 40 and 30 the background becomes 150 + 70 + 8 = 228 with the marker, or
        // 208 without it; the height is kept.
        const float widths = (saved ? saved->preferredWidth() : 0.0f) + (add ? add->preferredWidth() : 0.0f);
        bg->set_sizeDelta({(style.markerShown ? 150.0f : 130.0f) + widths + 8.0f, bg->sizeDelta().y});
    }
}

// Returns null when the panel object is gone or lacks the component, so callers test the result.
DressNeedSkillPanel* DressSceneManager::SkillPanel() const {
    engine::GameObject* panel = needSkillPanel.get();
    return panel != nullptr ? panel->GetComponent<DressNeedSkillPanel>() : nullptr;
}

// Sets up the skill check for a visit from the competition scene. It hides the start label and
// lowers its parent first, so that UpdateSkillUis can bring them in when the requirements are met.
void DressSceneManager::InitSkillRequirement() {
    auto global = GlobalData();
    // All conditions must hold: coming from the competition scene, having a level manager and
    // having a level above 0 selected. Otherwise the panel's parent is hidden and no skills are
    // checked.
    needCheckSkill = global && global->FrontSceneID() == studio::MirraSceneID::Competition && levelInfoManager &&
                     levelInfoManager->SelectIndex > 0;
    if (engine::GameObject* panel = needSkillPanel.get()) {
        if (engine::Transform* parent = panel->transform()->parent()) {
            parent->gameObject()->SetActive(needCheckSkill);
        }
    }
    startShown = false;
    if (engine::Text* start = startCostText.get()) {
        start->gameObject()->SetActive(false);
        if (engine::Transform* parent = start->transform()->parent()) {
            engine::Vector3 p = parent->localPosition();
            p.y = -108.0f;
            parent->set_localPosition(p);
        }
    }
    // Cleared before the early return, so requirements from an earlier level do not linger.
    curSkillList.clear();
    if (!needCheckSkill) {
        return;
    }
    const int level = levelInfoManager->SelectIndex;
    // If the level has no data the requirement list stays empty, which UpdateSkillUis treats as
    // met, so the start label appears at once.
    auto found = levelInfoManager->LevelDataMap().find(level);
    if (found != levelInfoManager->LevelDataMap().end()) {
        curSkillList = IsHorse() ? found->second.HorseSkillRequirement : found->second.GirlSkillRequirement;
        if (DressNeedSkillPanel* rows = SkillPanel()) {
            rows->InitData(curSkillList);
        }
        if (engine::Text* name = levelNameText.get()) {
            name->set_text(found->second.CompetitionName);
        }
    }
    if (engine::Text* start = startCostText.get()) {
        start->set_text(base::Format("Start -{0}", levelInfoManager->GetLevelCostEnergy(level)));
    }
    // Comes last because it reads the requirement list and may reveal the label whose text was
    // just set.
    UpdateSkillUis();
}

// Compares the role's skill points with each requirement, updates the panel rows and reveals the
// start label once all are met. Without a role every skill counts as 0.
void DressSceneManager::UpdateSkillUis() {
    if (!needCheckSkill) {
        return;
    }
    GameRoleControl* role = curRoleControl.get();
    DressNeedSkillPanel* rows = SkillPanel();
    curSkillValues.clear();
    bool met = true;
    for (const auto& [type, value] : curSkillList) {
        const int have = role != nullptr ? role->getSkillPoint(type) : 0;
        // Values are added in the order of `curSkillList`, so the same index in both lists refers
        // to the same skill.
        curSkillValues.push_back(have);
        // One shortfall is enough to fail: requirements of 10 and 8 with 12 and 7 points are not
        // met, with 12 and 8 they are.
        met = met && have >= value;
        if (rows != nullptr) {
            rows->UpdateState(type, have);
        }
    }
    // The slide plays once. Later calls update the rows but do not hide the label again; only
    // InitSkillRequirement resets it.
    if (!startShown && met) {
        startShown = true;
        if (engine::Text* start = startCostText.get()) {
            start->gameObject()->SetActive(true);
            if (engine::Transform* parent = start->transform()->parent()) {
                stabletween::LocalY(parent, 88.0f, 0.5f, tween::Ease::OutBack, parent);
            }
        }
    }
}

// --- Poses, turning and zoom ---

void DressSceneManager::PlayPoseAnim() {
    GameRoleControl* role = curRoleControl.get();
    if (role == nullptr) {
        return;
    }
    // The previous pose is passed in along with a random number, so the choice can depend on the
    // pose being shown. The blend value is set before the state starts, so the animation begins in
    // the new pose.
    poseIndex = NextPose(poseIndex, engine::Random::value());
    role->SetAnimFloat("Blend", static_cast<float>(poseIndex));
    role->PlayAnimState("poseTree", -1, 0.0f);
}

void DressSceneManager::ProcessDragUi(float deltaX, float deltaTime) {
    if (GameRoleControl* role = curRoleControl.get()) {
        engine::Vector3 e = role->transform()->localEulerAngles();
        // Scaled by frame time: with a rotate speed of 20, a drag of 5 over 0.02 seconds turns the
        // role by 2 degrees. A positive drag lowers the yaw.
        e.y -= rotateSpeed * deltaTime * deltaX;
        role->transform()->set_localEulerAngles(e);
    }
}

// Moves the camera along the line between the category's near and far poses. A positive delta
// brings it nearer: from 0.5, a delta of 10 over 0.02 seconds at pinch speed 1 gives 0.3. The
// clamp stops it at either pose.
void DressSceneManager::ProcessPinch(float delta, float deltaTime) {
    curPercent = std::clamp(curPercent - deltaTime * delta * pinchSpeed, 0.0f, 1.0f);
    if (engine::Camera* cam = mainCam.get()) {
        const auto lerp = [this](engine::Vector3 a, engine::Vector3 b) {
            // At percent 0.3, a near value of 2 and a far value of 6 give 3.2. Angles are blended
            // as plain numbers too, so 350 to 10 would pass through 180; a pose pair that should
            // turn the short way has to be written as -10 and 10.
            return engine::Vector3{a.x + (b.x - a.x) * curPercent, a.y + (b.y - a.y) * curPercent,
                                   a.z + (b.z - a.z) * curPercent};
        };
        cam->transform()->set_localPosition(lerp(curPose.nearPos, curPose.farPos));
        cam->transform()->set_localEulerAngles(lerp(curPose.nearEulr, curPose.farEulr));
    }
}

// --- Bought outfits ---

void DressSceneManager::UpdateRoleDress(const std::string& specialOfferId) {
    std::vector<ClothesData> outfit;
    for (const ClothesDataPtr& item : GameAssetsControl::GetSpecialOfferOutfit(specialOfferId)) {
        if (item) {
            outfit.push_back(*item);
        }
    }
    // An empty outfit is turned away inside OnBuyClothes, while the base class below is still told
    // about the offer.
    OnBuyClothes(outfit);
    GameGenericSceneBase::UpdateRoleDress(specialOfferId);
}

// Dresses the role in newly bought clothes, then refreshes the list, saves the look and plays a
// pose. With no clothes or no role it returns early and the base class is not called.
void DressSceneManager::OnBuyClothes(const std::vector<ClothesData>& clothes) {
    GameRoleControl* role = curRoleControl.get();
    if (clothes.empty() || role == nullptr) {
        return;
    }
    for (const ClothesData& item : clothes) {
        // Only clothes whose role list names the current role are put on, so a rider's items in a
        // mixed outfit are not put on the horse.
        if (std::find(item.roleList.begin(), item.roleList.end(), roleKey) != item.roleList.end()) {
            role->TakeOnCloth(item.id, true);
        }
    }
    // The flag makes SelectCategory accept the category that is already current. This has to
    // follow the dressing loop, because the rebuilt list marks whatever the role wears at that
    // moment.
    updateCurrentCloth = true;
    SelectCategory(curCateBtn.get());
    OnSaveClothesEvent();
    PlayPoseAnim();
    GameGenericSceneBase::OnBuyClothes(clothes);
}

} // namespace game
