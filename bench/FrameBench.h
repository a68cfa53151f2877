#pragma once
// Shared by the frame benchmarks: one engine frame of a scene held where it is measured, in CPU
// time per frame, printed beside the goal as counters "cpu_ms_per_frame" and "goal_ms".

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace hfbench {

inline constexpr float kFrame = 1.0f / 60.0f;

struct FrameRun {
    // Steps one frame of the scene.
    std::function<void()> step;
    // The scene is still where it is measured (the benchmark fails when a measured frame left it).
    std::function<bool()> held;
    // The game's log lines so far (to report the lines a frame writes); none: not reported.
    std::function<long()> logLines;
    double goalMs = 1.0;
    // The goal of the costliest frame ("goal_worst_frame_ms"); 0: none printed.
    double worstGoalMs = 0.0;
    std::string label;
    std::string leftMessage = "a measured frame left the scene";
};

// Runs the benchmark's iterations as frames. "cpu_ms_per_frame" is the thread's CPU time per frame,
// "worst_frame_ms" the costliest frame.
inline void MeasureFrames(benchmark::State& state, const FrameRun& run) {
    if (!run.held()) {
        state.SkipWithError("the scene was not where it is measured before the first frame");
        return;
    }
    const long linesBefore = run.logLines ? run.logLines() : 0;
    double worst = 0.0;
    const double cpuStart = ThreadCpuSeconds();
    for (auto _ : state) {
        const double frameStart = ThreadCpuSeconds();
        run.step();
        const double spent = ThreadCpuSeconds() - frameStart;
        worst = spent > worst ? spent : worst;
    }
    const double cpu = ThreadCpuSeconds() - cpuStart;
    if (!run.held()) {
        state.SkipWithError(run.leftMessage.c_str());
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_frame"] = cpu / n * 1e3;
    state.counters["worst_frame_ms"] = worst * 1e3;
    if (run.logLines) {
        state.counters["log_lines_per_frame"] = static_cast<double>(run.logLines() - linesBefore) / n;
    }
    state.counters["goal_ms"] = run.goalMs;
    if (run.worstGoalMs > 0.0) {
        state.counters["goal_worst_frame_ms"] = run.worstGoalMs;
    }
    state.SetLabel(run.label + ", CPU time");
}

} // namespace hfbench
