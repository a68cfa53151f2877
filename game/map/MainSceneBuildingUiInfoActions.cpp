// The building panel's buttons: entering the building's scene, upgrading, rushing with gems or a
// video, and collecting finished work and upgrades.

#include "framework/data/LooseCommit.h"
#include "game/map/MainSceneBuildingUiInfo.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAMissionTools.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "game/core/ComAssetsNotReadyPopup.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/ComBuildingBusyPopup.h"
#include "game/map/GameBuildingEffectTools.h"
#include "game/map/GameBuildingUIHorseShoesControl.h"
#include "game/map/MainSceneBuildingBar.h"
#include "game/map/MainSceneBuildingUiInfoShared.h"
#include "game/map/ScreenViewChecker.h"
#include "game/map/SiloView.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/core/MissionData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/training/TrainingRequirement.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/CommonPopView.h"
#include "runtime/base/Format.h"
#include "runtime/base/SaturatedTime.h"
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
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

using Status = BuildingState::Status;
using building_ui_info::Record;
using building_ui_info::Left;
using building_ui_info::SatisfactionAllowsTraining;
using building_ui_info::Missions;

game::GameDDNAManager* Analytics() {
    return game::GameDDNAManager::Instance();
}

} // namespace

// The single entry for button presses, whether they come from a click inside the panel or by name
// through clickUiBtn. Unknown names do nothing. The two collect buttons check the status again,
// because a press can arrive when nothing is finished.
void MainSceneBuildingUiInfo::ClickChildBtn(const std::string& pName) {
    if (pName == "enterBtn") {
        RemoveHandTip();
        ProcessEnterScene();
    } else if (pName == "activeBtn") {
        ProcessEnterScene();
    } else if (pName == "upBtn") {
        RemoveHandTip();
        if (BuildingStateStruct* state = buildingState()) {
            ProcessUpgrade(*state);
        }
    } else if (pName == "speedBtn") {
        ProcessSpeedUp();
    } else if (pName == "upFinishBtn") {
        if (UpgradeIs(Status::Finish)) {
            CollectUpgrade();
        }
    } else if (pName == "workFinishBtn") {
        if (WorkIs(Status::Finish)) {
            MiniGameRecover();
        }
    }
}

// Lets other code press a button of this panel by building type and button name, with the same
// effect as a click.
void MainSceneBuildingUiInfo::OnClickUiBtnEvent(BuildingType pType, const std::string& pName) {
    if (pType == buildingType()) {
        ClickChildBtn(pName);
    }
}

void MainSceneBuildingUiInfo::OnEnterSceneEvent(BuildingType pType) {
    if (pType != buildingType() || !enterBtn || enterBtn->transform()->childCount() == 0) {
        return;
    }
    // The request is honoured only while the button's free look is really on screen. A closed
    // panel or a busy building ignores it.
    if (enterBtn->transform()->GetChild(0)->gameObject()->activeInHierarchy()) {
        ProcessEnterScene();
    }
}

