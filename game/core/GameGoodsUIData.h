#pragma once
// GameGoodsUIData: what a goods cell of a screen shows: the entry and its icon's resource path.
// A plain value made by GameGoodsFactory::ProcuctUIData.

#include "game/core/GameGoodsData.h"

#include <string>

namespace game {

struct GameGoodsUIData {
    GameGoodsData goodsData;
    std::string IconPath;

    void SetGoodsData(GameGoodsData data) { goodsData = std::move(data); }
    void SetIconPath(std::string path) { IconPath = std::move(path); }
};

} // namespace game
