/*
 * Checks the manager's group control and how it copes with changes made while it is updating.
 * Tweens are created through Box, which sets itself as their target, and are then found by target,
 * by text or number id, or all at once. Several tests kill, restart or create tweens from
 * callbacks that run inside an update, and compare values and counts afterwards. The last test
 * uses its own managers to check which one is current as they are destroyed.
 */
#include "runtime/tween/tests/TweenTestSupport.h"

namespace tween {
namespace {

using testing::Box;

class TweenManagerTest : public testing::TweenFixture {};

TEST_F(TweenManagerTest, KillAndCompleteByTargetAndId) {
    Box a, b, c;
    a.To(10, 1).SetId("fade");
    a.To(10, 1).SetId(7);
    b.To(10, 1).SetId("fade");
    c.To(10, 1);
    EXPECT_TRUE(Tween::IsTweening(&a));
    EXPECT_TRUE(Tween::IsTweening("fade"));
    EXPECT_TRUE(Tween::IsTweening(7));
    EXPECT_FALSE(Tween::IsTweening("7")); // a number id is not a text id
    EXPECT_EQ(Tween::TweensById("fade").size(), 2u);
    EXPECT_EQ(Tween::TweensByTarget(&a).size(), 2u);
    // Both tweens on a match by target, whatever their ids are.
    EXPECT_EQ(Tween::Kill(&a), 2);
    EXPECT_FALSE(Tween::IsTweening(&a));
    EXPECT_EQ(Tween::TweensById("fade").size(), 1u);
    // Only the tween on b still has this id. Completing it also kills it, which is why KillAll
    // further down finds just the one on c.
    EXPECT_EQ(Tween::Complete("fade"), 1);
    EXPECT_EQ(b.x, 10.0f);
    EXPECT_EQ(Tween::Kill("nothing"), 0);
    // An empty key matches nothing; it does not stand for all tweens.
    EXPECT_EQ(Tween::Kill(TweenKey()), 0);
    Step(0.5f);
    EXPECT_EQ(a.x, 0.0f);
    EXPECT_GT(c.x, 0.0f);
    EXPECT_EQ(Tween::KillAll(true), 1);
    EXPECT_EQ(c.x, 10.0f);
    EXPECT_EQ(manager.TotalActiveTweens(), 0);
}

TEST_F(TweenManagerTest, PausePlayByKeyAndPlayingChecks) {
    Box a;
    a.To(10, 1).SetEase(Ease::Linear);
    EXPECT_EQ(Tween::Pause(&a), 1);
    EXPECT_TRUE(Tween::IsTweening(&a));
    // The second argument asks for tweens that are playing, so a paused one is not counted.
    EXPECT_FALSE(Tween::IsTweening(&a, true));
    Step(0.5f);
    EXPECT_EQ(a.x, 0.0f);
    EXPECT_EQ(Tween::Play(&a), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a.x, 5.0f);
    EXPECT_EQ(manager.TotalPlayingTweens(), 1);
}

TEST_F(TweenManagerTest, TweensMadeInCallbacksStartAtTheNextUpdate) {
    Box a, b;
    TweenHandle second;
    // The handle lives outside the callback, so the new tween can be checked after the update that
    // created it.
    a.To(1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { second = b.To(1, 1).SetEase(Ease::Linear); });
    Step(0.5f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(b.x, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b.x, 0.5f);
}

TEST_F(TweenManagerTest, KillingOtherTweensInsideCallbacks) {
    Box a, b, c;
    TweenHandle hb, hc;
    // The handles are captured by reference and are still empty here; they are filled before the
    // first step runs the callback.
    a.To(1, 1).OnUpdate([&] {
        hb.Kill();
        Tween::Kill(&c);
    });
    hb = b.To(1, 1);
    hc = c.To(1, 1);
    Step(0.5f);
    EXPECT_EQ(b.x, 0.0f); // killed before its turn in the same update
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_FALSE(hb.IsActive());
    EXPECT_FALSE(hc.IsActive());
    // Only the tween that did the killing is left.
    EXPECT_EQ(manager.TotalActiveTweens(), 1);
}

TEST_F(TweenManagerTest, KillingItselfAndKillAllInsideCallbacks) {
    Box a, b;
    int kills = 0;
    TweenHandle self;
    self = a.To(1, 1).OnUpdate([&] { self.Kill(); }).OnKill([&] { ++kills; });
    Step(0.5f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(kills, 1);

    int completes = 0;
    b.To(1, 1).OnComplete([&] { ++completes; });
    Box c;
    // Fires at 0.25 s while the tween on b is a quarter done. That tween has to be brought to its
    // end and completed once, although the manager is in the middle of an update.
    c.To(1, 0.25f).OnComplete([&] { Tween::KillAll(true); });
    Step(0.25f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(b.x, 1.0f);
    EXPECT_EQ(manager.TotalActiveTweens(), 0);
}

TEST_F(TweenManagerTest, RestartingFromOnComplete) {
    Box a;
    int completes = 0;
    TweenHandle h;
    // Without auto kill the tween stays alive after completing, so its own completion callback can
    // restart it.
    h = a.To(1, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
        if (++completes < 3) {
            h.Restart();
        }
    });
    // Eight steps give 4 s, enough for three runs of 1 s with time to spare, in which a further
    // completion would be noticed.
    Step(0.5f, 8);
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(a.x, 1.0f);
}

TEST_F(TweenManagerTest, UpdateFromACallbackIsRefused) {
    Box a;
    // If the inner call were carried out, its full second would finish the tween at once.
    a.To(1, 1).OnUpdate([&] { manager.Update(1.0f, 1.0f); });
    Step(0.25f);
    EXPECT_LT(a.x, 1.0f);
    EXPECT_FALSE(log->lines.empty());
}

TEST_F(TweenManagerTest, ManyTweensStepIndependently) {
    // The vector gets its full size up front. Each tween keeps the address of its box, so growing
    // the vector later would leave those addresses dangling.
    std::vector<Box> boxes(50);
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]
            .To(static_cast<float>(i), 1)
            .SetEase(Ease::Linear)
            .SetDelay(static_cast<float>(i % 5) * 0.1f);
    }
    // The longest delay is 0.4 s, so the last tween ends at 1.4 s, well within these 2 s.
    Step(0.1f, 20);
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_FLOAT_EQ(boxes[i].x, static_cast<float>(i));
    }
    EXPECT_EQ(manager.TotalActiveTweens(), 0);
}

// Two managers made current one after the other (as two engines do), destroyed in either order:
// the current one is always a live manager, and tweens made then land in it.
TEST(TweenManagerCurrentTest, ManagersDestroyedInAnyOrderLeaveALiveOneCurrent) {
    for (bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst ? "destroyed in creation order" : "destroyed in reverse order");
        // Fatal on purpose: each pass relies on starting with no manager, and on the previous pass
        // having left none.
        ASSERT_EQ(TweenManager::Current(), nullptr);
        auto first = std::make_unique<TweenManager>();
        first->MakeCurrent();
        auto second = std::make_unique<TweenManager>();
        second->MakeCurrent();
        EXPECT_EQ(TweenManager::Current(), second.get());

        // These are references to the owning pointers, so a reset through them destroys the
        // manager itself.
        auto& goesFirst = firstGoesFirst ? first : second;
        auto& goesLast = firstGoesFirst ? second : first;
        goesFirst.reset();
        EXPECT_EQ(TweenManager::Current(), goesLast.get());
        Box box;
        box.To(10, 1);
        // The new tween must be counted by the manager that is left, not just created without an
        // error.
        EXPECT_EQ(goesLast->TotalActiveTweens(), 1);
        goesLast.reset();
        EXPECT_EQ(TweenManager::Current(), nullptr);
    }
}

} // namespace
} // namespace tween
