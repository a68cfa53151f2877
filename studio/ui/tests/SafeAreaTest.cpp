// Safe-area fitting and the small automatic UI effects: fitted anchors per side, refits only on a
// change, the child stretched back over the screen (also under a point-anchored panel), anchor
// pinning with its renaming, and blinking, spinning and tweening on stepped game time.
#include "studio/ui/MirraUIAnchor.h"
#include "studio/ui/SafeAreaBinding.h"
#include "studio/ui/SafeAreaChildAntiFitter.h"
#include "studio/ui/SafeAreaFitter.h"
#include "studio/ui/UIAutoActive.h"
#include "studio/ui/UIAutoRotate.h"
#include "studio/ui/UIAutoTransform.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/RectTransform.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using studio::SafeAreaFitter;
using FitMode = SafeAreaFitter::FitMode;

class SafeAreaTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // With this size an inset of 50 across or 80 up or down is 0.05 of the screen, which is
        // where the anchors expected below come from.
        engine::Screen::SetResolution(1000, 1600, true);
    }

    // A stretched panel (anchors 0..1) under a canvas-like root.
    RectTransform* MakePanel(const std::string& name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        auto* rect = go->AddComponent<RectTransform>();
        rect->set_anchorMin({0, 0});
        rect->set_anchorMax({1, 1});
        return rect;
    }
};

// Failures are reported at lines in here, so the text passed in is what tells which case or step
// went wrong.
void ExpectAnchors(RectTransform* rect, Vector2 min, Vector2 max, const std::string& what) {
    EXPECT_NEAR(rect->anchorMin().x, min.x, 1e-4f) << what;
    EXPECT_NEAR(rect->anchorMin().y, min.y, 1e-4f) << what;
    EXPECT_NEAR(rect->anchorMax().x, max.x, 1e-4f) << what;
    EXPECT_NEAR(rect->anchorMax().y, max.y, 1e-4f) << what;
}

// An anchor is the safe area's edge divided by the screen size. For {50, 80, 900, 1440} the lower
// corner is 50 / 1000 and 80 / 1600, and the upper one 950 / 1000 and 1520 / 1600. A side that is
// not chosen keeps the panel's own anchor of 0 or 1.
TEST_F(SafeAreaTest, FitsTheChosenSidesOntoTheSafeArea) {
    struct Case {
        std::string what;
        Rect safe;
        // A set of bits, as the cases show: 1 is left, 4 top, 8 bottom, and 15 takes all sides.
        int fitMode;
        Vector2 min, max;
        // Whether the safe area is smaller than the screen. It does not depend on which sides are
        // fitted.
        bool inserts;
    };
    const std::vector<Case> cases = {
        {"whole screen", {0, 0, 1000, 1600}, 15, {0, 0}, {1, 1}, false},
        {"gesture bar on top", {0, 0, 1000, 1520}, 15, {0, 0}, {1, 0.95f}, true},
        {"notch and bar, all sides", {50, 80, 900, 1440}, 15, {0.05f, 0.05f}, {0.95f, 0.95f}, true},
        {"top only", {50, 80, 900, 1440}, 4, {0, 0}, {1, 0.95f}, true},
        {"left and bottom", {50, 80, 900, 1440}, 1 | 8, {0.05f, 0.05f}, {1, 1}, true},
    };
    for (const Case& c : cases) {
        engine::Screen::set_safeArea(c.safe);
        RectTransform* panel = MakePanel("Panel");
        auto* fitter = panel->gameObject()->AddComponent<SafeAreaFitter>();
        // Set before the first frame is stepped, since that frame does the fit and a one-off
        // fitter does not look again.
        fitter->_fitMode = static_cast<FitMode>(c.fitMode);
        StepFrames(1);
        EXPECT_TRUE(fitter->AlreadyRefreshed()) << c.what;
        ExpectAnchors(panel, c.min, c.max, c.what);
        EXPECT_EQ(studio::SafeAreaBinding::IsSafeAreaInserts(), c.inserts) << c.what;
        engine::Object::Destroy(panel->gameObject());
        // The extra frame lets the destruction go through before the next case makes its panel.
        StepFrames(1);
    }
}

