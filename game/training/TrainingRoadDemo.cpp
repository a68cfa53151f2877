/*
 * Plays a scripted visit to the horse ring as a coroutine and logs each stage. Play checks the
 * saved ring and record first, then drives the scenes through named button clicks and the timer
 * panel, hands over to PlayTrickGame and goes back to the map. Scene changes and game states are
 * polled through WaitFor, which gives up after a time limit, so a stage that stalls ends in a log
 * line rather than an endless wait. The scene manager is held by Ref and tested again after waits,
 * because it can go away while the coroutine is suspended.
 */
#include "game/training/TrainingRoadDemo.h"

#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingCountDownControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneManager.h"
#include "game/progress/hud/UiSkillBarBase.h"
#include "game/training/DanceControl.h"
#include "game/training/DrawTip.h"
#include "game/training/SkillState.h"
#include "game/training/TrainingGameControl.h"
#include "game/training/TrainingPlayerControl.h"
#include "game/training/TrainingProcessView.h"
#include "game/training/TrainingSceneManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/time/Time.h"
#include "runtime/gestures/DrawnShapeRecognizer.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <functional>
#include <string>

namespace game {

namespace {

using Status = BuildingState::Status;

void TrainingRoadDemoLog(const std::string& text) {
    engine::Debug::Log("TrainingRoadDemo: " + text);
}

// Null until a training scene's manager exists, which is how Play learns that the scene has
// opened.
TrainingSceneManager* Ring() {
    return engine::Object::FindObjectOfType<TrainingSceneManager>();
}

// Reads the record afresh on each call, so a line logged before a game and one logged after it
// show what the game added.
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
    // Progress was handled above, so any status other than Idle reads as finished here.
    return ring->NormalState.State == Status::Idle ? "ring idle" : "ring finished";
}

// Polls the condition every 0.1 seconds and writes the outcome through held. The condition is
// asked once more after the loop, so one that turns true on the last step still counts. With
// seconds at 10 that makes about a hundred polls. The caller's bool must outlive the routine; here
// it is a local of the awaiting coroutine, whose frame survives suspension.
engine::Routine WaitFor(std::function<bool()> condition, float seconds, bool* held) {
    float waited = 0.0f;
    while (!condition() && waited < seconds) {
        co_yield engine::WaitForSeconds{0.1f};
        waited += 0.1f;
    }
    *held = condition();
}

// A missing bar also reads as 0, so the log does not tell it from an empty one.
float BarValue() {
    auto* bar = engine::Object::FindObjectOfType<TrainingProcessView>();
    return bar != nullptr ? bar->value : 0.0f;
}

// The trick-drawing game from the choice screen: each prompt gets a well drawn stroke (the
// recognizer's result is simulated) until the progress bar is full and the rewards have flown.
engine::Routine PlayTrickGame(engine::Ref<TrainingSceneManager> scene) {
    if (!scene || !scene->StartDanceGame()) {
        TrainingRoadDemoLog("the trick game did not start");
        co_return;
    }
    TrainingRoadDemoLog("the trick-drawing game starts from the choice screen: " + Rewards());
    engine::Ref<DanceControl> dance = scene->playerControl ? scene->playerControl->danceControl : nullptr;
    int strokes = 0;
    float waited = 0.0f;
    // Scene and dance are tested on every pass because either can be destroyed during a yield. The
    // 90 second limit adds up the half-second pauses and the unscaled frame times below.
    while (scene && dance && scene->dancePlaying() && !dance->complete && waited < 90.0f) {
        DrawTip* tip = dance->m_DrawTip.get();
        if (tip != nullptr && tip->InPlay()) {
            ++strokes;
            TrainingRoadDemoLog(base::Format("prompt {0}: trick {1} shown at time scale {2:F2}; a well drawn stroke", strokes,
                             dance->animationIndex, engine::Time::timeScale()));
            gestures::ShapeRecognitionResult result;
            result.score = 0.95f;
            // Raising the recognizer's own event sends the result to its listeners just as a
            // finished drawing would, so the game does the judging.
            if (gestures::DrawnShapeRecognizer* shapes = dance->recognizer.get()) {
                shapes->OnRecognized.Invoke(result);
            }
            TrainingRoadDemoLog(base::Format("judged: hearts {0}, time scale {1:F2}", tip->heartCount, engine::Time::timeScale()));
            // The pause gives the progress bar time to move before it is logged, and it yields
            // before the continue, so the loop cannot spin within one frame.
            co_yield engine::WaitForSeconds{0.5f};
            waited += 0.5f;
            TrainingRoadDemoLog(base::Format("progress bar {0:F0}", BarValue()));
            continue;
        }
        // Frame by frame, on unscaled time: the first prompt ever stops the game's time until its
        // stroke, and the later ones run in slow motion.
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
    // Reached with the game still on when the time limit ran out; the home click leaves it so that
    // the wait below can end.
    if (scene && scene->dancePlaying() && dance && !dance->complete) {
        TrainingRoadDemoLog("the trick game did not finish in time: back to the choice screen");
        scene->OnButtonClickWithButtonName("homeBtn");
    }
    bool back = false;
    // A destroyed scene also counts as ended, otherwise the wait would run its full 10 seconds for
    // nothing.
    engine::Routine done = WaitFor([scene] { return !scene || !scene->dancePlaying(); }, 10.0f, &back);
    co_yield std::move(done);
    TrainingRoadDemoLog(base::Format("the trick game ended after {0} strokes, bar {1:F0}, time scale {2:F2}: ", strokes, BarValue(),
                     engine::Time::timeScale()) +
        Rewards());
}

} // namespace

// Runs the stages strictly in order and stops at the first one that cannot go on. The early exits
// before EnterScene leave the player on the current scene; the later ones do not load the map
// again.
engine::Routine TrainingRoadDemo::Play() {
    co_yield engine::WaitForSeconds{0.5f};
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    BuildingStateStruct* ring =
        buildings ? buildings->GetBuildingStateStruct(BuildingType::HorseRing) : nullptr;
    if (ring == nullptr || !record) {
        TrainingRoadDemoLog("no horse ring on the farm: nothing to show");
        co_return;
    }
    // Level 0 is a ring not yet built; it is raised to 1 and saved before the training scene is
    // entered.
    if (ring->Level == 0) {
        ring->Level = 1;
        buildings->SaveData();
        TrainingRoadDemoLog("the horse ring is built for the road (level 1)");
    }
    // A ring already working or finished is left alone, since a new training needs it idle.
    if (ring->NormalState.State != Status::Idle) {
        TrainingRoadDemoLog("the horse ring is busy: " + RingTimer());
        co_return;
    }
    TrainingRoadDemoLog("entering the horse ring: " + Rewards());
    studio::MirraMainController::EnterScene(studio::MirraSceneID::Training);
    bool entered = false;
    engine::Routine enter = WaitFor([] { return Ring() != nullptr; }, 10.0f, &entered);
    co_yield std::move(enter);
    if (!entered) {
        TrainingRoadDemoLog("the training scene did not open");
        co_return;
    }
    co_yield engine::WaitForSeconds{1.5f};
    engine::Ref<TrainingSceneManager> scene(Ring());
    TrainingRoadDemoLog("choice screen shown; the running training is chosen (the click its button raises once paid)");
    scene->OnButtonClickWithButtonName("training");
    bool running = false;
    engine::Routine run = WaitFor(
        [scene] { return !scene || scene->gameState == TrainingGameState::Training; }, 5.0f, &running);
    co_yield std::move(run);
    if (!scene || !running) {
        TrainingRoadDemoLog("the run did not start");
        co_return;
    }
    TrainingRoadDemoLog("the horse runs its laps: " + RingTimer());
    co_yield engine::WaitForSeconds{2.0f};
    if (!scene) {
        co_return;
    }
    if (TrainingGameControl* game = scene->_trainingGameControl.get()) {
        TrainingRoadDemoLog(base::Format("lap progress {0:F2}", game->_curPercent));
    }
    // Tops the gems up to 100 for the rush: 40 becomes 100, while 250 stays as it is.
    if (record->diamond() < 100) {
        record->set_diamond(100);
        record->SaveState();
    }
    BuildingCountDownControl* panel = scene->_buildingCountDownControl.get();
    const bool rushed = panel != nullptr && panel->OnRushClick();
    TrainingRoadDemoLog(rushed ? "the ring's timer is rushed with gems" : "the rush was refused");
    bool back = false;
    // Both signs are needed: the Start state alone would not show that rewards are in flight.
    engine::Routine done = WaitFor(
        [scene] {
            return !scene || (scene->gameState == TrainingGameState::Start && scene->rewardFlights() > 0);
        },
        10.0f, &back);
    co_yield std::move(done);
    co_yield engine::WaitForSeconds{1.0f};
    TrainingRoadDemoLog(std::string(back ? "rewards flown: " : "no reward flight: ") + Rewards() + "; " + RingTimer());
    engine::Routine trick = PlayTrickGame(scene);
    co_yield std::move(trick);
    studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
    bool onMap = false;
    engine::Routine map = WaitFor(
        [] { return engine::Object::FindObjectOfType<MainSceneManager>() != nullptr; }, 10.0f, &onMap);
    co_yield std::move(map);
    TrainingRoadDemoLog(onMap ? "on the map again: " + RingTimer() : "the map did not come back");
}

} // namespace game
