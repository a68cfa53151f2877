// Cost of one manager update with 10,000 running tweens, the load of a busy screen many times over.

#include "runtime/engine/math/Vector3.h"
#include "runtime/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Each tween's getter and setter hold a reference into the vector, so it gets its full size first
// and must not grow while tweens exist. The endless yoyo loop keeps tweens from finishing, so each
// measured update carries the same 10,000.
void BM_UpdateTenThousandFloatTweens(benchmark::State& state) {
    tween::TweenManager manager;
    manager.MakeCurrent();
    std::vector<float> values(10000);
    for (float& v : values) {
        tween::Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
            .SetLoops(-1, tween::LoopType::Yoyo)
            .SetEase(tween::Ease::InOutSine);
    }
    // A zero-time update before the loop keeps any first-update work out of the measured time.
    manager.Update(0.0f, 0.0f);
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_UpdateTenThousandFloatTweens);

void BM_UpdateTenThousandVectorTweensInSequences(benchmark::State& state) {
    tween::TweenManager manager;
    manager.MakeCurrent();
    std::vector<engine::Vector3> values(10000);
    // Elements are taken in pairs, 0 with 1, then 2 with 3, giving 5,000 sequences. The size must
    // stay even, or the last i + 1 would point past the end.
    for (size_t i = 0; i < values.size(); i += 2) {
        engine::Vector3* a = &values[i];
        engine::Vector3* b = &values[i + 1];
        tween::Tween::Sequence()
            .Append(tween::Tween::To([a] { return *a; }, [a](engine::Vector3 v) { *a = v; },
                                     engine::Vector3::one(), 1))
            .Join(tween::Tween::To([b] { return *b; }, [b](engine::Vector3 v) { *b = v; },
                                   engine::Vector3::one(), 1))
            .AppendInterval(0.5f)
            .SetLoops(-1, tween::LoopType::Restart);
    }
    manager.Update(0.0f, 0.0f);
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // Counts vectors, not sequences: 10,000 items per iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_UpdateTenThousandVectorTweensInSequences);

} // namespace