TEST_F(SafeAreaTest, AContinuousFitterRefitsOnlyWhenTheSafeAreaChanges) {
    engine::Screen::set_safeArea({0, 0, 1000, 1520});
    RectTransform* panel = MakePanel("Panel");
    auto* fitter = panel->gameObject()->AddComponent<SafeAreaFitter>();
    fitter->_refreshMode = SafeAreaFitter::RefreshMode::OnUpdateContinuously;
    StepFrames(1);
    ExpectAnchors(panel, {0, 0}, {1, 0.95f}, "first fit");

    // Unchanged safe area: the fitter leaves a hand-made change alone.
    panel->set_anchorMax({1, 0.5f});
    StepFrames(3);
    ExpectAnchors(panel, {0, 0}, {1, 0.5f}, "no refit");

    engine::Screen::set_safeArea({0, 80, 1000, 1440}); // rotated device
    StepFrames(1);
    ExpectAnchors(panel, {0, 0.05f}, {1, 0.95f}, "refit on change");

    // A one-off fitter does not follow the change.
    RectTransform* once = MakePanel("Once");
    // The refresh mode is left at its default here, which fits once. When the safe area later
    // grows to the whole screen, a refit would give 0 and 1 instead of 0.05 and 0.95.
    once->gameObject()->AddComponent<SafeAreaFitter>();
    StepFrames(1);
    engine::Screen::set_safeArea({0, 0, 1000, 1600});
    StepFrames(2);
    ExpectAnchors(once, {0, 0.05f}, {1, 0.95f}, "fitted once");
}

TEST_F(SafeAreaTest, EachRefreshPointFitsOnceAndAFailedAttemptIsRetried) {
    engine::Screen::set_safeArea({0, 0, 1000, 1520});
    using Mode = SafeAreaFitter::RefreshMode;
    for (Mode mode : {Mode::OnAwake, Mode::OnStart, Mode::AfterStart, Mode::OnUpdateOnce}) {
        RectTransform* panel = MakePanel("Panel");
        // The object is inactive while the fitter is added and configured, so waking happens only
        // at SetActive(true), with the mode already set. Otherwise OnAwake could not be tested, as
        // its moment would pass before the assignment.
        panel->gameObject()->SetActive(false);
        auto* fitter = panel->gameObject()->AddComponent<SafeAreaFitter>();
        fitter->_refreshMode = mode;
        panel->gameObject()->SetActive(true);
        StepFrames(1);
        EXPECT_TRUE(fitter->AlreadyRefreshed()) << static_cast<int>(mode);
        ExpectAnchors(panel, {0, 0}, {1, 0.95f}, "mode " + std::to_string(static_cast<int>(mode)));
        EXPECT_FALSE(fitter->RefreshIsContinuous());
        // A refit now would set the upper anchor to 1, so the unchanged 0.95 shows that the fitter
        // is finished.
        engine::Screen::set_safeArea({0, 0, 1000, 1600});
        StepFrames(2);
        ExpectAnchors(panel, {0, 0}, {1, 0.95f}, "fits once only");
        // Restores the inset for the next mode and, after the last one, for the retry check below
        // the loop.
        engine::Screen::set_safeArea({0, 0, 1000, 1520});
        engine::Object::Destroy(panel->gameObject());
        StepFrames(1);
    }

    // Without a rectangle transform the attempt fails and is made again on the next frame.
    auto* plain = engine::GameObject::Create("Plain");
    auto* fitter = plain->AddComponent<SafeAreaFitter>();
    fitter->_refreshMode = Mode::OnUpdateOnce;
    StepFrames(2);
    // The flag is set by a successful fit, not by an attempt. If failures counted, the fitter
    // would stop trying and miss the rectangle transform added next.
    EXPECT_FALSE(fitter->AlreadyRefreshed());
    auto* rect = plain->AddComponent<RectTransform>();
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    StepFrames(1);
    EXPECT_TRUE(fitter->AlreadyRefreshed());
    ExpectAnchors(rect, {0, 0}, {1, 0.95f}, "fitted once it can");
}

