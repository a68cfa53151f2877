#include "game/core/GameGoodsToosKit.h"

#include "game/core/GameGoodsConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {

// A sum of many counts near the largest integer must not wrap into a negative used capacity.
int ClampedSum(std::int64_t sum) {
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

} // namespace

std::string GameGoodsToosKit::GetGoodsIcon(const std::string& name) {
    const auto& icons = GameGoodsConfig::goodsMapingIcon();
    auto it = icons.find(name);
    return it == icons.end() ? std::string() : it->second;
}

int GameGoodsToosKit::CalculationCapacity(const base::OrderedMap<std::string, GameGoodsEntry>& entries) {
    std::int64_t sum = 0;
    for (const auto& [name, entry] : entries) {
        sum += entry.count;
    }
    return ClampedSum(sum);
}

int GameGoodsToosKit::CalculationCapacity(const std::vector<GameGoodsData>& entries) {
    std::int64_t sum = 0;
    for (const auto& entry : entries) {
        sum += entry.count;
    }
    return ClampedSum(sum);
}

} // namespace game