// Silo and trail riding open a popup, the truck asks before it is sent, and the other buildings
// pass a row of checks before their scene loads. Where a check can be cleared by the player, its
// popup calls this method again, so all checks run anew against the state of that moment.
void MainSceneBuildingUiInfo::ProcessEnterScene() {
    BuildingStateStruct* state = buildingState();
    BuildingStateManager* manager = manager_.get();
    if (state == nullptr) {
        return;
    }
    const BuildingType type = buildingType();
    // Both timers must be idle. A finished but uncollected job still blocks entry, since Finish is
    // not Idle.
    const bool idle = state->NormalState.State == Status::Idle && state->UpgradeState.State == Status::Idle;
    ComPopupManager* popups = ComPopupManager::Instance();
    if (type == BuildingType::Silo) {
        if (idle && popups != nullptr &&
            popups->ShowPopupWithBase("SellingPlantsPopup", PrePopHideType::HideAll, nullptr)) {
            // The selling view gets this panel's slider and text only if its popup really opened,
            // so it can address the fill display on the map.
            SiloView::mainSceneSlier() = siloSlider;
            SiloView::mainSceneText() = siloText;
        }
        return;
    }
    // Handled before the idle check, so the path selection opens even while a timer runs.
    if (type == BuildingType::TrailRiding) {
        if (popups != nullptr) {
            popups->ShowPopupWithBase("SelectPathPopup", PrePopHideType::HideAll, nullptr);
        }
        return;
    }
    if (!idle) {
        return;
    }
    if (type == BuildingType::Truck) {
        // The popup can outlive the panel, so the callback holds a Ref and looks the panel up
        // again when it runs.
        engine::Ref<MainSceneBuildingUiInfo> self(this);
        ShowCarSendPopup([self] {
            MainSceneBuildingUiInfo* panel = self.get();
            if (panel == nullptr) {
                return;
            }
            if (BuildingStateManager* m = panel->manager_.get()) {
                m->DoStartMiniGame(ActivityType::Car);
            }
            panel->_CarSend = true;
            if (UiMissionControl* missions = Missions()) {
                missions->CompleteMissionByType(MissionType::SendCar);
            }
        });
        return;
    }
    if (manager != nullptr) {
        // A related building that is at work blocks this one. The popup gets copies of both
        // records, and a successful rush there leads back into ProcessEnterScene.
        if (const BuildingStateStruct* busy = manager->GetRelativeWorkingBuilding(type)) {
            auto* popup = ComPopupManager::ShowPopupOf<ComBuildingBusyPopup>(
                "ComBuildingBusyPopup", PrePopHideType::HideAll, "MainSceneBuildingUiInfo");
            if (popup != nullptr) {
                popup->selfState = *state;
                popup->buildingState = *busy;
                engine::Ref<MainSceneBuildingUiInfo> self(this);
                popup->speedUpEvent.Subscribe([self](bool success) {
                    if (MainSceneBuildingUiInfo* panel = self.get(); panel != nullptr && success) {
                        panel->ProcessEnterScene();
                    }
                });
            }
            return;
        }
    }
    if (type == BuildingType::HorseRing && !SatisfactionAllowsTraining()) {
        return;
    }
    // A non-empty name means that a level pack is still needed. Entry stops here and is tried
    // again from the start once the popup reports the pack ready.
    if (const std::string pack = GameBuildingEffectTools::MissingLevelPack(*state); !pack.empty()) {
        engine::Ref<MainSceneBuildingUiInfo> self(this);
        ComAssetsNotReadyPopup::ShowPopup({pack}, [self](bool ready) {
            if (MainSceneBuildingUiInfo* panel = self.get(); panel != nullptr && ready) {
                panel->ProcessEnterScene();
            }
        });
        return;
    }
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    // The map is the fallback, both without the global data and for a building that has no entry
    // in the scene table.
    studio::MirraSceneID scene = studio::MirraSceneID::Map;
    if (global) {
        auto found = global->buildingSceneDic.find(type);
        scene = found != global->buildingSceneDic.end() ? found->second : studio::MirraSceneID::Map;
    }
    // The dress scene takes the activity from the tag, and any other scene resets it to None so
    // that no earlier activity lingers. The training scene is left out, so its value stays as it
    // was.
    if (scene != studio::MirraSceneID::Training && global) {
        global->curActivityType = scene == studio::MirraSceneID::Dress && buildingTag
                                      ? buildingTag->activityType
                                      : ActivityType::None;
    }
    studio::MirraMainController::EnterScene(scene);
}

// With a maximum of 5, level 4 starts an upgrade and level 5 only shows the message. A maximum
// below 2, including the 0 of an unloaded table, does not block.
void MainSceneBuildingUiInfo::ProcessUpgrade(const BuildingStateStruct& pBuildingData) {
    if (pBuildingData.Level < _BuildingMaxLevel || _BuildingMaxLevel < 2) {
        engine::Ref<MainSceneBuildingUiInfo> self(this);
        // The panel may be gone by the time the upgrade reports back, so the callback goes through
        // a Ref.
        GameBuildingEffectTools::UpgradeBuilding(pBuildingData, [self] {
            if (MainSceneBuildingUiInfo* panel = self.get()) {
                panel->UpgradeProcessUI();
            }
        });
        return;
    }
    GamePopupTextsGLD* texts = GameAssetsControl::gamePopupTextsGLD();
    // Without loaded texts the message still appears, with an empty building name.
    const std::string name = texts != nullptr && texts->isLoaded()
                                 ? texts->GetBuildingNameText(static_cast<int>(buildingType()))
                                 : "";
    CommonPopView::Create(studio::MirraLocalization::Format("txt_tip_silo_is_max", name));
}

void MainSceneBuildingUiInfo::StartBuild(const BuildingStateStruct& pData) {
    if (pData.Type_ == buildingType()) {
        ProcessUpgrade(pData);
    }
}

