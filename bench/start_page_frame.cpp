// One engine frame of the start page, the scene the program sits on after its boot, in CPU time
// per frame against the goal "goal_ms". The game is booted as the program boots it and the page is
// held as a player who has not pressed play holds it: nothing touches the page, which waits for its
// play button. The benchmark fails when a measured frame leaves the start page.

#include "bench/FrameBench.h"

#include "app/ProgramBoot.h"
#include "app/StudioScenes.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

bool OnStartPage() {
    return engine::SceneManager::GetActiveScene().name() == app::kStartSceneName;
}

void BM_StartPageFrame(benchmark::State& state) {
    hfbench::QuietLog quiet;
    hfbench::ScratchDir scratch("frame");
    app::ConfigureProgram({hfbench::AssetsDir(), (scratch.path() / "data").string()});
    auto engine = std::make_unique<engine::Engine>();
    app::StartProgram(*engine);
    if (app::StepUntilSceneEntered(*engine, app::kStartSceneName, 60 * 60, hfbench::kFrame) < 0) {
        state.SkipWithError("the boot did not reach the start page");
        return;
    }
    // Two seconds of game time: the page's opening animations and loads have run their course.
    for (int i = 0; i < 120; ++i) {
        engine->Step(hfbench::kFrame);
    }
    hfbench::MeasureFrames(state, {.step = [&] { engine->Step(hfbench::kFrame); },
                                   .held = OnStartPage,
                                   .logLines = [&] { return quiet.handler().lines(); },
                                   .goalMs = 1.0,
                                   .label = "start page frame",
                                   .leftMessage = "a measured frame left the start page"});
    engine->Quit();
    engine->Shutdown();
}
BENCHMARK(BM_StartPageFrame)->Unit(benchmark::kMicrosecond);

} // namespace
