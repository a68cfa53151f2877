// A payment that names one goods more than once (a recipe "Wheat:3;Wheat:3") is checked against
// the sum it takes: it is taken whole or not at all.
#include "game/core/tests/GoodsTestSupport.h"

#include <gtest/gtest.h>

namespace goodstest {

using game::GameGoodsData;

class GoodsRepeatedNameTest : public GoodsWorldTest {};

TEST_F(GoodsRepeatedNameTest, ARepeatedNameNeedsTheSumAndIsTakenWholeOrNotAtAll) {
    struct Case {
        const char* name;
        int held;
        std::vector<GameGoodsData> payment;
        bool taken;
        int left;
    };
    const Case cases[] = {
        {"3 and 3 of 4 held", 4, {GameGoodsData("Wheat", 3), GameGoodsData("Wheat", 3)}, false, 4},
        {"3 and 3 of 6 held", 6, {GameGoodsData("Wheat", 3), GameGoodsData("Wheat", 3)}, true, 0},
        {"three entries of 2 of 5 held", 5,
         {GameGoodsData("Wheat", 2), GameGoodsData("Corn", 1), GameGoodsData("Wheat", 2), GameGoodsData("Wheat", 2)},
         false, 5},
        {"a negative entry adds nothing to the need", 3, {GameGoodsData("Wheat", 3), GameGoodsData("Wheat", -3)},
         true, 0},
    };
    auto& goods = StartGoods();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goods.GetGoods()["Wheat"].count = c.held;
        goods.GetGoods()["Corn"].count = 9;
        record().SaveState();
        EXPECT_EQ(goods.HasEnoughCount(c.payment), c.taken);
        EXPECT_EQ(goods.ReduceGoods(c.payment), c.taken);
        EXPECT_EQ(Count("Wheat"), c.left);
        EXPECT_EQ(Reloaded()._GameGoods.at("Wheat").count, c.left) << "what the next start reads";
    }
}

} // namespace goodstest