void MainSceneBuildingUiInfo::OnBuildUpgradeWin(BuildingType pType) {
    if (pType == buildingType()) {
        UpgradeProcessUI();
    }
}

// Brings the panel in line after an upgrade was started or won. A timer that is running or
// finished shows the level animation; an idle one closes the panel. A building below level 1 whose
// panel is closed after that is opened again as a first build.
void MainSceneBuildingUiInfo::UpgradeProcessUI() {
    InitUis(false, false);
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    if (state->UpgradeState.State != Status::Idle) {
        if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
            // The record still holds the old level during the upgrade, so the animation gets the
            // next one: 3 for a building at level 2.
            shoes->PlayUpgradeAnim(state->Level + 1);
        }
        if (state->Level > 0) {
            SetShown(normalUiParent, true);
            if (buildingType() == BuildingType::Silo && siloSlider) {
                siloSlider->gameObject()->SetActive(true);
            }
        }
    } else {
        HideUiInfo();
    }
    if (state->Level < 1 && !uiShowed) {
        // Set before the panel is shown, because EnableBuildingCreatePlane reads it to decide
        // whether the panel may stay open.
        isFirstBuild = true;
        gameObject()->SetActive(true);
        ShowUiInfo();
    }
}

// Switches the whole panel with the shop's plane. A first build's panel survives the first
// switch-on; since the flag is cleared here, the next switch-on closes it like the others.
void MainSceneBuildingUiInfo::EnableBuildingCreatePlane(bool pEnable) {
    if (pEnable && (Level() > 0 || !isFirstBuild)) {
        HideUiInfo();
    }
    isFirstBuild = false;
    gameObject()->SetActive(pEnable);
}

void MainSceneBuildingUiInfo::OnUpgrade2Idle(BuildingType pType) {
    if (pType == buildingType()) {
        GetUpgradeBuildingXp();
    }
}

void MainSceneBuildingUiInfo::GetUpgradeBuildingXp() {
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    const int level = Level();
    // The level has already been raised when the building returns to idle, so the reward is looked
    // up under the level it came from: 2 for a building now at 3.
    const int xp = upgrades != nullptr
                       ? upgrades->GetBuildUpgradeXpReward(static_cast<int>(buildingType()), level - 1)
                       : 0;
    engine::Vector3 from = transform()->position();
    const ScreenViewChecker* checker = buildingTag ? buildingTag->GetComponent<ScreenViewChecker>() : nullptr;
    // When the building is not fully in view the effect starts from the middle of the screen, so
    // the player does not miss it.
    if (checker != nullptr && checker->CheckVisible(mainCam_.get()) != VisibleStatus::FullyVisible) {
        if (engine::Camera* ui = uiCamera_.get()) {
            from = ui->ViewportToWorldPoint(engine::Vector3(0.5f, 0.5f, ui->nearClipPlane()));
        }
    }
    ComFlyEffectTool::AddEffect("XP", from, xp, 0.0f, false, true);
    // Touches are held for two seconds while the effect flies. The delayed call owns the hold and
    // uses nothing of the panel, so the release still happens if the panel is destroyed first.
    auto hold = std::make_shared<studio::MirraTouchHold>(studio::MirraMainController::HoldTouch());
    tween::Tween::DelayedCall(2.0f, [hold] { hold->Release(); });
}

// The price comes from the time left at the moment of the call, so it should be asked for anew
// rather than kept. Without a record it is 0.
int MainSceneBuildingUiInfo::workRushCostValue() const {
    const BuildingStateStruct* state = buildingState();
    return state != nullptr ? MainSceneBuildingBar::RushPrice(Left(state->NormalState)) : 0;
}

int MainSceneBuildingUiInfo::upgradeRushCostValue() const {
    const BuildingStateStruct* state = buildingState();
    return state != nullptr ? MainSceneBuildingBar::RushPrice(Left(state->UpgradeState)) : 0;
}

// Sets the context for the analytics reports that follow. ProcessSpeedUp calls it just before the
// transaction is reported. The mission id and name are shared by the whole game and stay until
// something writes them again.
void MainSceneBuildingUiInfo::SetAnalyticsTask(int missionType, const std::string& missionId,
                                               const std::string& missionName) {
    TaskData task;
    task.missionType = static_cast<MissionType>(missionType);
    task.buildingType = buildingType();
    if (const BuildingStateStruct* state = buildingState()) {
        task.activity = static_cast<ActivityType>(state->NormalState.Type);
    }
    if (game::GameDDNAManager* manager = Analytics()) {
        manager->set_curTask(&task);
    }
    game::GameDDNATransactionData::freePlayMissionId() = missionId;
    game::GameDDNATransactionData::freePlayMissionName() = missionName;
}

