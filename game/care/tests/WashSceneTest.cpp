// The washing scene on the headless engine: the dirt rule while the brush moves, the water paid
// only when the wash completes, the pump tip or the water offer when water is short, the rewards,
// the cleaning centre's timer, the "A6" mission events, and leaving early (by the back button's tap).

#include "game/care/tests/WashSceneSupport.h"

#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/store/popup/CommonBuyGoodsPopup.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/care/ShowerPlayerControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/CommonPopView.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/app/Screen.h"
#include "studio/ui/MirraUISignals.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::BuildingState;
using game::BuildingType;

// Adds nothing to the shared world; it gives these tests their suite name. Each test calls
// StartWash itself, after setting up the water, the horse or the design rows that the scene is to
// start with.
class WashSceneTest : public washtest::WashWorldTest {};

// Follows one wash from full dirt to none, taking each condition for cleaning in turn: a moving
// brush, a still one, one off the horse and one resting after a move. Water is checked before and
// after completion.
TEST_F(WashSceneTest, TheDirtFadesOnlyWhileTheBrushScrubsTheHorse) {
    SetWater(30);
    game::CleanSceneManager& wash = StartWash();
    ASSERT_NE(wash.DirtMaterial(), nullptr);
    EXPECT_FLOAT_EQ(wash.DirtAlpha(), 1.0f);

    Press(OnHorse());
    ASSERT_TRUE(Brush().InDrag());
    Scrub(0.5f);
    // Half a second takes the dirt from 1.0 to 0.8, a rate of 0.4 a second. A whole wash therefore
    // needs 2.5 seconds, the time the other tests scrub for.
    EXPECT_NEAR(wash.DirtAlpha(), 0.8f, 0.02f);

    // Moves of 0.1 or less pause the cleaning; so does the brush off the horse.
    Move(OnHorse(40.0f));
    const float afterScrub = wash.DirtAlpha();
    // A full second of drag events at one point; had they counted as scrubbing, the dirt would
    // have dropped by about 0.4.
    for (int i = 0; i < 60; ++i) {
        Move(OnHorse(40.0f));
    }
    EXPECT_FLOAT_EQ(wash.DirtAlpha(), afterScrub);
    // The two points lie 55 pixels apart, so these are real moves, and only their place off the
    // horse stops the cleaning.
    for (int i = 0; i < 30; ++i) {
        Move(i % 2 == 0 ? OffHorse() : engine::Vector2{60.0f, 5.0f});
    }
    EXPECT_FLOAT_EQ(wash.DirtAlpha(), afterScrub);

    // A real move, then no move events at all: the brush rests on the horse and keeps cleaning.
    Move(OnHorse(-40.0f));
    const float resting = wash.DirtAlpha();
    // StepSeconds sends no drag event, so the brush stays in the state its last move left. Half a
    // second at 0.4 a second removes 0.2.
    StepSeconds(0.5f);
    EXPECT_NEAR(wash.DirtAlpha(), resting - 0.2f, 0.02f);
    EXPECT_EQ(Water(), 30) << "no water is paid before the wash is complete";
    EXPECT_FALSE(wash.alreadyClean);

    // About 0.59 of the dirt is left, which takes just under 1.5 seconds.
    Scrub(1.5f);
    EXPECT_TRUE(wash.alreadyClean);
    EXPECT_TRUE(wash.sceneComplete);
    EXPECT_FLOAT_EQ(wash.DirtAlpha(), 0.0f);
    EXPECT_EQ(Water(), 10) << "the wash's 20 water is paid on completion";
}

