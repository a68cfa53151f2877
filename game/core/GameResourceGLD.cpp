/*
 * Reads goods rows from the table through the base class's cell access and caches them in two
 * layers. GetGoods groups every row by its type column; GetAllGoodsGLDData then merges three of
 * those groups into one map by name, and the price getters look names up there through Find. Both
 * caches fill on first request and stay until OnTableReplaced clears them.
 */
#include "game/core/GameResourceGLD.h"

#include "game/core/GameGLDDefine.h"
#include "runtime/engine/core/Debug.h"

namespace game {

// Both caches must go together, since _AllGoods is built from _Goods. This also ends the life of
// the map reference and of the pointers from Find, so neither may be held across a reload.
void GameResourceGLD::OnTableReplaced() {
    _AllGoods.reset();
    _Goods.reset();
}

std::vector<std::string> GameResourceGLD::getAllGoodsName() const {
    std::vector<std::string> names;
    ForEachGoodsRow([&](int r) { names.push_back(CellOrEmpty(r, 0)); });
    return names;
}

std::vector<GoodsPriceDataGLD> GameResourceGLD::GetGoods(const std::string& typeName) {
    if (!_Goods) {
        _Goods.emplace();
        // Columns are 0 name, 1 type, 2 start value, 3 sell price and 4 buy price. The constructor
        // takes sell, buy, start, so column 2 is passed last.
        ForEachGoodsRow([&](int r) {
            (*_Goods)[CellOrEmpty(r, 1)].emplace_back(
                CellOrEmpty(r, 0), GameGLDDefine::TextToInt(CellOrEmpty(r, 3)),
                GameGLDDefine::TextToInt(CellOrEmpty(r, 4)), GameGLDDefine::TextToInt(CellOrEmpty(r, 2)));
        });
    }
    auto it = _Goods->find(typeName);
    return it == _Goods->end() ? std::vector<GoodsPriceDataGLD>{} : it->second;
}

const std::map<std::string, GoodsPriceDataGLD>& GameResourceGLD::GetAllGoodsGLDData() {
    if (!_AllGoods) {
        _AllGoods.emplace();
        // Goods of any other type stay out of this map: GetGoods still lists them, but their price
        // reads as 0 and is logged.
        for (const auto& list : {GetPlantsGoodsGLDData(), GetSpecialGoodsGLDData(), GetFoodMillData()}) {
            for (const auto& goods : list) {
                if (!_AllGoods->emplace(goods.goodsName, goods).second) {
                    engine::Debug::LogError("GLD错误 ： 有重复的Goods名字 " + goods.goodsName);
                }
            }
        }
    }
    return *_AllGoods;
}

const GoodsPriceDataGLD* GameResourceGLD::Find(const std::string& goodsName) {
    const auto& all = GetAllGoodsGLDData();
    auto it = all.find(goodsName);
    if (it == all.end()) {
        engine::Debug::LogError("GLD 错误 ： GLD中找不到指定的物品" + goodsName);
        return nullptr;
    }
    return &it->second;
}

int GameResourceGLD::GetGoodsBuyPrice(const std::string& goodsName) {
    const auto* goods = Find(goodsName);
    return goods ? goods->buyPrice : 0;
}

int GameResourceGLD::GetGoodSellPrice(const std::string& goodsName) {
    const auto* goods = Find(goodsName);
    return goods ? goods->sellPrice : 0;
}

} // namespace game