void MainSceneBuildingUiInfo::DDNASpeedUpTransaction(int pDiamonds) {
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", pDiamonds);
    std::string& button = game::GameDDNATransactionData::shopButtonID();
    // The button id is shared, so its text is copied, replaced by "Boost" for this one report and
    // put back afterwards. It has to be a copy: the reference above would follow the change.
    const std::string previous = button;
    button = "Boost";
    if (game::GameDDNAManager* manager = Analytics()) {
        // With a manager the spending is reported together with the mission and task it finds;
        // without one it is reported on its own.
        manager->FindRelatedMissionByTask([&spent](const MissionData* mission, const TaskData* task) {
            game::GameDDNATransactionData::LunchDDNA(nullptr, &spent, false, mission, task);
        });
    } else {
        game::GameDDNATransactionData::LunchDDNA(nullptr, &spent, false);
    }
    game::GameDDNATransactionData::shopButtonID() = previous;
}

// Spends gems to end the running timer at once. The order matters: the price and the balance are
// settled first, then payment and timer change in one commit, and only a commit that succeeded is
// reported to analytics and shown on the bars.
void MainSceneBuildingUiInfo::ProcessSpeedUp() {
    BuildingStateStruct* state = buildingState();
    BuildingStateManager* manager = manager_.get();
    auto record = Record();
    if (state == nullptr || manager == nullptr || !record) {
        return;
    }
    if (engine::GameObject* hand = handTipUi.get()) {
        engine::Object::Destroy(hand);
        handTipUi = {};
        game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Skip_timer_clicked);
        const fw::LooseCommit tip("the rush's tutorial tip is seen, whether the rush is paid or not");
        record->SetData(fixWashSpeedTip, true);
        record->SaveState();
    }
    const BuildingType type = buildingType();
    // A running upgrade takes precedence over running work, and this choice decides the price, the
    // timer and the report below.
    const bool upgrading = state->UpgradeState.State == Status::Progress;
    int price = 0;
    if (upgrading) {
        // The first build of the cleaning centre and of the rider house is rushed for 0 gems; at
        // level 1 and above they pay the normal price.
        const bool freeBuild =
            (type == BuildingType::CleaningCenter || type == BuildingType::RiderHouse) && state->Level < 1;
        price = freeBuild ? 0 : upgradeRushCostValue();
    } else if (state->NormalState.State == Status::Progress) {
        price = workRushCostValue();
    }
    if (!upgrading && state->NormalState.State != Status::Progress) {
        return; // nothing runs: nothing to rush
    }
    UiDiamondControl* gems = UiDiamondControl::instance();
    // The gem display answers when it exists; otherwise the balance in the record is compared
    // directly. Too few gems end the press here, before anything has changed.
    if (gems != nullptr ? !gems->CheckHaveEnoughValue(price, false) : record->diamond() < price) {
        return;
    }
    // Name, level and activity are copied before the commit, which may complete the timer and
    // change the record. The report needs the old values: a building rushed at level 0 counts as
    // built, not as upgraded.
    const std::string typeName = BuildingTypeName(static_cast<int>(type));
    const int level = state->Level;
    const auto activity = static_cast<ActivityType>(state->NormalState.Type);
    // The gems and the ended timer (with what its end completes) reach the file together.
    PlayerAction action("rush " + typeName, record);
    // The manager has to join before Commit, so that its timer data is part of the same action as
    // the payment.
    manager->TakePartIn(action);
    const bool rushed = action.Commit([&] {
        // A refused payment ends the commit with false, and the timer is not touched.
        if (!action.Pay({PayCurrency::Diamond, price})) {
            return false;
        }
        // The record is fetched again inside the commit, so the timer is changed on the record as
        // it stands after the payment.
        BuildingStateStruct* timer = manager->GetBuildingStateStruct(type);
        if (timer == nullptr) {
            return false;
        }
        (upgrading ? timer->UpgradeState : timer->NormalState).CountDownEndTime = record->nowTime();
        // The end time now equals the current time, so this check can complete the timer at once,
        // inside the same commit, before the data is saved.
        manager->DoCheckBuildingState();
        manager->SaveData();
        return true;
    });
    if (!rushed) {
        return;
    }
    if (upgrading) {
        SetAnalyticsTask(
            static_cast<int>(level < 1 ? MissionType::BuildBuilding : MissionType::UpgradeBuilding),
            game::GameDDNAMissionTools::GetBuildDDNAKey(type), typeName);
        DDNASpeedUpTransaction(price);
        for (auto* bar : {upgradeBarNormal.get(), upgradeBarNormal_rv.get()}) {
            if (bar != nullptr) {
                bar->set_isSpeedUp(true);
            }
        }
        // One press rushes one timer: with both running, the work timer keeps its own rush.
        return;
    }
    TaskData work;
    work.buildingType = type;
    work.activity = activity;
    SetAnalyticsTask(static_cast<int>(MissionType::CompleteScene),
                     game::GameDDNAMissionTools::GetActivityID(work), typeName);
    DDNASpeedUpTransaction(price);
    if (workBarNormal) {
        workBarNormal->set_isSpeedUp(true);
    }
    // Besides the normal work bar, only the truck also marks its video bar as sped up.
    if (type == BuildingType::Truck && workBarNormal_rv) {
        workBarNormal_rv->set_isSpeedUp(true);
    }
}

