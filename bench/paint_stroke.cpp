// Cost of one brush stroke on a 512 x 512 canvas: 64 stamps of a 64-pixel brush, then one upload.
// The paint kit writes each stamped pixel straight into the picture; the makeup kit recomposites
// every stamped pixel over its layers, so its cost per layer shows against the plain kit.
// "cpu_ms" is the thread's CPU time per stroke, against the goal "goal_ms": a player's stroke never
// costs a frame (2 ms for the paint kit, 4 ms for the makeup kit with up to 8 layers).

#include "BenchSupport.h"

#include "runtime/engine/core/Engine.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Shader.h"
#include "studio/ui/MirraMakeupBrush.h"
#include "studio/ui/MirraMakeupCanvasLayer.h"
#include "studio/ui/MirraMakeupMask.h"
#include "studio/ui/MirraMakeupPaintKit.h"
#include "studio/ui/MirraMakeupPattern.h"
#include "studio/ui/MirraPaintKit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kCanvas = 512;
constexpr int kBrush = 64;
constexpr int kStamps = 64;

// A round soft brush, so that the pixel functions see every alpha.
std::shared_ptr<studio::MirraMakeupBrush> SoftBrush() {
    std::vector<std::uint8_t> alphas(kBrush * kBrush);
    for (int y = 0; y < kBrush; ++y) {
        for (int x = 0; x < kBrush; ++x) {
            const float dx = (x + 0.5f) / kBrush * 2 - 1;
            const float dy = (y + 0.5f) / kBrush * 2 - 1;
            const float d = 1 - (dx * dx + dy * dy);
            alphas[y * kBrush + x] = static_cast<std::uint8_t>(d > 0 ? d * 120 : 0);
        }
    }
    // Spacing of one stamp per stroke point.
    return std::make_shared<studio::MirraMakeupBrush>(alphas, kBrush, engine::Vector2(kBrush, kBrush),
                                                      engine::Color32(200, 60, 90, 255),
                                                      engine::Vector2(kBrush / 8.0f, kBrush / 8.0f));
}

engine::Material* CanvasMaterial() {
    auto* material = engine::Material::Create(engine::Shader::Find("Unlit/Texture"));
    material->SetTexture("_MainTex", nullptr);
    return material;
}

// Stroke points one spacing apart across the canvas, as normalised coordinates.
std::vector<engine::Vector2> StrokePoints() {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < kStamps; ++i) {
        const float x = 64 + i * (kBrush / 8.0f);
        points.emplace_back(x / kCanvas, (128 + i * 2.0f) / kCanvas);
    }
    return points;
}

template <class Kit> void Stroke(Kit& kit, const std::vector<engine::Vector2>& points) {
    for (const auto& p : points) {
        kit.PaintProcess(p, kit.PaintPixelFunc, nullptr, nullptr);
    }
    kit.PaintEnd();
    kit.PaintPost();
}

// Runs the strokes, with the CPU time per stroke beside the goal.
template <class Kit>
void RunStrokes(benchmark::State& state, Kit& kit, const std::vector<engine::Vector2>& points,
                double goalMs) {
    const double cpuStart = hfbench::ThreadCpuSeconds();
    for (auto _ : state) {
        Stroke(kit, points);
        benchmark::DoNotOptimize(kit.TargetPixels().data());
    }
    const double cpu = hfbench::ThreadCpuSeconds() - cpuStart;
    state.SetItemsProcessed(state.iterations() * kStamps);
    state.counters["cpu_ms"] =
        cpu * 1e3 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["goal_ms"] = goalMs;
}

void BM_PaintKitStroke(benchmark::State& state) {
    hfbench::QuietLog quiet;
    engine::Engine engine;
    studio::MirraPaintKit kit(CanvasMaterial(), "", kCanvas, kCanvas, engine::Color(0.9f, 0.8f, 0.7f, 1));
    kit.CurrentBrush = SoftBrush();
    kit.CurrentPattern = std::make_shared<studio::MirraMakeupPattern>();
    kit.CurrentPaintMask = std::make_shared<studio::MirraMakeupMask>();
    RunStrokes(state, kit, StrokePoints(), 2.0);
}
BENCHMARK(BM_PaintKitStroke)->Unit(benchmark::kMillisecond);

void BM_MakeupKitStroke(benchmark::State& state) {
    hfbench::QuietLog quiet;
    engine::Engine engine;
    studio::MirraMakeupPaintKit kit(CanvasMaterial(), "", kCanvas, kCanvas, engine::Color(0.9f, 0.8f, 0.7f, 1));
    kit.CurrentBrush = SoftBrush();
    kit.CurrentPattern = std::make_shared<studio::MirraMakeupPattern>();
    kit.CurrentPaintMask = std::make_shared<studio::MirraMakeupMask>();
    const int layers = static_cast<int>(state.range(0));
    const auto points = StrokePoints();
    // Every layer above the painted one holds a thin coat everywhere, so the composite of each
    // stamped pixel walks all of them before it reaches the stroke's layer (the lowest).
    for (int id = layers; id >= 1; --id) {
        kit.SetCurrentCanvasLayer(id);
        if (id > 1) {
            auto& pixels = kit.CurrentCanvasLayer()->LayerPixels;
            std::fill(pixels.begin(), pixels.end(), engine::Color32(40, 90, 160, 20));
        }
    }
    RunStrokes(state, kit, points, 4.0);
}
BENCHMARK(BM_MakeupKitStroke)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
