// One engine frame of the start page, the scene the program sits on after its boot, in CPU time
// per frame against the goal "goal_ms". The game is booted as the program boots it and left on
// the start page until it settles (its first visit of a process takes a round trip through the
// test scene); the benchmark fails when a measured frame leaves the start page.

#include "bench/BenchSupport.h"

#include "app/ProgramBoot.h"
#include "app/StudioScenes.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool OnStartPage() {
    return engine::SceneManager::GetActiveScene().name() == app::kStartSceneName;
}

void BM_StartPageFrame(benchmark::State& state) {
    hfbench::QuietLog quiet;
    hfbench::ScratchDir scratch("frame");
    app::ConfigureProgram({hfbench::AssetsDir(), (scratch.path() / "data").string()});
    auto engine = std::make_unique<engine::Engine>();
    app::StartProgram(*engine);
    if (app::StepUntilSceneEntered(*engine, app::kStartSceneName, 60 * 60, kFrame) < 0) {
        state.SkipWithError("the boot did not reach the start page");
        return;
    }
    // Ten seconds of game time: past the start page's one-time trip to the test scene and back.
    for (int i = 0; i < 600; ++i) {
        engine->Step(kFrame);
    }
    if (!OnStartPage()) {
        state.SkipWithError("the game did not settle on the start page");
        return;
    }
    const long linesBefore = quiet.handler().lines();
    const double cpuStart = ThreadCpuSeconds();
    for (auto _ : state) {
        engine->Step(kFrame);
    }
    const double cpu = ThreadCpuSeconds() - cpuStart;
    if (!OnStartPage()) {
        state.SkipWithError("a measured frame left the start page");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_frame"] = cpu / n * 1e3;
    state.counters["log_lines_per_frame"] = static_cast<double>(quiet.handler().lines() - linesBefore) / n;
    state.counters["goal_ms"] = 0.2;
    state.SetLabel("start page frame, CPU time");
    engine->Quit();
    engine->Shutdown();
}
BENCHMARK(BM_StartPageFrame)->Unit(benchmark::kMicrosecond);

} // namespace
