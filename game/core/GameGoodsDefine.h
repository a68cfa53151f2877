#pragma once
// GameGoodsDefine: the goods vocabulary. A goods item, a reward entry and a row of the resource
// table are all identified by these names; rewards and callers also use the currency and skill
// keys. It also holds the two class-wide notifications every change of the goods inventory raises
// (kept for the running engine's world). Class-level only; main thread.

#include "runtime/inject/Signal.h"

namespace game {

class GameGoodsDefine {
public:
    // Goods types (the `type` of an inventory entry).
    static constexpr const char* GOODTYPE_PLANT = "Plant";
    static constexpr const char* GOODTYPE_SPECIALMATERIAL = "Special Materials";
    static constexpr const char* GOODTYPE_FOODMILL = "Food Mill";

    // Goods names.
    static constexpr const char* GOODS_Special_STONE = "Stone";
    static constexpr const char* GOODS_Special_WOOD = "Wood";
    static constexpr const char* GOODS_Special_NAIL = "Nail";
    static constexpr const char* GOODS_PLANT_Wheat = "Wheat";
    static constexpr const char* GOODS_PLANT_Grass = "Grass";
    static constexpr const char* GOODS_PLANT_Carrot = "Carrot";
    static constexpr const char* GOODS_PLANT_Berry = "Berry";
    static constexpr const char* GOODS_PLANT_Apple = "Apple";
    static constexpr const char* GOODS_PLANT_SnowPeas = "Snow Peas";
    static constexpr const char* GOODS_PLANT_Corn = "Corn";
    static constexpr const char* GOODS_PLANT_Grape = "Grape";
    static constexpr const char* GOODS_Water = "Water";
    static constexpr const char* GOODS_HORSESHOE = "Horseshoe";
    static constexpr const char* GOODS_IRONBAR = "Iron Bar";
    static constexpr const char* GOODS_SEED_Wheat = "WheatSeed";
    static constexpr const char* GOODS_SEED_Grass = "GrassSeed";
    static constexpr const char* GOODS_SEED_Carrot = "CarrotSeed";
    static constexpr const char* GOODS_SEED_Berry = "BerrySeed";
    static constexpr const char* GOODS_SEED_Apple = "AppleSeed";
    static constexpr const char* GOODS_SEED_SnowPeas = "SnowPeasSeed";
    static constexpr const char* GOODS_SEED_Corn = "CornSeed";
    static constexpr const char* GOODS_SEED_Grape = "GrapeSeed";
    static constexpr const char* GOODS_Fodder_1 = "Plain Wheat Bag";
    static constexpr const char* GOODS_Fodder_2 = "Grain Mix";
    static constexpr const char* GOODS_Fodder_3 = "Fruit Mix";
    static constexpr const char* GOODS_Fodder_4 = "Green Goods";
    static constexpr const char* GOODS_Fodder_5 = "Fodder5";

    // Reward and currency keys.
    static constexpr const char* GOODS_GEM = "Gem";
    static constexpr const char* GOODS_ENERGY = "Energy";
    static constexpr const char* GODDS_COIN = "Coin";
    static constexpr const char* Goods_Medal = "Metal";
    static constexpr const char* GIFT = "Gift";
    static constexpr const char* XP = "XP";
    static constexpr const char* JumpXp = "JumpXp";
    static constexpr const char* StaminaXp = "StaminaXp";
    static constexpr const char* SpeedXp = "SpeedXp";
    static constexpr const char* HorsePower = "HorsePower";
    static constexpr const char* RiderPower = "RiderPower";

    // Item kinds; every decoration key contains DecoratePrefix.
    static constexpr const char* ClothType = "ClothType";
    static constexpr const char* DecorateType = "DecorateType";
    static constexpr const char* GoodsType = "GoodsType";
    static constexpr const char* DecoratePrefix = "Decorate_";

    // Fashion-contest currencies.
    static constexpr const char* FashionContest_BlueEnergy = "energyMultiplayerBalance";
    static constexpr const char* FashionContest_Achievement_Point = "multiAchievementPoints";

    // Raised after every change of the inventory's counts (also when nothing matched).
    static inject::Signal<>& GoodsNumberChangeEvent();
    // Raised after GoodsNumberChangeEvent: true after an increase, false after a decrease.
    static inject::Signal<bool>& GoodsNumberChange();
};

} // namespace game
