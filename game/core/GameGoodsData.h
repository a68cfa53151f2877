#pragma once
// GameGoodsData: one goods inventory entry of the game record (name, count and unit prices); also
// used by callers as a plain (name, count) pair. GamePlantData adds what the feeding and picnic
// plans read. GameGoodsEntry is what the record's inventory map holds by value: a goods entry that
// remembers whether it is a plant record, so that a plant entry keeps (and stores) its plant
// members while a plain entry is stored with the six goods members only.

#include "runtime/json/JsonMapper.h"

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

struct GameGoodsEntry : GamePlantData {
    // Not a member of the stored JSON: an entry read back is a plant entry when the stored object
    // carries any plant member.
    bool isPlant = false;

    GameGoodsEntry() = default;
    GameGoodsEntry(const GameGoodsData& goods) { static_cast<GameGoodsData&>(*this) = goods; }
    GameGoodsEntry(const GamePlantData& plant) : GamePlantData(plant), isPlant(true) {}
};

} // namespace game

// Plain entries: {type, id, name, count, buyPrice, sellPrice}; plant entries add unlockLevel,
// minFeedNum and maxFeedNum.
template <> struct json::Adapter<game::GameGoodsEntry> {
    static void Write(const game::GameGoodsEntry& value, Tree& out, const Settings& settings) {
        if (value.isPlant) {
            detail::WriteRecord(static_cast<const game::GamePlantData&>(value), out, settings);
        } else {
            detail::WriteRecord(static_cast<const game::GameGoodsData&>(value), out, settings);
        }
    }
    static void Read(const Tree& in, game::GameGoodsEntry& value, const Settings& settings) {
        detail::ReadRecord(in, static_cast<game::GamePlantData&>(value), settings);
        value.isPlant = in.contains("unlockLevel") || in.contains("minFeedNum") || in.contains("maxFeedNum");
    }
};
