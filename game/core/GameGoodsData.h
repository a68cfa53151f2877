#pragma once
// GameGoodsData: one goods inventory entry of the game record (name, count and unit prices); also
// used by callers as a plain (name, count) pair. GamePlantData adds what the feeding and picnic
// plans read. Held by value in the record's inventory maps.

#include "runtime/json/JsonFields.h"

#include <string>

namespace game {

struct GameGoodsData {
    std::string type;
    int id = 0;
    std::string name;
    int count = 0;
    int buyPrice = 0;
    int sellPrice = 0;

    GameGoodsData() = default;
    explicit GameGoodsData(std::string goodsName) : name(std::move(goodsName)) {}
    GameGoodsData(std::string goodsName, int goodsCount) : name(std::move(goodsName)), count(goodsCount) {}

    HF_JSON_FIELDS(GameGoodsData, type, id, name, count, buyPrice, sellPrice)
};

struct GamePlantData : GameGoodsData {
    int unlockLevel = 0;
    int minFeedNum = 0;
    int maxFeedNum = 0;
    using GameGoodsData::GameGoodsData;

    HF_JSON_FIELDS_DERIVED(GamePlantData, GameGoodsData, unlockLevel, minFeedNum, maxFeedNum)
};

} // namespace game
