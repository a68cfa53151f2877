// Booting the game: from the program's start to the opening scene's entry (the start page's
// objects have had Start), against the goals "goal_ms" (time) and "goal_rss_mb" (memory at the
// first scene).
//
// BM_BootToStartPage runs the program's own start-up in this process, once per iteration on a
// fresh engine: a new install (an empty data folder, so the database is copied and set up) or a
// returning player (the data folder a first start left). "rss_mb" is the resident set at the
// first scene's entry (the largest over the iterations), "peak_rss_mb" the process's high-water
// mark, "first_boot_ms" the first boot of the process (cold caches, first use of every table).
//
// BM_ProgramToStartPage starts the built program itself, as a player would, for as many frames as
// the boot takes to enter the start page: process start, loading, static set-up, the boot, and
// then the program's shutdown and exit (so the time is an upper bound). "child_peak_rss_mb" is
// the program's peak resident set.

#include "bench/BenchSupport.h"

#include "app/ProgramBoot.h"
#include "app/StudioScenes.h"
#include "runtime/engine/core/Engine.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxBootFrames = 60 * 60;

struct BootResult {
    int frames = -1;
    double ms = 0.0;
    double rssMiB = 0.0;
};

// The program's start-up up to the start page's entry, then its shutdown (not timed).
BootResult BootOnce(const std::filesystem::path& dataDir) {
    BootResult result;
    const auto start = std::chrono::steady_clock::now();
    app::ConfigureProgram({hfbench::AssetsDir(), dataDir.string()});
    auto engine = std::make_unique<engine::Engine>();
    app::StartProgram(*engine);
    result.frames = app::StepUntilSceneEntered(*engine, app::kStartSceneName, kMaxBootFrames, kFrame);
    result.ms = hfbench::MillisecondsSince(start);
    result.rssMiB = hfbench::ResidentMiB();
    engine->Quit();
    engine->Shutdown();
    return result;
}

int FramesToStartPage() {
    static int frames = [] {
        hfbench::QuietLog quiet;
        hfbench::ScratchDir scratch("boot-frames");
        return BootOnce(scratch.path() / "data").frames;
    }();
    return frames;
}

void BM_BootToStartPage(benchmark::State& state) {
    const bool returning = state.range(0) == 1;
    hfbench::QuietLog quiet;
    quiet.handler().set_printErrors(std::getenv("HF_BENCH_SHOW_ERRORS") != nullptr);
    hfbench::ScratchDir scratch("boot");
    const auto playerData = scratch.path() / "player";
    if (returning) {
        if (BootOnce(playerData).frames < 0) {
            state.SkipWithError("the first start did not reach the start page");
            return;
        }
    }
    double firstMs = -1.0;
    double worstRss = 0.0;
    int frames = 0;
    long run = 0;
    const long linesBefore = quiet.handler().lines();
    const long errorsBefore = quiet.handler().errors();
    for (auto _ : state) {
        const auto dataDir = returning ? playerData : scratch.path() / ("new-" + std::to_string(run));
        const BootResult boot = BootOnce(dataDir);
        state.SetIterationTime(boot.ms / 1000.0);
        if (boot.frames < 0) {
            state.SkipWithError("the boot did not reach the start page");
            break;
        }
        if (firstMs < 0.0) {
            firstMs = boot.ms;
        }
        frames = boot.frames;
        worstRss = std::max(worstRss, boot.rssMiB);
        if (!returning) {
            std::filesystem::remove_all(dataDir);
        }
        ++run;
    }
    state.counters["frames"] = frames;
    state.counters["first_boot_ms"] = firstMs;
    state.counters["rss_mb"] = worstRss;
    state.counters["peak_rss_mb"] = hfbench::PeakResidentMiB();
    state.counters["log_lines"] =
        static_cast<double>(quiet.handler().lines() - linesBefore) / static_cast<double>(std::max(run, 1L));
    state.counters["log_errors"] =
        static_cast<double>(quiet.handler().errors() - errorsBefore) / static_cast<double>(std::max(run, 1L));
    state.counters["goal_ms"] = 100.0;
    state.counters["goal_rss_mb"] = 60.0;
    state.SetLabel(returning ? "returning player, in process" : "new install, in process");
}
BENCHMARK(BM_BootToStartPage)
    ->ArgName("returning")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

struct ChildRun {
    bool ok = false;
    double ms = 0.0;
    double maxRssMiB = 0.0;
};

// Runs the built program for `frames` frames with its data in `dataDir`, its output discarded.
ChildRun RunProgram(int frames, const std::filesystem::path& dataDir) {
    ChildRun run;
    const std::string program = (hfbench::ProgramDir() / "horsefarm").string();
    const std::string frameArg = std::to_string(frames);
    const std::string dataArg = dataDir.string();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execl(program.c_str(), program.c_str(), "--frames", frameArg.c_str(), "--data", dataArg.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) {
        return run;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        return run;
    }
    run.ms = hfbench::MillisecondsSince(start);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kB
    return run;
}

void BM_ProgramToStartPage(benchmark::State& state) {
    const bool returning = state.range(0) == 1;
    const int frames = FramesToStartPage();
    if (frames < 0) {
        state.SkipWithError("the boot did not reach the start page");
        return;
    }
    hfbench::ScratchDir scratch("program");
    const auto playerData = scratch.path() / "player";
    if (returning && !RunProgram(frames, playerData).ok) {
        state.SkipWithError("the program failed");
        return;
    }
    double worstRss = 0.0;
    long run = 0;
    for (auto _ : state) {
        const auto dataDir = returning ? playerData : scratch.path() / ("new-" + std::to_string(run));
        const ChildRun child = RunProgram(frames, dataDir);
        state.SetIterationTime(child.ms / 1000.0);
        if (!child.ok) {
            state.SkipWithError("the program failed");
            break;
        }
        worstRss = std::max(worstRss, child.maxRssMiB);
        if (!returning) {
            std::filesystem::remove_all(dataDir);
        }
        ++run;
    }
    state.counters["frames"] = frames;
    state.counters["child_peak_rss_mb"] = worstRss;
    state.counters["goal_ms"] = 100.0;
    state.counters["goal_rss_mb"] = 60.0;
    state.SetLabel(returning ? "returning player, whole program incl. exit"
                             : "new install, whole program incl. exit");
}
BENCHMARK(BM_ProgramToStartPage)
    ->ArgName("returning")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
