// The building panel's display: opening and closing it, its buttons' looks, its timer bars and
// their rush prices.

#include "game/map/MainSceneBuildingUiInfo.h"

#include "game/core/analytics/GameDDNAMissionTools.h"
#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "game/care/FeedModule.h"
#include "game/care/PicnicModule.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/GameBuildingEffectTools.h"
#include "game/map/GameBuildingUIHorseShoesControl.h"
#include "game/map/MainSceneBuildingUiInfoShared.h"
#include "game/map/MainScenePlanListView.h"
#include "game/map/ProductionBarControl.h"
#include "game/core/MissionData.h"
#include "game/ui/CommonPopView.h"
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
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/util/MirraLoad.h"
#include "studio/ui/MirraSprite.h"

namespace game {

namespace {

using Status = BuildingState::Status;
using building_ui_info::SetChildActive;
using building_ui_info::Record;
using building_ui_info::Left;
using building_ui_info::Missions;

} // namespace

// --- Prices and badges ---

void MainSceneBuildingUiInfo::UpdatePrice() {
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    // The normal and _rv bars get the same price, because UpdateWorkUiState can swap which one is
    // visible without calling for a new price.
    for (auto* bar : {workBarNormal.get(), workBarNormal_rv.get()}) {
        if (bar != nullptr) {
            bar->UpdatePrice(Left(state->NormalState));
        }
    }
    const BuildingType type = buildingType();
    // Only these two types, and only at level 0, get the forced free flag. From level 1 on the
    // expression is false, so the next refresh clears the flag on both upgrade bars.
    const bool freeBuild =
        (type == BuildingType::CleaningCenter || type == BuildingType::RiderHouse) && state->Level < 1;
    for (auto* bar : {upgradeBarNormal.get(), upgradeBarNormal_rv.get()}) {
        if (bar != nullptr) {
            // Assigned before UpdatePrice so that call works with the flag of this refresh and not
            // the previous one.
            bar->forceFree = freeBuild;
            bar->UpdatePrice(Left(state->UpgradeState));
        }
    }
    ProcessUpgradeTip();
}

// --- Opening and closing ---

void MainSceneBuildingUiInfo::ShowUiInfo() {
    // Opens the panel in stages: level checks, working sound, states that keep the panel closed,
    // shared widgets, then additions for single building types. The later stages override what the
    // shared one set, so their order matters.
    BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    const BuildingType type = buildingType();
    const int typeNumber = static_cast<int>(type);
    // A building at level 0 opens only under conditions. Fixed types depend on the player's level,
    // while other types need an upgrade that has left Idle.
    if (state->Level == 0) {
        if (GameBuildingEffectTools::BuildIsFixedType(type)) {
            GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
            // Without the upgrades table the unlock level is 0, so the comparison below does not
            // hold back a player of level 0 or more.
            const int unlock =
                upgrades != nullptr ? upgrades->GetBulidingUpgradeFirstUnlockLevel(typeNumber) : 0;
            auto record = Record();
            // With an unlock level of 8, a player at level 5 gets the popup and no panel, while a
            // player at level 8 passes. A missing record skips the check altogether.
            if (record && record->level() < unlock) {
                CommonPopView::Create(
                    studio::MirraLocalization::Format("txt_tip_building_need_player_lv", unlock));
                return;
            }
        } else if (state->UpgradeState.State == Status::Idle) {
            // Not a fixed type and no upgrade under way or finished, so there is nothing to show
            // for this level 0 building.
            return;
        }
    }
    if (state->NormalState.State == Status::Progress && buildingTag) {
        if (type == BuildingType::FoodMill) {
            studio::MirraAudio::PlayOnTarget(buildingTag->gameObject(), "horse_food_machine_working_loop",
                                             true);
        } else if (type == BuildingType::WaterPump) {
            studio::MirraAudio::PlayOnTarget(buildingTag->gameObject(), "water_loop", true);
        }
    }
    SetShown(activeTipUiParent, false);
    // Finished work, a finished upgrade, or a Truck or TrailRiding building that is working keeps
    // the panel closed. The return comes before uiShowed is set, so the timer bars are not told
    // that a panel is open.
    if (state->NormalState.State == Status::Finish || state->UpgradeState.State == Status::Finish ||
        ((type == BuildingType::Truck || type == BuildingType::TrailRiding) && state->IsInWorking())) {
        return;
    }
    SetUpgradeBtnState(state->UpgradeState.State == Status::Progress);
    SetShown(normalUiParent, true);
    if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
        shoes->level = state->Level;
        shoes->SetLevelHorseShoesEnable(true);
    }
    // Must be set before CheckProgressBar, which reads it to decide whether the work and upgrade
    // bars may appear.
    uiShowed = true;
    CheckProgressBar();
    // CheckProgressBar does not turn work bars on for a cooling building outside its Truck branch,
    // so that is done here, and only while no upgrade is running or waiting to be collected.
    if (IsCooling()) {
        ShowWorkBars(state->NormalState.State == Status::Progress &&
                     state->UpgradeState.State == Status::Idle);
    }
    if (type == BuildingType::Silo && state->Level > 0 && siloSlider) {
        siloSlider->gameObject()->SetActive(true);
    }
    // The planList_ test keeps a second opening from stacking another list on the first.
    // ClosePlanList empties the reference, which allows a fresh list with current counts next
    // time.
    if ((type == BuildingType::FeedingHouse || type == BuildingType::Picnic) && state->Level > 0 && !planList_) {
        if (auto* list = studio::MirraLoad::InstantiateOrCreate<MainScenePlanListView>(
                MainScenePlanListView::kPath, transform(), studio::MirraLoad::TransStayOption::Non)) {
            // Each entry pairs a food name with its needed count, taken from the module that
            // matches the building type. If that module has no instance, the list is still created
            // and receives no entries.
            MainScenePlanListView::Entries entries;
            if (type == BuildingType::FeedingHouse) {
                if (FeedModule* feed = FeedModule::Instance()) {
                    for (const auto& [name, food] : feed->NeedFeedDic()) {
                        entries.emplace_back(name, food.needCount);
                    }
                }
            } else if (PicnicModule* picnic = PicnicModule::Instance()) {
                for (const auto& [name, food] : picnic->NeedFeedDic()) {
                    entries.emplace_back(name, food.needCount);
                }
            }
            list->SetPlan(entries);
            planList_ = engine::Ref<MainScenePlanListView>(list);
        }
    }
    // The pump is operated through its drag control, so both enter buttons give way to it. Their
    // parent objects are switched off, which hides whatever else sits under those parents too.
    if (type == BuildingType::WaterPump) {
        SetShown(pumpDragUi, true);
        if (enterBtn && enterBtn->transform()->parent() != nullptr) {
            enterBtn->transform()->parent()->gameObject()->SetActive(false);
        }
        if (enterBtn_canotEnter && enterBtn_canotEnter->transform()->parent() != nullptr) {
            enterBtn_canotEnter->transform()->parent()->gameObject()->SetActive(false);
        }
    }
    // These two types replace the enter buttons with their own extra object. Without that object
    // the whole block is skipped and the ordinary buttons stay as InitUis left them.
    if ((type == BuildingType::FoodMill || type == BuildingType::Smith) && _ExtraUIObj) {
        TaskData work;
        work.buildingType = type;
        work.activity = static_cast<ActivityType>(state->NormalState.Type);
        SetAnalyticsTask(static_cast<int>(MissionType::CompleteScene),
                         game::GameDDNAMissionTools::GetActivityID(work), BuildingTypeName(typeNumber));
        _ExtraUIObj->SetActive(true);
        SetShown(enterBtn, false);
        if (enterBtn_canotEnter && enterBtn_canotEnter->transform()->parent() != nullptr) {
            enterBtn_canotEnter->transform()->parent()->gameObject()->SetActive(false);
        }
        // Runs after the shared code enabled the horseshoes and SetUpgradeBtnState updated their
        // position, so the placement chosen here is the one that stands. A busy building centres
        // them at x 0; otherwise they move left to x -224, and an idle FoodMill hides them again.
        if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
            if (state->IsBusying()) {
                shoes->SetPosition(engine::Vector2(0.0f, 130.0f));
                shoes->transform()->set_localScale(engine::Vector3::one());
            } else {
                shoes->SetPosition(engine::Vector2(-224.0f, 183.0f));
                if (type == BuildingType::FoodMill) {
                    shoes->SetLevelHorseShoesEnable(false);
                }
            }
        }
        // barInit limits this to the first opening. The scale is assigned as an absolute 0.7, not
        // multiplied into the current one.
        if (type == BuildingType::FoodMill && !barInit && upgradeBtn) {
            barInit = true;
            upgradeBtn->transform()->set_localScale(engine::Vector3::one() * 0.7f);
        }
        // A reset requested earlier waits until the panel opens, and clearing the flag first makes
        // it run once per request.
        if (barNeedReset) {
            barNeedReset = false;
            if (ProductionBarControl* bar = productionBar_.get()) {
                bar->Reset();
            }
        }
    }
}

