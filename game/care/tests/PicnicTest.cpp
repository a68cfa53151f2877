// The picnic: its request list (drawn on read, the failed draw logged once until a draw works,
// untouched by level 4), its rewards by the picnic building's level (the last row past the table),
// and the scene from the bucket to the map: rider power instead of horse power, no satisfaction,
// the meal ending 5 s after the drop, the guide key, the idle poses, and leaving early.
#include "game/care/FeedGuideControl.h"
#include "game/care/PicnicSceneContent.h"
#include "game/care/PicnicSceneManager.h"
#include "game/care/tests/FeedSceneSupport.h"
#include "game/progress/hud/UiXpControl.h"
#include "runtime/engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace feedtest {

namespace {

// Plans of three foods, but only Carrot and Berry can be drawn.
const char* kPicnicFailingActivities = "Silo Activity\n"
                                       "Silo level,Capacity\n"
                                       "0,500\n1+,500\n"
                                       "\n"
                                       "Picnic Request List\n"
                                       "Player level,Min,Max,C,C,B,B,A,A,S,S,Co,Co,G,G\n"
                                       "1+,3,3,1,2,1,1,0,0,0,0,0,0,0,0\n";

// Follows a picnic from the stored request list to the rewards, partly on the picnic control alone
// and partly in the running scene. The fixture stores a fixed list and stock, Enter brings up the
// scene, and FillAndDrop drags the listed foods into the bucket and the bucket to its target,
// which starts the meal. Results are then read from the record, the stock, the building's state
// and the events sent. The draw tests swap the activity table instead and count the failure lines
// in the log.
int PicnicFailedDraws(const std::vector<hftest::LogCapture::Line>& lines) {
    int n = 0;
    for (const auto& line : lines) {
        // The whole line is compared, spelling included, so a change to the logged text makes this
        // count 0.
        n += line.message == "init plants num moree than allfoodslist num!" ? 1 : 0;
    }
    return n;
}

} // namespace

class PicnicTest : public FeedSceneWorldTest {
protected:
    void SetUp() override {
        FeedSceneWorldTest::SetUp();
        // Stock is one or two units above what the list asks for, so a finished meal leaves 4 - 2
        // = 2 carrots and 3 - 1 = 2 berries.
        SetStock("Carrot", 4);
        SetStock("Berry", 3);
        // Storing the list keeps the random draw out of the scene tests; a read finds it and has
        // nothing to draw.
        StorePlan({&record().GirlPicnicList()}, {{"Carrot", 2}, {"Berry", 1}});
        record().SaveState();
    }
    game::PicnicSceneManager& Enter() {
        manager_ = engine::GameObject::Create("SceneManager")->AddComponent<game::PicnicSceneManager>();
        engine::GameObject::Create("Picnic")->AddComponent<game::PicnicSceneContent>();
        StepSeconds(2.0f);
        return *manager_;
    }
    // A fatal assertion leaves only this helper, not the test that called it, so a failed drag
    // also shows up as later failures in the test.
    void FillAndDrop() {
        game::FeedHorseView& panel = *manager_->_feedHorseView;
        for (const auto& [name, units] : std::vector<std::pair<std::string, int>>{{"Carrot", 2}, {"Berry", 1}}) {
            // Each drag carries one unit, so the list of two carrots and one berry takes three
            // drags before the bucket counts as full.
            for (int i = 0; i < units; ++i) {
                game::FeedHorseListItemView* item = panel.ListItem(name);
                ASSERT_NE(item, nullptr) << name;
                DragFood(*item, true);
            }
        }
        ASSERT_EQ(panel.bucketView->state, game::BucketView::Full);
        engine::GameObject* target = engine::GameObject::Find(game::BucketView::kTroughName);
        DragBucket(*panel.bucketView, target != nullptr ? target->transform() : nullptr);
    }
    bool PicnicBusy() {
        game::BuildingStateStruct* state = buildings_->GetBuildingStateStruct(game::BuildingType::Picnic);
        // A building without a state counts as not busy.
        return state != nullptr && state->NormalState.State == game::BuildingState::Status::Progress;
    }

    game::PicnicSceneManager* manager_ = nullptr;
};

TEST_F(PicnicTest, RewardsFollowThePicnicBuildingsRowAndThePastTheTableLevelTakesTheLastRow) {
    struct Case {
        int level;
        int xp, power;
        bool logged;
    };
    // The rows end at level 2, so level 5 gets the same 16 experience and 4 power but also logs
    // that it is past the table.
    const Case cases[] = {{0, 8, 2, false}, {1, 12, 3, false}, {2, 16, 4, false}, {5, 16, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Cleared for each case so that the log check speaks only of this level's reads.
        ClearLog();
        SetBuilding(game::BuildingType::Picnic, c.level);
        EXPECT_EQ(picnic_->GetXpReward(), c.xp);
        EXPECT_EQ(picnic_->GetPowerReward(), c.power);
        EXPECT_EQ(LogContains("is past the rows of \"Picnic Activity\""), c.logged);
    }
}

TEST_F(PicnicTest, AFailedDrawIsTriedOnEveryReadButLoggedOnceUntilADrawWorks) {
    record().GirlPicnicList().clear();
    // The plan asks for three foods while two can be drawn, so the draw fails and the stored list
    // stays empty, which makes the next read try again.
    LoadTables(goodstest::kResource, kPicnicFailingActivities);
    for (int read = 0; read < 3; ++read) {
        EXPECT_TRUE(picnic_->NeedFeedDic().empty());
    }
    EXPECT_EQ(PicnicFailedDraws(log().Lines()), 1);
    EXPECT_TRUE(record().GirlPicnicList().empty());

    LoadTables(goodstest::kResource, kFeedSceneActivities);
    EXPECT_FALSE(picnic_->NeedFeedDic().empty()) << "the read draws again and now succeeds";
    EXPECT_FALSE(record().GirlPicnicList().empty());

    LoadTables(goodstest::kResource, kPicnicFailingActivities);
    // The successful draw left a list that would answer the next read. Release lets that read draw
    // again, now from the failing table.
    picnic_->Release();
    picnic_->NeedFeedDic();
    // The log is not cleared in between, so 2 is the total: one line for the first three reads and
    // one for this failure.
    EXPECT_EQ(PicnicFailedDraws(log().Lines()), 2) << "a new failure after a success is logged again";
}

TEST_F(PicnicTest, TheStoredListStaysAcrossReadsAndLevelFour) {
    const auto& list = picnic_->NeedFeedDic();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at("Carrot").needCount, 2);
    EXPECT_EQ(picnic_->AllFoodsDic().at("Berry").needCount, 1);
    // The level-up signal for 4 is sent by hand; the stored list must keep both foods and their
    // amounts.
    game::UiXpControl::LevelUpSignal().Dispatch(4);
    EXPECT_EQ(record().GirlPicnicList().size(), 2u);
    EXPECT_EQ(picnic_->NeedFeedDic().at("Carrot").needCount, 2);
}

