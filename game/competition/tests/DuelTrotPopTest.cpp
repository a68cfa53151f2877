/*
 * Exercises the tap popup of a dance figure: a pin sweeps along a coloured bar, a tap is judged by
 * the zone under the pin, and the result goes into the shared duel data while a badge, the cheer
 * and the figure's progress follow. Tests open the popup with TrotOpen, start a figure with
 * TrotStart and then tap, either by placing the pin themselves or through a simulated finger. The
 * record's tutorial flag decides whether the first figure freezes time, so tests without the
 * tutorial clear it before opening. Most waits are in game seconds and follow the popup's own
 * animation times.
 */
#include "game/competition/MiniGameTrotPop.h"
#include "game/competition/tests/DuelSupport.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/MirraLocalization.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::ClickResultType;

class DuelTrotPopTest : public dueltest::DuelWorldTest {
protected:
    void TearDown() override {
        // The tutorial sets the global time scale to 0. Should a test stop during the freeze,
        // later tests would run on frozen time without this reset.
        engine::Time::set_timeScale(1);
        DuelWorldTest::TearDown();
    }
    // The popup opened and set up as the duel scene does.
    game::MiniGameTrotPop& TrotOpen() {
        // A fixed order in place of a drawn one, set before InitPopDataAndUI because the pictures
        // and labels are chosen from it there.
        data_->PlayerTrotList = {3, 2, 4};
        game::MiniGameTrotPop* pop = game::MiniGameTrotPop::CreateMiniGameTropPop();
        EXPECT_NE(pop, nullptr);
        pop->data = data_;
        pop->InitPopDataAndUI();
        StepFrames(1);
        return *pop;
    }
    // One figure up to its pin moving.
    void TrotStart(game::MiniGameTrotPop& pop, int trot) {
        pop.StartCoroutine(pop.SHowOneTrotStartUI(trot), "SHowOneTrotStartUI");
        // Time for the bar to rise and the pin to start; outside the tutorial, taps are accepted
        // from then on.
        StepSeconds(0.55f);
    }
    void TrotTapAt(game::MiniGameTrotPop& pop, float pin) {
        // A failed assertion leaves this helper but not the calling test, which then goes on to
        // its own checks.
        ASSERT_TRUE(pop.tapActive);
        // The pin is placed and judged with no frame in between, so the sweep cannot move it off
        // the chosen position.
        pop.pin = pin;
        pop.MaskButtonClick();
        StepSeconds(1.3f); // the stamp and the bar's drop
    }
};

