// The small UI tools: drags reported and followed, HUD parts sliding in and out, the lock badge and
// its toast, the tip bubble, frame animations, the following tag and the guide hand.
#include "game/ui/ComDragUiTool.h"
#include "game/ui/ComFollowTool.h"
#include "game/ui/ComShowHideUiTool.h"
#include "game/ui/ComUiDragOperationControl.h"
#include "game/ui/CommonLock.h"
#include "game/ui/CommonPopView.h"
#include "game/ui/GameBGAdapt.h"
#include "game/ui/LeftSwipeGuideUnit.h"
#include "game/ui/MirraHandTipView.h"
#include "game/ui/SpriteAnimation.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace uitest {

using ComUiToolsTest = hftest::EngineFixture;

// Position and delta are set independently, and neither is worked out from the other. A caller
// that tests movement has to pass a fitting delta, while one that needs only the position can
// leave it at zero.
engine::PointerEventData Pointer(float x, float y, float dx = 0.0f, float dy = 0.0f) {
    engine::PointerEventData data;
    data.set_position({x, y});
    data.set_delta({dx, dy});
    return data;
}

TEST_F(ComUiToolsTest, DragAreaReportsEachPhaseWithItsDelta) {
    auto* area = engine::GameObject::Create("Area")->AddComponent<game::ComUiDragOperationControl>();
    std::vector<std::pair<int, float>> seen;
    // The phase arrives as a number: 0 for begin, 1 for each drag and 2 for end. The repeated drag
    // below, with identical data, must be reported twice, so nothing may filter out equal events.
    area->dragEvent.Subscribe([&](int phase, engine::PointerEventData& data) {
        seen.emplace_back(phase, data.delta().x);
    });
    auto begin = Pointer(10, 10, 1);
    auto drag = Pointer(15, 10, 5);
    auto end = Pointer(18, 10, 3);
    area->OnBeginDrag(begin);
    area->OnDrag(drag);
    area->OnDrag(drag);
    area->OnEndDrag(end);
    EXPECT_EQ(seen, (std::vector<std::pair<int, float>>{{0, 1.0f}, {1, 5.0f}, {1, 5.0f}, {2, 3.0f}}));
}

TEST_F(ComUiToolsTest, ADraggedIconFollowsThePointerAndGoesHomeAtTheEnd) {
    auto* slot = engine::GameObject::Create("Slot");
    // With the slot at (100, 100) and the icon as its child, the icon's home is local zero. World
    // and local positions therefore differ, and the checks below use both.
    slot->transform()->set_position({100.0f, 100.0f, 0.0f});
    auto* icon = engine::GameObject::Create("Icon", slot->transform());
    auto* tool = slot->AddComponent<game::ComDragUiTool>();
    tool->moveUi = icon->transform();
    tool->dragOffsetVec = {0.0f, 20.0f, 0.0f};

    auto press = Pointer(100, 100);
    tool->OnPointerDown(press);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.1f) << "lifted";
    auto early = Pointer(300, 300);
    // A drag that arrives before the begin call must not move the icon, although the pointer is
    // already down.
    tool->OnDrag(early);
    EXPECT_EQ(icon->transform()->localPosition(), engine::Vector3::zero()) << "no drag before it began";
    tool->OnBeginDrag(press);
    auto move = Pointer(250, 180);
    // The icon lands at pointer plus offset: (250, 180) and (0, 20) give (250, 200).
    tool->OnDrag(move);
    EXPECT_EQ(icon->transform()->position(), (engine::Vector3{250.0f, 200.0f, 0.0f}));
    // Releasing the pointer restores the size, but the icon goes home only with the end of the
    // drag, which is called after it.
    tool->OnPointerUp(move);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);
    tool->OnEndDrag(move);
    EXPECT_EQ(icon->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);
}

