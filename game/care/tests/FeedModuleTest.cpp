// The horse's feed plan: drawn by the player's level from the request table, kept in the game
// record across starts, redrawn after a feeding and at level 4, and never redrawn by plain reads
// after a failed draw.

#include "game/care/FeedModule.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/tests/GoodsTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Levels 1-2: one or two foods, Wheat and Plain Wheat Bag only (Grain Mix has a 0 bound).
// Levels 3-5: two or three of four foods. Level 6+: plan size 4 with only three drawable foods.
const char* kFeedActivities = "Silo Activity\n"
                              "Silo level,Capacity\n"
                              "0,500\n1+,500\n"
                              "\n"
                              "Horse feeding Request List\n"
                              "Player level,Min,Max,W,W,P,P,G,G,F,F,Gr,Gr\n"
                              "1,1,2,2,4,1,2,0,5,0,0,0,0\n"
                              "3-5,2,3,2,4,1,2,1,3,2,2,0,0\n"
                              "6+,4,4,1,1,1,1,1,1,0,0,0,0\n";

class FeedPlanTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        LoadTables(goodstest::kResource, kFeedActivities);
        StartGoods();
        StepFrames(1); // the building manager starts and wires the table's level sources
        feed_ = engine::GameObject::Create("Feed")->AddComponent<game::FeedModule>();
        feed_->recordStateModel = binder().GetInstance<game::GameRecordStateModel>();
    }
    void TearDown() override {
        game::GameActivitiesGLD::Sources() = {};
        GoodsWorldTest::TearDown();
    }
    int FailedDraws() {
        int n = 0;
        for (const auto& line : log().Lines()) {
            n += line.message == "init plants num moree than allfoodslist num!" ? 1 : 0;
        }
        return n;
    }
    std::vector<std::string> StoredPlanNames() {
        std::vector<std::string> names;
        for (const json::Tree& entry : Reloaded().FeedPlanList.value_or(std::vector<json::Tree>{})) {
            names.push_back(entry.value("name", std::string()));
        }
        return names;
    }

    game::FeedModule* feed_ = nullptr;
};

