// The dressage duel's tuning popups: what they show, their draw samples, the score bias and the
// speed the duel resumes at.
#include "debug/tools/MiniGameDebugPop.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "game/competition/DressageMiniGameData.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/ui/MirraUINormalButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using debugtools::MiniGameDebugPop;
using debugtools::MiniGameSimulartorPop;
using game::DressageMiniGameData;

// Prepares a duel's data, hands it to one of the two tuning popups and checks the labels, the time
// scale and the values the buttons change. Open wires data and labels while the object is
// inactive, then activates it and steps one frame, after which the labels are filled and the game
// stands still. Test and popup share the same data object, so the effect of a button is read back
// from the duel itself. The sampling buttons write their counts to the popup's counters and to its
// unnumbered text label.
class MiniGameDebugTest : public debugswitchtest::DevelopmentBuildTest<> {
protected:
    void SetUp() override {
        DevelopmentBuildTest::SetUp();
        GodMode(true);
    }
    static void GodMode(bool on) {
        // If the debug switch cannot be turned on, this returns before the settings instance is
        // touched. An assertion leaves just this helper, so the calling test still runs on.
        ASSERT_NO_FATAL_FAILURE(debugswitchtest::DevelopmentDebugOn());
        studio::CommonDebugData::SettingsInstance()->godMode = on;
    }

    // A duel over the shipped tables: player level 10, unlock level 5, regular items only.
    std::shared_ptr<DressageMiniGameData> Duel(bool firstRun) {
        auto data = std::make_shared<DressageMiniGameData>();
        // A fixed seed makes Prepare's draws the same in each run. The sampling buttons do not use
        // this generator; they draw from engine::Random.
        base::Random random(7);
        data->Prepare(DressageMiniGameData::Tables{}, 0, 10, firstRun, 5, game::UserDUStyleType::OnlyRegularItems,
                      100, random);
        return data;
    }

    template <class Pop> Pop* Open(std::shared_ptr<DressageMiniGameData> data) {
        auto* go = engine::GameObject::Create("Pop");
        // The object stays inactive until data and labels are in place, so the popup finds them
        // when it starts.
        go->SetActive(false);
        auto* pop = go->AddComponent<Pop>();
        pop->dressageMiniGameData = std::move(data);
        // The array holds the addresses of the popup's own references, so the loop fills the
        // fields themselves and not copies of them.
        engine::Ref<engine::Text>* labels[] = {&pop->text_1, &pop->text_2, &pop->text_3, &pop->text_4,
                                               &pop->text_5, &pop->text_6, &pop->text_7, &pop->text_8,
                                               &pop->text_9, &pop->text_10, &pop->text};
        for (engine::Ref<engine::Text>* label : labels) {
            *label = engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
        }
        go->SetActive(true);
        StepFrames(1);
        return pop;
    }
};

TEST_F(MiniGameDebugTest, TheDebugPopupShowsTheDuelsDrawsAndFreezesTheGame) {
    auto data = Duel(false);
    data->OpponentClickRandomValueListCopy = {-1, 0, 1};
    data->PlayerResultValueList = {1.5f, 2.0f, 3.0f};
    data->OpponentClickValueList = {0.5f, 1.0f, 2.5f};
    data->OpponentDUStylePoint = 90;
    MiniGameDebugPop* pop = Open<MiniGameDebugPop>(data);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(pop->text_1->text(), "OnlyRegularItems");
    EXPECT_EQ(pop->text_4->text(), "100");
    EXPECT_EQ(pop->text_5->text(), "90");
    // Values are joined by a comma and two spaces with nothing after the last one, and whole
    // floats lose their decimals: 2.0 appears as 2.
    EXPECT_EQ(pop->text_10->text(), "-1,  0,  1");
    EXPECT_EQ(pop->text_8->text(), "1.5,  2,  3");
    EXPECT_EQ(pop->text_9->text(), "0.5,  1,  2.5");
}

TEST_F(MiniGameDebugTest, ShortResultListsLeaveTheirLinesEmpty) {
    auto data = Duel(false);
    data->OpponentClickRandomValueListCopy = {1, 1, 0};
    // One player result stands here where the popup expects three. The line is left blank and not
    // filled in part.
    data->PlayerResultValueList = {1.0f};
    MiniGameSimulartorPop* pop = Open<MiniGameSimulartorPop>(data);
    EXPECT_EQ(pop->text_8->text(), "");
    EXPECT_EQ(pop->text_9->text(), "");
}

