// The feeding panel: the plan list, units dragged from the food list into the bucket (refused when
// the food is not planned or already complete, given back when dropped beside the bucket), the
// bucket's food picture, the list closing when the bucket is full, and the list's width.
#include "game/care/BucketListView.h"
#include "game/care/FeedGuideControl.h"
#include "game/care/FeedPlanItemView.h"
#include "game/care/FeedPlanView.h"
#include "game/care/FeedingSceneContent.h"
#include "game/care/tests/FeedSceneSupport.h"
#include "game/ui/CommonPopTip.h"
#include "game/ui/CommonPopView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace feedtest {

namespace {

// Builds the panel from hand-made food data rather than from the feed module, then drives its list
// items and bucket through synthetic drags and checks the state they leave behind. OpenPanel has
// to run first in each test: it fills the panel_ pointer that the plan item lookup and the tests
// work through. A food drag goes from a list item to the bucket, which raises its own count,
// lowers the food's count and updates the plan item, until the planned units are all in. From then
// on the bucket itself can be dragged, and dropping it on the trough raises its feed event.
game::FeedHorseFoodsData FeedPanelEntry(const std::string& name, int count, int needCount) {
    game::FeedHorseFoodsData food;
    food.name = name;
    food.count = count;
    food.needCount = needCount;
    return food;
}

} // namespace

class FeedPanelTest : public FeedSceneWorldTest {
protected:
    // Foods Wheat 5, Plain Wheat Bag 4, Grain Mix 3 and Fruit Mix 2 in stock; the plan wants Wheat 2,
    // Plain Wheat Bag 1 and Grain Mix 3.
    game::FeedHorseView& OpenPanel() {
        // Each call builds a new panel under its own Canvas and overwrites panel_, so a test that
        // opens a second panel must destroy the first one itself.
        panel_ = game::FeedingSceneContent::BuildPanel(engine::GameObject::Create("Canvas"),
                                                       static_cast<int>(game::BuildingType::FeedingHouse));
        game::FeedHorseView::FoodsDic foods;
        game::FeedHorseView::FoodsDic plan;
        for (const auto& [name, count, need] : std::vector<std::tuple<std::string, int, int>>{
                 {"Wheat", 5, 2}, {"Plain Wheat Bag", 4, 1}, {"Grain Mix", 3, 3}, {"Fruit Mix", 2, 0}}) {
            // Fruit Mix has a need of 0, so it goes into the foods but not the plan. That leaves
            // one listed food the bucket must refuse.
            foods[name] = FeedPanelEntry(name, count, need);
            if (need > 0) {
                plan[name] = FeedPanelEntry(name, count, need);
            }
        }
        panel_->InitData(foods, plan);
        panel_->InitFeediew();
        panel_->bucketView->OnLoadingFinished();
        StepSeconds(1.0f); // the plan list, the intro and the food list
        return *panel_;
    }
    // Returns null for a food without a plan item, which is how the tests tell that Fruit Mix is
    // not in the plan.
    game::FeedPlanItemView* PlanItem(const std::string& name) {
        return panel_->PlanList->GetComponent<game::FeedPlanView>()->Item(name);
    }
    // Gives an empty string when no tip is showing, so a missing tip fails the comparison instead
    // of dereferencing null.
    std::string TipShown() {
        game::CommonPopView* tip = game::CommonPopView::Current();
        return tip != nullptr ? tip->text() : "";
    }

    game::FeedHorseView* panel_ = nullptr;
};

TEST_F(FeedPanelTest, UnitsMoveFromTheListIntoTheBucketOnlyForPlannedFoodsStillWanted) {
    game::FeedHorseView& panel = OpenPanel();
    game::BucketView& bucket = *panel.bucketView;
    ASSERT_EQ(bucket.state, game::BucketView::ListOpen);
    ASSERT_TRUE(bucket.uiShowed());
    ASSERT_NE(PlanItem("Wheat"), nullptr);
    EXPECT_EQ(PlanItem("Fruit Mix"), nullptr);
    game::FeedHorseListItemView* wheat = panel.ListItem("Wheat");
    game::FeedHorseListItemView* fruit = panel.ListItem("Fruit Mix");
    ASSERT_NE(wheat, nullptr);
    ASSERT_NE(fruit, nullptr);

    // Not in the plan: no unit is taken and the bucket stays empty.
    DragFood(*fruit, true);
    EXPECT_EQ(fruit->foodNum, 2);
    EXPECT_TRUE(bucket.BucketDic.empty());

    // Dropped beside the bucket: the unit comes back.
    DragFood(*wheat, false);
    EXPECT_EQ(wheat->foodNum, 5);
    EXPECT_EQ(wheat->text->text(), "5");
    EXPECT_TRUE(bucket.BucketDic.empty());

    DragFood(*wheat, true);
    DragFood(*wheat, true);
    EXPECT_EQ(bucket.BucketDic.at("Wheat").count, 2);
    EXPECT_EQ(wheat->foodNum, 3);
    // The panel's own food data follows the drag too: 5 units less the 2 now in the bucket.
    EXPECT_EQ(panel.AllFoodsDic.at("Wheat").count, 3);
    EXPECT_EQ(PlanItem("Wheat")->NeedFoodNum(), 0);
    EXPECT_EQ(PlanItem("Wheat")->text->text(), "") << "a complete plan item shows its tick instead";

    // Complete already: refused with its tip, the unit given back.
    DragFood(*wheat, true);
    EXPECT_EQ(bucket.BucketDic.at("Wheat").count, 2);
    EXPECT_EQ(wheat->foodNum, 3);
    EXPECT_EQ(TipShown(), game::CommonPopTip::ThisFoodIsFull());
    // Asked directly, because the tip now on show belongs to the refused Wheat. The text has to
    // change to the one for an unplanned food.
    EXPECT_FALSE(panel.CheckFoodPutBucket("Fruit Mix"));
    EXPECT_EQ(TipShown(), game::CommonPopTip::NeedFeedNotContaiThisFood());
}