TEST_F(ComUiToolsTest, MoveUiSlidesTheChosenHudParts) {
    auto make = [](const char* name) {
        auto* part = engine::GameObject::Create(name)->AddComponent<game::ComShowHideUiTool>();
        part->showPos = {0.0f, 0.0f, 0.0f};
        part->hidePos = {0.0f, 300.0f, 0.0f};
        return part;
    };
    auto* top = make("TopBar");
    auto* left = make("LeftBar");
    auto* right = make("RightBar");
    // The lists match this name where one is set. The other two parts have none and are found by
    // the names of their objects.
    right->uiName = "Shop";
    // The heights expected after one move. Rows build on each other, because a part that is not
    // chosen stays where the previous row left it.
    struct Case {
        bool show;
        std::vector<std::string> include, except;
        float topY, leftY, rightY;
    };
    // An empty include list chooses every part, and the except list wins over it. In the third row
    // LeftBar stays at 300 from the rows before. In the last row it is both included and excepted,
    // so nothing moves.
    const Case cases[] = {
        {false, {}, {}, 300, 300, 300},
        {true, {"TopBar", "Shop"}, {}, 0, 300, 0},
        {true, {}, {"LeftBar"}, 0, 300, 0},
        {false, {}, {"Shop"}, 300, 300, 0},
        {true, {"LeftBar"}, {"LeftBar"}, 300, 300, 0},
    };
    for (const Case& c : cases) {
        game::ComShowHideUiTool::MoveUi(c.show, c.include, c.except, 0.25f);
        // Slightly longer than the 0.25 s slide, so the parts have arrived when they are measured.
        StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(top->transform()->localPosition().y, c.topY);
        EXPECT_FLOAT_EQ(left->transform()->localPosition().y, c.leftY);
        EXPECT_FLOAT_EQ(right->transform()->localPosition().y, c.rightY);
    }
    engine::Object::Destroy(top->gameObject());
    StepFrames(1);
    // A duration of zero has to place the parts at once, as no frame is stepped before the check.
    // LeftBar goes from 300 to 0 here even though TopBar has been destroyed.
    game::ComShowHideUiTool::MoveUi(true, {}, {}, 0.0f);
    EXPECT_FLOAT_EQ(left->transform()->localPosition().y, 0.0f) << "a part gone is skipped";
}

TEST_F(ComUiToolsTest, TheLockBadgeShowsItsLevelAndAShakeTellsThePlayer) {
    // The toast text comes from this entry, with {0} replaced by the level given to SetLock, so
    // level 7 reads "Opens at level 7".
    studio::MirraLocalization::Set("English", {{"txt_skill_train_lock", "Opens at level {0}"}});
    auto* root = engine::GameObject::Create("Button");
    auto* lock = root->AddComponent<game::CommonLock>();
    auto* badge = engine::GameObject::Create("Lock", root->transform());
    lock->lockObj = badge;
    lock->levelText = engine::GameObject::Create("Level", badge->transform())->AddComponent<engine::Text>();

    lock->SetLock(7, true);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(lock->levelText->text(), "7");
    lock->ShakeLock();
    ASSERT_NE(game::CommonPopView::Current(), nullptr);
    EXPECT_EQ(game::CommonPopView::Current()->text(), "Opens at level 7");
    // The shake turns the badge for a while. By half a second its rotation has to be back at zero,
    // or the badge would stay crooked.
    StepSeconds(0.5f);
    EXPECT_EQ(badge->transform()->localEulerAngles(), engine::Vector3::zero()) << "the shake settles";

    // The first toast is removed so that the last check can only fail because of a new one from
    // the second shake.
    game::CommonPopView::Release();
    StepFrames(1);
    lock->SetLock(7, false);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(lock->isLock);
    lock->ShakeLock();
    EXPECT_EQ(game::CommonPopView::Current(), nullptr) << "nothing to tell once open";
}

