// The go routing of mission tasks: away from the map it enters the task's scene or stores the
// mission and task and enters the map; on the map it centres the camera on the task's building and
// opens its scene, shop or tip through the map's building events.

#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/ComBuildingBusyPopup.h"
#include "game/map/GameBuildingEffectTools.h"
#include "game/map/GameBuildingShopControl.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "runtime/engine/core/Random.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

using studio::MirraSceneID;

// Touch stays off until the delayed step ran.
void AfterTouchless(float seconds, std::function<void()> step) {
    // The shared pointer lets every copy of the callback refer to one hold. The step runs before
    // the release, so touch is still off while it opens its panel or scene.
    auto hold = std::make_shared<studio::MirraTouchHold>(studio::MirraMainController::HoldTouch());
    tween::Tween::DelayedCall(seconds, [hold, step = std::move(step)] {
        step();
        hold->Release();
    });
}

// Leaves the mission and task in the global data for the map that is entered next. Without global
// data nothing is stored, and the caller still changes the scene.
void StorePair(GameGlobalData* global, const MissionData& mission, const TaskData& task) {
    if (global != nullptr) {
        global->curMission = mission;
        global->curTask = task;
    }
}

} // namespace

// Several activities can share a building, such as ChangeHorseshoe and CleaningStable at the
// stable. An activity without a building gives None, for which ProcessGoBtn looks up no state and
// moves no camera.
BuildingType ComMissionPopup::GetBuildingTypeByActivity(ActivityType pType) {
    switch (pType) {
    case ActivityType::CleanComb:
        return BuildingType::CleaningCenter;
    case ActivityType::ChangeHorseshoe:
    case ActivityType::CleaningStable:
        return BuildingType::Stable;
    case ActivityType::FeedHorse:
        return BuildingType::FeedingHouse;
    case ActivityType::TrainObstacle:
    case ActivityType::TrainRunning:
        return BuildingType::HorseRing;
    case ActivityType::TrainRiding:
        return BuildingType::RidingCenter;
    case ActivityType::Picnic:
        return BuildingType::Picnic;
    case ActivityType::TrailRiding:
        return BuildingType::TrailRiding;
    default:
        return BuildingType::None;
    }
}

// Only looks up and changes nothing. A mission type that is not listed keeps the defaults: no
// building, no scene and no routing on the map.
MissionGoDestination ComMissionPopup::GoDestination(const TaskData& pTask, const GameGlobalData* globalData) {
    using M = MissionType;
    using B = BuildingType;
    MissionGoDestination d;
    // Fills the common case, where the camera goes to the task's own building and the map routes
    // the rest. Passing false for the camera leaves cameraBuilding at None.
    const auto at = [&d](B building, MirraSceneID scene, bool camera = true) {
        d.building = building;
        d.cameraBuilding = camera ? building : B::None;
        d.scene = scene;
        d.routedOnMap = true;
    };
    switch (pTask.missionType) {
    case M::CompleteScene:
    case M::EnterScene: {
        const B building = GetBuildingTypeByActivity(pTask.activity);
        at(building, MirraSceneID::None);
        if (globalData != nullptr) {
            // The scene follows from the activity's building: FeedHorse gives FeedingHouse, and
            // the dictionary gives that building's scene. A building without an entry, or missing
            // global data, leaves the scene at None.
            auto it = globalData->buildingSceneDic.find(building);
            d.scene = it != globalData->buildingSceneDic.end() ? it->second : MirraSceneID::None;
        }
        break;
    }
    case M::BuildBuilding:
    case M::UpgradeBuilding:
        // Map as the scene means the work is done at the building itself, so a go from any other
        // scene leads to the map.
        at(pTask.buildingType, MirraSceneID::Map);
        break;
    case M::SellProps:
        at(B::Silo, MirraSceneID::Map);
        break;
    case M::GrowPlant:
    case M::HarvestPlant:
    case M::WaterPlant:
        at(B::GreenHouse, MirraSceneID::GreenHouse);
        break;
    case M::SendCar:
        at(B::Truck, MirraSceneID::Map);
        break;
    case M::BuyGirlClothes:
    case M::DressGirl:
    case M::FashionGirl:
        at(B::RiderHouse, MirraSceneID::Dress);
        // Rider and horse share the Dress scene, so this activity tells them apart when
        // ProcessGoBtn decides whether to enter it again.
        d.dressActivity = ActivityType::DressGirl;
        break;
    case M::BuyHorseClothes:
    case M::DressHorse:
    case M::FashionHorse:
        at(B::HorseHouse, MirraSceneID::Dress);
        d.dressActivity = ActivityType::DressHorse;
        break;
    case M::Competition:
        at(B::Competition, MirraSceneID::Competition, false);
        // ProcessGoBtn raises the enter event for a competition before it looks at the current
        // scene, so the map branch has nothing more to do for it.
        d.routedOnMap = false;
        break;
    case M::WaterPump:
        at(B::WaterPump, MirraSceneID::Map);
        break;
    case M::FoodMill:
        at(B::FoodMill, MirraSceneID::Map);
        break;
    case M::Smith:
        at(B::Smith, MirraSceneID::Map);
        break;
    default:
        break;
    }
    return d;
}