// Checks the end of a wash in two stages: what is already in the record when the dirt is gone, and
// what follows only after the closing seconds, namely the completed event and the change of scene.
TEST_F(WashSceneTest, ACompletedWashGrantsItsRewardsStartsTheTimerAndReturnsToTheMap) {
    SetWater(25);
    // Starting from zero, the energy read later is exactly what the wash granted.
    record().set_energy(0);
    const int xpBefore = record().xp();
    const int satisfactionBefore = satisfaction_->Value();
    game::CleanSceneManager& wash = StartWash();
    Press(OnHorse());
    Scrub(2.5f);
    ASSERT_TRUE(wash.alreadyClean);

    // Granted and saved as the icons start: experience at once, energy a second later.
    std::vector<std::pair<std::string, float>> icons;
    for (auto* icon : engine::Object::FindObjectsOfType<game::ComFlyEffectTool>()) {
        icons.emplace_back(icon->selfType, icon->delay);
    }
    // Sorted by delay, so the comparison does not depend on the order in which the engine lists
    // its objects.
    std::sort(icons.begin(), icons.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(icons, (std::vector<std::pair<std::string, float>>{{"XP", 0.0f}, {"Energy", 1.0f}}));
    EXPECT_EQ(record().xp(), xpBefore + 12);
    EXPECT_EQ(record().energy(), 4);
    EXPECT_EQ(satisfaction_->Value(), satisfactionBefore + 10);
    EXPECT_EQ(Water(), 5);
    EXPECT_TRUE(record().EndCleanHorseFirst());
    const game::BuildingStateStruct& centre = State(BuildingType::CleaningCenter);
    EXPECT_EQ(centre.NormalState.State, BuildingState::Status::Progress);
    // Five minutes are 300 seconds. The comparison is exact, so it relies on nowTime reading the
    // same here as when the timer was started.
    EXPECT_EQ(centre.NormalState.CountDownEndTime, record().nowTime().AddSeconds(5 * 60));

    // The rewards are in, but the mission is not yet reported as completed; that event comes
    // during the five seconds stepped below.
    EXPECT_EQ(MissionEvents("A6"), (std::vector<std::string>{"missionStarted"}));
    ClearLog();
    StepSeconds(5.0f);
    EXPECT_EQ(MissionEvents("A6"), (std::vector<std::string>{"missionStarted", "missionCompleted"}));
    ExpectLogContains("EnterScene is Map");

    // What the next start reads.
    const game::BuildingRecordData stored = StoredRecord();
    const auto saved = Find(stored, BuildingType::CleaningCenter);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->NormalState.State, BuildingState::Status::Progress);
}

// Without a pump the player sees the tip to build one; with a pump, the offer to buy water. Both
// passes then get enough water and try the same brush again, showing that the refusal does not
// last.
TEST_F(WashSceneTest, ShortOfWaterTheBrushStaysAndThePlayerSeesThePumpTipOrTheOffer) {
    struct Case {
        int pumpLevel;
        bool expectTip;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.pumpLevel);
        SetLevel(BuildingType::WaterPump, c.pumpLevel);
        // One less than the 20 a wash costs, the largest stock that must still be refused; the 20
        // set further down is the smallest that is enough.
        SetWater(19);
        game::CleanSceneManager& wash = StartWash();
        EXPECT_EQ(Brush().waterCost->text(), "<color=#FF0000>20</color>");
        Press(OnHorse());
        EXPECT_FALSE(Brush().InDrag());
        EXPECT_EQ(game::CommonPopView::Current() != nullptr, c.expectTip);
        EXPECT_EQ(engine::Object::FindObjectOfType<game::CommonBuyGoodsPopup>() != nullptr, !c.expectTip);
        // Scrub goes on sending drag events although the press was refused, and three seconds
        // would be enough for a whole wash. The dirt stays at 1.0 because no drag was begun.
        Scrub(3.0f);
        EXPECT_FALSE(wash.alreadyClean);
        EXPECT_FLOAT_EQ(wash.DirtAlpha(), 1.0f);
        EXPECT_EQ(Water(), 19);
        Release();

        // Enough water: the label turns back and the drag starts.
        SetWater(20);
        // The label follows the stock on the next frame, not at the moment the count is set.
        StepFrames(1);
        EXPECT_EQ(Brush().waterCost->text(), "<color=#62356C>20</color>");
        Press(OnHorse());
        EXPECT_TRUE(Brush().InDrag());
        Release();
        StepSeconds(0.5f);
        // StartWash makes a new manager and new content on each call, so the popup, the tip, the
        // manager and the content of this pass are removed; otherwise the next pass could find
        // them.
        for (auto* popup : engine::Object::FindObjectsOfType<game::CommonBuyGoodsPopup>()) {
            engine::Object::DestroyImmediate(popup->gameObject());
        }
        game::CommonPopView::Release();
        engine::Object::DestroyImmediate(wash.gameObject());
        for (auto* content : engine::Object::FindObjectsOfType<game::CleaningSceneContent>()) {
            engine::Object::DestroyImmediate(content->gameObject());
        }
        StepFrames(1);
        events_.clear();
    }
}