TEST_F(SafeAreaTest, AChildStretchesBackOverTheWholeScreen) {
    engine::Screen::set_safeArea({0, 80, 1000, 1440});
    RectTransform* panel = MakePanel("Panel");
    panel->gameObject()->SetActive(false); // the refresh mode is set before the fitter wakes
    auto* fitter = panel->gameObject()->AddComponent<SafeAreaFitter>();
    fitter->_refreshMode = SafeAreaFitter::RefreshMode::OnAwake;
    RectTransform* child = MakePanel("Background", panel);
    // Added while the panel is inactive, so parent and child wake together in the SetActive call
    // below.
    child->gameObject()->AddComponent<studio::SafeAreaChildAntiFitter>();
    panel->gameObject()->SetActive(true);
    // Checked before any frame is stepped: the fit has to happen inside SetActive itself.
    EXPECT_TRUE(fitter->AlreadyRefreshed()) << "fitted on waking";
    StepFrames(2);
    ExpectAnchors(panel, {0, 0.05f}, {1, 0.95f}, "panel");
    // The child's anchors are fractions of the panel, which covers 0.9 of the screen height.
    // Reaching 0.05 of the screen beyond its edge takes 0.05 / 0.9 = 0.0556 of the panel, below 0
    // at the bottom and above 1 at the top. Checking back, 0.05 + 0.9 * -0.0556 = 0, the bottom of
    // the screen.
    ExpectAnchors(child, {0, -0.05f / 0.9f}, {1, 1.0f + 0.05f / 0.9f}, "child");
    EXPECT_NEAR(child->anchorMin().y, -0.0555556f, 1e-5f);
}

// Stretching the child means dividing by the panel's anchor span, which is 0 across here and has
// no usable result. That axis must be skipped while the other is still stretched.
TEST_F(SafeAreaTest, APointAnchoredPanelLeavesTheChildsAnchorsOnThatAxis) {
    // A side panel pinned to the left edge (x anchors 0 .. 0) fitted on the left, top and bottom;
    // the safe area has no left inset, so the panel's x span stays 0.
    engine::Screen::set_safeArea({0, 80, 1000, 1440});
    RectTransform* panel = MakePanel("SidePanel");
    panel->set_anchorMin({0, 0});
    panel->set_anchorMax({0, 1});
    auto* fitter = panel->gameObject()->AddComponent<SafeAreaFitter>();
    // The right side is left out, so the panel's right anchor keeps its 0 and the span across
    // stays empty.
    fitter->_fitMode = static_cast<FitMode>(1 | 4 | 8);
    RectTransform* child = MakePanel("Background", panel);
    // Values other than 0 and 1, so resetting the x anchors to a full stretch would be noticed.
    child->set_anchorMin({0.2f, 0});
    child->set_anchorMax({0.8f, 1});
    child->gameObject()->AddComponent<studio::SafeAreaChildAntiFitter>();
    StepFrames(2);
    ExpectAnchors(panel, {0, 0.05f}, {0, 0.95f}, "panel");
    ExpectAnchors(child, {0.2f, -0.05f / 0.9f}, {0.8f, 1.0f + 0.05f / 0.9f}, "x kept, y stretched");
}

TEST_F(SafeAreaTest, AnchorPinsRenamesAndFollowsItsSetting) {
    RectTransform* rect = MakePanel("Label");
    // A size other than zero, so the check that pinning clears it has something to show.
    rect->set_sizeDelta({40, 20});
    auto* anchor = rect->gameObject()->AddComponent<studio::MirraUIAnchor>();
    anchor->anchorPos = studio::MirraUIAnchor::AnchorPos::TopRight;
    StepFrames(1);
    ExpectAnchors(rect, {1, 1}, {1, 1}, "top right");
    EXPECT_EQ(rect->sizeDelta(), Vector2(0, 0));
    EXPECT_EQ(rect->gameObject()->name(), "Anchor_TopRight");

    // Nothing is called after the change: the component has to notice the new value by itself
    // during the next frame.
    anchor->anchorPos = studio::MirraUIAnchor::AnchorPos::BottomLeft;
    StepFrames(1);
    ExpectAnchors(rect, {0, 0}, {0, 0}, "changed at run time");
    EXPECT_EQ(rect->gameObject()->name(), "Anchor_BottomLeft");

    // A value outside the enum falls back to the centre, and the name takes the bare number as
    // there is no enumerator name for it.
    anchor->anchorPos = static_cast<studio::MirraUIAnchor::AnchorPos>(42);
    StepFrames(1);
    ExpectAnchors(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, "unknown value");
    EXPECT_EQ(rect->gameObject()->name(), "Anchor_42");
}

