/*
 * Plays a scripted visit to the horse ring as a chain of engine routines and logs what changed
 * along the way. Play goes from the map into the training scene, starts a training from the skill
 * popup, rushes its timer with gems, then hands over to PlayTrickGame and LeaveTheRing. Progress
 * is read from live objects through WaitFor with a time limit. Predicates on a held scene or popup
 * also end when that object is gone, so a raised flag does not prove it still exists. Trouble is
 * shared through ScriptedPlayer's failed state, read after taps to stop before the next step.
 */
#include "app/roads/TrainingRoad.h"
#include "app/roads/RoadWait.h"

#include "app/ScriptedPlayer.h"

#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingCountDownControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneManager.h"
#include "game/progress/hud/UiSkillBarBase.h"
#include "game/training/DanceControl.h"
#include "game/training/DrawTip.h"
#include "game/core/SkillState.h"
#include "game/training/TrainingGameControl.h"
#include "game/training/TrainingPlayerControl.h"
#include "game/training/TrainingProcessView.h"
#include "game/training/TrainingSceneContent.h"
#include "game/training/TrainingSceneManager.h"
#include "game/training/TrainingSkillPopup.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/engine/time/Time.h"
#include "runtime/gestures/DrawnShapeRecognizer.h"
#include "runtime/gestures/StrokeMatching.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace app {

using namespace game;

namespace {

using Status = BuildingState::Status;

void TrainingRoadLog(const std::string& text) {
    engine::Debug::Log("TrainingRoad: " + text);
}

// Null while no training scene is loaded, which is how Play tells that the scene has opened.
TrainingSceneManager* Ring() {
    return engine::Object::FindObjectOfType<TrainingSceneManager>();
}

// One line of the totals a training can change, logged before and after so that two lines can be
// compared. The stamina skill is stored as one value, and ReadSkill turns it into a level and the
// experience within it.
std::string Rewards() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return "no record";
    }
    const SkillState stamina = UiSkillBarBase::ReadSkill(record->staminaSkill());
    return base::Format("xp {0}, stamina level {1} ({2} xp), horse power {3}", record->xp(), stamina.level,
                        stamina.curXp, record->horsePower());
}

// Describes the ring's timer from the saved building state, not from the training scene, so it
// also works on the map. A state other than Progress or Idle reads as finished.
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

// Gives 0 when no progress view exists, so a logged 0 can mean an empty bar or one that is no
// longer in the scene.
float BarValue() {
    auto* bar = engine::Object::FindObjectOfType<TrainingProcessView>();
    return bar != nullptr ? bar->value : 0.0f;
}

// The scene's own control at `path` below its screen canvas.
std::function<engine::GameObject*()> SceneControl(std::string path) {
    // The search runs each time the returned function is called, so a control that appears later
    // can still be found. The path is captured by copy because the function outlives this call.
    return [path] { return ScreenTouch::FindInScenes("Training", "TrainingCanvas/" + path); };
}

// The shape of the trick the prompt asks for (its pattern's points, y up), spread over a box in the
// middle of the screen, in screen pixels.
std::vector<engine::Vector2> TrickOnScreen(const std::string& pattern) {
    // An empty result stands for a pattern that cannot be loaded or holds no points; PlayTrickGame
    // checks the size before it draws.
    std::vector<engine::Vector2> points;
    const auto* asset = engine::Resources::Load<engine::TextAsset>(pattern);
    if (asset == nullptr) {
        return points;
    }
    const std::vector<engine::Vector2> shape = gestures::matching::ParsePoints(asset->text());
    if (shape.empty()) {
        return points;
    }
    // The bounds start from a real point, not from zero, so a shape lying far from the origin does
    // not get a box stretched back to it.
    engine::Vector2 low = shape.front();
    engine::Vector2 high = shape.front();
    for (const engine::Vector2& p : shape) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // One scale serves both axes, which keeps the shape's proportions. The floor of 1 prevents a
    // division by zero when the points coincide; a shape smaller than 1 unit in both directions
    // therefore fills less than the box.
    const float side = std::max({high.x - low.x, high.y - low.y, 1.0f});
    const float box = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height())) * 0.5f;
    const engine::Vector2 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    for (const engine::Vector2& p : shape) {
        // Moves the middle of the shape's bounds to the middle of the screen. For example, bounds
        // from (0, 0) to (200, 100) on a 1000 by 2000 screen give side 200, box 500 and centre
        // (500, 1000), so the point (200, 100) lands at (750, 1125).
        points.push_back({centre.x + (p.x - (low.x + high.x) * 0.5f) / side * box,
                          centre.y + (p.y - (low.y + high.y) * 0.5f) / side * box});
    }
    return points;
}

