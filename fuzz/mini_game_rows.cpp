// The grain and fruit games' level rows can come from downloaded tables: whatever the rows hold,
// applying them must leave values the games can play (every random range a range, at least one
// grain dispenser, every bound kept), and nothing may crash.

#include "game/care/FoodData.h"
#include "game/care/FruitData.h"
#include "game/core/CsvParser2.h"
#include "runtime/engine/core/Debug.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    game::FoodData::Reset();
    game::FruitData::Reset();
    for (const game::GLDRow& row : game::CsvParser2::Parse(text)) {
        game::FoodData::ApplyRow(row, 0);
        game::FruitData::ApplyRow(row, 0);
        const auto& food = game::FoodData::Current();
        for (int type = 0; type < 3; ++type) {
            Check(food.Amount(type) >= game::FoodData::kMinAmount && food.Amount(type) <= game::FoodData::kMaxAmount);
            Check(food.Speed(type) >= game::FoodData::kMinSpeed && food.Speed(type) <= game::FoodData::kMaxSpeed);
            Check(food.Gra(type) >= game::FoodData::kMinGra && food.Gra(type) <= game::FoodData::kMaxGra);
        }
        Check(food.ingA + food.ingB + food.ingC > 0);
        const auto& fruit = game::FruitData::Current();
        Check(fruit.minFruitPerWave >= 1 && fruit.minFruitPerWave <= fruit.maxFruitPerWave);
        Check(fruit.maxFruitPerWave <= game::FruitData::kMaxFruitPerWave);
        Check(fruit.minEachFruitIntervalTime > 0.0f &&
              fruit.minEachFruitIntervalTime <= fruit.maxEachFruitIntervalTime);
        Check(fruit.bombChance >= 0.0f && fruit.bombChance <= 1.0f);
        Check(fruit.targetScore >= game::FruitData::kMinTargetScore && std::isfinite(fruit.gravityValue));
        game::FruitData::UpdateRealScore();
        Check(fruit.realScorePerEachFruit >= 1);
    }
    return 0;
}