void MainSceneBuildingUiInfo::DoWorkSpeedUp(bool result) {
    DoVideoSkip(result, false);
}

void MainSceneBuildingUiInfo::DoUpgradeSpeedUp(bool result) {
    DoVideoSkip(result, true);
}

// Does nothing for a video that was not watched to a result, or without the record, the manager or
// the general table. The skip itself costs nothing and only moves the end time.
void MainSceneBuildingUiInfo::DoVideoSkip(bool result, bool upgrade) {
    BuildingStateStruct* state = buildingState();
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    if (!result || state == nullptr || manager_.get() == nullptr || general == nullptr) {
        return;
    }
    auto skip = [&] {
        auto& timer = upgrade ? state->UpgradeState : state->NormalState;
        // The skip is subtracted from the end time: an end at 1000 with a skip of 300 becomes 700.
        // A skip longer than the rest puts the end in the past. Unlike the gem rush, this does not
        // run the building check, so completion is left to a later one.
        timer.CountDownEndTime =
            base::AfterElapsedSaturated(timer.CountDownEndTime, -general->RvSpeedSkip(buildingType()));
        manager_->SaveData();
        return true;
    };
    auto record = Record();
    // Without a database there is no file for a player action to write, so the skip is applied
    // directly.
    if (!record || !record->_gameDB) {
        skip();
        return;
    }
    // The watched video's skip reaches the file as one player action.
    PlayerAction action("video skip " + BuildingTypeName(static_cast<int>(buildingType())), record);
    manager_->TakePartIn(action);
    action.Commit(skip);
}

// Reached from a tap on the building and from the finish button, so it checks the status itself.
// The panel is redrawn in any case, which also corrects a display that was out of date.
void MainSceneBuildingUiInfo::CollectUpgrade() {
    BuildingStateManager* manager = manager_.get();
    if (manager != nullptr && UpgradeIs(Status::Finish)) {
        // The upgrade's experience (granted by the change to idle) and the collected timer reach
        // the file together.
        PlayerAction action("collect upgrade " + BuildingTypeName(static_cast<int>(buildingType())), Record());
        manager->TakePartIn(action);
        action.Commit([&] {
            manager->DoUpgradeRecover(buildingType());
            return true;
        });
    }
    InitUis(true, true);
}