TEST_F(WashSceneTest, LeavingBeforeTheEndSendsTheAbandonedEventAndCostsNothing) {
    SetWater(30);
    const int xpBefore = record().xp();
    const int energyBefore = record().energy();
    game::CleanSceneManager& wash = StartWash();
    Press(OnHorse());
    Scrub(1.0f);
    ASSERT_FALSE(wash.alreadyClean);
    // Clear is called directly here, without the back button. One second of scrubbing leaves about
    // 0.6 of the dirt, so the wash counts as abandoned.
    wash.Clear();
    EXPECT_EQ(MissionEvents("A6"), (std::vector<std::string>{"missionStarted", "missionAbandoned"}));
    EXPECT_EQ(Water(), 30);
    EXPECT_EQ(record().xp(), xpBefore);
    EXPECT_EQ(record().energy(), energyBefore);
    EXPECT_FALSE(record().EndCleanHorseFirst());
    EXPECT_EQ(State(BuildingType::CleaningCenter).NormalState.State, BuildingState::Status::Idle);
}

// The way back stands in the screen's top left corner; a tap at its centre leaves for the map, and
// the unfinished wash costs nothing.
TEST_F(WashSceneTest, ATapOnTheBackButtonLeavesForTheMapAndTheUnfinishedWashCostsNothing) {
    // The scene hears its buttons through the shared click signal; its canvas is drawn by the popups'
    // UI camera.
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    // Instance is called before StartWash so that the UI camera exists when the scene's canvas is
    // set up.
    ASSERT_NE(game::ComPopupManager::Instance(), nullptr);
    SetWater(30);
    const int xpBefore = record().xp();
    game::CleanSceneManager& wash = StartWash();
    Press(OnHorse());
    Scrub(1.0f);
    // The brush is let go first, so the tap does not fall in the middle of a drag.
    Release();
    ASSERT_FALSE(wash.alreadyClean);
    engine::GameObject* back = game::ScreenTouch::FindInScenes("CleanUi", "Buttons/BackBtn");
    ASSERT_NE(back, nullptr);
    const auto rect = game::ScreenTouch::ScreenRect(back);
    ASSERT_TRUE(rect.has_value());
    // Screen y grows upwards, so a centre left of half the width and above half the height lies in
    // the top left quarter.
    EXPECT_LT(rect->center().x, engine::Screen::width() / 2.0f) << rect->ToString();
    EXPECT_GT(rect->center().y, engine::Screen::height() / 2.0f) << rect->ToString();
    ClearLog();
    std::string why;
    // Tap fills in the reason when it cannot press the button, and the failure message shows it.
    ASSERT_TRUE(game::ScreenTouch::Tap(back, &why)) << why;
    StepFrames(3);
    ExpectLogContains("EnterScene is Map");
    EXPECT_EQ(Water(), 30);
    EXPECT_EQ(record().xp(), xpBefore);
    EXPECT_EQ(State(BuildingType::CleaningCenter).NormalState.State, BuildingState::Status::Idle);
}

TEST_F(WashSceneTest, ABlackHorseGetsTheDarkDirt) {
    struct Case {
        const char* body;
        const char* dirt;
    };
    for (const Case& c : {Case{"horse_body_004", "body_dirt_02"}, Case{"horse_body_005", "body_dirt_01"}}) {
        SCOPED_TRACE(c.body);
        game::RoleData horse = game::GameRoleControl::CreateSuperHorseData();
        // Only the body entry is replaced, so the two passes differ in nothing but the coat. The
        // record gets the horse before StartWash, because the scene chooses its dirt from it.
        for (std::string& id : horse.curCloths) {
            if (id.rfind("horse_body_", 0) == 0) {
                id = c.body;
            }
        }
        record().set_horse0(horse);
        game::CleanSceneManager& wash = StartWash();
        ASSERT_NE(wash.DirtMaterial(), nullptr);
        EXPECT_EQ(wash.DirtMaterial()->name(), c.dirt);
        engine::Object::DestroyImmediate(wash.gameObject());
        for (auto* content : engine::Object::FindObjectsOfType<game::CleaningSceneContent>()) {
            engine::Object::DestroyImmediate(content->gameObject());
        }
        StepFrames(1);
    }
}