TEST_F(FeedPanelTest, TheFoodPictureFillsAndTheListClosesWhenEveryFoodIsIn) {
    game::FeedHorseView& panel = OpenPanel();
    game::BucketView& bucket = *panel.bucketView;
    // Each unit adds a quarter to the picture's scale, capped at 1. The plan holds 2 + 1 + 3 = 6
    // units, so the picture is full size after the fourth while the bucket still waits for two
    // more.
    const std::vector<std::pair<std::string, float>> drops = {
        {"Wheat", 0.25f}, {"Wheat", 0.5f}, {"Plain Wheat Bag", 0.75f}, {"Grain Mix", 1.0f}, {"Grain Mix", 1.0f}};
    for (const auto& [name, scale] : drops) {
        SCOPED_TRACE(name);
        DragFood(*panel.ListItem(name), true);
        StepSeconds(0.3f);
        EXPECT_NEAR(bucket.food_img->transform()->localScale().x, scale, 1e-4);
        EXPECT_EQ(bucket.state, game::BucketView::ListOpen);
    }
    DragFood(*panel.ListItem("Grain Mix"), true);
    EXPECT_EQ(bucket.state, game::BucketView::Full);
    EXPECT_FALSE(bucket.uiShowed());
    EXPECT_FALSE(bucket.scrollList->activeSelf());
    // The stock itself is not touched by the panel.
    EXPECT_EQ(Count("Wheat"), 5);
}

TEST_F(FeedPanelTest, TheFullBucketGoesBackWhenReleasedAwayAndFeedsOnTheTrough) {
    // DragBucket projects the trough through the main camera. Without one the drop point would
    // stay at the corner (1, 1), and the final drop would not be aimed at the trough.
    game::FeedingSceneContent::BuildCamera(engine::GameObject::Create("Scene"));
    engine::GameObject* trough = game::FeedingSceneContent::BuildDropTarget(engine::GameObject::Create("World"));
    game::FeedHorseView& panel = OpenPanel();
    game::BucketView& bucket = *panel.bucketView;
    int fed = 0;
    bucket.FeedAniEvent.Subscribe([&fed] { ++fed; });
    DragBucket(bucket, trough->transform());
    EXPECT_EQ(fed, 0) << "only a full bucket can be carried";
    for (const auto& [name, units] : std::vector<std::pair<std::string, int>>{{"Wheat", 2}, {"Plain Wheat Bag", 1}, {"Grain Mix", 3}}) {
        for (int i = 0; i < units; ++i) {
            DragFood(*panel.ListItem(name), true);
        }
    }
    ASSERT_EQ(bucket.state, game::BucketView::Full);
    const engine::Vector3 start = bucket.transform()->localPosition();
    // A null target releases the bucket at the corner. No frames are stepped before the checks, so
    // it must be back at its start position as soon as the drag ends.
    DragBucket(bucket, nullptr);
    EXPECT_EQ(fed, 0);
    EXPECT_EQ(bucket.transform()->localPosition(), start);
    EXPECT_TRUE(bucket.gameObject()->activeSelf());
    DragBucket(bucket, trough->transform());
    EXPECT_EQ(fed, 1);
    EXPECT_FALSE(bucket.gameObject()->activeSelf());
}

TEST_F(FeedPanelTest, TheGuideHandShowsOnlyOnTheFirstFeeding) {
    for (const bool wanted : {false, true}) {
        SCOPED_TRACE(wanted);
        game::FeedHorseView& panel = OpenPanel();
        game::FeedGuideControl& guide = *panel.GuideControl;
        // The flag is set before the coroutine starts, so the check sees the value for this pass.
        guide.NeedGuideFlowStep = wanted;
        guide.StartCoroutine(guide.CheckFtue());
        StepSeconds(2.0f);
        EXPECT_EQ(guide.handShown(), wanted);
        // Destroying the parent Canvas takes the whole panel with it, and the stepped frame lets
        // that happen before the next pass builds another.
        engine::Object::Destroy(panel.transform()->parent()->gameObject());
        StepFrames(1);
    }
}

TEST_F(FeedPanelTest, TheListWidthGrowsWithTheFoodsUpToItsCap) {
    // Up to the cap the width is 40 + 125 per food, for example 40 + 4 * 125 = 540. Five foods
    // would need 665, so they get the cap of 590, as do six.
    const std::vector<std::pair<int, float>> cases = {{1, 165.0f}, {2, 290.0f}, {4, 540.0f}, {5, 590.0f}, {6, 590.0f}};
    for (const auto& [foods, width] : cases) {
        EXPECT_FLOAT_EQ(game::BucketListView::ListWidth(foods), width) << foods;
    }
}

} // namespace feedtest
