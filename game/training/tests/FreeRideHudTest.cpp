// The free ride's heads-up display moves frame by frame: the bag button and panel slide in and
// out with the mask following the panel, a large speed change fills the bar over its size in
// seconds while a small one is set at once, the dialog bubble scales in and out, and the up-swipe
// hand presses, rises to the arrow in a second and starts over.
#include "game/training/FreeRideUIControl.h"
#include "game/training/UpSwipeGuideUnit.h"
#include "game/ui/SpriteAnimation.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/MirraMainController.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Creates the display and the guide hand as engine objects, steps time by set amounts and reads
// positions, scales and active flags. Most movements are checked twice: partway, to show that they
// are animated, and after their duration, for the exact end value. Hud() steps one frame before it
// returns the component, so that its start-up has run before a test calls it. The tests also break
// one movement off with its opposite, because the step that ends the first must not act on the
// second.
class FreeRideHudTest : public hftest::EngineFixture {
protected:
    game::FreeRideUIControl& Hud() {
        auto* hud = engine::GameObject::Create("FreeRideUI")->AddComponent<game::FreeRideUIControl>();
        StepFrames(1);
        return *hud;
    }
    static float X(const engine::Ref<engine::GameObject>& object) {
        return object->transform()->localPosition().x;
    }
    // On the way: left the start, not yet at the end (the back eases swing past either).
    static void ExpectMidway(float x, float from, float to) {
        // The margin is one unit at either end, so a position that has barely moved or has nearly
        // arrived fails too.
        EXPECT_GT(std::abs(x - from), 1.0f) << "still at " << from;
        EXPECT_GT(std::abs(x - to), 1.0f) << "already at " << to;
    }
};