TEST_F(ComUiToolsTest, OneTipBubbleAtATimeForTwoSeconds) {
    auto* first = game::CommonPopView::Create("Not enough coins");
    ASSERT_NE(first, nullptr);
    StepSeconds(1.0f);
    EXPECT_EQ(game::CommonPopView::Create("Not enough coins"), first) << "the same text is not repeated";
    // A different text replaces the bubble at once, whereas the same text above gave back the
    // existing one.
    auto* second = game::CommonPopView::Create("Build the barn first");
    ASSERT_NE(second, nullptr);
    StepFrames(1);
    EXPECT_EQ(game::CommonPopView::Current(), second);
    EXPECT_EQ(second->text(), "Build the barn first");
    // The second bubble has now been up for about 1.9 s, and the first was created about 2.9 s
    // ago. The first one's time limit must therefore not take the second away with it.
    StepSeconds(1.9f);
    EXPECT_EQ(game::CommonPopView::Current(), second);
    StepSeconds(0.2f);
    EXPECT_EQ(game::CommonPopView::Current(), nullptr) << "gone after 2 s";
}

TEST_F(ComUiToolsTest, ASpriteAnimationPlaysItsLoopsAndStopsOnTheLastFrame) {
    auto* texture = engine::Texture2D::Create(30, 10);
    std::vector<engine::Ref<engine::Sprite>> frames;
    for (int i = 0; i < 3; ++i) {
        // Cuts the 30 by 10 texture into three squares, starting at x = 0, 10 and 20.
        frames.emplace_back(engine::Sprite::Create(texture, {10.0f * i, 0, 10, 10}, {0.5f, 0.5f}));
    }
    // What the animation should look like after the given time: its frame, whether it still plays,
    // and how often it has reported its end.
    struct Case {
        int loops;
        float seconds;
        int frame;
        bool playing;
        int finished;
    };
    // Three frames of 0.1 s make a loop of 0.3 s. At 0.35 s the second loop is 0.05 s old and
    // shows frame 0. Two loops end at 0.6 s, so at 0.65 s the last frame stays. Zero loops means
    // no end: at 0.95 s the fourth loop is showing frame 0.
    const Case cases[] = {
        {2, 0.05f, 0, true, 0}, {2, 0.15f, 1, true, 0}, {2, 0.35f, 0, true, 0},
        {2, 0.65f, 2, false, 1}, {0, 0.95f, 0, true, 0}, {1, 5.0f, 2, false, 1},
    };
    for (const Case& c : cases) {
        auto* go = engine::GameObject::Create("Sparkle");
        // The object stays inactive while its fields are filled in, so that the animation starts
        // with its sprites, frame time and loop count already set.
        go->SetActive(false);
        auto* image = go->AddComponent<engine::Image>();
        auto* anim = go->AddComponent<game::SpriteAnimation>();
        anim->sprites = frames;
        anim->frameTime = 0.1f;
        anim->LoopTimes = c.loops;
        int finished = 0;
        anim->onFinished = [&] { ++finished; };
        go->SetActive(true);
        // Steps of 0.01 s are much finer than a frame of the animation, and the times stop halfway
        // through a frame, so small rounding errors cannot change the result.
        StepSeconds(c.seconds, 0.01f);
        EXPECT_EQ(anim->curFrame(), c.frame) << c.loops << " loops, " << c.seconds << " s";
        // Checks the picture itself as well, since the frame number alone could move on without
        // the image following.
        EXPECT_EQ(image->sprite().get(), frames[static_cast<std::size_t>(c.frame)].get());
        EXPECT_EQ(anim->isPlaying(), c.playing) << c.loops << " loops, " << c.seconds << " s";
        EXPECT_EQ(finished, c.finished);
        engine::Object::Destroy(go);
        StepFrames(1);
    }
}