// Removes the food plan list if there is one. Calling it with no list just leaves the reference
// empty, so HideUiInfo and InitUis need no check of their own.
void MainSceneBuildingUiInfo::ClosePlanList() {
    if (MainScenePlanListView* list = planList_.get()) {
        // Zero scale hides the list at once, whatever moment Destroy takes effect.
        list->transform()->set_localScale(engine::Vector3::zero());
        engine::Object::Destroy(list->gameObject());
    }
    planList_ = {};
}

// Undoes ShowUiInfo. Both _CarStopSignClick and uiShowed have to be false before CheckProgressBar
// runs, since either can keep a bar visible: the first for a Truck, the second for upgrade bars
// and other buildings' work bars.
void MainSceneBuildingUiInfo::HideUiInfo() {
    SetShown(normalUiParent, false);
    _CarStopSignClick = false;
    CheckTipUi();
    uiShowed = false;
    CheckProgressBar();
    if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
        shoes->SetLevelHorseShoesEnable(false);
    }
    const BuildingType type = buildingType();
    // CheckProgressBar leaves a cooling building's work bars alone while its upgrade is Idle, so
    // they are hidden explicitly, mirroring ShowUiInfo.
    if (IsCooling()) {
        ShowWorkBars(false);
    }
    if (type == BuildingType::Silo && siloSlider) {
        siloSlider->gameObject()->SetActive(false);
    }
    if ((type == BuildingType::WaterPump || type == BuildingType::FoodMill || type == BuildingType::Smith) &&
        buildingTag) {
        studio::MirraAudio::StopOnTarget(buildingTag->gameObject());
    }
    if (type == BuildingType::FeedingHouse || type == BuildingType::Picnic) {
        ClosePlanList();
    }
}