TEST_F(PicnicTest, TheRiderEatsFiveSecondsThenGainsRiderPowerWithoutSatisfaction) {
    game::PicnicSceneManager& scene = Enter();
    EXPECT_TRUE(scene.needGuide);
    EXPECT_TRUE(scene._feedHorseView->GuideControl->NeedGuideFlowStep);
    EXPECT_EQ(global_->curActivityType, game::ActivityType::Picnic);
    // Satisfaction and experience are taken before the meal, so the checks below measure only what
    // the meal changed.
    const int satisfaction = satisfaction_->Value();
    const int xp = record().xp();
    FillAndDrop();
    // The two steps close in on the five seconds from both sides: nothing is given at 4.9 and
    // everything is there at 5.1.
    StepSeconds(4.9f);
    EXPECT_FALSE(scene.sceneComplete);
    EXPECT_EQ(record().riderPower(), 0);
    StepSeconds(0.2f);
    ASSERT_TRUE(scene.sceneComplete);
    // 12 experience and 3 power are the level 1 row of the rewards test.
    EXPECT_EQ(record().xp(), xp + 12);
    EXPECT_EQ(record().riderPower(), 3);
    EXPECT_EQ(record().horsePower(), 0);
    EXPECT_EQ(satisfaction_->Value(), satisfaction);
    EXPECT_EQ(Count("Carrot"), 2);
    EXPECT_EQ(Count("Berry"), 2);
    EXPECT_TRUE(PicnicBusy());
    // The eaten list does not leave the record empty; a list is there again for the next picnic.
    EXPECT_FALSE(record().GirlPicnicList().empty());
    EXPECT_TRUE(record().GetBool("PicnicGuideKey"));
    const FeedSentEvent* reward = LastEvent("transaction");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Text("buttonID"), game::PicnicSceneManager::kRewardButton);
    StepSeconds(5.0f);
    ExpectLogContains("EnterScene is Map");
    EXPECT_EQ(MissionEvents(), (std::vector<std::string>{"missionStarted:A9", "missionCompleted:A9"}));
    // Read back from the saved record, so this shows that the power was stored and not only
    // changed in memory.
    EXPECT_TRUE(Reloaded().riderPower == 3);
    scene.Clear();

    // The next visit shows no guide.
    engine::Object::Destroy(scene.gameObject());
    StepFrames(1);
    // The first visit set PicnicGuideKey in the record, which the new scene finds.
    EXPECT_FALSE(Enter().needGuide);
}

TEST_F(PicnicTest, TheRiderPosesEveryTenToFourteenSeconds) {
    game::PicnicSceneManager& scene = Enter();
    StepSeconds(70.0f);
    // Over 70 seconds the longest gap gives 70 / 14 = 5 poses and the shortest 70 / 10 = 7. The 2
    // seconds already spent in Enter do not move these limits, as 72 / 10 is still below 8.
    EXPECT_GE(scene.posesPlayed(), 5);
    EXPECT_LE(scene.posesPlayed(), 7);
    EXPECT_GE(scene._interval, 0.0f);
    EXPECT_LE(scene._interval, 14.0f);
}

TEST_F(PicnicTest, LeavingBeforeTheDropReportsTheAbandonAndKeepsStockAndList) {
    game::PicnicSceneManager& scene = Enter();
    // One carrot is in the bucket but the bucket is never dropped. The stock must still be 4
    // afterwards, so food is taken off only with the meal and not while filling.
    DragFood(*scene._feedHorseView->ListItem("Carrot"), true);
    // A copy, not a reference, so that it can show a change made to the record while leaving.
    const std::vector<json::Tree> list = record().GirlPicnicList();
    scene.OnBackButtonClick();
    // Leaving goes through both the back button and Clear, yet the abandon may be reported just
    // once.
    scene.Clear();
    EXPECT_EQ(MissionEvents(), (std::vector<std::string>{"missionStarted:A9", "missionAbandoned:A9"}));
    EXPECT_EQ(Count("Carrot"), 4);
    EXPECT_EQ(record().GirlPicnicList(), list);
    EXPECT_EQ(record().riderPower(), 0);
    EXPECT_FALSE(PicnicBusy());
}

} // namespace feedtest
