// The rate-us rules over the stored record and the launch counter, the prompt's answer as the next
// start reads it, and its place in the pending-popup queue.
#include "game/ui/tests/PopupTestSupport.h"

#include "framework/services/NullServices.h"
#include "game/core/GameGlobalData.h"
#include "game/ui/GameRateUsPopup.h"
#include "game/ui/RateUsTool.h"

namespace popuptest {

// Stands in for the store's rating service and counts the calls to Show, so a test can tell that
// the rating flow was asked for exactly once.
class CountingRateUs : public fw::NullRateUsService {
public:
    void Show(bool) override { ++shown; }
    int shown = 0;
};

// Imitates restarts of the program within one test: the database stays while NextStart replaces
// the record model, so whatever survives must have been saved. Launch sets the launch counter
// separately.
class RateUsTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        binder().Bind<studio::MirraGlobalRecordModel>().ToSingleton();
        rateUs_ = std::make_shared<CountingRateUs>();
        binder().Bind<fw::IRateUsService>().ToValue(std::static_pointer_cast<fw::IRateUsService>(rateUs_));
        NextStart();
    }
    // A fresh record model read from the database, as the next start of the program sees it.
    game::GameRecordStateModel& NextStart() {
        // Unbinding drops the current singleton, so the next GetInstance builds a new model. A
        // reference from an earlier call belongs to the old model; take the returned one after
        // each restart.
        binder().Unbind<game::GameRecordStateModel>();
        binder().Bind<game::GameRecordStateModel>().ToSingleton();
        return *binder().GetInstance<game::GameRecordStateModel>();
    }
    void Launch(int number) { binder().GetInstance<studio::MirraGlobalRecordModel>()->set_SessionNumber(number); }

    std::shared_ptr<CountingRateUs> rateUs_;
};

// One row of the rule table. Its launches run in order and build on each other, since the first
// check may store the number that later ones count from.
struct RuleCase {
    const char* name;
    int level;
    // Written to shouldShowRateUs, where, despite the name, true holds the prompt back.
    bool alreadyAsked;
    std::vector<std::pair<int, bool>> launches; // launch number, CanShowRateUs
};

TEST_F(RateUsTest, ThePromptWaitsForLevelEightAndSixLaunchesAfterTheFirstCheck) {
    // In the first row the check at launch 3 stores 3. Launch 9 is 6 later and still refused;
    // launch 10 is 7 later and allowed.
    const std::vector<RuleCase> cases = {
        {"from the first check on", 8, false, {{3, false}, {8, false}, {9, false}, {10, true}, {11, true}}},
        {"below level 8 the count does not start", 7, false, {{3, false}, {12, false}}},
        {"asked before", 9, true, {{3, false}, {20, false}}},
    };
    for (const RuleCase& c : cases) {
        game::GameRecordStateModel& record = NextStart();
        // The rows share one database, so a launch number stored by the previous row would shift
        // this row's count.
        record.RemoveData("RateusOpenKey");
        record.set_level(c.level);
        record.set_shouldShowRateUs(c.alreadyAsked);
        // Must come before the NextStart in the loop, which sees only saved values.
        record.SaveState();
        for (const auto& [launch, expected] : c.launches) {
            Launch(launch);
            // Each check on a new start: the first launch number must have been stored.
            NextStart();
            EXPECT_EQ(game::RateUsTool::CanShowRateUs(), expected) << c.name << ", launch " << launch;
        }
        // The key exists only if counting began: level 8 and not asked gives true, level 7 gives
        // false, and level 9 but already asked gives false.
        EXPECT_EQ(NextStart().HasKey("RateusOpenKey"), c.level >= 8 && !c.alreadyAsked) << c.name;
    }
}

TEST_F(RateUsTest, RatingIsRememberedSoThePromptNeverComesAgain) {
    game::GameRecordStateModel& record = NextStart();
    record.set_level(8);
    EXPECT_TRUE(game::RateUsTool::LevelUpRateUsEnable());
    game::GameRateUsPopup* popup = game::GameRateUsPopup::Create();
    ASSERT_NE(popup, nullptr);
    StepSeconds(1.0f);
    Click(popup, "Body/RateBtn");
    // Gives the popup time to play its exit before hasPopup is read.
    StepSeconds(1.0f);
    EXPECT_FALSE(manager().hasPopup());
    EXPECT_EQ(rateUs_->shown, 1) << "the store's rating flow opens";
    auto sent = Events("popUp");
    // Fatal on purpose, because sent[0] is read next.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Text("popUpName") + ":" + sent[0].Text("popupResult"), "Panel_RateUSPop:OK");

    // The test itself saves nothing after the click, so the values read here were stored by the
    // popup's answer.
    game::GameRecordStateModel& next = NextStart();
    EXPECT_TRUE(next.shouldShowRateUs());
    EXPECT_FALSE(next.rateusEnabled());
    // The same call returned true before the rating, so the stored answer is what changed it.
    EXPECT_FALSE(game::RateUsTool::LevelUpRateUsEnable());
    Launch(100);
    EXPECT_FALSE(game::RateUsTool::CanShowRateUs());
}

TEST_F(RateUsTest, TheQueuedPromptGoesBeforeTheOtherPendingPopups) {
    auto global = studio::MirraGlobalData::Create<game::GameGlobalData>();
    // Bound as a value, so the queue filled through the context is the very one the test inspects.
    binder().Bind<game::GameGlobalData>().ToValue(global);
    game::GameRateUsPopup::CreateQueue();
    // Queued twice on purpose: the queue is keyed by popup name, so the size stays 1.
    game::GameRateUsPopup::CreateQueue();
    ASSERT_EQ(global->prepareShowPopups.size(), 1u);
    const game::ComPopupData* entry = global->prepareShowPopups.get("Panel_RateUSPop");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->popupName, "Panel_RateUSPop");
    EXPECT_EQ(entry->order, -1);
    EXPECT_EQ(entry->fromLimit, 1);
    EXPECT_EQ(entry->toStep, 2);
    EXPECT_EQ(entry->hideType, game::PrePopHideType::HideAll);
    EXPECT_FALSE(entry->forceShow);
}

} // namespace popuptest
