// The feeding scene from arrival to the map: the plan's foods into the bucket, the bucket on the
// trough, the pour and the meal, the rewards with their values and order, the planned goods out of
// stock, a new plan, the feeding house's rest timer, the mission events and the way back; and the
// scene left early, which changes nothing but reports the mission abandoned.
#include "game/care/FeedingSceneContent.h"
#include "game/care/FeedingSceneManager.h"
#include "game/care/tests/FeedSceneSupport.h"
#include "game/core/GameSignals.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/render/Camera.h"
#include "studio/core/MirraMainController.h"
#include "runtime/engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace feedtest {

class FeedSceneTest : public FeedSceneWorldTest {
protected:
    void SetUp() override {
        FeedSceneWorldTest::SetUp();
        SetStock("Wheat", 5);
        SetStock("Plain Wheat Bag", 4);
        StorePlan({&record().FeedPlanList()}, {{"Wheat", 2}, {"Plain Wheat Bag", 1}});
        record().SaveState();
    }
    // The scene on stage, its start-up (story, intro, food list) played.
    game::FeedingSceneManager& Enter(int flowStep) {
        record().set_FlowStep(flowStep);
        manager_ = engine::GameObject::Create("SceneManager")->AddComponent<game::FeedingSceneManager>();
        engine::GameObject::Create("Feeding")->AddComponent<game::FeedingSceneContent>();
        StepSeconds(2.0f);
        return *manager_;
    }
    void FillBucket() {
        game::FeedHorseView& panel = *manager_->_feedHorseView;
        for (const auto& [name, units] : std::vector<std::pair<std::string, int>>{{"Wheat", 2}, {"Plain Wheat Bag", 1}}) {
            for (int i = 0; i < units; ++i) {
                game::FeedHorseListItemView* item = panel.ListItem(name);
                ASSERT_NE(item, nullptr) << name;
                DragFood(*item, true);
            }
        }
    }
    engine::Transform* Trough() {
        engine::GameObject* box = engine::GameObject::Find(game::BucketView::kTroughName);
        return box != nullptr ? box->transform() : nullptr;
    }
    bool FeedingHouseBusy() {
        game::BuildingStateStruct* state = buildings_->GetBuildingStateStruct(game::BuildingType::FeedingHouse);
        return state != nullptr && state->NormalState.State == game::BuildingState::Status::Progress;
    }

    game::FeedingSceneManager* manager_ = nullptr;
};

TEST_F(FeedSceneTest, AFullBucketOnTheTroughFeedsRewardsConsumesThePlanAndGoesBackToTheMap) {
    game::FeedingSceneManager& scene = Enter(13);
    EXPECT_EQ(global_->curActivityType, game::ActivityType::FeedHorse);
    EXPECT_EQ(MissionEvents(), (std::vector<std::string>{"missionStarted:A2"}));
    FillBucket();
    game::BucketView& bucket = *scene._feedHorseView->bucketView;
    ASSERT_EQ(bucket.state, game::BucketView::Full);
    int feedSignals = 0;
    const inject::ListenerId counting = game::GameSignals::FeedSignal().AddListener([&feedSignals] { ++feedSignals; });
    DragBucket(bucket, Trough());
    game::GameSignals::FeedSignal().RemoveListener(counting);
    EXPECT_EQ(feedSignals, 1);

    // The meal plays 12.5 s before the rewards; nothing is granted or consumed before.
    const int xp = record().xp();
    const int satisfaction = satisfaction_->Value();
    StepSeconds(12.0f);
    EXPECT_FALSE(scene.sceneComplete);
    EXPECT_EQ(record().horsePower(), 0);
    EXPECT_EQ(Count("Wheat"), 5);
    StepSeconds(0.6f);
    ASSERT_TRUE(scene.sceneComplete);
    EXPECT_FALSE(LogContains("EnterScene is Map")) << "the bars first fly, fill and slide out";
    // Both values are in the record as the flight starts (level-1 feeding house: 10 XP, 5 power).
    EXPECT_EQ(record().xp(), xp + 10);
    EXPECT_EQ(record().horsePower(), 5);
    EXPECT_EQ(satisfaction_->Value(), satisfaction + 10);
    EXPECT_EQ(Count("Wheat"), 3);
    EXPECT_EQ(Count("Plain Wheat Bag"), 3);
    // A second feed signal starts no second meal.
    game::GameSignals::FeedSignal().Dispatch();
    StepSeconds(13.0f);
    EXPECT_EQ(record().xp(), xp + 10);
    EXPECT_EQ(Count("Wheat"), 3);
    EXPECT_TRUE(FeedingHouseBusy());
    // A new plan is in the record already, from the table's ranges.
    ASSERT_FALSE(record().FeedPlanList().empty());
    for (const auto& [name, entry] : feed_->NeedFeedDic()) {
        EXPECT_TRUE(name == "Wheat" || name == "Plain Wheat Bag" || name == "Grain Mix") << name;
    }
    const FeedSentEvent* reward = LastEvent("transaction");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Text("buttonID"), game::FeedingSceneManager::kRewardButton);

    ExpectLogContains("EnterScene is Map");
    EXPECT_EQ(MissionEvents(), (std::vector<std::string>{"missionStarted:A2", "missionCompleted:A2"}));
    EXPECT_EQ(record().FlowStep(), 13);
    // What the next start reads.
    const game::GameRecordData stored = Reloaded();
    EXPECT_EQ(stored.horsePower, 5);
    ASSERT_TRUE(stored.FeedPlanList.has_value());
    EXPECT_EQ(stored.FeedPlanList->size(), record().FeedPlanList().size());
    scene.Clear();
    EXPECT_EQ(MissionEvents(), (std::vector<std::string>{"missionStarted:A2", "missionCompleted:A2"}))
        << "a completed feeding is not abandoned";
}

