// Cost of redrawing a trick stroke: the stroke drawer rebuilds the whole smoothed line at every kept
// point, so the 200th point of a long stroke costs one Interpolate plus GetDrawingPoints2 over all
// 200 points. That must stay well inside a 16 ms frame ("goal_ms").

#include "game/training/BezierPath.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kStrokePoints = 200;

// A wavy stroke with points 5 units apart (the drawer's minimum spacing), bending all along.
std::vector<engine::Vector3> WavyStroke() {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < kStrokePoints; ++i) {
        const float x = static_cast<float>(i) * 5.0f;
        points.emplace_back(x, 40.0f * std::sin(x / 30.0f), 10.0f);
    }
    return points;
}

void BM_StrokeRebuildAt200Points(benchmark::State& state) {
    const std::vector<engine::Vector3> points = WavyStroke();
    std::size_t vertices = 0;
    for (auto _ : state) {
        game::BezierPath path;
        path.Interpolate(points, 0.3f);
        std::vector<engine::Vector3> drawn = path.GetDrawingPoints2();
        vertices = drawn.size();
        benchmark::DoNotOptimize(drawn.data());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["goal_ms"] = 16.0;
}
BENCHMARK(BM_StrokeRebuildAt200Points)->Unit(benchmark::kMillisecond);

} // namespace