TEST_F(FeedPlanTest, DrawsOnlyDrawableFoodsWithinTheirRangesForTheLevel) {
    struct Case {
        int level;
        std::set<std::string> allowed;
        size_t minSize, maxSize;
    };
    const Case cases[] = {
        {1, {"Wheat", "Plain Wheat Bag"}, 1, 2},
        {4, {"Wheat", "Plain Wheat Bag", "Grain Mix", "Fruit Mix"}, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        record().set_level(c.level);
        for (int draw = 0; draw < 40; ++draw) {
            feed_->Release();
            const auto& plan = feed_->NeedFeedDic();
            ASSERT_GE(plan.size(), c.minSize);
            ASSERT_LE(plan.size(), c.maxSize);
            for (const auto& [name, entry] : plan) {
                EXPECT_TRUE(c.allowed.count(name)) << name;
                const game::FeedHorseFoodsData& food = feed_->AllFoodsDic().at(name);
                EXPECT_GE(entry.needCount, food.minFeedNum);
                EXPECT_LE(entry.needCount, food.maxFeedNum);
                EXPECT_EQ(food.needCount, entry.needCount); // the food entry carries the plan's count
            }
            EXPECT_EQ(record().FeedPlanList().size(), plan.size());
        }
    }
}

TEST_F(FeedPlanTest, FoodEntriesCarryStockPriceAndTableRanges) {
    record().set_level(4);
    const auto& foods = feed_->AllFoodsList();
    ASSERT_EQ(foods.size(), 5u);
    EXPECT_EQ(foods[0].name, "Wheat");
    EXPECT_EQ(foods[0].count, Count("Wheat"));
    EXPECT_EQ(foods[0].buyPrice, 5);
    EXPECT_EQ(foods[2].name, "Grain Mix");
    EXPECT_EQ(foods[2].minFeedNum, 1);
    EXPECT_EQ(foods[2].maxFeedNum, 3);
    EXPECT_EQ(foods[4].name, "Green Goods");
    EXPECT_EQ(foods[4].maxFeedNum, 0);
}

TEST_F(FeedPlanTest, StoredPlanSurvivesARestartAndOtherLevelUps) {
    record().set_level(4);
    const auto first = feed_->NeedFeedDic();
    record().SaveState();
    const std::vector<std::string> stored = StoredPlanNames();
    ASSERT_EQ(stored.size(), first.size());

    // A new start: a fresh module over the record read back from the database.
    engine::Object::Destroy(feed_->gameObject());
    StepFrames(1);
    record().FeedPlanList() = Reloaded().FeedPlanList.value();
    auto again = engine::GameObject::Create("Feed2")->AddComponent<game::FeedModule>();
    again->recordStateModel = binder().GetInstance<game::GameRecordStateModel>();
    const auto& reread = again->NeedFeedDic();
    ASSERT_EQ(reread.size(), first.size());
    for (const auto& [name, entry] : first) {
        EXPECT_EQ(reread.at(name).needCount, entry.needCount) << name;
    }
    for (int level : {3, 5}) {
        again->OnUpgradeLevel(level);
        EXPECT_EQ(StoredPlanNames(), stored) << level;
        EXPECT_EQ(again->NeedFeedDic().size(), first.size());
    }
}

TEST_F(FeedPlanTest, LevelFourAndAFinishedFeedingDrawAFreshPlanIntoTheRecord) {
    record().set_level(4);
    feed_->NeedFeedDic();
    // A stored plan no draw can give marks the redraw.
    record().FeedPlanList() = {json::Tree{{"name", "Melon"}, {"needCount", 99}}};
    feed_->GetNeedFeedDic();
    ASSERT_TRUE(feed_->NeedFeedDic().contains("Melon"));
    feed_->OnUpgradeLevel(4);
    EXPECT_FALSE(feed_->NeedFeedDic().contains("Melon"));
    EXPECT_FALSE(record().FeedPlanList().empty());

    record().FeedPlanList() = {json::Tree{{"name", "Melon"}, {"needCount", 99}}};
    feed_->GetNeedFeedDic();
    feed_->Release(); // a feeding completed
    EXPECT_FALSE(feed_->NeedFeedDic().contains("Melon"));
    record().SaveState();
    EXPECT_EQ(StoredPlanNames().size(), feed_->NeedFeedDic().size());
}

TEST_F(FeedPlanTest, AFailedDrawIsNotRetriedByPlainReads) {
    record().set_level(6); // plan size 4, three drawable foods
    EXPECT_TRUE(feed_->NeedFeedDic().empty());
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_TRUE(feed_->NeedFeedDic().empty());
    }
    EXPECT_EQ(FailedDraws(), 1);
    EXPECT_TRUE(record().FeedPlanList().empty());

    feed_->GetFoodDic(); // the feeding scene starts: one more try
    EXPECT_EQ(FailedDraws(), 2);
    record().set_level(5);
    feed_->OnUpgradeLevel(5); // a level that allows a plan draws one
    EXPECT_FALSE(feed_->NeedFeedDic().empty());
    EXPECT_EQ(FailedDraws(), 2);
}

TEST_F(FeedPlanTest, UnknownStoredFoodStaysInThePlanWithoutChangingTheFoods) {
    record().set_level(4);
    record().FeedPlanList() = {json::Tree{{"name", "Melon"}, {"needCount", 3}},
                               json::Tree{{"name", "Wheat"}, {"needCount", 2}}};
    const auto& plan = feed_->NeedFeedDic();
    EXPECT_EQ(plan.size(), 2u);
    EXPECT_EQ(feed_->AllFoodsDic().at("Wheat").needCount, 2);
    EXPECT_FALSE(feed_->AllFoodsDic().contains("Melon"));
}

} // namespace