// Either instance may be missing; the overload below checks both. The context's own curScene stays
// None and is used only when there is no global data.
void ComMissionPopup::ProcessGoBtn(const MissionData& pMission, const TaskData& pTask) {
    MissionGoContext context;
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    context.globalData = global;
    context.buildings = engine::Ref<BuildingStateManager>(buildings.get());
    context.enterScene = [](MirraSceneID id) { studio::MirraMainController::EnterScene(id); };
    ProcessGoBtn(pMission, pTask, context);
}

// On the map everything goes through building events and the function ends inside that branch.
// Elsewhere the checks run in order: building not yet built, building at work, a related building
// busy, the horse's satisfaction. Only then is a scene entered, and each check that stops the
// routing returns.
void ComMissionPopup::ProcessGoBtn(const MissionData& pMission, const TaskData& pTask,
                                   const MissionGoContext& context) {
    using M = MissionType;
    using B = BuildingType;
    GameGlobalData* global = context.globalData.get();
    BuildingStateManager* buildings = context.buildings.get();
    const MirraSceneID curScene = global != nullptr ? global->CurSceneID() : context.curScene;
    const MissionGoDestination d = GoDestination(pTask, global);
    const M type = pTask.missionType;
    const B building = d.building;
    if (type == M::Competition) {
        MainSceneBuildingTag::enterSceneEvent().Invoke(B::Competition);
    }
    // Null without a manager or a building. On the map that ends the routing after the camera
    // move; elsewhere it only skips the level and work checks.
    BuildingStateStruct* state =
        buildings != nullptr && building != B::None ? buildings->GetBuildingStateStruct(building) : nullptr;

    if (curScene == MirraSceneID::Map) {
        if (d.cameraBuilding != B::None) {
            MainSceneBuildingTag::centerCameraEvent().Invoke(d.cameraBuilding);
        }
        if (!d.routedOnMap || state == nullptr) {
            return;
        }
        // Not built yet. A fixed building shows its own controls on the spot, while the others
        // open the shop panel after 0.75 seconds without touch.
        if (state->Level < 1) {
            if (GameBuildingEffectTools::BuildIsFixedType(building)) {
                MainSceneBuildingTag::showUiEvent().Invoke(building, true);
                // In automated play the building's button is pressed one second after its controls
                // were shown.
                if (global != nullptr && global->enableAutoWork) {
                    AfterTouchless(
                        1.0f, [building] { MainSceneBuildingTag::clickUiBtn().Invoke(building, "upBtn"); });
                }
                return;
            }
            if (type == M::BuildBuilding && building == B::Silo) {
                // Set before the delayed call opens the panel, and only for the task that builds
                // the silo.
                GameBuildingShopControl::tipBuilding() = B::Silo;
            }
            AfterTouchless(0.75f,
                           [building] { GameBuildingShopControl::showPanelAc().Invoke(building, true); });
            return;
        }
        if (type == M::UpgradeBuilding) {
            MainSceneBuildingTag::showUiEvent().Invoke(building, true);
            MainSceneBuildingTag::showTipEvent().Invoke(building, &pMission);
            return;
        }
        // Without a listener nobody could open the scene, so the routing stops before it takes a
        // touch hold or starts a delay.
        if (!MainSceneBuildingTag::enterSceneEvent().HasListeners()) {
            return;
        }
        if (type == M::SellProps) {
            AfterTouchless(1.0f, [] { MainSceneBuildingTag::enterSceneEvent().Invoke(B::Silo); });
            return;
        }
        // For these three the centred camera is the whole answer once the building stands.
        if (type == M::WaterPump || type == M::FoodMill || type == M::Smith) {
            return;
        }
        // This mission shows the building's controls and tip instead of entering its scene, just
        // as an upgrade task does.
        if (pMission.id == "N4") {
            MainSceneBuildingTag::showUiEvent().Invoke(building, true);
            MainSceneBuildingTag::showTipEvent().Invoke(building, &pMission);
            return;
        }
        if (type == M::CompleteScene && pTask.activity == ActivityType::TrailRiding) {
            AfterTouchless(1.0f, [building] { MainSceneBuildingTag::enterSceneEvent().Invoke(building); });
            return;
        }
        MainSceneBuildingTag::enterSceneEvent().Invoke(building);
        return;
    }

    // Holds the context by reference, so it may be used only during this call. The callbacks
    // further down run later and therefore capture copies.
    const auto enter = [&context](MirraSceneID scene) {
        if (context.enterScene) {
            context.enterScene(scene);
        }
    };
    if (state != nullptr) {
        if (state->Level < 1) {
            StorePair(global, pMission, pTask);
            enter(MirraSceneID::Map);
            return;
        }
        // An upgrade or normal work is under way, so the player is sent to the map instead of into
        // the scene. A task without a scene stops here and stores nothing.
        if (state->UpgradeState.State != BuildingState::Status::Idle ||
            state->NormalState.State != BuildingState::Status::Idle) {
            if (d.scene == MirraSceneID::None) {
                return;
            }
            StorePair(global, pMission, pTask);
            enter(MirraSceneID::Map);
            return;
        }
    }
    if (buildings != nullptr) {
        BuildingStateStruct* busy = buildings->GetRelativeWorkingBuilding(building);
        // A competition needs more than its own building: when no related building is at work, the
        // horse's work is looked up first and then the rider's.
        if (busy == nullptr && type == M::Competition) {
            busy = buildings->HorseWorkBuilding();
            if (busy == nullptr) {
                busy = buildings->GirlWorkBuilding();
            }
        }
        if (busy != nullptr) {
            std::optional<BuildingStateStruct> self;
            if (state != nullptr) {
                self = *state;
            }
            // The popup answers after this call has returned, so the callback owns its mission,
            // task and context. On success the whole routing starts again, and another busy
            // building would bring up the popup once more.
            ComBuildingBusyPopup::Create(self, *busy, [pMission, pTask, context](bool success) {
                if (success) {
                    ProcessGoBtn(pMission, pTask, context);
                }
            });
            return;
        }
    }
    if (d.scene == MirraSceneID::Competition || d.scene == MirraSceneID::FreeRide ||
        d.scene == MirraSceneID::Training) {
        SatisfactionManager* satisfaction = SatisfactionManager::Instance();
        // A sad horse refuses: the tip offers to go and care for it on the map instead.
        if (satisfaction != nullptr &&
            !satisfaction->DoCheckEnough(d.scene, [global = context.globalData, buildings = context.buildings,
                                                   enterScene = context.enterScene](bool go) {
                if (!go) {
                    return;
                }
                if (BuildingStateManager* manager = buildings.get(); manager != nullptr && global) {
                    const std::vector<BuildingType> candidates = manager->GetAvailableSatisfyScenes();
                    if (!candidates.empty()) {
                        global->curBuildingType =
                            candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
                    }
                }
                if (enterScene) {
                    enterScene(MirraSceneID::Map);
                }
            })) {
            return;
        }
    }
    if (type == M::BuildBuilding || type == M::UpgradeBuilding || type == M::SellProps ||
        type == M::SendCar || type == M::WaterPump || type == M::FoodMill || type == M::Smith) {
        // These types all have Map as their scene, so the pair must be stored before the scene
        // changes below.
        StorePair(global, pMission, pTask);
    }
    MirraSceneID scene = d.scene;
    if (scene == MirraSceneID::None) {
        return;
    }
    // A free ride is reached through the map, so the pair is stored and the map takes the scene's
    // place.
    if (scene == MirraSceneID::FreeRide) {
        StorePair(global, pMission, pTask);
        scene = MirraSceneID::Map;
    }
    // Must come before the comparison with the current scene. A DressGirl task started in the
    // Dress scene during DressHorse enters that scene again with the new activity; with the same
    // activity it falls through and returns below.
    if (scene == MirraSceneID::Dress && global != nullptr && d.dressActivity != global->curActivityType) {
        global->curActivityType = d.dressActivity;
        enter(MirraSceneID::Dress);
        return;
    }
    if (scene == curScene) {
        return;
    }
    enter(scene);
}

void ComMissionPopup::ProcessMissionGoBtn(const MissionData& pMission, const TaskData& pTask) {
    // Asked before DestoryHandTip, which can move the flow from 6 to 7 and would make this test
    // fail.
    if (recordStateModel && recordStateModel->FlowStep() == 6) {
        game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Mission_tutorial_display);
    }
    DestoryHandTip();
    if (recordStateModel) {
        for (MissionData& m : recordStateModel->missionDatas()) {
            for (TaskData& t : m.taskList) {
                // Both ids must match, so a task with the same id in another mission keeps its new
                // mark.
                if (m.id == pMission.id && t.id == pTask.id) {
                    t.isNew = false;
                }
            }
        }
        recordStateModel->set_curMission(pMission);
        recordStateModel->set_curTask(pTask);
    }
    // Set before ClosePopup, so the popup already carries this result when it closes. It closes
    // even when the routing found nowhere to go.
    m_DDNAPopupResult = analytics::DDNAPopupResult::GO;
    ProcessGoBtn(pMission, pTask);
    ClosePopup();
}

} // namespace game