TEST_F(DuelTrotPopTest, ZoneBoundsAndJudgementsFollowTheWholePercents) {
    // A bare component is enough here: the zone arithmetic is tested without opening the popup or
    // its bar.
    game::MiniGameTrotPop* pop =
        engine::GameObject::Create("TrotBounds")->AddComponent<game::MiniGameTrotPop>();
    struct Case {
        float green, yellow, red; // cumulative, as the duel data gives them
        float pin;
        ClickResultType expected;
    };
    using R = ClickResultType;
    // The cut to whole percents matters at 0.653, which lies 0.153 from the middle. Half of 30.9%
    // would be 0.1545 and give Perfect, while half of 30% is 0.15 and gives Good.
    const Case cases[] = {
        {30, 55, 70, 0.5f, R::Perfect},   {30, 55, 70, 0.36f, R::Perfect}, {30, 55, 70, 0.64f, R::Perfect},
        {30, 55, 70, 0.3f, R::Good},      {30, 55, 70, 0.77f, R::Good},    {30, 55, 70, 0.2f, R::pass},
        {30, 55, 70, 0.8f, R::pass},      {30, 55, 70, 0.16f, R::pass},    {30, 55, 70, 0.86f, R::miss},
        {30, 55, 70, 0.0f, R::miss},      {30, 55, 70, 1.0f, R::miss},
        // Fractions are cut to whole percents.
        {30.9f, 55.9f, 70.9f, 0.653f, R::Good},
        // A zone of 0 has no width: the middle is still Perfect.
        {0, 0, 0, 0.5f, R::Perfect},      {0, 40, 60, 0.51f, R::Good},
        // No yellow and no red: everything outside the green band misses.
        {20, 20, 20, 0.59f, R::Perfect},   {20, 20, 20, 0.61f, R::miss},    {20, 20, 20, 0.39f, R::miss},
        // Full bar: both ends are in the red band except the right end itself.
        {10, 20, 100, 0.0f, R::pass},     {10, 20, 100, 1.0f, R::miss}};
    for (const Case& c : cases) {
        pop->SetZones(c.green, c.yellow, c.red);
        EXPECT_EQ(pop->JudgeBarValue(c.pin), c.expected) << c.green << "/" << c.yellow << "/" << c.red << " at "
                                                         << c.pin;
        // The popup and the duel data judge pins separately, so the same table is run through both
        // to keep them in agreement.
        EXPECT_EQ(game::DressageMiniGameData::JudgePin(c.pin, c.green, c.yellow, c.red), c.expected) << c.pin;
    }
    pop->SetZones(30, 55, 70);
    // Half of 30% either side of 0.5 gives 0.35 to 0.65, half of 55% gives 0.225 to 0.775, and
    // half of 70% gives 0.15 to 0.85.
    EXPECT_FLOAT_EQ(pop->greenMin, 0.35f);
    EXPECT_FLOAT_EQ(pop->greenMax, 0.65f);
    EXPECT_FLOAT_EQ(pop->yellowLeftMin, 0.225f);
    EXPECT_FLOAT_EQ(pop->yellowLeftMax, pop->greenMin);
    EXPECT_FLOAT_EQ(pop->yellowRightMin, pop->greenMax);
    EXPECT_FLOAT_EQ(pop->yellowRightMax, 0.775f);
    EXPECT_FLOAT_EQ(pop->redLeftMin, 0.15f);
    EXPECT_FLOAT_EQ(pop->redLeftMax, pop->yellowLeftMin);
    // On the right the red band starts at the green edge and so overlaps the yellow one. Yellow
    // has to be judged before red, or 0.77 would come out as a pass instead of Good.
    EXPECT_FLOAT_EQ(pop->redRightMin, pop->greenMax);
    EXPECT_FLOAT_EQ(pop->redRightMax, 0.85f);
    // A tap exactly on the red band's ends: the left one passes, the right one misses.
    EXPECT_EQ(pop->JudgeBarValue(pop->redLeftMin), ClickResultType::pass);
    EXPECT_EQ(pop->JudgeBarValue(pop->redRightMax), ClickResultType::miss);
}

TEST_F(DuelTrotPopTest, TheBarTakesItsZonesFiguresAndTimesFromTheDuelData) {
    // The flag is cleared before the popup opens, because the popup takes its tutorial state from
    // the record during set-up.
    Record().set_DressageMiniGameFtue(false);
    game::MiniGameTrotPop& pop = TrotOpen();
    EXPECT_FLOAT_EQ(pop.barMoveOneTurnTime, 1.6f);
    EXPECT_FLOAT_EQ(pop.trotTimeArr[2], 6);
    ASSERT_TRUE(pop.green && pop.yellow && pop.red);
    // The bar is 800 units wide, so the cumulated 30, 55 and 70 percent come to 240, 440 and 560.
    EXPECT_FLOAT_EQ(pop.green->sizeDelta().x, 240);
    EXPECT_FLOAT_EQ(pop.yellow->sizeDelta().x, 440);
    EXPECT_FLOAT_EQ(pop.red->sizeDelta().x, 560);
    EXPECT_FLOAT_EQ(pop.red->sizeDelta().y, 36.385f);
    // Picture names follow the order 3, 2, 4 that TrotOpen put into the duel data.
    EXPECT_EQ(pop.TrotImg[0], "dance_03");
    EXPECT_EQ(pop.TrotImg[1], "dance_02");
    EXPECT_EQ(pop.TrotImg[2], "dance_04");
    EXPECT_FALSE(pop.FTUE);
    StepSeconds(1.0f);
    for (auto& label : pop.TrotObjArr) {
        ASSERT_TRUE(label);
        EXPECT_NEAR(label->transform()->localPosition().x, 180, 0.5f) << "the labels slid in";
    }
}