// A finger drawn along the points, one point a frame, then lifted.
engine::Routine DrawWithFinger(std::vector<engine::Vector2> points) {
    // Needs at least one point, since front() on an empty vector is undefined; the caller turns
    // away strokes of fewer than two. The points are taken by value so that the routine owns them
    // across its yields.
    engine::InputSimulator::PressFinger(0, points.front());
    co_yield nullptr;
    for (std::size_t i = 1; i < points.size(); ++i) {
        engine::InputSimulator::MoveFinger(0, points[i]);
        co_yield nullptr;
    }
    // Two frames pass after the lift before the routine ends, because the caller logs the hearts
    // and time scale as the stroke's result straight afterwards.
    engine::InputSimulator::ReleaseFinger(0);
    co_yield nullptr;
    co_yield nullptr;
}

// The trick-drawing game from the choice screen's button: each prompt's trick is drawn with a finger
// over the drawing area until the progress bar is full and the rewards have flown.
engine::Routine PlayTrickGame(engine::Ref<TrainingSceneManager> scene) {
    {
        engine::Routine tap =
            ScriptedPlayer::Tap("the trick game's button",
                       SceneControl(std::string("SelectUI/") + TrainingSceneManager::kDanceButton));
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // The wait also ends when the scene is gone, so both the scene and the flag are tested before
    // the scene is used.
    bool started = false;
    engine::Routine wait = WaitFor([scene] { return !scene || scene->dancePlaying(); }, 5.0f, &started);
    co_yield std::move(wait);
    if (!scene || !started) {
        ScriptedPlayer::Fail("start the trick game", "it did not start");
        co_return;
    }
    TrainingRoadLog("the trick-drawing game starts from the choice screen: " + Rewards());
    // Without a player control this stays null: the drawing loop is skipped, and so is the back
    // button tap below it.
    engine::Ref<DanceControl> dance = scene->playerControl ? scene->playerControl->danceControl : nullptr;
    int strokes = 0;
    float waited = 0.0f;
    // Ends when the game completes or stops, an object goes away, the player has failed, or about
    // 90 seconds are counted. The limit keeps a game that never fills its bar from holding up the
    // run. Frames spent inside DrawWithFinger are not added to the count.
    while (scene && dance && scene->dancePlaying() && !dance->complete && waited < 90.0f &&
           !ScriptedPlayer::Failed()) {
        DrawTip* tip = dance->m_DrawTip.get();
        gestures::DrawnShapeRecognizer* shapes = dance->recognizer.get();
        // A stroke is drawn only while a prompt is in play and the recognizer has a pattern to
        // compare it with; otherwise the loop lets one frame pass and looks again.
        if (tip != nullptr && tip->InPlay() && shapes != nullptr && shapes->patterns &&
            !shapes->patterns->empty()) {
            ++strokes;
            // The first pattern's name is also the resource name from which TrickOnScreen loads
            // the points, so the finger draws the shape the recognizer is set to expect.
            const std::string trick = shapes->patterns->front();
            std::vector<engine::Vector2> stroke = TrickOnScreen(trick);
            if (stroke.size() < 2) {
                TrainingRoadLog("no shape to draw for " + trick);
                // Leaves the game still playing, so the branch after the loop taps the back
                // button.
                break;
            }
            TrainingRoadLog(base::Format(
                "prompt {0}: trick {1} shown at time scale {2:F2}; {3} drawn with a finger "
                "({4} points)",
                strokes, dance->animationIndex, engine::Time::timeScale(), trick, stroke.size()));
            engine::Routine draw = DrawWithFinger(std::move(stroke));
            co_yield std::move(draw);
            TrainingRoadLog(base::Format("judged: hearts {0}, time scale {1:F2}", tip->heartCount, engine::Time::timeScale()));
            // Leaves time after the judgement before the bar is read. The half second is added to
            // the count by hand because the continue below skips the per-frame addition.
            co_yield engine::WaitForSeconds{0.5f};
            waited += 0.5f;
            TrainingRoadLog(base::Format("progress bar {0:F0}", BarValue()));
            continue;
        }
        // Frame by frame, on unscaled time: the first prompt ever stops the game's time until its
        // stroke, and the later ones run in slow motion.
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
    // Only a game that is still running and not complete needs the back button; a completed one is
    // left to close by itself in the wait below.
    if (scene && scene->dancePlaying() && dance && !dance->complete && !ScriptedPlayer::Failed()) {
        TrainingRoadLog("the trick game did not finish in time: back to the choice screen");
        engine::Routine tap =
            ScriptedPlayer::Tap("the training's back button", SceneControl("TrainingBackBtn/homeBtn"));
        co_yield std::move(tap);
    }
    bool back = false;
    engine::Routine done = WaitFor([scene] { return !scene || !scene->dancePlaying(); }, 10.0f, &back);
    co_yield std::move(done);
    // The time scale is logged here because the prompts change it, so the line shows what it is
    // once the game has ended.
    TrainingRoadLog(base::Format("the trick game ended after {0} strokes, bar {1:F0}, time scale {2:F2}: ", strokes, BarValue(),
                     engine::Time::timeScale()) +
        Rewards());
}

// The choice screen's back button, then the map.
engine::Routine LeaveTheRing() {
    {
        engine::Routine tap =
            ScriptedPlayer::Tap("the choice screen's back button", SceneControl("SelectUI/BackToSelect"));
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // The map's manager exists only with its scene, so finding one is taken as the arrival. Thirty
    // seconds allow for loading the scene.
    bool onMap = false;
    engine::Routine map = WaitFor(
        [] { return engine::Object::FindObjectOfType<MainSceneManager>() != nullptr; }, 30.0f, &onMap);
    co_yield std::move(map);
    if (!onMap) {
        ScriptedPlayer::Fail("go back to the map from the horse ring", "the map did not come back");
        co_return;
    }
    TrainingRoadLog("on the map again: " + RingTimer());
}

} // namespace

// The steps depend on their order: the ring must exist and be idle before it is entered, and the
// popup must close before the run is awaited. Objects kept across yields are held in a Ref and
// tested again, because a scene or popup can go away while the routine is suspended. A farm
// without a horse ring or a record ends the road with a log line and no failure.
engine::Routine TrainingRoad::Play() {
    co_yield engine::WaitForSeconds{0.5f};
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const BuildingStateStruct* ring =
        buildings ? buildings->GetBuildingStateStruct(BuildingType::HorseRing) : nullptr;
    if (ring == nullptr || !record) {
        TrainingRoadLog("no horse ring on the farm: nothing to show");
        co_return;
    }
    // Level 0 means the ring has not been built, so there is nothing to enter yet.
    if (ring->Level == 0) {
        ScriptedPlayer::DirectCall("build the horse ring (level 1)", "the farm's building is not what this road plays");
        // Built as a finished upgrade is: started, completed and collected, so the ring's panel
        // on the map follows.
        buildings->DoStartUpgrade(BuildingType::HorseRing, 0);
        buildings->DoUpgradeComplete(BuildingType::HorseRing);
        buildings->DoUpgradeRecover(BuildingType::HorseRing);
        TrainingRoadLog("the horse ring is built for the road (level 1)");
    }
    {
        engine::Routine idle =
            ScriptedPlayer::MakeBuildingIdle(static_cast<int>(BuildingType::HorseRing), "horse ring");
        co_yield std::move(idle);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    TrainingRoadLog("entering the horse ring: " + Rewards());
    bool tapped = false;
    {
        engine::Routine enter =
            ScriptedPlayer::EnterBuilding(static_cast<int>(BuildingType::HorseRing), "horse ring", &tapped);
        co_yield std::move(enter);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // The flag stays false when the panel offers no enter button. That is not a failure: the scene
    // is then opened by a direct call, which is logged as such.
    if (!tapped) {
        ScriptedPlayer::DirectCall("enter the horse ring", "its panel on the map shows no enter button now");
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Training);
    }
    bool entered = false;
    engine::Routine enter = WaitFor([] { return Ring() != nullptr; }, 10.0f, &entered);
    co_yield std::move(enter);
    if (!entered) {
        ScriptedPlayer::Fail("enter the horse ring", "the training scene did not open");
        co_return;
    }
    co_yield engine::WaitForSeconds{1.5f};
    // Taken only after the scene has been seen and has had time to settle. The later predicates
    // copy this Ref, so they notice when the scene goes away.
    engine::Ref<TrainingSceneManager> scene(Ring());
    TrainingRoadLog("choice screen shown");
    {
        engine::Routine tap = ScriptedPlayer::Tap("the running training's button", SceneControl("SelectUI/training"));
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    bool asked = false;
    engine::Routine popupShown = WaitFor(
        [] { return engine::Object::FindObjectOfType<TrainingSkillPopup>() != nullptr; }, 5.0f, &asked);
    co_yield std::move(popupShown);
    // The popup is searched for again after the wait, and this result, not the wait's flag,
    // decides whether the road goes on.
    engine::Ref<TrainingSkillPopup> skill(engine::Object::FindObjectOfType<TrainingSkillPopup>());
    if (!skill) {
        ScriptedPlayer::Fail("open the skill popup", "it did not open");
        co_return;
    }
    // The popup takes taps once its entrance has played.
    bool shown = false;
    engine::Routine entrance = WaitFor([skill] { return !skill || skill->handleBackEvent; }, 3.0f, &shown);
    co_yield std::move(entrance);
    if (!skill) {
        co_return;
    }
    // Must come before the start button, which needs the power. The value is raised to the cost,
    // not increased by it: with 5 held and a cost of 20 the horse has 20, not 25. SaveState
    // follows so that the saved record matches.
    if (record->horsePower() < skill->_powerCostInt) {
        ScriptedPlayer::SetUpDirectly(base::Format("top the horse's power up to {0}", skill->_powerCostInt),
                                      "the power refills with time, which the run does not wait for", [&] {
                                          record->set_horsePower(skill->_powerCostInt);
                                          record->SaveState();
                                      });
    }
    TrainingRoadLog(base::Format("the skill popup asks {0} horse power for {1} minutes",
                                     skill->_powerCostInt, skill->_time));
    {
        engine::Routine tap = ScriptedPlayer::Tap("the skill popup's start button", [skill]() -> engine::GameObject* {
            return skill ? skill->_trainingButton.get() : nullptr;
        });
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    bool closed = false;
    // The popup closing is the sign that the training was accepted. If it is still open after five
    // seconds, the failure reports the horse power held.
    engine::Routine shut = WaitFor([skill] { return !skill || skill->isClosed(); }, 5.0f, &closed);
    co_yield std::move(shut);
    if (!closed) {
        ScriptedPlayer::Fail("start a training from the skill popup",
                             base::Format("the skill popup stayed open (horse power {0})", record->horsePower()));
        co_return;
    }
    if (record->utcNowTime().Ticks() == base::DateTime::MaxTicks) {
        // The clock moved on by the earlier roads has passed the calendar's last moment and is held
        // there: the ring's timer ends as it starts, so the training completes before its laps and
        // there is no timer left to rush.
        TrainingRoadLog("the game's clock is held at the calendar's last moment: the training completes "
                        "at once, without its laps");
        bool completed = false;
        engine::Routine complete = WaitFor(
            [scene] {
                // Both conditions are needed: the state shows that the scene is back at its start,
                // and the flight count shows that rewards were paid.
                return !scene || (scene->gameState == TrainingGameState::Start && scene->rewardFlights() > 0);
            },
            15.0f, &completed);
        co_yield std::move(complete);
        if (!scene || !completed) {
            ScriptedPlayer::Fail("complete the training at the calendar's end", "no reward flight came");
            co_return;
        }
        // Gives the flights a second before the totals are logged.
        co_yield engine::WaitForSeconds{1.0f};
        TrainingRoadLog("rewards flown: " + Rewards() + "; " + RingTimer());
        engine::Routine trick = PlayTrickGame(scene);
        co_yield std::move(trick);
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        engine::Routine leave = LeaveTheRing();
        co_yield std::move(leave);
        // This branch plays the same ending as the normal one and must return here, because the
        // steps below wait for laps and a timer that do not exist in this case.
        co_return;
    }
    bool running = false;
    engine::Routine run = WaitFor(
        [scene] { return !scene || scene->gameState == TrainingGameState::Training; }, 15.0f, &running);
    co_yield std::move(run);
    if (!scene || !running) {
        ScriptedPlayer::Fail("start the training's run", "the run did not start");
        co_return;
    }
    TrainingRoadLog("the horse runs its laps: " + RingTimer() + "; " + Rewards());
    // Lets the horse cover some distance so that the logged lap progress is not just its start.
    // The scene is tested again because it may have closed meanwhile.
    co_yield engine::WaitForSeconds{2.0f};
    if (!scene) {
        co_return;
    }
    if (TrainingGameControl* game = scene->_trainingGameControl.get()) {
        TrainingRoadLog(base::Format("lap progress {0:F2}", game->_curPercent));
    }
    // Raises the gems to a floor of 100 and leaves a larger amount alone, so that the rush can be
    // paid for.
    if (record->diamond() < 100) {
        ScriptedPlayer::SetUpDirectly("grant gems up to 100",
                                      "the run buys no gems; the store road pays with its own", [&] {
                                          record->set_diamond(100);
                                          record->SaveState();
                                      });
    }
    // Read after the top-up so that the grant does not hide the price. With 30 gems raised to 100
    // and a rush that leaves 88, the log reports 12 gems.
    const int gems = record->diamond();
    {
        engine::Routine tap =
            ScriptedPlayer::Tap("the timer panel's rush button",
                       SceneControl(std::string("BuildingCountDown/") + TrainingSceneContent::kRushButton));
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield engine::WaitForSeconds{0.2f};
    // A drop in gems is the evidence that the rush was taken. An unchanged amount is logged as a
    // refusal but does not stop the road.
    TrainingRoadLog(record->diamond() < gems ? base::Format("the ring's timer is rushed for {0} gems",
                                                                gems - record->diamond())
                                                 : std::string("the rush was refused"));
    bool back = false;
    engine::Routine done = WaitFor(
        [scene] {
            return !scene || (scene->gameState == TrainingGameState::Start && scene->rewardFlights() > 0);
        },
        10.0f, &back);
    co_yield std::move(done);
    co_yield engine::WaitForSeconds{1.0f};
    // A wait that ran out is only logged here, and the trick game is still tried.
    TrainingRoadLog(std::string(back ? "rewards flown: " : "no reward flight: ") + Rewards() + "; " + RingTimer());
    engine::Routine trick = PlayTrickGame(scene);
    co_yield std::move(trick);
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    engine::Routine leave = LeaveTheRing();
    co_yield std::move(leave);
}

} // namespace app
