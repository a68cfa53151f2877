// One engine frame of the scenes the game spends its time in, mid-activity, in CPU time per frame
// against the goal "goal_ms": the feeding scene's meal, the washing scene's scrub, the obstacle
// competition's run and the dressage duel's figure. The frames are the program's own: one run of the
// program, started on a new install and brought to the map as a player brings it (bench/MapRoad.h),
// and from the map each scene is reached by the scripted player's road into it (its taps on the
// map's buildings, panels and cup button) and played to the middle of its activity by the road's
// simulated touches (bench/SceneRoads.h). The persistent HUD and popup layer are there. The
// iterations are a fixed number of frames that stays inside the activity; a benchmark fails when its
// road does not reach the activity or a measured frame left it.
//
// The benchmarks share the run in the order below, each starting on the map and leaving the run
// there again for the next (any one of them runs alone as well). A duel rests its card afterwards:
// with --benchmark_repetitions above 1 the duel's repetitions after the first find no card to enter.

#include "bench/FrameBench.h"
#include "bench/SceneRoads.h"

#include "app/ScriptedPlayer.h"
#include "app/roads/CompetitionRoad.h"
#include "app/roads/DressageRoad.h"
#include "app/roads/DuelRoad.h"
#include "app/roads/FeedingRoad.h"
#include "app/roads/MapRoad.h"
#include "app/roads/WashingRoad.h"
#include "game/care/BucketView.h"
#include "game/care/CleanSceneManager.h"
#include "game/care/FeedHorseView.h"
#include "game/care/FeedingSceneManager.h"
#include "game/care/ShowerItemControl.h"
#include "game/competition/CompetitionSceneManager.h"
#include "game/competition/MiniGameSceneManager.h"
#include "game/competition/MiniGameTrotPop.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "game/core/BuildingType.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/modules/MirraRoot.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using game::BuildingType;
using Status = game::BuildingState::Status;

// --- The roads from the map into the scenes ---

// A care building on the map ready for its activity. One with no level yet is built as the map
// road builds it (MapRoad::Build: its panel's buttons, or for a care building not built the
// building shop's build event, a logged direct call of that road), the player first raised to the
// level that opens it when below (a logged direct call, as the map road raises the player before
// its buildings). A rest left on it by an earlier meal or wash is ended by moving the clock on a day
// (a logged direct call, as the washing road makes it: the rest ends only with time).
engine::Routine ReadyOnMap(BuildingType type) {
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    game::BuildingStateStruct* state = buildings ? buildings->GetBuildingStateStruct(type) : nullptr;
    if (state == nullptr) {
        co_return;
    }
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    game::GameUpgradesGLD* upgrades = game::GameAssetsControl::gameUpgradesGLD();
    const int unlockLevel =
        upgrades != nullptr ? upgrades->GetBulidingUpgradeUnlockLevel(static_cast<int>(type), 0) : 0;
    if (state->Level == 0 && record && unlockLevel > record->level() && unlockLevel < 100) {
        // As the map road raises the player to the truck's level before its buildings.
        app::ScriptedPlayer::DirectCall("raise the player to level " + std::to_string(unlockLevel),
                                        "it stands for the play that earns it");
        record->set_level(unlockLevel);
        record->SaveState();
    }
    if (state->Level == 0) {
        engine::Routine build = app::MapRoad::Build(static_cast<int>(type));
        co_yield std::move(build);
    }
    state = buildings->GetBuildingStateStruct(type);
    if (record && state != nullptr && state->NormalState.State == Status::Progress) {
        app::ScriptedPlayer::DirectCall(
            "the clock moves a day on",
            "the building's rest ends only with time, which the benchmark does not wait");
        record->set_timeOffset(record->timeOffset() + 24 * 3600);
        buildings->DoCheckBuildingState();
    }
}

// The feeding house from the map (its panel's enter button), the plan carried into the bucket and
// the bucket onto the trough by the feeding road.
engine::Routine IntoFeeding() {
    co_yield ReadyOnMap(BuildingType::FeedingHouse);
    if (app::ScriptedPlayer::Failed()) {
        co_return;
    }
    engine::Routine road = app::FeedingRoad::Run();
    co_yield std::move(road);
}

// The cleaning centre from the map, the brush taken from its tray and scrubbing over the horse by
// the washing road.
engine::Routine IntoWashing() {
    co_yield ReadyOnMap(BuildingType::CleaningCenter);
    if (app::ScriptedPlayer::Failed()) {
        co_return;
    }
    engine::Routine road = app::WashingRoad::Run();
    co_yield std::move(road);
}