// A finger carries each food from the list up into the bucket (a food outside the plan comes back),
// then the full bucket onto the trough, where it is poured and the meal plays to its end. (The
// lifted food follows the finger through the main controller's UI camera: a controller without a
// start module stands by.)
TEST_F(FeedSceneTest, AFingerDragsTheFoodsIntoTheBucketAndTheBucketOntoTheTrough) {
    game::ComPopupManager::Instance();
    engine::GameObject::Create("MainController")->AddComponent<studio::MirraMainController>()->startModuleType =
        "feedtest::NoStartModule";
    SetStock("Grain Mix", 2);
    game::FeedingSceneManager& scene = Enter(13);
    game::BucketView& bucket = *scene._feedHorseView->bucketView;
    ASSERT_EQ(bucket.state, game::BucketView::ListOpen);
    StepSeconds(1.0f);
    const engine::Vector2 into = game::ScreenTouch::ScreenRect(bucket.gameObject())->center();
    auto carry = [&](const std::string& name) {
        game::FeedHorseListItemView* item = scene._feedHorseView->ListItem(name);
        ASSERT_NE(item, nullptr) << name;
        std::string why;
        ASSERT_TRUE(game::ScreenTouch::Pressable(item->gameObject(), &why)) << name << ": " << why;
        engine::InputSimulator::Drag(game::ScreenTouch::ScreenRect(item->gameObject())->center(), into, 12);
        StepFrames(15);
        StepSeconds(1.0f);
    };
    carry("Grain Mix");
    EXPECT_EQ(bucket.UnitsIn(), 0) << "a food outside the plan is not taken";
    game::FeedHorseListItemView* refused = scene._feedHorseView->ListItem("Grain Mix");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->foodNum, 2);
    carry("Wheat");
    carry("Wheat");
    carry("Plain Wheat Bag");
    EXPECT_EQ(bucket.UnitsIn(), 3);
    ASSERT_EQ(bucket.state, game::BucketView::Full);

    StepSeconds(1.0f);
    int feedSignals = 0;
    const inject::ListenerId counting = game::GameSignals::FeedSignal().AddListener([&feedSignals] { ++feedSignals; });
    const engine::Vector3 trough = engine::Camera::main()->WorldToScreenPoint(Trough()->position());
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Pressable(bucket.gameObject(), &why)) << why;
    engine::InputSimulator::Drag(into, {trough.x, trough.y}, 12);
    StepFrames(15);
    game::GameSignals::FeedSignal().RemoveListener(counting);
    EXPECT_EQ(feedSignals, 1);
    const int xp = record().xp();
    StepSeconds(13.0f);
    ASSERT_TRUE(scene.sceneComplete);
    EXPECT_EQ(record().xp(), xp + 10);
    EXPECT_EQ(Count("Wheat"), 3);
    EXPECT_EQ(Count("Plain Wheat Bag"), 3);
    EXPECT_EQ(Count("Grain Mix"), 2);
    scene.Clear();
}

TEST_F(FeedSceneTest, TheFirstFeedingEndsWithItsDialogBeforeTheMap) {
    game::FeedingSceneManager& scene = Enter(2);
    EXPECT_TRUE(scene._feedHorseView->GuideControl->NeedGuideFlowStep);
    FillBucket();
    DragBucket(*scene._feedHorseView->bucketView, Trough());
    StepSeconds(20.0f);
    EXPECT_EQ(record().FlowStep(), 3);
    ASSERT_NE(game::ComDialogPopup::curDialogPop(), nullptr);
    EXPECT_FALSE(LogContains("EnterScene is Map")) << "the map waits for the dialog";
    while (game::ComDialogPopup* dialog = game::ComDialogPopup::curDialogPop()) {
        dialog->OnTap();
        StepSeconds(0.5f);
    }
    StepSeconds(1.0f);
    ExpectLogContains("EnterScene is Map");
}

TEST_F(FeedSceneTest, AManagerThatWakesAfterTheContentIsStillWiredToIt) {
    record().set_FlowStep(13);
    engine::GameObject::Create("Feeding")->AddComponent<game::FeedingSceneContent>();
    manager_ = engine::GameObject::Create("SceneManager")->AddComponent<game::FeedingSceneManager>();
    StepSeconds(2.0f);
    ASSERT_TRUE(manager_->_feedHorseView);
    EXPECT_TRUE(manager_->roleRoot);
    EXPECT_TRUE(manager_->buket);
    EXPECT_EQ(manager_->_feedHorseView->bucketView->state, game::BucketView::ListOpen);
    EXPECT_EQ(manager_->_feedHorseView->NeedFeedDic.at("Wheat").needCount, 2);
}

TEST_F(FeedSceneTest, LeavingBeforeTheMealReportsTheAbandonAndChangesNothing) {
    game::FeedingSceneManager& scene = Enter(13);
    DragFood(*scene._feedHorseView->ListItem("Wheat"), true);
    const std::vector<json::Tree> plan = record().FeedPlanList();
    scene.OnBackButtonClick();
    scene.Clear();
    EXPECT_EQ(MissionEvents(), (std::vector<std::string>{"missionStarted:A2", "missionAbandoned:A2"}));
    EXPECT_EQ(Count("Wheat"), 5);
    EXPECT_EQ(Count("Plain Wheat Bag"), 4);
    EXPECT_EQ(record().FeedPlanList(), plan);
    EXPECT_EQ(record().horsePower(), 0);
    EXPECT_FALSE(FeedingHouseBusy());
    // A feed signal after leaving reaches no scene.
    game::GameSignals::FeedSignal().Dispatch();
    StepSeconds(15.0f);
    EXPECT_FALSE(scene.sceneComplete);
}

} // namespace feedtest