TEST_F(ComUiToolsTest, FollowToolAndHandTipTrackTheirTargets) {
    auto* horse = engine::GameObject::Create("Horse");
    auto* tag = engine::GameObject::Create("Tag")->AddComponent<game::ComFollowTool>();
    tag->followTrans = horse->transform();
    tag->offset = {0.0f, 2.0f, 0.0f};
    horse->transform()->set_position({5.0f, 0.0f, 1.0f});
    // The tag moves during a frame, not when its target is set. It ends at target plus offset: (5,
    // 0, 1) and (0, 2, 0) give (5, 2, 1).
    StepFrames(1);
    EXPECT_EQ(tag->transform()->position(), (engine::Vector3{5.0f, 2.0f, 1.0f}));
    tag->enableFollow = false;
    horse->transform()->set_position({9.0f, 0.0f, 0.0f});
    StepFrames(1);
    EXPECT_EQ(tag->transform()->position(), (engine::Vector3{5.0f, 2.0f, 1.0f}));

    auto* view = engine::GameObject::Create("HandTip")->AddComponent<game::MirraHandTipView>();
    auto* hand = engine::GameObject::Create("Hand", view->transform());
    view->hand = hand;
    // The show and hide events are static and reach every hand view, so each one reacts only to
    // calls with its own index.
    view->index = 2;
    game::MirraHandTipView::handTipShowEvent().Invoke(1, true, {{1.0f, 1.0f, 0.0f}});
    EXPECT_FALSE(view->isShowing()) << "another hand's index";
    game::MirraHandTipView::handTipShowEvent().Invoke(2, true, {{0.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}});
    EXPECT_TRUE(view->isShowing());
    EXPECT_TRUE(hand->activeSelf());
    // Half a step puts the hand somewhere between the two points. The wide limits of 10 and 90
    // leave the easing free and only demand that it is really on its way.
    StepSeconds(game::MirraHandTipView::kStepTime / 2.0f);
    EXPECT_GT(hand->transform()->localPosition().x, 10.0f);
    EXPECT_LT(hand->transform()->localPosition().x, 90.0f);
    game::MirraHandTipView::handTipHideEvent().Invoke(2);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(view->isShowing());
}

TEST_F(ComUiToolsTest, TheSwipeHintStartsRightOfTheMiddleAndSlidesLeftOverAndOver) {
    auto* go = engine::GameObject::Create("SwipeGuide");
    go->SetActive(false);
    auto* guide = go->AddComponent<game::LeftSwipeGuideUnit>();
    // The width is set before the object becomes active, because the hint takes its starting place
    // on activation: the 500 below is checked before any frame runs.
    guide->ScreenWidth = 1200.0f;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 500.0f);
    StepSeconds(game::LeftSwipeGuideUnit::kSwipeTime / 2.0f);
    const float halfway = go->transform()->localPosition().x;
    EXPECT_LT(halfway, 500.0f);
    EXPECT_GT(halfway, 500.0f - game::LeftSwipeGuideUnit::kSwipeDistance);
    // A whole swipe later the hint should be at the same point of the next one. The tolerance of
    // 20 allows for the restart not falling exactly on a frame.
    StepSeconds(game::LeftSwipeGuideUnit::kSwipeTime);
    EXPECT_NEAR(go->transform()->localPosition().x, halfway, 20.0f) << "the next swipe";
    go->SetActive(false);
    const float stopped = go->transform()->localPosition().x;
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, stopped) << "a hidden hint stops";
}

TEST_F(ComUiToolsTest, ABackgroundIsScaledUpToCoverTheScreenNeverDown) {
    // Picture width and height, screen width and height, and the scale expected from them.
    struct Case {
        float w, h, sw, sh, scale;
    };
    // The larger of the two ratios wins, but never less than 1. A 1080x1920 picture on a 1080x2340
    // screen has ratios 1 and 1.21875, so it grows by 1.21875. The 2000x3000 picture would need
    // only 0.64 and stays at 1. A width of zero also gives 1 instead of a division by zero.
    for (const Case& c : {Case{1080, 1920, 1080, 1920, 1.0f}, Case{1080, 1920, 1440, 1920, 1440.0f / 1080.0f},
                          Case{1080, 1920, 1080, 2340, 2340.0f / 1920.0f}, Case{2000, 3000, 1080, 1920, 1.0f},
                          Case{0, 1920, 1080, 1920, 1.0f}}) {
        EXPECT_FLOAT_EQ(game::GameBGAdapt::CoverScale(c.w, c.h, c.sw, c.sh), c.scale) << c.w << "x" << c.h;
    }
}

} // namespace uitest