game::MiniGameTrotPop* FigurePopup() {
    engine::GameObject* holder = engine::GameObject::Find("SceneManager");
    auto* scene = holder != nullptr ? holder->GetComponent<game::MiniGameSceneManager>() : nullptr;
    return scene != nullptr ? scene->trotPop.get() : nullptr;
}

// A figure's pin runs along the bar with game time running, and the figure waits for the tap.
bool PinRuns() {
    const game::MiniGameTrotPop* pop = FigurePopup();
    return pop != nullptr && pop->CurTrot >= 1 && pop->allowBarMove && pop->tapActive &&
           pop->judgedCount < pop->CurTrot && engine::Time::timeScale() > 0.0f;
}

// A player's first duel stops game time at its first figure with the pin in the middle of the bar
// until the tap (its tutorial).
bool TutorialHolds() {
    const game::MiniGameTrotPop* pop = FigurePopup();
    return pop != nullptr && pop->tapActive && pop->judgedCount < pop->CurTrot &&
           engine::Time::timeScale() == 0.0f;
}

constexpr int kTournamentCoins = 5000;

// The map's cup button and its dressage entry, the first card the player can enter paid and dressed
// for by the dressage road up to the duel; the duel plays its match and entrance by itself. On a
// player's first duel the first figure is the tutorial's, held with game time stopped: it is tapped
// as the duel road taps a figure (its tap area), and the next figure is where the pin runs.
engine::Routine IntoDuel() {
    // The program's run comes to the tournament with the coins its map road gave for the cleaning
    // centre's next level (a logged direct call there); its entry and the pieces worn on trial are
    // paid from them.
    if (auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
        record && record->coinNum() < kTournamentCoins) {
        app::ScriptedPlayer::DirectCall("give the player " + std::to_string(kTournamentCoins) + " coins",
                                        "they stand for the play that earns them");
        record->set_coinNum(kTournamentCoins);
        record->SaveState();
    }
    {
        engine::Routine road = app::DressageRoad::Enter();
        co_yield std::move(road);
    }
    if (app::ScriptedPlayer::Failed()) {
        co_return;
    }
    {
        engine::Routine step = app::ScriptedPlayer::WaitToSee(
            "the duel's first figure", [] { return PinRuns() || TutorialHolds(); }, 60.0f);
        co_yield std::move(step);
    }
    if (app::ScriptedPlayer::Failed() || PinRuns()) {
        co_return;
    }
    {
        engine::Routine tap = app::ScriptedPlayer::Tap(
            "the tutorial figure's tap area",
            []() -> engine::GameObject* {
                game::MiniGameTrotPop* pop = FigurePopup();
                return pop != nullptr && pop->tapActive ? game::ScreenTouch::Find(pop->transform(), "MaskBtn")
                                                        : nullptr;
            },
            1.0f);
        co_yield std::move(tap);
    }
    if (app::ScriptedPlayer::Failed()) {
        co_return;
    }
    engine::Routine step = app::ScriptedPlayer::WaitToSee("the next figure's pin running", PinRuns, 10.0f);
    co_yield std::move(step);
}

// From the figure on: the duel road plays the duel to its end, the dressage road goes back to the map.
engine::Routine DuelToMap() {
    {
        engine::Routine road = app::DuelRoad::Run();
        co_yield std::move(road);
    }
    if (app::ScriptedPlayer::Failed()) {
        co_return;
    }
    engine::Routine road = app::DressageRoad::Finish();
    co_yield std::move(road);
}

// --- Where the activities are measured ---

game::FeedingSceneManager* FeedingScene() {
    return engine::Object::FindObjectOfType<game::FeedingSceneManager>();
}

// The full bucket is on the trough (it left the panel) and the meal plays, before its rewards.
bool MealPlays() {
    game::FeedingSceneManager* scene = FeedingScene();
    if (scene == nullptr || scene->sceneComplete || !scene->_feedHorseView ||
        !scene->_feedHorseView->bucketView) {
        return false;
    }
    const game::BucketView& bucket = *scene->_feedHorseView->bucketView;
    return bucket.state == game::BucketView::Full && !bucket.gameObject()->activeSelf();
}

// The brush is on the horse, held by the finger, and the horse is not clean yet.
bool BrushScrubs() {
    auto* scene = engine::Object::FindObjectOfType<game::CleanSceneManager>();
    return scene != nullptr && !scene->alreadyClean && scene->brushControl && scene->brushControl->InDrag();
}

