// The rider-power and horse-power bars (the check that pays, the feed-first popup when short, what
// is stored) and the silo bar (jumps on goods taken out, counts for goods flying in, new capacity
// only once the upgrade completes), and the medal counter kept in the game save.
#include "game/care/ToFeedPopup.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameSaveModule.h"
#include "game/progress/hud/UIMetalControl.h"
#include "game/progress/hud/UiHorsePowerControl.h"
#include "game/progress/hud/UiRiderPowerControl.h"
#include "game/progress/hud/UiSiloControl.h"
#include "game/progress/hud/tests/HudTestSupport.h"

#include <gtest/gtest.h>

namespace hudtest {

// Puts both power bars on one object. The popup template is registered first, so that a check that
// comes up short has something to open.
class PowerBarTest : public HudWorldTest {
protected:
    void SetUp() override {
        HudWorldTest::SetUp();
        templates().Add<game::ToFeedPopup>(game::ToFeedPopup::kTemplatePath);
        auto* hud = engine::GameObject::Create("Hud");
        rider_ = hud->AddComponent<game::UiRiderPowerControl>();
        horse_ = hud->AddComponent<game::UiHorsePowerControl>();
        StepFrames(1);
    }
    // Gives the popup opened last, or null when none is open.
    game::ToFeedPopup* OpenFeedPopup() {
        auto popups = game::ComPopupManager::Instance()->OpenPopups();
        return popups.empty() ? nullptr : popups.back()->gameObject()->GetComponent<game::ToFeedPopup>();
    }
    game::UiRiderPowerControl* rider_ = nullptr;
    game::UiHorsePowerControl* horse_ = nullptr;
};

// One payment: the power held, the price, the number handed to the callback (1 paid, 0 short), the
// power left, and the scene the popup should lead to.
struct PowerPayCase {
    const char* name;
    bool horse;
    int power;
    int price;
    int answer;
    int stored;
    studio::MirraSceneID feedScene; // None: no popup
};

// WithParamInterface adds the parameter without a second testing::Test base, which PowerBarTest
// already brings.
class PowerPayTest : public PowerBarTest, public ::testing::WithParamInterface<PowerPayCase> {};

TEST_P(PowerPayTest, TheCheckWithAnAnswerPaysOnceOrSendsToTheFeeding) {
    const PowerPayCase& c = GetParam();
    // The two branches need one common type; casting one to the base lets the other convert by
    // itself.
    game::UiPowerBarBase* bar = c.horse ? static_cast<game::UiPowerBarBase*>(horse_) : rider_;
    c.horse ? record().set_horsePower(c.power) : record().set_riderPower(c.power);
    // The record changed after the bars had started, so the bar has to read it again.
    bar->RefreshValue();
    std::vector<int> answers;
    bar->CheckHaveEnoughValue(
        c.price, [&answers](int a) { answers.push_back(a); }, true);
    // Comparing the whole list shows that the callback ran exactly once, and at once, since no
    // frame has been stepped.
    EXPECT_EQ(answers, std::vector<int>{c.answer});
    const auto stored = Reloaded();
    EXPECT_EQ(c.horse ? record().horsePower() : record().riderPower(), c.stored);
    if (c.answer == 1) {
        EXPECT_EQ(c.horse ? stored.horsePower : stored.riderPower, c.stored) << "the payment is saved";
        // The record holds the new power straight away, while the number on screen counts down to
        // it over kCountTime.
        StepSeconds(game::UiPowerBarBase::kCountTime + 0.1f);
        EXPECT_EQ(bar->curPowerValue, c.stored);
        EXPECT_EQ(bar->valueText, std::to_string(c.stored));
    }
    game::ToFeedPopup* popup = OpenFeedPopup();
    if (c.feedScene == studio::MirraSceneID::None) {
        EXPECT_EQ(popup, nullptr);
    } else {
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_targetSceneId, c.feedScene);
        EXPECT_EQ(popup->hideType(), game::PrePopHideType::HideAll);
    }
}

// 10 held against a price of 8 pays and leaves 2; 7 against 7 pays down to 0, so an equal amount
// is enough. 5 against 8 and 0 against 1 leave the power as it was, and the rider is sent to the
// Picnic scene, the horse to Feeding.
INSTANTIATE_TEST_SUITE_P(
    Bars, PowerPayTest,
    ::testing::Values(PowerPayCase{"RiderShort", false, 5, 8, 0, 5, studio::MirraSceneID::Picnic},
                      PowerPayCase{"RiderPays", false, 10, 8, 1, 2, studio::MirraSceneID::None},
                      PowerPayCase{"HorseShort", true, 0, 1, 0, 0, studio::MirraSceneID::Feeding},
                      PowerPayCase{"HorsePaysAll", true, 7, 7, 1, 0, studio::MirraSceneID::None}),
    [](const auto& info) { return std::string(info.param.name); });

// The record is set with no RefreshValue or frame step before the check, so the result has to
// follow the record and not the number on screen.
TEST_F(PowerBarTest, ThePlainCheckOnlyChecks) {
    record().set_riderPower(3);
    EXPECT_TRUE(rider_->CheckHaveEnoughValue(3, false));
    EXPECT_EQ(OpenFeedPopup(), nullptr);
    EXPECT_FALSE(rider_->CheckHaveEnoughValue(4, false));
    ASSERT_NE(OpenFeedPopup(), nullptr);
    // Here the popup hides the grey background alone, where the check with an answer opens it with
    // HideAll.
    EXPECT_EQ(OpenFeedPopup()->hideType(), game::PrePopHideType::HideGrayBg);
    EXPECT_EQ(record().riderPower(), 3) << "the plain check never pays";
}