void MainSceneBuildingUiInfo::MiniGameRecover() {
    BuildingStateStruct* state = buildingState();
    BuildingStateManager* manager = manager_.get();
    // Only finished work can be collected. A second press after the first has gone through finds
    // another status and pays nothing.
    if (state == nullptr || manager == nullptr || state->NormalState.State != Status::Finish) {
        return;
    }
    // The task is described before the commit, while the record still names the activity that was
    // done.
    TaskData work;
    work.buildingType = buildingType();
    work.activity = static_cast<ActivityType>(state->NormalState.Type);
    SetAnalyticsTask(static_cast<int>(MissionType::CompleteScene),
                     game::GameDDNAMissionTools::GetActivityID(work),
                     BuildingTypeName(static_cast<int>(buildingType())));
    // The rewards and the collected timer reach the file together: a stop between them would pay
    // the same work again at the next start.
    // The truck's gift is drawn and granted in the same commit; its box only shows it.
    std::optional<GameRewardData> truckGift;
    PlayerAction action("collect " + BuildingTypeName(static_cast<int>(buildingType())), Record());
    manager->TakePartIn(action);
    const bool collected = action.Commit([&] {
        // Rewards come before DoMiniGameRecover because they are worked out from the activity in
        // the record, which that call collects.
        if (!ProcessReward()) {
            return false;
        }
        if (buildingType() == BuildingType::Truck) {
            // Drawn inside the commit, so the gift shown later is the very one that was stored.
            truckGift = ComGiftRewardPopup::DrawReward(GiftType::Truck);
            GameGoodsControl* goods = GameGoodsControl::Instance();
            if (truckGift && goods != nullptr) {
                goods->SaveRewardData(*truckGift, false, true);
            } else if (truckGift) {
                engine::Debug::LogError(
                    "MainSceneBuildingUiInfo->MiniGameRecover: no goods control; the truck's "
                    "gift is not granted");
                // The gift is dropped when it could not be granted, so the box does not show the
                // player something that was never received.
                truckGift.reset();
            }
        }
        manager->DoMiniGameRecover(buildingType(), buildingTag ? buildingTag->activityType : ActivityType::None);
        return true;
    });
    // The box opens only after a successful commit; a failed one shows no gift.
    if (collected && buildingType() == BuildingType::Truck) {
        // Without a drawn gift the box opens empty and closes at its start.
        ComGiftRewardPopup* box =
            truckGift ? ComGiftRewardPopup::ShowGrantedBox(GiftType::Truck, std::move(*truckGift),
                                                           PrePopHideType::HideGrayBg)
                      : ComGiftRewardPopup::ShowGiftBox(GiftType::Truck, false, PrePopHideType::HideGrayBg);
        if (box != nullptr) {
            box->showGrayBg = true;
        }
    }
    InitUis(true, true);
}

// Chooses the reward by building and activity and starts its fly effects. It runs inside
// MiniGameRecover's commit, where a false result would cancel the whole collection; every path
// here returns true, also when there is nothing to give.
bool MainSceneBuildingUiInfo::ProcessReward() {
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return true;
    }
    const auto activity = static_cast<ActivityType>(state->NormalState.Type);
    // Both amounts are 20 unless the requirement table has a row for the activity, which then
    // replaces both.
    int skill = 20;
    int xp = 20;
    if (auto row = TrainingRequirement::GetInstance()->GetRequirementData(activity)) {
        skill = row->SkillReward;
        xp = row->XpReward;
    }
    std::string second;
    // Picks what is given beside the experience. Buildings not listed here leave through the
    // default, without the second reward and without the experience effect.
    switch (buildingType()) {
    case BuildingType::FeedingHouse:
    case BuildingType::CleaningCenter:
    case BuildingType::Stable:
        second = "Energy";
        break;
    case BuildingType::HorseRing:
        // Running gives stamina and obstacles give jumping. Any other activity leaves the name
        // empty, and the check below then skips both effects.
        second = activity == ActivityType::TrainRunning    ? "StaminaXp"
                 : activity == ActivityType::TrainObstacle ? "JumpXp"
                                                           : std::string();
        break;
    case BuildingType::RidingCenter:
        second = "SpeedXp";
        break;
    case BuildingType::Truck:
        if (auto record = Record()) {
            // Counted inside the commit, so the number of truck runs is stored together with the
            // collected run.
            record->set_truckTimes(record->truckTimes() + 1);
        }
        return true; // its gift box opens once the run is stored
    default:
        return true;
    }
    if (second.empty()) {
        return true;
    }
    engine::Vector3 centre = transform()->position();
    if (engine::Camera* ui = uiCamera_.get()) {
        // The effects start from the middle of the screen; without a UI camera the panel's own
        // position serves instead.
        centre = ui->ViewportToWorldPoint(engine::Vector3(0.5f, 0.5f, ui->nearClipPlane()));
    }
    // True for the skill rewards and false for energy, so only energy leaves its bar unhidden.
    const bool hideSkillBar = second != "Energy";
    // The two effects start 100 units to the left and to the right of the centre, so they do not
    // cover each other.
    ComFlyEffectTool::AddEffect("XP", centre + engine::Vector3(-100.0f, 0.0f, 0.0f), xp, 0.0f, false, true);
    ComFlyEffectTool::AddEffect(second, centre + engine::Vector3(100.0f, 0.0f, 0.0f), skill, 1.0f,
                                hideSkillBar, true);
    return true;
}

} // namespace game