TEST_F(FreeRideHudTest, TheBagSlidesInThenTheMaskBlocksAndSlidingOutDropsTheMaskAtOnce) {
    game::FreeRideUIControl& hud = Hud();
    // The parked positions, from which the slides start and to which they have to return.
    ASSERT_FLOAT_EQ(X(hud._bagButton), -82.0f);
    ASSERT_FLOAT_EQ(X(hud._bagPlane), 500.0f);

    hud.OnBagClick();
    EXPECT_TRUE(hud.BagShowing());
    // 0.15 s falls inside the slide; the 0.2 s below makes 0.35 s, by which time both parts stand
    // at their ends.
    StepSeconds(0.15f);
    ExpectMidway(X(hud._bagButton), -82.0f, -466.0f);
    ExpectMidway(X(hud._bagPlane), 500.0f, 0.0f);
    EXPECT_FALSE(hud._maskRect->activeSelf()) << "the mask waits for the panel";
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(X(hud._bagButton), -466.0f);
    EXPECT_FLOAT_EQ(X(hud._bagPlane), 0.0f);
    EXPECT_TRUE(hud._maskRect->activeSelf());

    hud.OnBagClick();
    EXPECT_FALSE(hud.BagShowing());
    // No time has been stepped since the click: the mask goes with the click itself and not with
    // the end of the slide.
    EXPECT_FALSE(hud._maskRect->activeSelf());
    StepSeconds(0.15f);
    ExpectMidway(X(hud._bagButton), -466.0f, -82.0f);
    ExpectMidway(X(hud._bagPlane), 0.0f, 500.0f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(X(hud._bagButton), -82.0f);
    EXPECT_FLOAT_EQ(X(hud._bagPlane), 500.0f);
    EXPECT_FALSE(hud._maskRect->activeSelf());

    // Closed again before the panel is in: the mask never comes up.
    hud.OnBagClick();
    // Breaks the slide-in off after 0.1 s. The 0.5 s after the second click outlasts either slide,
    // so a mask raised late by the first one would still be seen.
    StepSeconds(0.1f);
    hud.OnBagClick();
    StepSeconds(0.5f);
    EXPECT_FALSE(hud._maskRect->activeSelf());
    EXPECT_FLOAT_EQ(X(hud._bagPlane), 500.0f);
}

TEST_F(FreeRideHudTest, ALargeSpeedChangeFillsOverItsSizeInSecondsASmallOneAtOnce) {
    game::FreeRideUIControl& hud = Hud();
    struct Case {
        float to;
        float midway; // seconds after the call
        bool tweened;
    };
    // The order matters, as each case starts from the value the last one left. 0 to 0.8 takes 0.8
    // s, so halfway is 0.4 s; 0.95 to 0.25 takes 0.7 s, so halfway is 0.35 s. The two changes of
    // 0.15 are set at once.
    for (const Case& c : {Case{0.8f, 0.4f, true}, Case{0.95f, 0.0f, false}, Case{0.25f, 0.35f, true},
                          Case{0.1f, 0.0f, false}}) {
        const float from = hud.SpeedProgress();
        hud.SetSpeedProgress(c.to);
        if (c.tweened) {
            // Read before any time has passed: a tweened change must not jump on the call.
            EXPECT_FLOAT_EQ(hud.SpeedProgress(), from) << c.to;
            StepSeconds(c.midway);
            const float now = hud.SpeedProgress();
            EXPECT_GT(std::abs(now - from), 0.0f) << c.to;
            EXPECT_GT(std::abs(c.to - now), 0.001f) << c.to << ": not there halfway";
            // The second half plus 0.05 s, so that the last step has been taken.
            StepSeconds(c.midway + 0.05f);
        }
        EXPECT_FLOAT_EQ(hud.SpeedProgress(), c.to);
    }
}

TEST_F(FreeRideHudTest, TheDialogScalesInAndOutAndAHideCutShortKeepsTheNextBubble) {
    game::FreeRideUIControl& hud = Hud();
    hud.ShowDialog("hello", {55.0f, 15.0f, 0.0f});
    engine::GameObject* dialog = hud.Widget("Dialog");
    ASSERT_NE(dialog, nullptr);
    // The bubble starts from nothing on the call itself, so its first frame does not show it at
    // full size.
    EXPECT_EQ(dialog->transform()->localScale(), engine::Vector3::zero());
    StepSeconds(0.1f);
    const engine::Vector3 midway = dialog->transform()->localScale();
    EXPECT_GT(midway.x, 0.0f);
    EXPECT_NE(midway, (engine::Vector3{1.0f, 1.0f, 0.0f}));
    StepSeconds(0.25f);
    // The full scale has a z of 0, so a comparison with a scale of one on all three axes would
    // fail.
    EXPECT_EQ(dialog->transform()->localScale(), (engine::Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(dialog->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(dialog->transform()->localPosition(), (engine::Vector3{55.0f, 15.0f, 0.0f}));

    hud.HideDialog();
    // The text is cleared on the call, while the bubble itself is still shrinking.
    EXPECT_EQ(hud.dialogText(), "");
    StepSeconds(0.1f);
    EXPECT_TRUE(dialog->activeSelf()) << "still shrinking";
    StepSeconds(0.25f);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(dialog->transform()->localScale(), engine::Vector3::zero());

    hud.ShowDialog("one", {0.0f, 0.0f, 0.0f});
    StepSeconds(0.35f);
    // The hide has run for 0.1 s when the next bubble is shown. If its last step still ran, it
    // would switch the new bubble off, and the 0.5 s below leaves time for that to show.
    hud.HideDialog();
    StepSeconds(0.1f);
    hud.ShowDialog("two", {-38.0f, 31.0f, 0.0f});
    StepSeconds(0.5f);
    EXPECT_TRUE(dialog->activeSelf()) << "the cut-short hide does not switch the new bubble off";
    EXPECT_EQ(dialog->transform()->localScale(), (engine::Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(hud.dialogText(), "two");
}

TEST_F(FreeRideHudTest, TheHandTipStandsWhereTheInterfaceCameraSeesTheScreenPoint) {
    engine::GameObject::Create("MainController")->AddComponent<studio::MirraMainController>();
    game::FreeRideUIControl& hud = Hud();
    auto* camera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    // Moved away from the origin, so that the world point and the screen point differ; without
    // that the comparison below would prove little.
    camera->transform()->set_position({3.0f, 2.0f, -10.0f});
    studio::MirraMainController::set_UICamera(camera);
    const engine::Vector3 screen{200.0f, 300.0f, 10.0f};
    hud.ShowHandTip(screen);
    engine::GameObject* tip = hud.Widget("HandTipPrefab");
    ASSERT_NE(tip, nullptr);
    const engine::Vector3 seen = camera->ScreenToWorldPoint(screen);
    EXPECT_NE(seen, screen);
    // The display is a scaled screen canvas: the point comes back through its scale.
    EXPECT_LT(engine::Vector3::Distance(tip->transform()->position(), seen), 1e-3f);
    hud.HideHandTip();
    EXPECT_FALSE(tip->activeSelf());
    hud.ShowHandTip({0.0f, 0.0f, 10.0f});
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_LT(engine::Vector3::Distance(tip->transform()->position(), seen), 1e-3f) << "placed on first use only";
    // The camera is kept on the class and would outlast this test's objects.
    studio::MirraMainController::set_UICamera(nullptr);
}

TEST_F(FreeRideHudTest, TheUpSwipeHandPressesRisesToTheArrowAndStartsOver) {
    // Instantiated from the template, which supplies the arrow, the hand and the press animation
    // the test reads.
    engine::GameObject* hint = engine::Object::Instantiate(engine::Templates::Load("UpSwipeGuide"));
    auto* unit = hint->GetComponent<game::UpSwipeGuideUnit>();
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(unit->arrow);
    game::SpriteAnimation* press = unit->HandAnimation();
    ASSERT_NE(press, nullptr);
    auto handY = [unit] { return unit->_handObject->localPosition().y; };
    // The hand stops 30 units below the arrow and does not cover it.
    const float top = unit->arrow->localPosition().y - 30.0f;
    StepFrames(2);
    EXPECT_FLOAT_EQ(handY(), -240.0f);
    // The press plays once for each rise and does not loop.
    EXPECT_EQ(press->LoopTimes, 1);
    EXPECT_TRUE(press->enabled());

    // The press takes 0.7 s, and 0.5 s is half of the rise, which lasts one second.
    StepSeconds(0.7f + 0.5f);
    EXPECT_GT(handY(), -240.0f);
    EXPECT_LT(handY(), top) << "halfway up";
    // Now 1.8 s into the round; the rise ended at 1.7 s.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(handY(), top);
    EXPECT_FALSE(press->enabled()) << "the press stops at the top";
    // 2.3 s in all, just past the 2.2 s of a round, so the hand is back at the bottom.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(handY(), -240.0f) << "a new round, 2.2 s after the first";
    EXPECT_TRUE(press->enabled());
}

} // namespace
