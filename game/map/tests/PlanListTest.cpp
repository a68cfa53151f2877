// The feeding house's plan list: one needed-goods row per planned food, held against needed, green
// when the inventory covers it and red when it does not; an unknown food is short.
#include "game/map/MainScenePlanListView.h"
#include "game/map/NeedGoodsElement.h"
#include "game/map/tests/BuildingTestSupport.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using PlanListTest = buildingtest::BuildingWorldTest;

// Covers the three relations of held to needed in one plan: equal, less, and not in the inventory
// at all.
TEST_F(PlanListTest, EachPlannedFoodShowsWhatIsHeldAgainstWhatIsNeeded) {
    goods_->GetGoods()["Grass"].count = 5;
    goods_->GetGoods()["Wheat"].count = 1;
    auto* list = engine::GameObject::Create("PlanList")->AddComponent<game::MainScenePlanListView>();
    // The rows keep the order of the plan, which the index-based comparison below depends on.
    list->SetPlan({{"Grass", 5}, {"Wheat", 3}, {"NoSuchFood", 1}});
    ASSERT_EQ(list->rows().size(), 3u);
    struct Row {
        const char* goods;
        bool enough;
        const char* held;
        const char* need;
    };
    // Exactly enough counts as enough: 5 held against 5 needed is green. The colour is part of the
    // text as markup, so comparing strings checks number and colour together. The unknown food
    // reads as 0 held.
    const Row rows[] = {{"Grass", true, "<color=#511764>5</color>", "/5"},
                        {"Wheat", false, "<color=#FF0000>1</color>", "/3"},
                        {"NoSuchFood", false, "<color=#FF0000>0</color>", "/1"}};
    for (std::size_t i = 0; i < 3; ++i) {
        game::NeedGoodsElement* row = list->rows()[i].get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->goodType, rows[i].goods);
        EXPECT_EQ(row->goodEnough, rows[i].enough) << rows[i].goods;
        EXPECT_EQ(row->_curCount->text(), rows[i].held);
        EXPECT_EQ(row->_needCount->text(), rows[i].need);
    }

    goods_->GetGoods()["Wheat"].count = 3;
    // The row is refreshed by hand after the count changes. With 3 held against 3 needed, Wheat
    // turns from short to covered.
    list->rows()[1]->UpdateUI();
    EXPECT_TRUE(list->rows()[1]->goodEnough) << "a row follows the inventory when refreshed";
    list->SetPlan({{"Grass", 2}});
    EXPECT_EQ(list->rows().size(), 1u) << "a new plan replaces the rows";
}

} // namespace