TEST_F(DuelTrotPopTest, ThePinSweepsBothWaysAndAnUntappedFigureIsOneMiss) {
    Record().set_DressageMiniGameFtue(false);
    game::MiniGameTrotPop& pop = TrotOpen();
    TrotStart(pop, 1);
    ASSERT_TRUE(pop.tapActive);
    EXPECT_TRUE(pop.MaskBtn->activeSelf());
    // One sweep takes 1.6 s in one direction. After 1 s the pin is past the middle and still going
    // right; after 2 s it has turned at the end and is on its way back.
    StepSeconds(1.0f);
    EXPECT_GT(pop.pin, 0.5f);
    EXPECT_TRUE(pop.moveDirRight);
    StepSeconds(1.0f);
    EXPECT_FALSE(pop.moveDirRight) << "it turned at the right end";
    EXPECT_LT(pop.pin, 1.0f);

    // Lets the figure's time run out without a tap. The popup then records the miss itself and
    // closes the tap area.
    StepSeconds(4.2f);
    EXPECT_FALSE(pop.tapActive);
    EXPECT_FALSE(pop.MaskBtn->activeSelf());
    ASSERT_EQ(data_->playerClicks.size(), 1u);
    EXPECT_EQ(data_->playerClicks[0], ClickResultType::miss);
    // A late click on the judged figure must be ignored; a second entry would shift the results of
    // the figures after it.
    pop.MaskButtonClick();
    StepSeconds(2.0f);
    EXPECT_EQ(data_->playerClicks.size(), 1u) << "a judged figure takes no second result";
    EXPECT_FLOAT_EQ(pop.TrotProgress[0], 1);
    EXPECT_FALSE(pop.TrotObjArr[0]) << "the finished figure's label went";
}

TEST_F(DuelTrotPopTest, TheFiguresFillFollowsItsTimeAndTheStampLeavesFromThePinsHandle) {
    Record().set_DressageMiniGameFtue(false);
    game::MiniGameTrotPop& pop = TrotOpen();
    ASSERT_TRUE(pop.TrotProgressArr[0] && pop.HandlePos && pop.PerfectAudioObj);
    EXPECT_FLOAT_EQ(pop.TrotProgressArr[0]->fillAmount(), 0);
    TrotStart(pop, 1);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(pop.TrotProgressArr[0]->fillAmount(), pop.TrotProgress[0]);
    EXPECT_GT(pop.TrotProgressArr[0]->fillAmount(), 0.1f);
    EXPECT_FLOAT_EQ(pop.TrotProgressArr[1]->fillAmount(), 0) << "only the running figure fills";
    // With the pin at 0.75, for example, the handle stands at 0.25 x 800 = 200 to the right of the
    // bar's middle.
    EXPECT_NEAR(pop.HandlePos->localPosition().x, (pop.pin - 0.5f) * 800, 1e-3f) << "the handle rides the pin";

    // The handle's position is copied before the tap so that the badge can be compared with where
    // the pin stood at that moment.
    const engine::Vector3 handle = pop.HandlePos->position();
    pop.MaskButtonClick();
    engine::Transform* stamp = nullptr;
    // No frame is stepped after the tap, so the badge that has just become active is still at its
    // starting point.
    for (auto& each : pop.resultArr) {
        if (each && each->activeSelf()) {
            stamp = each->transform();
        }
    }
    ASSERT_NE(stamp, nullptr);
    EXPECT_NEAR(engine::Vector3::Distance(stamp->position(), handle), 0.0f, 1e-3f) << "it starts at the handle";
    StepSeconds(0.35f);
    EXPECT_NEAR(stamp->localPosition().magnitude(), 0.0f, 1e-3f) << "and comes to its place";
}

