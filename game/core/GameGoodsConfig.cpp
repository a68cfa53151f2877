/*
 * Keeps the fixed goods tables and works out what a reward key names and which icon stands for it.
 * The tables are function-local statics, built at the first call and handed out by const
 * reference, so a caller may hold on to them. GetObjectType sorts a key into decoration, clothing
 * or goods, and GetObjectIcon builds on that answer when its caller gives no kind.
 */
#include "game/core/GameGoodsConfig.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsDefine.h"

namespace game {

const std::vector<std::string>& GameGoodsConfig::gameGoodsTypes() {
    // GameGoodsControl::InitGoods writes the entries type by type in this order, so if two types
    // yield the same name, the later one stays.
    static const std::vector<std::string> types = {GameGoodsDefine::GOODTYPE_PLANT,
                                                   GameGoodsDefine::GOODTYPE_SPECIALMATERIAL,
                                                   GameGoodsDefine::GOODTYPE_FOODMILL};
    return types;
}

const base::OrderedMap<std::string, std::string>& GameGoodsConfig::goodsMapingIcon() {
    // Keys match exactly, blanks and case included: the crop is "Snow Peas" but its seed is
    // "SnowPeasSeed". A seed shares the icon of its crop.
    static const base::OrderedMap<std::string, std::string> icons = {
        {"Stone", "UI/Stone"},
        {"Wood", "UI/Wood"},
        {"Nail", "UI/Nail"},
        {"Wheat", "UI/Wheat"},
        {"Grass", "UI/Grass"},
        {"Carrot", "UI/Carrot"},
        {"Berry", "UI/Berry"},
        {"Apple", "UI/Apple"},
        {"Snow Peas", "UI/Snow_peas"},
        {"Corn", "UI/Corn"},
        {"Grape", "UI/Grape"},
        {"Water", "UI/icon_water"},
        {"WheatSeed", "UI/Wheat"},
        {"GrassSeed", "UI/Grass"},
        {"CarrotSeed", "UI/Carrot"},
        {"BerrySeed", "UI/Berry"},
        {"AppleSeed", "UI/Apple"},
        {"SnowPeasSeed", "UI/Snow_peas"},
        {"CornSeed", "UI/Corn"},
        {"GrapeSeed", "UI/Grape"},
        {"Plain Wheat Bag", "UI/icon_wheat bag"},
        {"Grain Mix", "UI/icon_Grain mix"},
        {"Fruit Mix", "UI/icon_Fruit mix"},
        {"Green Goods", "UI/icon_Green-goods"},
        {"Fodder5", "UI/icon_food"},
        {"Horseshoe", "UI/icon_Horseshoe"},
        {"Iron Bar", "UI/icon_Iron_ingot"},
        {"Gem", "UI/_icons/icon_Diamond"},
        {"Energy", "UI/_icons/icon_Energy"},
        {"Coin", "UI/_icons/icon_Coin"},
        {"XP", "UI/_icons/icon_star_softShadow"},
    };
    return icons;
}

const base::OrderedMap<std::string, std::string>& GameGoodsConfig::GreyGoodsIconMap() {
    // Seeds have no greyed icon here, so a lookup must allow for a missing key.
    static const base::OrderedMap<std::string, std::string> icons = {
        {"Wheat", "UI/Wheat_gray"}, {"Grass", "UI/Grass_gray"}, {"Carrot", "UI/Carrot_gray"},
        {"Berry", "UI/Berry_gray"}, {"Apple", "UI/Apple_gray"}, {"Snow Peas", "UI/Snow_peas_gray"},
        {"Corn", "UI/Corn_gray"},   {"Grape", "UI/Grape_gray"},
    };
    return icons;
}

std::string GameGoodsConfig::GetObjectType(const std::string& key) {
    // The prefix counts anywhere in the key and is tested before the catalogue, so it wins over a
    // clothing id.
    if (key.find(GameGoodsDefine::DecoratePrefix) != std::string::npos) {
        return GameGoodsDefine::DecorateType;
    }
    const auto& clothes = GameAssetsControl::allIdDic();
    if (clothes.find(key) != clothes.end()) {
        return GameGoodsDefine::ClothType;
    }
    // Whatever is neither of the two counts as goods, currencies such as "Gem" and unknown names
    // included.
    return GameGoodsDefine::GoodsType;
}

std::string GameGoodsConfig::GetObjectIcon(const std::string& key, const std::string& itemKind) {
    // A kind given by the caller is not checked against the key; one that matches no branch below
    // gives the key back.
    const std::string kind = itemKind.empty() ? GetObjectType(key) : itemKind;
    if (kind == GameGoodsDefine::DecorateType) {
        return key;
    }
    if (kind == GameGoodsDefine::ClothType) {
        ClothesDataPtr cloth = GameAssetsControl::getClothData(key);
        return cloth ? cloth->id : key;
    }
    if (kind == GameGoodsDefine::GoodsType) {
        const auto& icons = goodsMapingIcon();
        // "WheatSeed" gives "UI/Wheat"; a name without an entry falls through and comes back
        // unchanged.
        if (auto it = icons.find(key); it != icons.end()) {
            return it->second;
        }
    }
    return key;
}

} // namespace game
