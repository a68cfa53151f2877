// One engine frame of the scenes the game spends its time in, mid-activity, in CPU time per frame
// against the goal "goal_ms": the feeding scene's meal, the washing scene's scrub, the obstacle
// competition's run and the dressage duel's figure. Each world is built as the scene tests build it
// (bench/SceneWorlds.h); the iterations are a fixed number of frames that stays inside the
// activity, and a benchmark fails when a measured frame left it.

#include "bench/FrameBench.h"
#include "bench/SceneWorlds.h"

#include <benchmark/benchmark.h>

namespace {

template <class World, class Step>
void RunScene(benchmark::State& state, World& world, Step step, const char* label) {
    if (!world.ok()) {
        state.SkipWithError("the world did not reach the activity");
        return;
    }
    hfbench::MeasureFrames(state, {.step = step,
                                   .held = [&] { return world.Held(); },
                                   .logLines = [&] { return world.LogLines(); },
                                   .goalMs = 1.0,
                                   .label = label,
                                   .leftMessage = "a measured frame left the activity"});
}

void BM_FeedingMealFrame(benchmark::State& state) {
    hfbench::FeedingMeal world;
    RunScene(state, world, [&] { world.Frame(); }, "feeding scene, the meal");
}
// The meal plays 12.5 s; 1.0 s of it has passed.
BENCHMARK(BM_FeedingMealFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_WashingScrubFrame(benchmark::State& state) {
    hfbench::WashingScrub world;
    RunScene(state, world, [&] { world.ScrubFrame(); }, "washing scene, the brush scrubbing");
}
// The wash completes after about 150 frames of scrubbing; 12 have passed.
BENCHMARK(BM_WashingScrubFrame)->Iterations(100)->Unit(benchmark::kMicrosecond);

void BM_ObstacleRunFrame(benchmark::State& state) {
    hfbench::ObstacleRun world;
    RunScene(state, world, [&] { world.Frame(); }, "obstacle competition, level 1 in play");
}
BENCHMARK(BM_ObstacleRunFrame)->Iterations(180)->Unit(benchmark::kMicrosecond);

void BM_DressageDuelFrame(benchmark::State& state) {
    hfbench::DressageDuel world;
    RunScene(state, world, [&] { world.Frame(); }, "dressage duel, the first figure");
}
// The pin runs until the tap or the end of the bar's time (a few seconds).
BENCHMARK(BM_DressageDuelFrame)->Iterations(90)->Unit(benchmark::kMicrosecond);

} // namespace