TEST_F(DuelTrotPopTest, TwoPerfectFiguresInARowStartTheCheerAndAnotherResultStopsIt) {
    Record().set_DressageMiniGameFtue(false);
    game::MiniGameTrotPop& pop = TrotOpen();
    TrotStart(pop, 1);
    TrotTapAt(pop, 0.5f);
    EXPECT_TRUE(pop.LastIsPerfect);
    EXPECT_FALSE(pop.perfectCheerPlaying);
    EXPECT_FALSE(pop.badgeShown);
    // The pin is back at 0 after the bar's drop, ready for the next sweep from the left.
    EXPECT_FLOAT_EQ(pop.pin, 0);
    TrotStart(pop, 2);
    TrotTapAt(pop, 0.55f);
    EXPECT_TRUE(pop.perfectCheerPlaying);
    TrotStart(pop, 3);
    // 0.7 is 0.2 from the middle, outside green's 0.15 but within yellow's 0.275, so the run of
    // Perfects ends with a Good.
    TrotTapAt(pop, 0.7f);
    EXPECT_FALSE(pop.perfectCheerPlaying);
    EXPECT_FALSE(pop.LastIsPerfect);
    EXPECT_EQ(data_->playerClicks,
              (std::vector<ClickResultType>{ClickResultType::Perfect, ClickResultType::Perfect, ClickResultType::Good}));
    // The values belong to the results above: 3 for a Perfect and 2 for a Good.
    EXPECT_EQ(data_->PlayerResultValueList, (std::vector<float>{3, 3, 2}));
}

