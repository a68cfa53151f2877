#pragma once
// GameGoodsToosKit: small class-level helpers over goods entries: the icon of a goods name and the
// silo space a set of entries takes (one unit per item, every goods type counts).

#include "game/core/GameGoodsData.h"
#include "runtime/base/OrderedMap.h"

#include <string>
#include <vector>

namespace game {

class GameGoodsToosKit {
public:
    // The icon path of the goods name, or the empty text.
    static std::string GetGoodsIcon(const std::string& name);
    // The sum of the counts, at most 2147483647.
    static int CalculationCapacity(const base::OrderedMap<std::string, GameGoodsEntry>& entries);
    static int CalculationCapacity(const std::vector<GameGoodsData>& entries);
};

} // namespace game