TEST_F(SafeAreaTest, AutoActiveBlinksOnGameTimeAndShowEffectControlsIt) {
    auto* host = engine::GameObject::Create("Blinker");
    // The blinking component sits on a different object from the one it hides. On the same object
    // it would switch itself off, and a component on an inactive object gets no more updates.
    auto* target = engine::GameObject::Create("Star");
    auto* blink = host->AddComponent<studio::UIAutoActive>();
    blink->targetAnimObj = engine::Ref<engine::GameObject>(target);
    blink->delayTime = 0.5f;
    // The running total is 0.4 s here, then 0.7 s and 1.7 s. With a delay of 0.5 s and toggles one
    // second apart, the star goes off at 0.5 s and on again at 1.5 s, so each check stays clear of
    // a toggle.
    StepSeconds(0.4f, 0.05f);
    EXPECT_TRUE(target->activeSelf()) << "still in the delay";
    StepSeconds(0.3f, 0.05f);
    EXPECT_FALSE(target->activeSelf()) << "first toggle after the delay";
    StepSeconds(1.0f, 0.05f);
    EXPECT_TRUE(target->activeSelf()) << "toggled again one second later";

    blink->ShowEffect(false);
    // Three seconds would cover several toggles, so a blinker that was still running would be
    // caught.
    StepSeconds(3.0f, 0.05f);
    EXPECT_FALSE(target->activeSelf()) << "hidden and kept hidden";

    // Showing takes effect at once and starts the delay anew: the star is still on after 0.4 s and
    // off after 0.65 s.
    blink->ShowEffect(true);
    EXPECT_TRUE(target->activeSelf());
    StepSeconds(0.4f, 0.05f);
    EXPECT_TRUE(target->activeSelf());
    StepSeconds(0.25f, 0.05f);
    EXPECT_FALSE(target->activeSelf()) << "blinks again after the delay";
}

TEST_F(SafeAreaTest, AutoRotateSpinsOnGameTimeOnly) {
    auto* host = engine::GameObject::Create("Spinner");
    auto* spin = host->AddComponent<studio::UIAutoRotate>();
    spin->targetAnimObj = engine::Ref<engine::GameObject>(host);
    spin->rotateAxis = {0, 0, 1};
    spin->rotateSpeed = 90.0f;
    // 90 degrees per second for one second, taken in ten steps, gives a quarter turn about z.
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(host->transform()->localEulerAngles().z, 90.0f, 0.5f);
    engine::Time::set_timeScale(0.0f);
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(host->transform()->localEulerAngles().z, 90.0f, 0.5f) << "paused game time";
    // The time scale has to be back at 1 before the next check. With time still stopped the angle
    // would stay put whether or not ShowEffect(false) works.
    engine::Time::set_timeScale(1.0f);
    spin->ShowEffect(false);
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(host->transform()->localEulerAngles().z, 90.0f, 0.5f) << "stopped";
}

TEST_F(SafeAreaTest, AutoTransformTweensFromTheForcedStart) {
    auto* host = engine::GameObject::Create("Bouncer");
    auto* auto_ = host->AddComponent<studio::UIAutoTransform>();
    auto_->changePos = true;
    auto_->forceStartPos = true;
    auto_->startPos = {0, 0, 0};
    auto_->endPos = {0, 100, 0};
    // Only the duration of the move is set. The scale check, 1.5 after half a second, rests on the
    // component's own defaults.
    auto_->posTime = 1.0f;
    auto_->changeScale = true;
    auto_->startScale = {1, 1, 1};
    auto_->forceStartScale = true;
    auto_->endScale = {2, 2, 2};
    // A frame of zero length lets the component start without using up any tween time, so the half
    // seconds below count from the start of the tween.
    StepFrames(1, 0.0f);
    StepSeconds(0.5f, 0.05f);
    // At an even speed one step of 0.05 s moves the object 5 units, so the tolerance of 3 allows
    // less than one step of drift.
    EXPECT_NEAR(host->transform()->localPosition().y, 50.0f, 3.0f);
    EXPECT_NEAR(host->transform()->localScale().x, 1.5f, 0.05f);
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(host->transform()->localPosition().y, 100.0f, 3.0f) << "at the end of the first leg";
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(host->transform()->localPosition().y, 50.0f, 3.0f) << "the yoyo loop comes back";
}

} // namespace