// Brings every widget in line with the current building state. The two flags let a caller refresh
// the buttons and icons without closing an open panel or hiding the silo slider.
void MainSceneBuildingUiInfo::InitUis(bool pUpdateNormalUi, bool pUpdateSiloBar) {
    BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    const BuildingType type = buildingType();
    SetShown(upgradeTipUi, false);
    SetShown(upgradeTipUi_cannotEnter, false);
    // With a maximum level of 5, level 2 shows the enter and upgrade buttons. Level 1 of 1 shows
    // enterBtn_canotUpgrade instead, and level 0 shows enterBtn_canotEnter.
    const bool built = state->Level > 0 && _BuildingMaxLevel >= 2;
    SetShown(enterBtn, built);
    SetShown(upgradeBtn, built);
    SetShown(enterBtn_canotUpgrade, _BuildingMaxLevel == 1 && state->Level == 1);
    SetShown(enterBtn_canotEnter, state->Level == 0);
    SetShown(pumpDragUi, built && type == BuildingType::WaterPump);
    // Done before the progress, icon and finish checks, so that they read the state this call
    // leaves behind.
    if (IsCooling() && state->NormalState.State == Status::Finish) {
        state->DoMiniGameRecoverNormal();
    }
    if (pUpdateNormalUi) {
        SetShown(normalUiParent, false);
        if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
            shoes->SetLevelHorseShoesEnable(false);
        }
    }
    if (pUpdateSiloBar && siloSlider) {
        siloSlider->gameObject()->SetActive(false);
    }
    CheckProgressBar();
    CheckTipUi();
    // The activity type is consulted only when work is running or finished. Activities outside the
    // three training kinds leave icon null, and the current pictures stay unchanged.
    if (state->NormalState.State != Status::Idle) {
        const char* icon = nullptr;
        switch (static_cast<ActivityType>(state->NormalState.Type)) {
        case ActivityType::TrainObstacle:
            icon = "icon_train_jump";
            break;
        case ActivityType::TrainRunning:
            icon = "icon_train_run";
            break;
        case ActivityType::TrainRiding:
            icon = "icon_train_ride";
            break;
        default:
            break;
        }
        if (icon != nullptr) {
            SetItemIcon(type, icon, 1.0f);
            if (workFinishIconImage) {
                studio::MirraSprite::SetSprite(workFinishIconImage.get(), icon, true);
            }
        }
    }
    // A finished upgrade takes precedence: if both have finished, the work result stays hidden
    // until the upgrade state moves on.
    const bool finished =
        state->NormalState.State == Status::Finish && state->UpgradeState.State != Status::Finish;
    SetShown(workFinishUiParent, finished);
    if (!finished) {
        ClosePlanList();
    }
    // Children 0 and 1 of the enter button are its two alternative looks. For a cooling building
    // anything that makes it busy selects the second, for others only a running upgrade does.
    const bool busyLook = IsCooling() ? state->IsBusying() : state->UpgradeState.State == Status::Progress;
    SetChildActive(enterBtn, 0, !busyLook);
    SetChildActive(enterBtn, 1, busyLook);
    InitProductionUi(type);
    SetUpgradeBtnState(state->UpgradeState.State == Status::Progress);
    ProcessUpgradeTip();
}

