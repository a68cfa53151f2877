#pragma once
// GameResourceGLD: the goods-price table "resource": every goods item with its type, starting
// amount, sell price and buy price. Owned by the design-data registry; the lists and the price map
// are built on first use and dropped when the table is reloaded.

#include "game/core/GameGLDBase.h"

#include <map>
#include <optional>
#include <vector>

namespace game {

struct GoodsPriceDataGLD {
    std::string goodsName;
    int sellPrice = 0;
    int buyPrice = 0;
    int startValue = 0;
    GoodsPriceDataGLD() = default;
    GoodsPriceDataGLD(std::string name, int sell, int buy, int start)
        : goodsName(std::move(name)), sellPrice(sell), buyPrice(buy), startValue(start) {}
};

class GameResourceGLD : public GameGLDBase {
public:
    std::string resourcesPath() const override { return "resource"; }

    // The goods names of the goods rows, in table order.
    std::vector<std::string> getAllGoodsName() const;
    // The goods rows of a type, in table order (an empty list for an unknown type).
    std::vector<GoodsPriceDataGLD> GetGoods(const std::string& typeName);
    std::vector<GoodsPriceDataGLD> GetPlantsGoodsGLDData() { return GetGoods("Plants"); }
    std::vector<GoodsPriceDataGLD> GetSpecialGoodsGLDData() { return GetGoods("Special Materials"); }
    std::vector<GoodsPriceDataGLD> GetFoodMillData() { return GetGoods("FoodMill"); }
    // The priced goods of the three known types; a duplicate name keeps its first row.
    const std::map<std::string, GoodsPriceDataGLD>& GetAllGoodsGLDData();
    // 0 (logged) for a name without a price.
    int GetGoodsBuyPrice(const std::string& goodsName);
    int GetGoodSellPrice(const std::string& goodsName);

protected:
    void OnTableReplaced() override;

private:
    const GoodsPriceDataGLD* Find(const std::string& goodsName);
    // Calls f(row index) for every goods row.
    template <class F> void ForEachGoodsRow(F f) const {
        for (int r = 2; r < RowCount() && !CellOrEmpty(r, 0).empty(); ++r) {
            f(r);
        }
    }

    std::optional<std::map<std::string, GoodsPriceDataGLD>> _AllGoods;
    std::optional<std::map<std::string, std::vector<GoodsPriceDataGLD>>> _Goods;
};

} // namespace game
