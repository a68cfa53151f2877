/*
 * Plays the map as a scripted player: it builds the buildings still at level 0, takes the cleaning
 * centre one level further, runs the truck, grows a greenhouse plot and visits the greenhouse and
 * feeding scenes. The stages share the game record and lean on their order, since the truck stage
 * needs a truck that the building stage has already brought above level 0. Control passes by
 * co_yield into ScriptedPlayer steps, which act on the game and leave a failure to be read from
 * ScriptedPlayer::Failed(). Time is not waited for: the record's clock offset is moved instead,
 * and the buildings or the field then notice it.
 */
#include "app/roads/MapRoad.h"
#include "app/ScriptedPlayer.h"

#include "app/roads/FeedingRoad.h"
#include "app/roads/RoadWait.h"
#include "app/StudioScenes.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/GameBuildingShopDefine.h"
#include "game/map/GameCarSendPopup.h"
#include "game/map/LandDataManager.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <vector>

namespace app {

namespace {

using game::BuildingType;
using Status = game::BuildingState::Status;

// The order matters: Run logs and builds in this sequence, so the cleaning centre comes first and
// the truck second, long before the stage that sends the truck out.
constexpr BuildingType kRoadBuildings[] = {BuildingType::CleaningCenter, BuildingType::Truck,
                                           BuildingType::FeedingHouse, BuildingType::GreenHouse,
                                           BuildingType::Picnic,       BuildingType::Stable,
                                           BuildingType::Smith};

void Log(const std::string& text) {
    engine::Debug::Log("MapRoad: " + text);
}

// Moves the game clock on (as the player's device clock would) and lets the buildings check.
void PassMinutes(game::GameRecordStateModel& record, game::BuildingStateManager& buildings, int minutes) {
    // The offset is kept in seconds and added to what is there, so repeated calls add up: 1440
    // minutes put 86400 seconds on top of the present offset.
    ScriptedPlayer::SetUpDirectly(base::Format("move the clock {0} minutes on", minutes),
                                  "time passes on the device",
                                  [&] { record.set_timeOffset(record.timeOffset() + minutes * 60); });
    // Checking at once, after the offset has changed, lets the caller describe the building's new
    // state on its next line without waiting a frame.
    buildings.DoCheckBuildingState();
}

// One building through its panel's upgrade flow: the upgrade button, a gem rush while the timer
// runs, and the tap that collects the finished level.
engine::Routine Upgrade(game::GameRecordStateModel& record, BuildingType type) {
    game::MainSceneBuildingUiInfo* panel = ScriptedPlayer::BuildingPanel(type);
    const std::string name = game::BuildingTypeName(static_cast<int>(type));
    // A building without a panel or state is passed over quietly; it does not count as a failure,
    // so the caller goes on with the next one.
    if (panel == nullptr || panel->buildingState() == nullptr) {
        co_return;
    }
    // Kept from before the upgrade for two uses: level 0 opens the way to the shop route, and the
    // comparison near the end shows whether anything was gained.
    const int level = panel->buildingState()->Level;
    co_yield ScriptedPlayer::OpenPanel(panel, name);
    // The steps hand back no result, so the failure flag has to be asked before the panel is used
    // any further.
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    bool fromShop = false;
    // The shop route needs both conditions. A level 0 building whose panel does show an upgrade
    // button is pressed like one that is already built.
    if (level == 0 && !ScriptedPlayer::PanelShows(*panel, ScriptedPlayer::UpButtonPaths())) {
        fromShop = true;
        // A care building not built yet shows no buttons on the map: the game builds it from the
        // building shop, whose buy button raises the shop's build event.
        ScriptedPlayer::DirectCall("build the " + name + " from the building shop",
                                   "the shop's screen is not part of this build; its build event is raised");
        // A copy is passed, so listeners that change the building's own state during the event do
        // not alter the argument under one another.
        const game::BuildingStateStruct state = *panel->buildingState();
        game::GameBuildingShopDefine::UpgradeBuild().Invoke(state);
    } else {
        co_yield ScriptedPlayer::PressPanelButton(panel, "upBtn", ScriptedPlayer::UpButtonPaths());
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // The press or event gets half a second to take effect before the state is read; the branches
    // below depend on what it has become.
    co_yield engine::WaitForSeconds{0.5f};
    Log(name + (fromShop ? " after the building shop's build event: " : " after the upgrade button: ") +
        ScriptedPlayer::DescribeBuilding(panel->buildingState()));
    // Only a running timer is rushed. A build that finishes at once is already past Progress and
    // falls through to the collecting tap.
    if (panel->buildingState()->UpgradeState.State == Status::Progress) {
        // Read before the rush so that the price can be logged as a difference: 50 gems before and
        // 42 after gives 8.
        const int gems = record.diamond();
        co_yield ScriptedPlayer::OpenPanel(panel, name);
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        co_yield ScriptedPlayer::PressPanelButton(panel, "speedBtn", ScriptedPlayer::Paths("UpgradeBar/speedBtn"));
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        co_yield engine::WaitForSeconds{0.5f};
        Log(base::Format("{0} rushed for {1} gems: {2}", name, gems - record.diamond(),
                         ScriptedPlayer::DescribeBuilding(panel->buildingState())));
    }
    // A separate test rather than an else, because the rush above can turn Progress into Finish,
    // and then both blocks run in the same pass.
    if (panel->buildingState()->UpgradeState.State == Status::Finish) {
        {
            engine::Routine step = ScriptedPlayer::TapBuilding("the " + name, panel->buildingTag.get());
            co_yield std::move(step);
        }
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        co_yield engine::WaitForSeconds{1.0f};
        Log(name + " collected: " + ScriptedPlayer::DescribeBuilding(panel->buildingState()));
    }
    // An unchanged level is only logged. It is a possible outcome, such as a refused upgrade, and
    // the road carries on after it.
    if (panel->buildingState()->Level == level) {
        Log(name + " stays at level " + std::to_string(level));
    }
    // What the button opened covers the map: a refusal is closed by its close button, a gift box
    // tapped open and watched until it closes.
    for (int i = 0; i < 10 && !ScriptedPlayer::Failed(); ++i) {
        // The popup list is read afresh each round, because closing one popup may uncover or open
        // another. Ten rounds are the limit, so a popup that will not close cannot hold the road
        // here for good.
        game::ComPopupManager* popups = game::ComPopupManager::Instance();
        if (popups == nullptr || popups->existPopupList().empty()) {
            break;
        }
        engine::Routine step = ScriptedPlayer::CloseNewestPopup();
        co_yield std::move(step);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // This comes after the popups are closed, because while one covers the map the tap would not
    // reach it.
    engine::Routine away = ScriptedPlayer::TapMapAway("the map away from the buildings");
    co_yield std::move(away);
}

} // namespace

// Runs the same upgrade flow for a single building given by its number. Without a game record it
// ends without a log line or a failure, and a type with no panel on the map ends just as quietly
// inside Upgrade.
engine::Routine MapRoad::Build(int buildingType) {
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    if (!record) {
        co_return;
    }
    engine::Routine step = Upgrade(*record, static_cast<BuildingType>(buildingType));
    co_yield std::move(step);
}

// Runs the stages one after another on the map. A missing panel, crop or popup mostly skips its
// own stage, while a failed step in the truck or greenhouse stages ends the road there, so the
// feeding house is then not reached.
engine::Routine MapRoad::Run() {
    co_yield engine::WaitForSeconds{0.5f};
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    if (!record || !buildings) {
        Log("no game record or building manager: nothing to show");
        co_return;
    }
    for (BuildingType type : kRoadBuildings) {
        // Logs the state before anything is touched, to compare later lines with. Whether a panel
        // is placed matters because the later stages act on a building through its panel.
        Log(game::BuildingTypeName(static_cast<int>(type)) + ": " +
            ScriptedPlayer::DescribeBuilding(buildings->GetBuildingStateStruct(type)) +
            (ScriptedPlayer::BuildingPanel(type) != nullptr ? ", panel placed" : ", no panel"));
    }

    // The truck is repaired from player level 4 on: the script plays on to it.
    if (game::GameUpgradesGLD* upgrades = game::GameAssetsControl::gameUpgradesGLD()) {
        // Index 0 asks for the first build, from level 0 to level 1.
        const int truckLevel =
            upgrades->GetBulidingUpgradeUnlockLevel(static_cast<int>(BuildingType::Truck), 0);
        // The level is only ever raised: with an unlock level of 4, a player at 2 goes to 4 and
        // one at 6 stays at 6. Unlock levels of 100 and above are left alone.
        if (truckLevel > record->level() && truckLevel < 100) {
            ScriptedPlayer::SetUpDirectly("raise the player to level " + std::to_string(truckLevel),
                                          "it stands for the play that earns it", [&] {
                                              record->set_level(truckLevel);
                                              record->SaveState();
                                          });
            Log("the player plays on to level " + std::to_string(truckLevel) +
                ", where the truck is repaired");
        }
    }
    // Each building through the upgrade flow, rushed with gems and collected by a tap; the cleaning
    // centre's first build finishes at once, so it goes on to level 2, whose timer is rushed.
    for (BuildingType type : kRoadBuildings) {
        game::MainSceneBuildingUiInfo* panel = ScriptedPlayer::BuildingPanel(type);
        // Buildings already above level 0 are skipped, so a record with progress in it is not
        // upgraded a second time here.
        if (panel != nullptr && panel->buildingState() != nullptr && panel->buildingState()->Level == 0) {
            co_yield Upgrade(*record, type);
        }
    }
    if (game::MainSceneBuildingUiInfo* centre = ScriptedPlayer::BuildingPanel(BuildingType::CleaningCenter)) {
        // Holds right after the first build in the loop above, and also for a record that already
        // had the centre at level 1. At any other level the second upgrade is left out.
        if (centre->buildingState() != nullptr && centre->buildingState()->Level == 1) {
            game::GameUpgradesGLD* upgrades = game::GameAssetsControl::gameUpgradesGLD();
            const auto next = upgrades != nullptr ? upgrades->GetBuildingUpgradeResourceData(
                                                        static_cast<int>(BuildingType::CleaningCenter), 1)
                                                  : std::nullopt;
            // With no upgrade table or no entry for this step the needed level counts as 0, so the
            // player's level is not raised.
            const int needLevel = next ? next->PlayerLevelNeed : 0;
            if (needLevel > record->level() && needLevel < 100) {
                ScriptedPlayer::SetUpDirectly("raise the player to level " + std::to_string(needLevel),
                                              "it stands for the play that earns it", [&] {
                                                  record->set_level(needLevel);
                                                  record->SaveState();
                                              });
                Log("the player plays on to level " + std::to_string(needLevel) +
                    ", where the cleaning centre's next level opens");
            }
            // Coins are filled up to 5000, not added: 1200 becomes 5000, and 7000 stays as it is.
            // This has to come before the upgrade that spends them.
            if (record->coinNum() < 5000) {
                ScriptedPlayer::SetUpDirectly("give the player 5000 coins",
                                              "they stand for the play that earns them", [&] {
                                                  record->set_coinNum(5000);
                                                  record->SaveState();
                                              });
                Log("the player has saved up 5000 coins for the next level");
            }
            co_yield Upgrade(*record, BuildingType::CleaningCenter);
        }
    }

    // The truck: sent from its panel, back by the clock, collected with its gift box.
    if (game::MainSceneBuildingUiInfo* truck = ScriptedPlayer::BuildingPanel(BuildingType::Truck)) {
        const game::BuildingStateStruct* state = truck->buildingState();
        // Only a built truck that is not busy can be sent; otherwise its state is logged and the
        // road moves on to the greenhouse.
        if (state != nullptr && state->Level > 0 && !state->IsBusying()) {
            co_yield ScriptedPlayer::OpenPanel(truck, "truck");
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            co_yield ScriptedPlayer::PressPanelButton(truck, "enterBtn", ScriptedPlayer::EnterButtonPaths());
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            co_yield engine::WaitForSeconds{0.5f};
            // If the popup did not open, the send tap is skipped without a failure, and the state
            // logged below shows that the truck is still at home. Dividing by 60 turns seconds
            // into minutes, so 1800 is logged as 30.
            if (auto* popup = engine::Object::FindObjectOfType<game::GameCarSendPopup>()) {
                Log("truck send popup: delivery " + std::to_string(popup->tGLDTime / 60) + " minutes");
                engine::Ref<game::GameCarSendPopup> sendPopup(popup);
                engine::Routine step = ScriptedPlayer::Tap("the truck popup's send button",
                                                           [sendPopup]() -> engine::GameObject* {
                                                               // The target is worked out when the tap asks for it,
                                                               // not when the step is made. The popup is tested
                                                               // first, and no button is offered until its
                                                               // handleBackEvent is set.
                                                               return sendPopup && sendPopup->handleBackEvent
                                                                          ? game::ScreenTouch::Find(
                                                                                sendPopup->transform(), "Body/Send")
                                                                          : nullptr;
                                                           });
                co_yield std::move(step);
                if (ScriptedPlayer::Failed()) {
                    co_return;
                }
                co_yield engine::WaitForSeconds{1.0f};
            }
            Log("truck after sending: " + ScriptedPlayer::DescribeBuilding(truck->buildingState()));
            const game::BuildingStateStruct* sent = truck->buildingState();
            // The clock is moved only if the truck really left; a truck that was not sent has no
            // run to finish.
            if (sent != nullptr && sent->NormalState.State == Status::Progress) {
                PassMinutes(*record, *buildings, 24 * 60);
                Log("the clock moves a day on: truck " + ScriptedPlayer::DescribeBuilding(truck->buildingState()));
            }
            // Taken before the collecting press, so the log can show the count on both sides of
            // it, for example 3 -> 4.
            const int runs = record->truckTimes();
            // Back from its run, the truck's panel offers the collect button.
            co_yield ScriptedPlayer::OpenPanel(truck, "truck");
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            co_yield ScriptedPlayer::PressPanelButton(truck, "workFinishBtn", ScriptedPlayer::Paths("WorkFinish/workFinishBtn"));
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            co_yield engine::WaitForSeconds{1.0f};
            auto* gift = engine::Object::FindObjectOfType<game::ComGiftRewardPopup>();
            Log(base::Format("truck collected: runs {0} -> {1}, gift box {2}; {3}", runs,
                             record->truckTimes(), gift != nullptr ? "opened" : "not opened",
                             ScriptedPlayer::DescribeBuilding(truck->buildingState())));
            // The gift box is closed before the road goes on; when none opened, that is only noted
            // in the log.
            if (gift != nullptr) {
                engine::Routine step = ScriptedPlayer::ClosePopup("the truck's gift box", gift);
                co_yield std::move(step);
                if (ScriptedPlayer::Failed()) {
                    co_return;
                }
            }
        } else {
            Log("truck not ready to send: " + ScriptedPlayer::DescribeBuilding(state));
        }
    }

    // A greenhouse plot: planted, grown by the clock, harvested.
    if (auto land = studio::MirraRoot::TryGetInstance<game::LandDataManager>()) {
        const std::vector<std::string> crops = land->UnLockPlant();
        std::vector<int> cells;
        // The order of the tests protects the calls to front(): crops is checked before its first
        // entry is used, and the land list is known to hold a plot before the other branch takes
        // one. The cells vector only receives what CanPlant fills in.
        if (crops.empty() || !land->CanPlant(0, crops.front(), cells) || land->LandDatas().empty()) {
            Log(std::string("no plot to plant (greenhouse ") +
                ScriptedPlayer::DescribeBuilding(buildings->GetBuildingStateStruct(BuildingType::GreenHouse)) + ")");
        } else {
            // A copy, so that its key stays usable after planting and across the wait; the live
            // plot is looked up again by that key.
            const game::LandStruct plot = land->LandDatas().front();
            ScriptedPlayer::DirectCall("plant and harvest a greenhouse plot",
                                       "the greenhouse's planting screen is not part of this build");
            land->DoPlant(plot, crops.front());
            Log("planted " + crops.front() + " on plot " + plot.LandKey());
            // The clock moves after the planting, so the day counts towards the plot's growth.
            // Unlike PassMinutes, no building check is called here.
            ScriptedPlayer::SetUpDirectly("move the clock a day on",
                                          "the plot grows with time, which the run does not wait",
                                          [&] { record->set_timeOffset(record->timeOffset() + 24 * 3600); });
            // The field's own periodic check sees the day gone by.
            co_yield engine::WaitForSeconds{0.5f};
            game::LandStruct* grown = land->GetLand(plot.LandKey());
            // A plot that is gone or not yet ready is a failure, not a skip, and ends the road
            // before the greenhouse scene is entered.
            if (grown == nullptr || grown->State != game::LandState::Ready) {
                ScriptedPlayer::Fail("harvest a greenhouse plot", "the plot was not ready a day later");
                co_return;
            }
            land->DoHarvest(*grown);
            Log("a day later the plot was harvested");
        }
    }

    // The greenhouse's scene: entered from its panel, left by its back button.
    if (ScriptedPlayer::BuildingPanel(BuildingType::GreenHouse) != nullptr) {
        // Set by the entering routine through the pointer. It stays valid meanwhile, because it
        // lives in this routine's frame, which is suspended until the other one is done.
        bool tapped = false;
        {
            engine::Routine enter =
                ScriptedPlayer::EnterBuilding(static_cast<int>(BuildingType::GreenHouse), "greenhouse", &tapped);
            co_yield std::move(enter);
        }
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        // No tap and no failure means there was no button to press, so the scene is entered
        // directly and the rest of the visit can still be played.
        if (!tapped) {
            ScriptedPlayer::DirectCall("enter the greenhouse", "its panel on the map shows no enter button now");
            studio::MirraMainController::EnterScene(studio::MirraSceneID::GreenHouse);
        }
        bool inside = false;
        {
            // The outcome comes back through the flag, as a routine yields no value: still false
            // after the limit of 20 seconds means the scene did not settle. The way back below
            // works the same with 30 seconds.
            engine::Routine wait = WaitFor([] { return SettledIn("GreenHouse"); }, 20.0f, &inside);
            co_yield std::move(wait);
        }
        if (!inside) {
            ScriptedPlayer::Fail("enter the greenhouse", "the greenhouse scene did not open");
            co_return;
        }
        Log("in the greenhouse");
        {
            engine::Routine back =
                ScriptedPlayer::TapInScenes("the greenhouse's back button", "GreenHouseUi", "BackBtn");
            co_yield std::move(back);
        }
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        bool onMap = false;
        {
            engine::Routine wait = WaitFor([] { return SettledIn(kMapSceneName); }, 30.0f, &onMap);
            co_yield std::move(wait);
        }
        // The map has to be settled before going on, since the next stage looks for the feeding
        // house's panel on it.
        if (!onMap) {
            ScriptedPlayer::Fail("come back to the map from the greenhouse", "the map did not open");
            co_return;
        }
        Log("back on the map from the greenhouse");
    }

    // Entering a building's scene from its panel: the feeding house's, played through to the map.
    if (game::MainSceneBuildingUiInfo* feeding = ScriptedPlayer::BuildingPanel(BuildingType::FeedingHouse)) {
        Log("entering the feeding house: " + ScriptedPlayer::DescribeBuilding(feeding->buildingState()));
        Log("the map road is done; the feeding house's enter button leads to the feeding scene");
        // Comes last because it leaves the map, which is also why the map road reports itself done
        // before handing over.
        engine::Routine feedingRoad = FeedingRoad::Run();
        co_yield std::move(feedingRoad);
    } else {
        Log("the map road is done");
    }
}

} // namespace app