// A gain takes two calls: AddValueForSave writes the record and AddValueForEffect moves the number
// once the icons arrive. Leaving one out makes the screen and the record disagree.
TEST_F(PowerBarTest, AGainIsSavedAndCountsWhenItLands) {
    horse_->AddValueForSave(40);
    EXPECT_EQ(Reloaded().horsePower, 40);
    EXPECT_EQ(horse_->curPowerValue, 0) << "saving does not move the number on screen";
    horse_->AddValueForEffect(40);
    EXPECT_TRUE(horse_->isShowingEffect());
    StepSeconds(game::UiPowerBarBase::kCountTime + 0.1f);
    EXPECT_EQ(horse_->curPowerValue, 40);
    EXPECT_FALSE(horse_->isShowingEffect());
}

// Fills the silo with 60 before the bar is created, so the bar starts from a known amount.
class SiloBarTest : public HudWorldTest {
protected:
    void SetUp() override {
        HudWorldTest::SetUp();
        StartGoods();
        StepFrames(1);
        FillSilo(60);
        bar_ = engine::GameObject::Create("Hud")->AddComponent<game::UiSiloControl>();
        StepFrames(1);
    }
    game::UiSiloControl* bar_ = nullptr;
};

TEST_F(SiloBarTest, GoodsOutJumpGoodsInCountAndTheCapacityFollowsTheUpgrade) {
    EXPECT_EQ(bar_->valueText, "60/100");
    EXPECT_FLOAT_EQ(bar_->fillBar, 0.6f);

    FillSilo(40);
    // False means goods were taken out: the bar takes the new amount inside the dispatch, with no
    // frame needed.
    game::GameGoodsDefine::GoodsNumberChange().Dispatch(false);
    EXPECT_FALSE(bar_->isShowingEffect()) << "goods taken out: a jump, no count";
    EXPECT_EQ(bar_->valueText, "40/100");

    FillSilo(52);
    // True means goods were put in: the bar keeps the old number until AddValueForEffect reports
    // the 12 that land, and 40 + 12 then meets the 52 already in the silo.
    game::GameGoodsDefine::GoodsNumberChange().Dispatch(true);
    EXPECT_EQ(bar_->valueText, "40/100") << "goods put in wait for their icons";
    bar_->AddValueForEffect(12);
    EXPECT_TRUE(bar_->isShowingEffect());
    StepSeconds(0.7f);
    EXPECT_EQ(bar_->valueText, "52/100");
    EXPECT_EQ(bar_->curSiloValue, 52);

    // The silo now has room for 150, but the bar goes on showing 100 until the completion signal
    // names the silo. The Stable signal first shows that another building's upgrade changes
    // nothing.
    SetSilo(3, false);
    EXPECT_EQ(bar_->valueText, "52/100") << "the capacity shows only once the upgrade completes";
    buildings_->UpgradeCompleteSignal.Dispatch(game::BuildingType::Stable);
    EXPECT_EQ(bar_->valueText, "52/100");
    buildings_->UpgradeCompleteSignal.Dispatch(game::BuildingType::Silo);
    EXPECT_EQ(bar_->valueText, "52/150");

    // 52 - 500 would be negative; the shown value stops at 0.
    bar_->AddValueForEffect(-500);
    StepSeconds(0.7f);
    EXPECT_EQ(bar_->curSiloValue, 0) << "never below 0";
}

} // namespace hudtest

namespace hudtest {

// The save module is bound once the base set-up has made the binder and before the bar starts, as
// a singleton so that each user shares one save.
class MedalBarTest : public HudWorldTest {
protected:
    void SetUp() override {
        HudWorldTest::SetUp();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        bar_ = engine::GameObject::Create("Hud")->AddComponent<game::UIMetalControl>();
        StepFrames(1);
    }
    // Reads the saved JSON text from the database and not the module's memory, so the checks show
    // what was really written.
    json::Tree StoredDressage() {
        const std::string text =
            fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameSaveData'");
        return json::Tree::parse(text).at("DressageSaveData");
    }
    game::UIMetalControl* bar_ = nullptr;
};

TEST_F(MedalBarTest, MedalsAreStoredInTheGameSaveAndNeverGoBelowZero) {
    bar_->AddValueForSave(5);
    EXPECT_EQ(StoredDressage().at("DressageRewardCount"), 5);
    EXPECT_EQ(StoredDressage().at("lastMedalCount"), 0);
    EXPECT_EQ(bar_->CurMetalValue, 0) << "the counter waits for the medals to land";
    bar_->AddValueForEffect(5);
    StepSeconds(game::UIMetalControl::kCountTime + 0.1f);
    EXPECT_EQ(bar_->valueText, "5");

    // 5 - 12 would be -7, so the stored count is held at 0. lastMedalCount takes the count from
    // before the change, here 5, as it took 0 with the first gain.
    bar_->AddValueForSave(-12);
    EXPECT_EQ(StoredDressage().at("DressageRewardCount"), 0);
    EXPECT_EQ(StoredDressage().at("lastMedalCount"), 5);
    EXPECT_FALSE(bar_->CheckHaveEnoughValue(1, true));
    EXPECT_TRUE(OpenPopups().empty()) << "medals are never sold";
    std::vector<int> answers;
    bar_->CheckHaveEnoughValue(
        1, [&answers](int a) { answers.push_back(a); }, true);
    EXPECT_EQ(answers, std::vector<int>{1});
}

} // namespace hudtest