// The rider runs the track.
bool RunInPlay() {
    auto* scene = engine::Object::FindObjectOfType<game::CompetitionSceneManager>();
    return scene != nullptr && scene->_curGameStatus == game::GameStatus::Play;
}

// --- The benchmarks ---

struct SceneRoad {
    const char* name = "";
    // From the map into the scene and on to the activity.
    std::function<engine::Routine()> into = {};
    // The activity has been reached (the road plays on).
    std::function<bool()> arrived = {};
    // Game time played on from the arrival before the first measured frame.
    float settleSeconds = 0.0f;
    // A measured frame stayed inside the activity.
    std::function<bool()> held = {};
    // What plays on from the activity back to the map; none: the road `into` plays on.
    std::function<engine::Routine()> onward = {};
    const char* label = "";
    // The goal of the costliest measured frame; 0: none.
    double worstGoalMs = 0.0;
};

// Plays the road into the scene, brings the activity on, and measures frames while it holds; then
// plays on back to the map.
void RunScene(benchmark::State& state, const SceneRoad& road) {
    hfbench::ProgramRun& run = hfbench::ProgramRun::Get();
    if (!run.started()) {
        state.SkipWithError("the program's start-up did not reach the map");
        return;
    }
    std::string why;
    if (!run.PlayUntil(road.name, road.into, road.arrived, &why)) {
        state.SkipWithError(("the road did not reach the activity: " + why).c_str());
        return;
    }
    run.StepSeconds(road.settleSeconds);
    hfbench::MeasureFrames(state, {.step = [&run] { run.Step(); },
                                   .held = road.held,
                                   .logLines = [&run] { return run.LogLines(); },
                                   .goalMs = 1.0,
                                   .worstGoalMs = road.worstGoalMs,
                                   .label = road.label,
                                   .leftMessage = "a measured frame left the activity"});
    // The figures stand; a run left off the map fails the benchmarks after this one.
    if (!run.PlayOnToMap(road.name, road.onward)) {
        std::fprintf(stderr,
                     "%s: the road did not play on back to the map (HF_BENCH_LOG=1 prints the game's log)\n",
                     road.name);
    }
}

void BM_FeedingMealFrame(benchmark::State& state) {
    RunScene(state, {.name = "IntoFeeding",
                     .into = IntoFeeding,
                     .arrived = MealPlays,
                     .settleSeconds = 1.0f,
                     .held = MealPlays,
                     .label = "feeding scene, the meal"});
}
// The meal plays 12.5 s from the bucket's drop; 1.0 s of it has passed.
BENCHMARK(BM_FeedingMealFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_WashingScrubFrame(benchmark::State& state) {
    RunScene(state, {.name = "IntoWashing",
                     .into = IntoWashing,
                     .arrived = BrushScrubs,
                     .settleSeconds = 0.2f,
                     .held = BrushScrubs,
                     .label = "washing scene, the brush scrubbing"});
}
// The washing road's scrub cleans the horse in about 130 frames; the brush took the finger 0.2 s
// before the measured frames begin.
BENCHMARK(BM_WashingScrubFrame)->Iterations(90)->Unit(benchmark::kMicrosecond);

void BM_ObstacleRunFrame(benchmark::State& state) {
    // The competition road: the map's cup button and its competition entry, level 1 chosen on the
    // level selection and started from its tip, the riders' billboard tapped away, and the run's
    // jumps as the obstacles come.
    RunScene(state, {.name = "CompetitionRoad",
                     .into = app::CompetitionRoad::Run,
                     .arrived = RunInPlay,
                     .held = RunInPlay,
                     .label = "obstacle competition, level 1 in play",
                     .worstGoalMs = 4.0});
}
// The competition road's level-1 run lasts about 860 frames from its start.
BENCHMARK(BM_ObstacleRunFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_DressageDuelFrame(benchmark::State& state) {
    RunScene(state, {.name = "IntoDuel",
                     .into = IntoDuel,
                     .arrived = PinRuns,
                     .held = PinRuns,
                     .onward = DuelToMap,
                     .label = "dressage duel, a figure's pin running"});
}
// The pin runs for the figure's 6 s (360 frames) until the tap, which the duel road gives it after
// the measured frames.
BENCHMARK(BM_DressageDuelFrame)->Iterations(240)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    hfbench::ProgramRun::End();
    return 0;
}