// Switches both work bars together. Which of the two can be seen is decided separately by scale in
// UpdateWorkUiState.
void MainSceneBuildingUiInfo::ShowWorkBars(bool show) {
    for (auto* bar : {workBarNormal.get(), workBarNormal_rv.get()}) {
        if (bar != nullptr) {
            bar->SetRootActive(show);
        }
    }
}

void MainSceneBuildingUiInfo::ShowUpgradeBars(bool show) {
    for (auto* bar : {upgradeBarNormal.get(), upgradeBarNormal_rv.get()}) {
        if (bar != nullptr) {
            bar->SetRootActive(show);
        }
    }
}

// Derives bar visibility from the work and upgrade states plus uiShowed, so callers change those
// first and then call this.
void MainSceneBuildingUiInfo::CheckProgressBar() {
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    const BuildingType type = buildingType();
    const bool working = state->NormalState.State == Status::Progress;
    if (type == BuildingType::Truck) {
        bool show = working && _CarStopSignClick;
        // A sent car that is not yet running shows the bar once, even with no stop sign click. The
        // flag is consumed here, so the next call falls back to the click condition; while
        // _CarIsRun is true it is kept for later.
        if (_CarSend && !_CarIsRun) {
            show = true;
            _CarSend = false;
        }
        ShowWorkBars(show);
    } else if (!IsCooling()) {
        ShowWorkBars(working && uiShowed);
    }
    ShowUpgradeBars(state->UpgradeState.State == Status::Progress && uiShowed);
    auto record = Record();
    // The pointing hand appears during the first CleaningCenter build, with the panel open and the
    // tip's key not yet recorded. Since this method runs repeatedly, handTipUi prevents a second
    // hand.
    if (type == BuildingType::CleaningCenter && state->Level < 1 &&
        state->UpgradeState.State == Status::Progress && uiShowed && record &&
        !record->HasKey(fixWashSpeedTip) && !handTipUi && upgradeBarNormal) {
        game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Skip_timer_display);
        engine::Transform* bar = upgradeBarNormal->transform();
        const engine::Transform* rush =
            upgradeBarNormal->rushText ? upgradeBarNormal->rushText->transform()->parent() : nullptr;
        // The hand sits 110 units to the right of the rush text's parent, so a parent at x 40
        // gives x 150. If there is no rush text, the offset counts from the bar's own origin.
        const engine::Vector3 at = (rush != nullptr ? rush->localPosition() : engine::Vector3::zero()) +
                                   engine::Vector3(110.0f, 0.0f, 0.0f);
        if (engine::GameObject* hand = studio::MirraLoad::InstantiateOrCreate(
                "HandTipPrefab", bar, studio::MirraLoad::TransStayOption::Non)) {
            hand->transform()->set_localPosition(at);
            handTipUi = engine::Ref<engine::GameObject>(hand);
        }
    }
    UpdateUiTimer();
    // Comes last so that a running or finished upgrade overrides any work bar still showing on a
    // cooling building.
    if (IsCooling() && state->UpgradeState.State != Status::Idle) {
        ShowWorkBars(false);
    }
}