// The first wash sets EndCleanHorseFirst, and from then on the hint stays away. The test runs two
// scenes on one record: the first shows the hand and completes its wash, the second is watched for
// any sign of it.
TEST_F(WashSceneTest, TheHandShowsTheDragOnlyUntilTheFirstWashIsDone) {
    // Enough for both scenes: the first wash pays 20, and the 20 left still let the brush be taken
    // in the second.
    SetWater(40);
    game::CleanSceneManager& first = StartWash();
    StepSeconds(2.0f);
    ASSERT_TRUE(first.ani);
    EXPECT_TRUE(first.ani->activeSelf()) << "the drag hint of the first wash";
    Press(OnHorse());
    EXPECT_FALSE(first.ani->activeSelf()) << "taking the brush hides it";
    Scrub(2.5f);
    ASSERT_TRUE(record().EndCleanHorseFirst());
    StepSeconds(5.0f);
    engine::Object::DestroyImmediate(first.gameObject());
    for (auto* content : engine::Object::FindObjectsOfType<game::CleaningSceneContent>()) {
        engine::Object::DestroyImmediate(content->gameObject());
    }
    StepFrames(1);

    game::CleanSceneManager& second = StartWash();
    bool shown = false;
    // Watches every frame for five seconds, since a look at the end alone would miss a hand that
    // came and went. The brush is pressed at frame 60, moved through frames 61 to 119 and released
    // at 120, so the time before, during and after a drag is covered.
    for (int i = 0; i < 5 * 60; ++i) {
        StepFrames(1);
        shown = shown || second.ani->activeSelf();
        if (i == 60) {
            Press(OnHorse());
        }
        if (i > 60 && i < 120) {
            Move(OnHorse(i % 2 == 0 ? 40.0f : -40.0f));
        }
        if (i == 120) {
            Release();
        }
    }
    EXPECT_FALSE(shown);
}

TEST_F(WashSceneTest, TheTransactionReceivesEnergyOnlyWhenTheDesignGivesSome) {
    struct Case {
        int energy;
        bool received;
    };
    for (const Case& c : {Case{4, true}, Case{0, false}}) {
        SCOPED_TRACE(c.energy);
        // The first section of a name is the one read: the case's section goes before the world's.
        const std::string table = "Grooming Activity\nBuilding level,XP,Energy,Minutes,Cost\n1+,12," +
                                  std::to_string(c.energy) + ",5,20\n\n" + buildingtest::kActivities;
        game::GameAssetsControl::InitGLD("activities", table, "");
        // Cleared on each pass, so the single transaction expected below is this wash's own. The
        // water is refilled as well, because the previous wash spent it.
        transactions_.clear();
        SetWater(20);
        record().set_energy(0);
        game::CleanSceneManager& wash = StartWash();
        Press(OnHorse());
        Scrub(2.5f);
        ASSERT_TRUE(wash.alreadyClean);
        bool energyIcon = false;
        for (auto* icon : engine::Object::FindObjectsOfType<game::ComFlyEffectTool>()) {
            energyIcon = energyIcon || icon->selfType == "Energy";
        }
        EXPECT_EQ(energyIcon, c.energy > 0);
        EXPECT_EQ(record().energy(), c.energy);
        ASSERT_EQ(transactions_.size(), 1u);
        const auto& t = transactions_.front();
        EXPECT_EQ(washtest::WashParam(t, "buttonID"), "CleanComplete");
        EXPECT_EQ(washtest::WashParam(t, "missionID"), "A6");
        // Both passes grant 12 experience, yet only the one with energy lists received products:
        // experience alone does not count as one. The water spent is listed in both.
        EXPECT_EQ(t.count("productsReceived") > 0, c.received);
        EXPECT_EQ(t.count("productsSpent"), 1u);
        // The shop button's ID is shared static state, so a value left behind would mark later
        // transactions as coming from the wash.
        EXPECT_NE(game::GameDDNATransactionData::shopButtonID(), "CleanComplete") << "restored after";
        StepSeconds(5.0f);
        engine::Object::DestroyImmediate(wash.gameObject());
        for (auto* content : engine::Object::FindObjectsOfType<game::CleaningSceneContent>()) {
            engine::Object::DestroyImmediate(content->gameObject());
        }
        StepFrames(1);
    }
}