TEST_F(DuelTrotPopTest, TheTutorialFreezeWaitsForAFingerOnTheTapAreaOnceAndClearsTheRecordFlagForGood) {
    // This test depends on the flag still being set in a fresh record, so that is checked before
    // the popup reads it.
    ASSERT_TRUE(Record().DressageMiniGameFtue());
    game::MiniGameTrotPop& pop = TrotOpen();
    ASSERT_TRUE(pop.FTUE);
    TrotStart(pop, 1);
    EXPECT_FALSE(pop.tapActive) << "no tap while the pin runs to the middle";
    EXPECT_TRUE(pop.FTUETipText->activeSelf());
    // The pin runs to the middle by itself; then time stops, the tip shows and taps are accepted
    // for the first time.
    StepSeconds(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(pop.FTUETipObj->activeSelf());
    EXPECT_TRUE(pop.tapActive);
    // The freeze has to catch the pin inside the green band, so that the player's first guided tap
    // is a Perfect.
    EXPECT_EQ(pop.JudgeBarValue(pop.pin), ClickResultType::Perfect) << pop.pin;
    // Frames go on while the time scale is 0, so a window measured in real time would run out
    // here.
    StepSeconds(3.0f);
    EXPECT_TRUE(pop.tapActive) << "frozen: the window does not run out";
    // The player's finger on the tap area, where it covers the screen.
    engine::GameObject* area = game::ScreenTouch::Find(pop.transform(), "MaskBtn");
    ASSERT_NE(area, nullptr);
    std::string why;
    // On failure the reason lands in the string and is printed, for instance to tell a covered tap
    // area from a broken popup.
    ASSERT_TRUE(game::ScreenTouch::Tap(area, &why)) << why;
    StepFrames(3);
    EXPECT_FALSE(pop.tapActive);
    EXPECT_EQ(game::ScreenTouch::Find(pop.transform(), "MaskBtn"), nullptr)
        << "the tap area is gone until the next figure";
    ASSERT_EQ(data_->playerClicks.size(), 1u) << "one tap, one judgement";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The tap starts time again and clears the flag in the record, so later duels open without the
    // freeze.
    EXPECT_FALSE(Record().DressageMiniGameFtue());
    EXPECT_FALSE(pop.FTUETipObj->activeSelf());
    EXPECT_EQ(data_->playerClicks.back(), ClickResultType::Perfect);
    StepSeconds(1.3f);

    // The next figure shows the hint text but runs without a freeze.
    TrotStart(pop, 2);
    // Unlike the first figure, the tap area is open as soon as the pin starts to move.
    EXPECT_TRUE(pop.tapActive);
    EXPECT_TRUE(pop.FTUETipText->activeSelf());
    StepSeconds(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(pop.FTUETipObj->activeSelf());
}

TEST_F(DuelTrotPopTest, EachFigureLabelShowsItsNameInItsText) {
    Record().set_DressageMiniGameFtue(false);
    game::MiniGameTrotPop& pop = TrotOpen();
    // In the same order as the list 3, 2, 4 set by TrotOpen, so position 0 is figure 3.
    const char* keys[3] = {"txt_dressage_HalfPass", "txt_dressage_Passage", "txt_dressage_CanterPirouette"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pop.TrotName[i]) << i;
        // Compared with the localised text instead of fixed words, so the check holds in whichever
        // language is active; the next line rules out two empty strings matching.
        EXPECT_EQ(pop.TrotName[i]->text(), studio::MirraLocalization::Get(keys[i])) << i;
        EXPECT_FALSE(pop.TrotName[i]->text().empty()) << i;
        EXPECT_TRUE(pop.TrotName[i]->transform()->IsChildOf(pop.TrotObjArr[i]->transform()))
            << "the name stands on its label";
    }
}

// The badge of a tapped figure over time, from the frame it shows: it grows from nothing to 1.2
// while it comes from the pin, settles to 1, then grows to 1.5 while it fades, and is gone at 0.9 s.
TEST_F(DuelTrotPopTest, TheJudgementBadgeGrowsSettlesAndFadesBeforeTheBarDrops) {
    Record().set_DressageMiniGameFtue(false);
    game::MiniGameTrotPop& pop = TrotOpen();
    TrotStart(pop, 1);
    engine::GameObject* area = game::ScreenTouch::Find(pop.transform(), "MaskBtn");
    ASSERT_NE(area, nullptr);
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Tap(area, &why)) << why;
    engine::GameObject* badge = nullptr;
    // The badge may need a few frames after the finger's tap. The wait ends at the frame it
    // appears, which becomes time zero for the moments below.
    for (int frame = 0; frame < 5 && badge == nullptr; ++frame) {
        StepFrames(1);
        for (auto& each : pop.resultArr) {
            if (each && each->activeSelf()) {
                badge = each.get();
            }
        }
    }
    ASSERT_NE(badge, nullptr) << "the tap shows its badge";
    auto* group = badge->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Reads the live scale on each call, since the badge changes between the checks.
    auto scale = [badge] { return badge->transform()->localScale().x; };
    struct Moment {
        float at;
        float minScale, maxScale;
        float minAlpha, maxAlpha;
    } moments[] = {
        {0.15f, 0.2f, 1.1f, 1.0f, 1.0f},   // growing towards 1.2
        {0.32f, 1.05f, 1.2f, 1.0f, 1.0f},  // about 1.2, settling
        {0.5f, 1.0f, 1.0f, 1.0f, 1.0f},    // settled at 1
        {0.68f, 1.3f, 1.5f, 0.6f, 0.85f},  // grown to 1.5 while fading
        {0.85f, 1.5f, 1.5f, 0.05f, 0.25f}, // nearly faded
    };
    // Frames of 1/60 s counted from the frame the badge showed.
    int frames = 0;
    for (const Moment& m : moments) {
        // Whole frames are counted from the badge's first frame, so rounding does not add up: the
        // moments fall on frames 9, 19, 30, 41 and 51, and the loop steps the differences.
        const int to = static_cast<int>(std::lround(m.at * 60));
        StepFrames(to - frames);
        frames = to;
        ASSERT_TRUE(badge->activeSelf()) << m.at;
        EXPECT_GE(scale(), m.minScale - 1e-3f) << m.at;
        EXPECT_LE(scale(), m.maxScale + 1e-3f) << m.at;
        EXPECT_GE(group->alpha(), m.minAlpha - 1e-3f) << m.at;
        EXPECT_LE(group->alpha(), m.maxAlpha + 1e-3f) << m.at;
    }
    EXPECT_NEAR(badge->transform()->localPosition().magnitude(), 0.0f, 1e-3f);
    // Six more frames lead to frame 57, past the badge's end at frame 54.
    StepSeconds(0.1f);
    EXPECT_FALSE(badge->activeSelf()) << "the judgement ended at 0.9 s";
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "the badge gets its opacity back for the next figure";
    // The bar drops after the badge has gone, not together with it, and comes to rest at its
    // hidden height.
    StepSeconds(0.35f);
    EXPECT_NEAR(pop.BarRoot->localPosition().y, game::MiniGameTrotPop::kBarHiddenY, 1e-3f);
}

TEST_F(DuelTrotPopTest, TheBackKeyIsLeftToTheScene) {
    game::MiniGameTrotPop& pop = TrotOpen();
    // False passes the key on to the scene, unlike the score popup, which answers true and keeps
    // it.
    EXPECT_FALSE(pop.OnBackButtonPress());
    EXPECT_FALSE(pop.HandleBackButtonPress());
}

} // namespace
