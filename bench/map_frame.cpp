// One engine frame of the map with its buildings, tags, HUD and camera, after the program's
// start-up flow has brought a new install there (its play button pressed on the start page), in CPU
// time per frame against the goal "goal_ms". The map is held as a player who does nothing holds it
// (bench/MapRoad.h); the benchmark fails when a measured frame leaves the map. The iterations are a
// fixed number of frames: the program's start-up runs once per process, so the map is reached once.

#include "bench/FrameBench.h"
#include "bench/MapRoad.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_MapFrame(benchmark::State& state) {
    hfbench::QuietLog quiet;
    hfbench::ScratchDir scratch("map-frame");
    app::ConfigureProgram({hfbench::AssetsDir(), (scratch.path() / "data").string()});
    auto engine = std::make_unique<engine::Engine>();
    app::StartProgram(*engine);
    if (hfbench::StepToMap(*engine, hfbench::kFrame) < 0) {
        state.SkipWithError("the start-up did not reach the map");
        return;
    }
    // Three seconds of game time: the map's arrival (camera, tags, HUD bars) has run its course.
    for (int i = 0; i < 180; ++i) {
        engine->Step(hfbench::kFrame);
    }
    hfbench::MeasureFrames(state, {.step = [&] { engine->Step(hfbench::kFrame); },
                                   .held = hfbench::OnMap,
                                   .logLines = [&] { return quiet.handler().lines(); },
                                   .goalMs = 0.1,
                                   .label = "map frame after the start-up flow",
                                   .leftMessage = "a measured frame left the map"});
    engine->Quit();
    engine->Shutdown();
}
BENCHMARK(BM_MapFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

} // namespace
