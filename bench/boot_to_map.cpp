// Booting the game to the map: the CPU time from the program's start to the map's first frame (the
// map's objects have had Start), with the game-time waits taken out, against the goals "goal_ms"
// (CPU), "goal_rss_mb" (the resident set at the map) and "goal_worst_frame_ms" (no boot frame
// longer than a phone's frame).
//
// Each boot runs in a fresh child process (the program's per-process state starts anew, as in a
// real start), on a new install (an empty data folder) or as a returning player (the data folder
// a first start to the map left). The start page's play button is tapped as soon as it takes a
// touch (bench/MapRoad.h). The boot's frames are timed one by one in process CPU time. The
// start-up waits in game time (the hidden mode switch, the start page, the cover page's pauses),
// which headless stepping runs as fast as the frames allow: a frame that costs no more than twice
// the boot's median frame is a frame of a wait. "cpu_ms" is the boot's CPU time without those
// frames, "wait_frames" and "wait_cpu_ms" count them apart, "total_cpu_ms" is everything,
// "setup_cpu_ms" the part before the first frame and "worst_frame_ms" the costliest frame.

#include "bench/BenchSupport.h"
#include "bench/MapRoad.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct BootFigures {
    int ok = 0;
    int frames = 0;
    int waitFrames = 0;
    double setupMs = 0.0;
    double totalMs = 0.0;
    double waitMs = 0.0;
    double worstFrameMs = 0.0;
    double rssMiB = 0.0;
};

// In the child: the program's start-up to the map, its figures, then its shutdown (not timed).
BootFigures BootToMap(const std::filesystem::path& dataDir) {
    BootFigures figures;
    hfbench::QuietLog quiet;
    const double start = ProcessCpuSeconds();
    app::ConfigureProgram({hfbench::AssetsDir(), dataDir.string()});
    auto engine = std::make_unique<engine::Engine>();
    app::StartProgram(*engine);
    std::vector<double> frameEnds;
    frameEnds.reserve(4096);
    frameEnds.push_back(ProcessCpuSeconds());
    const int hook = engine->AddPhaseHook(engine::Engine::Phase::FrameEnd,
                                          [&frameEnds] { frameEnds.push_back(ProcessCpuSeconds()); });
    const int frames = hfbench::StepToMap(*engine, kFrame);
    const double end = ProcessCpuSeconds();
    figures.rssMiB = hfbench::ResidentMiB();
    engine->RemovePhaseHook(hook);
    if (frames > 0) {
        std::vector<double> costs;
        for (std::size_t i = 1; i < frameEnds.size(); ++i) {
            costs.push_back(frameEnds[i] - frameEnds[i - 1]);
        }
        std::vector<double> sorted = costs;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
        const double median = sorted[sorted.size() / 2];
        for (double cost : costs) {
            if (cost <= 2.0 * median) {
                ++figures.waitFrames;
                figures.waitMs += cost * 1e3;
            }
            figures.worstFrameMs = std::max(figures.worstFrameMs, cost * 1e3);
        }
        figures.ok = 1;
        figures.frames = frames;
        figures.setupMs = (frameEnds.front() - start) * 1e3;
        figures.totalMs = (end - start) * 1e3;
    }
    engine->Quit();
    engine->Shutdown();
    return figures;
}

// Boots to the map in a child process; ok is 0 when the child failed.
BootFigures BootInChild(const std::filesystem::path& dataDir) {
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const BootFigures figures = BootToMap(dataDir);
        const ssize_t written = write(fds[1], &figures, sizeof figures);
        _exit(written == static_cast<ssize_t>(sizeof figures) ? 0 : 1);
    }
    close(fds[1]);
    BootFigures figures;
    if (pid < 0 || read(fds[0], &figures, sizeof figures) != static_cast<ssize_t>(sizeof figures)) {
        figures = {};
    }
    close(fds[0]);
    int status = 0;
    if (pid > 0) {
        waitpid(pid, &status, 0);
    }
    return figures;
}

void BM_BootToMap(benchmark::State& state) {
    const bool returning = state.range(0) == 1;
    hfbench::ScratchDir scratch("boot-map");
    const auto playerData = scratch.path() / "player";
    if (returning && BootInChild(playerData).ok == 0) {
        state.SkipWithError("the first start did not reach the map");
        return;
    }
    BootFigures worst;
    double sumCpu = 0.0, sumTotal = 0.0, sumWait = 0.0, sumSetup = 0.0;
    long run = 0;
    for (auto _ : state) {
        const auto dataDir = returning ? playerData : scratch.path() / ("new-" + std::to_string(run));
        const BootFigures boot = BootInChild(dataDir);
        if (boot.ok == 0) {
            state.SkipWithError("the boot did not reach the map");
            break;
        }
        const double cpuMs = boot.totalMs - boot.waitMs;
        state.SetIterationTime(cpuMs / 1000.0);
        sumCpu += cpuMs;
        sumTotal += boot.totalMs;
        sumWait += boot.waitMs;
        sumSetup += boot.setupMs;
        worst.frames = boot.frames;
        worst.waitFrames = boot.waitFrames;
        worst.rssMiB = std::max(worst.rssMiB, boot.rssMiB);
        worst.worstFrameMs = std::max(worst.worstFrameMs, boot.worstFrameMs);
        if (!returning) {
            std::filesystem::remove_all(dataDir);
        }
        ++run;
    }
    const double n = static_cast<double>(std::max(run, 1L));
    state.counters["cpu_ms"] = sumCpu / n;
    state.counters["total_cpu_ms"] = sumTotal / n;
    state.counters["setup_cpu_ms"] = sumSetup / n;
    state.counters["wait_cpu_ms"] = sumWait / n;
    state.counters["frames"] = worst.frames;
    state.counters["wait_frames"] = worst.waitFrames;
    state.counters["worst_frame_ms"] = worst.worstFrameMs;
    state.counters["rss_mb"] = worst.rssMiB;
    state.counters["goal_ms"] = returning ? 25.0 : 30.0;
    state.counters["goal_rss_mb"] = 40.0;
    state.counters["goal_worst_frame_ms"] = 16.7;
    state.SetLabel(returning ? "returning player, to the map" : "new install, to the map");
}
BENCHMARK(BM_BootToMap)
    ->ArgName("returning")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