TEST_F(MiniGameDebugTest, ClosingResumesAtTheRememberedOrChosenSpeed) {
    struct Case {
        const char* what;
        bool simulator;
        int speedButton; // 0 none, 9 fast, 10 normal
        float resumed;
    };
    const Case cases[] = {
        {"debug popup, no speed button", false, 0, 2.0f},
        {"debug popup, fast", false, 9, 5.0f},
        {"debug popup, normal", false, 10, 1.0f},
        {"simulator", true, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A starting speed of 2 tells the outcomes apart: the debug popup returns to 2 unless a
        // button chose 5 or 1, while the simulator goes to 1 and does not bring the 2 back.
        engine::Time::set_timeScale(2.0f);
        if (c.simulator) {
            Open<MiniGameSimulartorPop>(Duel(false))->CloseBtnClick();
        } else {
            MiniGameDebugPop* pop = Open<MiniGameDebugPop>(Duel(false));
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            if (c.speedButton == 9) {
                pop->Btn1Click9();
            } else if (c.speedButton == 10) {
                pop->Btn1Click10();
            }
            pop->CloseBtnClick();
        }
        EXPECT_EQ(engine::Time::timeScale(), c.resumed);
    }
}

TEST_F(MiniGameDebugTest, TheOpponentsClothesListShowsEachWornItem) {
    auto data = Duel(false);
    data->OpponentRoleData.curCloths = {"hat_1", "boots_2"};
    data->OpponentHorseRoleData.curCloths = {"saddle_3"};
    MiniGameSimulartorPop* pop = Open<MiniGameSimulartorPop>(data);
    pop->Btn1Click5();
    // Here the separator follows each item, the last one included, unlike the joined value lists.
    // The rider's and the horse's items share one label, so the second button replaces this text.
    EXPECT_EQ(pop->text->text(), "hat_1,   boots_2,   ");
    pop->Btn1Click6();
    EXPECT_EQ(pop->text->text(), "saddle_3,   ");
}

TEST_F(MiniGameDebugTest, TheScoreBiasStaysInTheDuelAndNeedsGodMode) {
    for (bool god : {true, false}) {
        SCOPED_TRACE(god ? "god mode" : "no god mode");
        GodMode(god);
        // Fresh data for each pass starts the bias at 0, so the 2000 left by the god mode pass
        // cannot reach the pass without it.
        auto data = Duel(false);
        MiniGameDebugPop* pop = Open<MiniGameDebugPop>(data);
        pop->Btn1Click7();
        EXPECT_EQ(data->DebugOpponentScoreChange, god ? -2000 : 0);
        pop->Btn1Click8();
        // With god mode the expected value is 2000 right after -2000. Adding the two would give 0,
        // so the button sets the bias and does not accumulate it.
        EXPECT_EQ(data->DebugOpponentScoreChange, god ? 2000 : 0);
    }
}

TEST_F(MiniGameDebugTest, TheFirstTimeFlowSamplesOnlyWeakerOpponents) {
    auto data = Duel(true);
    MiniGameDebugPop* pop = Open<MiniGameDebugPop>(data);
    pop->Btn1Click1();
    // The three figures count opponents below, equal to and above the player. In a first run all
    // 10000 draws must land in the first one.
    EXPECT_EQ(pop->text->text(), "低于: 10000,  等于： 0,  高于： 0");
    pop->Btn1Click2();
    EXPECT_EQ(pop->text->text(), "低于: 30000,  等于： 0,  高于： 0");
}

TEST_F(MiniGameDebugTest, AStyleSampleComesCloseToTheConfiguredSharesAndLeavesTheLastDraw) {
    auto data = Duel(false);
    MiniGameSimulartorPop* pop = Open<MiniGameSimulartorPop>(data);
    pop->Btn1Click1();
    // Regular items: 40 % weaker, 40 % equal, 20 % stronger.
    EXPECT_NEAR(pop->tCOunt1 / 10000.0, data->lowerThanPlayerDUValue / 100.0, 0.03);
    EXPECT_NEAR(pop->tCount2 / 10000.0, data->sameAsPlayerDUValue / 100.0, 0.03);
    // The stronger share has no field of its own and is the remainder: 1 - (40 + 40) / 100 = 0.2.
    // This test sets no seed, so the tolerance has to absorb chance: at a share of 0.4 the
    // standard deviation over 10000 draws is about 0.005, and 0.03 is some six times that.
    EXPECT_NEAR(pop->tCount3 / 10000.0, 1.0 - (data->lowerThanPlayerDUValue + data->sameAsPlayerDUValue) / 100.0,
                0.03);
    EXPECT_EQ(pop->text->text(), "低于: " + std::to_string(pop->tCOunt1) + ",  等于： " +
                                     std::to_string(pop->tCount2) + ",  高于： " + std::to_string(pop->tCount3));
    // The running duel's opponent is the last draw's.
    const int type = data->OpponentDUStyleValueType;
    const int level = data->OpponentLevel;
    // Duel gives the player level 10, so a weaker opponent is one or two levels below, an equal
    // one exactly at 10 and a stronger one one or two above.
    if (type == -1) {
        EXPECT_TRUE(level == 8 || level == 9) << level;
    } else if (type == 0) {
        EXPECT_EQ(level, 10);
    } else {
        EXPECT_TRUE(level == 11 || level == 12) << level;
    }
}

// The samples draw from the engine's random source: the same seed gives the same counts, and every
// draw is counted once.
TEST_F(MiniGameDebugTest, TheSamplesRepeatUnderTheSameSeed) {
    auto data = Duel(false);
    MiniGameDebugPop* pop = Open<MiniGameDebugPop>(data);
    struct Case {
        const char* what;
        // The pointers name methods of the simulator class but are called on a MiniGameDebugPop,
        // which works because that popup derives from the simulator.
        void (MiniGameSimulartorPop::*sample)();
        int draws;
    };
    const Case cases[] = {{"style", &MiniGameSimulartorPop::Btn1Click1, 10000},
                          {"clicks", &MiniGameSimulartorPop::Btn1Click2, 30000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Random::InitState(1234);
        (pop->*c.sample)();
        const std::string first = pop->text->text();
        // The sum equals the draws of this one sample, also for the clicks, which run after two
        // style samples. The counters therefore have to start from zero with each sample.
        EXPECT_EQ(pop->tCOunt1 + pop->tCount2 + pop->tCount3, c.draws);
        EXPECT_GT(pop->tCOunt1, 0);
        EXPECT_GT(pop->tCount2, 0);
        EXPECT_GT(pop->tCount3, 0);
        // Without seeding again the second sample would carry on in the random sequence and give
        // other counts.
        engine::Random::InitState(1234);
        (pop->*c.sample)();
        EXPECT_EQ(pop->text->text(), first);
    }
}

// The shipped templates: the buttons reach their actions by key; the simulator has no bias or
// speed buttons.
TEST_F(MiniGameDebugTest, TheTemplateButtonsRunTheirActions) {
    for (const char* name : {MiniGameDebugPop::kPopupName, MiniGameSimulartorPop::kPopupName}) {
        SCOPED_TRACE(name);
        const bool debugPop = std::string(name) == MiniGameDebugPop::kPopupName;
        auto data = Duel(false);
        data->OpponentRoleData.curCloths = {"hat_1"};
        engine::Time::set_timeScale(1.0f);
        auto* templ = engine::Resources::Load<engine::GameObject>(name);
        ASSERT_NE(templ, nullptr);
        auto* go = engine::Object::Instantiate(templ);
        // Asking for the simulator type finds both popups, since the debug popup derives from it.
        auto* pop = go->GetComponent<MiniGameSimulartorPop>();
        ASSERT_NE(pop, nullptr);
        // The data arrives after Instantiate but before the first frame, so the popup must not
        // need it any earlier than that frame.
        pop->dressageMiniGameData = data;
        StepFrames(1);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(pop->text_1->text(), "OnlyRegularItems");
        ASSERT_TRUE(pop->btn_5);
        pop->ClickChildBtn(pop->btn_5->ButtonKey());
        EXPECT_EQ(pop->text->text(), "hat_1,   ");
        pop->ClickChildBtn("btn_8");
        // The simulator is sent the same keys as the debug popup. It must ignore btn_8 and btn_9,
        // which leaves the bias at 0 and the closing speed at 1.
        EXPECT_EQ(data->DebugOpponentScoreChange, debugPop ? 2000 : 0);
        pop->ClickChildBtn("btn_9");
        ASSERT_TRUE(pop->closeBtn);
        pop->CloseBtnClick();
        EXPECT_EQ(engine::Time::timeScale(), debugPop ? 5.0f : 1.0f);
    }
}

// A popup that goes without its close button (its scene ends) does not leave the game frozen.
TEST_F(MiniGameDebugTest, APopupDestroyedWithoutItsCloseLetsTheGameRunAgain) {
    // The speed is 2 and not the usual 1, so the last check tells a restored speed from a mere
    // reset.
    engine::Time::set_timeScale(2.0f);
    MiniGameDebugPop* pop = Open<MiniGameDebugPop>(Duel(false));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Object::Destroy(pop->gameObject());
    // The destruction takes effect as the frame is stepped, so the time scale is read after it.
    StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
}

} // namespace