// Sets the upgrade button's look from the level, the maximum and the upgrade state, then passes
// the busy state to the horseshoes.
void MainSceneBuildingUiInfo::SetUpgradeBtnState(bool pIsUpgrading) {
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    if (upgradeBtn && upgradeBtn->transform()->parent() != nullptr &&
        upgradeBtn->transform()->parent()->parent() != nullptr) {
        // The container two levels above the button is hidden while the building is busy with
        // either kind of task, so the looks chosen below are seen only when it is not.
        upgradeBtn->transform()->parent()->parent()->gameObject()->SetActive(!state->IsBusying());
    }
    const bool belowMax = state->Level < _BuildingMaxLevel;
    const bool levelShort = !GameBuildingEffectTools::GetBuildingHasEnoughLevelToUpgrade(*state);
    // Level 3 of 5 turns grey while upgrading or when the level requirement is not met, and 5 of 5
    // is grey as well. A building whose maximum is 1 is exempt from the maximum rule, so at level
    // 1 it shows neither look unless levelShort holds.
    const bool grey = (pIsUpgrading && belowMax) ||
                      (state->Level >= _BuildingMaxLevel && _BuildingMaxLevel != 1) || levelShort;
    SetChildActive(upgradeBtn, 0, belowMax && !pIsUpgrading);
    SetChildActive(upgradeBtn, 1, grey);
    if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
        // Set before UpdateHorseShoesPos so the new position can take the timer into account.
        shoes->timerShowing = state->IsBusying();
        shoes->UpdateHorseShoesPos();
    }
}

// Chooses between the normal and _rv work bars. Scale is used instead of the active flag because
// ShowWorkBars controls activity for both, and the two settings must not overwrite each other.
void MainSceneBuildingUiInfo::UpdateWorkUiState(bool isReady) {
    const bool video = enableRvRush && isReady;
    if (workBarNormal_rv) {
        workBarNormal_rv->transform()->set_localScale(video ? engine::Vector3::one()
                                                            : engine::Vector3::zero());
    }
    if (workBarNormal_rvAnim) {
        // The animator runs only while its bar is the visible one.
        workBarNormal_rvAnim->set_enabled(video);
    }
    if (workBarNormal) {
        workBarNormal->transform()->set_localScale(video ? engine::Vector3::zero() : engine::Vector3::one());
    }
}

// Same swap for the upgrade bars: the _rv version needs both enableRvRush and isReady, and if
// either is false the normal bar returns to full scale.
void MainSceneBuildingUiInfo::UpdateUpgradeUiState(bool isReady) {
    const bool video = enableRvRush && isReady;
    if (upgradeBarNormal_rv) {
        upgradeBarNormal_rv->transform()->set_localScale(video ? engine::Vector3::one()
                                                               : engine::Vector3::zero());
    }
    if (upgradeBarNormal_rvAnim) {
        upgradeBarNormal_rvAnim->set_enabled(video);
    }
    if (upgradeBarNormal) {
        upgradeBarNormal->transform()->set_localScale(video ? engine::Vector3::zero()
                                                            : engine::Vector3::one());
    }
}

} // namespace game
