#include "game/training/TrainingRoadDemo.h"

#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingCountDownControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneManager.h"
#include "game/progress/hud/UiSkillBarBase.h"
#include "game/training/SkillState.h"
#include "game/training/TrainingGameControl.h"
#include "game/training/TrainingSceneManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Object.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <functional>
#include <string>

namespace game {

namespace {

using Status = BuildingState::Status;

void Log(const std::string& text) {
    engine::Debug::Log("TrainingRoadDemo: " + text);
}

TrainingSceneManager* Ring() {
    return engine::Object::FindObjectOfType<TrainingSceneManager>();
}

std::string Rewards() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return "no record";
    }
    const SkillState stamina = UiSkillBarBase::ReadSkill(record->staminaSkill());
    return base::Format("xp {0}, stamina level {1} ({2} xp), horse power {3}", record->xp(), stamina.level,
                        stamina.curXp, record->horsePower());
}

std::string RingTimer() {
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    const BuildingStateStruct* ring =
        buildings ? buildings->GetBuildingStateStruct(BuildingType::HorseRing) : nullptr;
    if (ring == nullptr) {
        return "no horse ring";
    }
    if (ring->NormalState.State == Status::Progress) {
        return "ring working until " + ring->NormalState.CountDownEndTime.ToString("HH:mm:ss");
    }
    return ring->NormalState.State == Status::Idle ? "ring idle" : "ring finished";
}

engine::Routine WaitFor(std::function<bool()> condition, float seconds, bool* held) {
    float waited = 0.0f;
    while (!condition() && waited < seconds) {
        co_yield engine::WaitForSeconds{0.1f};
        waited += 0.1f;
    }
    *held = condition();
}

} // namespace

engine::Routine TrainingRoadDemo::Play() {
    co_yield engine::WaitForSeconds{0.5f};
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    BuildingStateStruct* ring =
        buildings ? buildings->GetBuildingStateStruct(BuildingType::HorseRing) : nullptr;
    if (ring == nullptr || !record) {
        Log("no horse ring on the farm: nothing to show");
        co_return;
    }
    if (ring->Level == 0) {
        ring->Level = 1;
        buildings->SaveData();
        Log("the horse ring is built for the road (level 1)");
    }
    if (ring->NormalState.State != Status::Idle) {
        Log("the horse ring is busy: " + RingTimer());
        co_return;
    }
    Log("entering the horse ring: " + Rewards());
    studio::MirraMainController::EnterScene(studio::MirraSceneID::Training);
    bool entered = false;
    engine::Routine enter = WaitFor([] { return Ring() != nullptr; }, 10.0f, &entered);
    co_yield std::move(enter);
    if (!entered) {
        Log("the training scene did not open");
        co_return;
    }
    co_yield engine::WaitForSeconds{1.5f};
    engine::Ref<TrainingSceneManager> scene(Ring());
    Log("choice screen shown; the running training is chosen (the click its button raises once paid)");
    scene->OnButtonClickWithButtonName("training");
    bool running = false;
    engine::Routine run = WaitFor(
        [scene] { return !scene || scene->gameState == TrainingGameState::Training; }, 5.0f, &running);
    co_yield std::move(run);
    if (!scene || !running) {
        Log("the run did not start");
        co_return;
    }
    Log("the horse runs its laps: " + RingTimer());
    co_yield engine::WaitForSeconds{2.0f};
    if (!scene) {
        co_return;
    }
    if (TrainingGameControl* game = scene->_trainingGameControl.get()) {
        Log(base::Format("lap progress {0:F2}", game->_curPercent));
    }
    if (record->diamond() < 100) {
        record->set_diamond(100);
        record->SaveState();
    }
    BuildingCountDownControl* panel = scene->_buildingCountDownControl.get();
    const bool rushed = panel != nullptr && panel->OnRushClick();
    Log(rushed ? "the ring's timer is rushed with gems" : "the rush was refused");
    bool back = false;
    engine::Routine done = WaitFor(
        [scene] {
            return !scene || (scene->gameState == TrainingGameState::Start && scene->rewardFlights() > 0);
        },
        10.0f, &back);
    co_yield std::move(done);
    co_yield engine::WaitForSeconds{1.0f};
    Log(std::string(back ? "rewards flown: " : "no reward flight: ") + Rewards() + "; " + RingTimer());
    studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
    bool onMap = false;
    engine::Routine map = WaitFor(
        [] { return engine::Object::FindObjectOfType<MainSceneManager>() != nullptr; }, 10.0f, &onMap);
    co_yield std::move(map);
    Log(onMap ? "on the map again: " + RingTimer() : "the map did not come back");
}

} // namespace game