TEST_F(WashSceneTest, RewardsReachTheRecordWhenNoBarIsOnScreen) {
    SetWater(20);
    record().set_energy(0);
    const int xpBefore = record().xp();
    game::CleanSceneManager& wash = StartWash();
    // Removed after the scene has started but before the wash, so no experience bar is there when
    // the rewards are granted.
    for (auto* bar : engine::Object::FindObjectsOfType<game::UiXpControl>()) {
        engine::Object::DestroyImmediate(bar->gameObject());
    }
    StepFrames(1);
    ASSERT_EQ(game::UiXpControl::instance(), nullptr);
    // The energy bar is not removed separately; this asserts that it is absent too, so both
    // rewards must reach the record without a bar.
    ASSERT_EQ(game::UiEnergyControl::instance(), nullptr);
    Press(OnHorse());
    Scrub(2.5f);
    ASSERT_TRUE(wash.alreadyClean);
    EXPECT_EQ(record().xp(), xpBefore + 12);
    EXPECT_EQ(record().energy(), 4);
    EXPECT_EQ(Water(), 0);
}

TEST_F(WashSceneTest, AWashThatCostsNothingNeedsNoWaterInStock) {
    const std::string table = std::string("Grooming Activity\nBuilding level,XP,Energy,Minutes,Cost\n1+,12,4,5,0\n\n") +
                              buildingtest::kActivities;
    game::GameAssetsControl::InitGLD("activities", table, "");
    // The entry is removed altogether rather than set to 0, which also covers a player who has
    // never had water.
    goods_->GetGoods().erase("Water");
    game::CleanSceneManager& wash = StartWash();
    EXPECT_EQ(wash.WaterNeed, 0);
    Press(OnHorse());
    EXPECT_TRUE(Brush().InDrag());
    EXPECT_EQ(game::CommonPopView::Current(), nullptr);
    Scrub(2.5f);
    EXPECT_TRUE(wash.alreadyClean);
    // Looked up by name and not through Water(), whose indexing would add the missing entry.
    EXPECT_EQ(goods_->GetGoodsByName("Water"), nullptr) << "nothing is taken";
}

// The switch lies between steps 5 and 6: up to 5 the scene brings its fixed horse, from 6 on the
// record's. The fixture's own step 7 is past it, so the other tests wash the record's horse.
TEST_F(WashSceneTest, TheFirstTimeFlowWashesTheFixedHorseLaterTheRecordsOwn) {
    struct Case {
        int flowStep;
        bool recordHorse;
    };
    for (const Case& c : {Case{3, false}, Case{5, false}, Case{6, true}, Case{9, true}}) {
        SCOPED_TRACE(c.flowStep);
        record().set_FlowStep(c.flowStep);
        game::RoleData own = game::GameRoleControl::CreateSuperHorseData();
        own.uniId = "OwnHorse";
        // Both horses may come from the same defaults, so this name is what tells the record's
        // horse from the fixed one.
        own.name = "Comet";
        record().set_horse0(own);
        game::CleanSceneManager& wash = StartWash();
        ASSERT_TRUE(wash.roleControl);
        EXPECT_EQ(wash.roleControl->selfRoleData.name == "Comet", c.recordHorse);
        // Whichever horse is used, it hangs under the player control's animRoot.
        EXPECT_EQ(wash.roleControl->transform()->parent(), wash.playerControl->animRoot.get());
        engine::Object::DestroyImmediate(wash.gameObject());
        for (auto* content : engine::Object::FindObjectsOfType<game::CleaningSceneContent>()) {
            engine::Object::DestroyImmediate(content->gameObject());
        }
        StepFrames(1);
    }
}

} // namespace
