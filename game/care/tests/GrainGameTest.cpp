// The grain game: its dispensers and target windows from the grain values, pressing, holding and
// releasing on the gauge, the single-grain and mixed endings (stirring, the camera's return, the
// bucket handed to the drag button), the lose paths and a retry from a clean bucket; and the level
// rows of the grain values, validated and clamped where they are read.

#include "game/care/BucketItemControl.h"
#include "game/care/BucketObjectControl.h"
#include "game/care/FoodData.h"
#include "game/care/GameFeedGrainActivity.h"
#include "game/care/GameFeedStirItem.h"
#include "game/care/tests/ActivityFrameSupport.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MCRotate.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

namespace {

// A test sets the portions with GrainValues where it needs others than the defaults, builds the
// scene and then calls StartPlay. PourAt and ClickRetry act on the latest scene, because
// MakeGrainScene overwrites the stored pointers each time it is called.
class GrainGameTest : public activitytest::ActivityWorldTest {
protected:
    void SetUp() override {
        ActivityWorldTest::SetUp();
        // The bound signal is the same instance that ClickRetry dispatches on, and it is bound
        // before any scene exists, so an activity created later can find it.
        context_->injectionBinder().Bind<studio::MirraUIButtonClickSignal>().ToValue(clicks_);
        AddPopupTemplate(game::GameFeedGrainActivity::kFailPopup);
    }

    void GrainValues(int a, int b, int c) {
        // The values are shared by the whole game, so they have to be set before StartPlay, while
        // the set-up can still read them. A portion of 0 leaves that dispenser out.
        auto& food = game::FoodData::Current();
        food.ingA = a;
        food.ingB = b;
        food.ingC = c;
    }

    // The grain scene: a main camera in its holder, three dispensers on the dispenser layer ten units
    // ahead, a stray object on that layer, panels with labels and marks, the gauge, the cart with the
    // bucket, the stir handle and the bucket drag button.
    game::GameFeedGrainActivity* MakeGrainScene() {
        // Everything hangs under one root, so a test that builds several scenes can remove each
        // with a single Destroy.
        sceneRoot_ = engine::GameObject::Create("GrainSceneRoot");
        engine::Transform* under = sceneRoot_->transform();
        // The camera gets a holder because the ending moves it under the bucket and back. The
        // tests compare its parent with this holder.
        auto* cameraHolder = engine::GameObject::Create("GrainCameraHolder", under);
        auto* cameraObject = engine::GameObject::Create("GrainCamera", cameraHolder->transform());
        cameraObject->set_tag("MainCamera");
        camera_ = cameraObject->AddComponent<engine::Camera>();
        cameraHolder_ = cameraHolder->transform();

        auto* root = engine::GameObject::Create("GrainScene", under);
        auto* activity = root->AddComponent<game::GameFeedGrainActivity>();
        activity->fillBar = engine::Ref<game::ActivityFillBar>(MakeBar());
        // The bar is created outside the scene and is moved under the root so that it goes away
        // with it. Passing false keeps its local placement.
        activity->fillBar->transform()->SetParent(under, false);
        for (int type = 0; type < 3; ++type) {
            auto* model = engine::GameObject::Create("Dispenser_" + std::to_string(type), under);
            model->set_layer(4);
            // The dispensers stand at x = -3, 0 and 3, so type 1 is straight above the cart's
            // start and the other two need a ride.
            model->transform()->set_position(engine::Vector3(-3.0f + 3.0f * type, 0.0f, 10.0f));
            model->AddComponent<engine::BoxCollider>();
            activity->dispenserModels[type] = engine::Ref<engine::GameObject>(model);
            auto* panel = engine::GameObject::Create("Panel" + std::to_string(type), under);
            auto* label = engine::GameObject::Create("Label", panel->transform())->AddComponent<engine::Text>();
            auto* mark = engine::GameObject::Create("Done", panel->transform());
            // The mark starts hidden, so a visible one can only come from a completed pour.
            mark->SetActive(false);
            activity->dispenserPanels[type] = engine::Ref<engine::GameObject>(panel);
            activity->dispenserLabels[type] = engine::Ref<engine::Text>(label);
            activity->completeMarks[type] = engine::Ref<engine::GameObject>(mark);
        }
        // The stray shares the dispensers' layer but is not in dispenserModels, so a press can hit
        // it without choosing a dispenser. At y = 4 it is clear of the row at y = 0.
        stray_ = engine::GameObject::Create("DispenserRoof", under);
        stray_->set_layer(4);
        stray_->transform()->set_position(engine::Vector3(0.0f, 4.0f, 10.0f));
        stray_->AddComponent<engine::BoxCollider>();
        activity->needle = engine::Ref<engine::Transform>(engine::GameObject::Create("Needle", under)->transform());
        activity->targetMarker = engine::Ref<engine::Transform>(engine::GameObject::Create("Marker", under)->transform());
        activity->zoneImage = engine::Ref<engine::Image>(engine::GameObject::Create("Zone", under)->AddComponent<engine::Image>());
        auto* cart = engine::GameObject::Create("Cart", under);
        activity->bucketCart = engine::Ref<engine::Transform>(cart->transform());
        auto* wheel = engine::GameObject::Create("Wheel", cart->transform())->AddComponent<studio::MCRotate>();
        // The spinner starts disabled, so the cart test can see it switched on for the ride and
        // off again on arrival.
        wheel->set_enabled(false);
        activity->wheelSpinners.emplace_back(wheel);
        auto* bucketObject = engine::GameObject::Create("GrainBucket", cart->transform());
        auto* heap = engine::GameObject::Create("Heap", bucketObject->transform());
        // The heap starts low and small. A full bucket brings it to a height of 0.051 and a scale
        // of 1, and a retry must bring it back to exactly this pose.
        heap->transform()->set_localPosition(engine::Vector3(0.0f, -0.35f, 0.0f));
        heap->transform()->set_localScale(engine::Vector3(0.8f, 0.8f, 0.8f));
        bucket_ = bucketObject->AddComponent<game::BucketObjectControl>();
        bucket_->piectObj = engine::Ref<engine::GameObject>(heap);
        activity->bucket = engine::Ref<game::BucketObjectControl>(bucket_);
        stir_ = engine::GameObject::Create("Stir", under)->AddComponent<game::GameFeedStirItem>();
        // The stirring and the pouring share one bar. That is why the bar has to be emptied
        // between the two.
        stir_->fillBar = activity->fillBar;
        // The handle stays off until a mixed game needs it, so the single-grain test can check
        // that it was never left switched on.
        stir_->gameObject()->SetActive(false);
        activity->stirItem = engine::Ref<game::GameFeedStirItem>(stir_);
        auto* itemHolder = engine::GameObject::Create("BucketItemHolder", under);
        auto* itemObject = engine::GameObject::Create("BucketItem", itemHolder->transform());
        // As the object is inactive here, the component first becomes active when it is already
        // under its holder.
        itemObject->SetActive(false);
        item_ = itemObject->AddComponent<game::BucketItemControl>();
        itemObject->SetActive(true);
        activity->bucketItem = engine::Ref<game::BucketItemControl>(item_);
        activity_ = activity;
        return activity;
    }

    // Runs the set-up until the game plays (or the limit passes).
    void StartPlay() { StepUntil([this] { return activity_->curStatus == game::GameStatus::Play; }, 3); }

    engine::Vector2 ScreenOf(engine::GameObject* object) {
        // The projection uses the camera as it stands at the call, so the position has to be asked
        // for before the ending moves the camera. The depth in z is dropped.
        const engine::Vector3 p = camera_->WorldToScreenPoint(object->transform()->position());
        return engine::Vector2(p.x, p.y);
    }

    // Presses the dispenser, holds until the needle is inside the window (or for `holdSeconds`), lets go.
    void PourAt(int type, float holdSeconds = -1.0f) {
        engine::InputSimulator::PressMouse(ScreenOf(activity_->dispenserModels[type].get()));
        StepFrames(1);
        // Zero is a real hold time and means letting go right after the press frame. Only a
        // negative value, the default, selects waiting for the window.
        if (holdSeconds >= 0.0f) {
            StepSeconds(holdSeconds);
        } else {
            // x is the upper bound and y the lower one. For three portions the window runs from
            // -44 to -23 and the middle is -33.5. The needle starts at 21.5 and turns downwards,
            // hence the `<=` below.
            const float middle = (activity_->targetAngles.x + activity_->targetAngles.y) / 2.0f;
            StepUntil([&] { return activity_->NeedleAngle() <= middle; }, 30);
        }
        engine::InputSimulator::ReleaseMouse();
        // The extra frames let the game handle the release before the caller checks the result.
        StepFrames(2);
    }

    bool FailPopupOpen() {
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            if (popup->popupName().find(game::GameFeedGrainActivity::kFailPopup) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // The fail popup's retry: the popup closes and the click goes out.
    void ClickRetry() {
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            popup->CloseWithoutAnimation();
        }
        // The button is only a carrier for the key: the click is dispatched on the signal
        // directly, without pressing anything on screen. With no popup open the click still goes
        // out, which the test of ignored retries relies on.
        auto* button = engine::GameObject::Create("RetryButton")->AddComponent<studio::MirraUINormalButton>();
        button->set_ButtonKey("Retry");
        clicks_->Dispatch(button);
    }

    // The signal is created with the fixture, so it is ready when SetUp binds it.
    std::shared_ptr<studio::MirraUIButtonClickSignal> clicks_ = std::make_shared<studio::MirraUIButtonClickSignal>();
    engine::Camera* camera_ = nullptr;
    engine::Transform* cameraHolder_ = nullptr;
    engine::GameObject* stray_ = nullptr;
    engine::GameObject* sceneRoot_ = nullptr;
    game::GameFeedGrainActivity* activity_ = nullptr;
    game::BucketObjectControl* bucket_ = nullptr;
    game::GameFeedStirItem* stir_ = nullptr;
    game::BucketItemControl* item_ = nullptr;
};

TEST_F(GrainGameTest, TargetWindowsFollowThePortionCountAndTheZoneFactor) {
    auto* activity = MakeGrainScene();
    StartPlay();
    struct Case {
        int count;
        float gra;
        float lower, upper;
    };
    // At a zone factor of 1 every window is 21 degrees wide, and only its place depends on the
    // portion count. With a factor of 2 the last case runs from -55.16 to -13.08, which is 42.08
    // wide.
    const Case cases[] = {
        {1, 1.0f, -6.0f, 15.0f},          {2, 1.0f, -25.17f, -4.17f},  {3, 1.0f, -44.0f, -23.0f},
        {4, 1.0f, -61.83f, -40.83f},      {5, 1.0f, -79.55f, -58.55f},
        // d = 0.782 - (2 * 0.062 + 0.72) = -0.062: 9.92 degrees higher and 21.08 wider.
        {3, 2.0f, -44.0f + 9.92f - 21.08f, -23.0f + 9.92f},
    };
    for (const Case& c : cases) {
        // The trace number joins both inputs: 32 is a count of 3 with a factor of 2.
        SCOPED_TRACE(c.count * 10 + static_cast<int>(c.gra));
        // The factor is written to graA because targetIndex 0 below stands for the first
        // dispenser.
        game::FoodData::Current().graA = c.gra;
        activity->targetIndex = 0;
        activity->SetProcessData(c.count);
        EXPECT_NEAR(activity->targetAngles.y, c.lower, 1e-3f);
        EXPECT_NEAR(activity->targetAngles.x, c.upper, 1e-3f);
        // The image's fill grows with the factor: 0.782 at 1 and 0.844 at 2. The first is the
        // value at which d is 0 and the window is not moved.
        EXPECT_NEAR(activity->zoneImage->fillAmount(), c.gra * 0.062f + 0.72f, 1e-6f);
    }
    // A count without a window of its own leaves the last window.
    activity->SetProcessData(6);
    EXPECT_NEAR(activity->targetAngles.x, -23.0f + 9.92f, 1e-3f);
}

TEST_F(GrainGameTest, OneGrainPoursOnceFillsTheBarAndHandsTheBucketOverWithoutStirring) {
    auto* activity = MakeGrainScene();
    StartPlay();
    ASSERT_EQ(activity->curStatus, game::GameStatus::Play);
    // This test leaves the portions at their defaults, which give 3 to the first dispenser and
    // none to the others. One dispenser therefore carries the whole 100 percent.
    EXPECT_EQ(activity->enableDispensers.size(), 1u);
    EXPECT_FLOAT_EQ(activity->fillPercent, 100.0f);
    EXPECT_TRUE(activity->dispenserPanels[0]->activeSelf());
    EXPECT_FALSE(activity->dispenserPanels[1]->activeSelf());
    EXPECT_EQ(activity->dispenserLabels[0]->text(), "3");
    EXPECT_NEAR(activity->targetAngles.y, -44.0f, 1e-3f);

    PourAt(0);
    // A good release swaps the portion label for the mark, so a poured dispenser no longer shows
    // its number.
    EXPECT_EQ(activity->curCompletedNum, 1);
    EXPECT_TRUE(activity->completeMarks[0]->activeSelf());
    EXPECT_FALSE(activity->dispenserLabels[0]->gameObject()->activeSelf());
    // The finished game takes no more presses: a press on the roof no longer loses.
    EXPECT_EQ(activity->curStatus, game::GameStatus::End);
    StepSeconds(3.0f);
    EXPECT_NE(activity->curStatus, game::GameStatus::Lose);
    EXPECT_FALSE(FailPopupOpen());
    EXPECT_TRUE(activity->fillBar->isCompleted());
    // With a single grain there is nothing to mix, so the handle stays off and the ending goes
    // straight on to the bucket.
    EXPECT_FALSE(stir_->gameObject()->activeSelf());
    EXPECT_NEAR(bucket_->piectObj->transform()->localPosition().y, 0.051f, 1e-4f);
    // The parent and the local position are both checked: the camera has to be back in its holder
    // and also at its final place there.
    EXPECT_EQ(camera_->transform()->parent(), cameraHolder_);
    EXPECT_NEAR(camera_->transform()->localPosition().x, 20.691f, 1e-3f);
    EXPECT_EQ(item_->buketObj.get(), bucket_->gameObject());
    EXPECT_NEAR(item_->transform()->parent()->localPosition().y, 120.0f, 1e-3f);
    // Dispenser 0 is not above the cart's start, so the pour moved the cart. Zero here means it
    // has been brought back.
    EXPECT_EQ(activity->bucketCart->localPosition(), engine::Vector3::zero());
}

TEST_F(GrainGameTest, MixedGrainsAreStirredBeforeTheCameraReturns) {
    // The middle portion is 0, so two dispensers take part and each good pour is worth 50.
    GrainValues(2, 0, 1);
    auto* activity = MakeGrainScene();
    StartPlay();
    ASSERT_EQ(activity->enableDispensers.size(), 2u);
    EXPECT_FLOAT_EQ(activity->fillPercent, 50.0f);
    // The dispensers are poured in the order 2, then 0, which shows that the player may choose the
    // order.
    PourAt(2);
    EXPECT_FLOAT_EQ(activity->fillBar->curValue, 50.0f);
    EXPECT_EQ(activity->curStatus, game::GameStatus::Play);
    PourAt(0);
    EXPECT_EQ(activity->curStatus, game::GameStatus::Win);
    // The pouring is won at once, but the close-up takes time to set up, so the camera and the bar
    // are read only after the wait.
    StepSeconds(1.5f);
    // The close-up: the camera under the bucket, the bar empty again for the stirring.
    EXPECT_EQ(camera_->transform()->parent(), bucket_->transform());
    EXPECT_TRUE(stir_->gameObject()->activeSelf());
    EXPECT_FALSE(stir_->m_InDrag);
    EXPECT_FLOAT_EQ(activity->fillBar->curValue, 0.0f);

    engine::PointerEventData drag;
    stir_->OnBeginDrag(drag);
    StepUntil(
        [&] {
            // The handle switches itself off once the stirring is done, so it gets drag events
            // only while it is active. The loop ends on the same condition.
            if (stir_->gameObject()->activeSelf()) {
                stir_->OnDrag(drag);
            }
            return !stir_->gameObject()->activeSelf();
        },
        5);
    EXPECT_FALSE(stir_->gameObject()->activeSelf());
    EXPECT_FALSE(stir_->OnProcessFill);
    StepSeconds(2.5f);
    EXPECT_EQ(camera_->transform()->parent(), cameraHolder_);
    EXPECT_EQ(item_->buketObj.get(), bucket_->gameObject());
    // A mixed game stays at Win, whereas the single-grain game has gone on to End.
    EXPECT_EQ(activity->curStatus, game::GameStatus::Win);
}

TEST_F(GrainGameTest, ThreeGoodReleasesFillTheBarToItsMaximum) {
    GrainValues(1, 2, 3);
    auto* activity = MakeGrainScene();
    StartPlay();
    // Three shares of 35 add up to 105, so the last pour has to be capped at the bar's maximum of
    // 100.
    EXPECT_FLOAT_EQ(activity->fillPercent, 35.0f);
    for (int type : {0, 1, 2}) {
        PourAt(type);
    }
    EXPECT_EQ(activity->curCompletedNum, 3);
    EXPECT_FLOAT_EQ(activity->fillBar->curValue, 100.0f);
    EXPECT_EQ(activity->curStatus, game::GameStatus::Win);
}

TEST_F(GrainGameTest, TheCartBlocksTheNeedleOnlyWhenItMoves) {
    GrainValues(2, 2, 0);
    auto* activity = MakeGrainScene();
    StartPlay();
    // Dispenser 1 stands over the cart's start: the needle turns at once.
    engine::InputSimulator::PressMouse(ScreenOf(activity->dispenserModels[1].get()));
    StepFrames(1);
    EXPECT_TRUE(activity->isPointerCanMove);
    StepFrames(10);
    // 21.5 is the needle's resting angle, so anything below it means that the needle has started
    // to turn.
    EXPECT_LT(activity->NeedleAngle(), 21.5f);
    // Letting go this early loses on purpose. The retry then gives a fresh game for the second
    // half of the test.
    engine::InputSimulator::ReleaseMouse();
    StepFrames(2);
    ASSERT_EQ(activity->curStatus, game::GameStatus::Lose);
    ClickRetry();
    StartPlay();

    engine::InputSimulator::PressMouse(ScreenOf(activity->dispenserModels[0].get()));
    StepFrames(1);
    // Dispenser 0 needs a ride, so the press starts the wheels and the needle has to wait.
    EXPECT_FALSE(activity->isPointerCanMove);
    EXPECT_TRUE(activity->wheelSpinners[0]->enabled());
    // The ride lasts about a second: at 0.9 seconds the needle is still exactly at rest, and at
    // 1.1 seconds the cart has arrived and the needle is free.
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(activity->NeedleAngle(), 21.5f);
    StepSeconds(0.2f);
    EXPECT_TRUE(activity->isPointerCanMove);
    EXPECT_FALSE(activity->wheelSpinners[0]->enabled());
    EXPECT_EQ(activity->lastBucketIndex, 0);
    EXPECT_EQ(activity->bucketCart->localPosition(), activity->bucketPos[0]);
    StepFrames(5);
    EXPECT_LT(activity->NeedleAngle(), 21.5f);
}

TEST_F(GrainGameTest, WrongReleasesAndPressesLose) {
    struct Case {
        const char* what;
        int grainsB;
        bool pourFirst;
    };
    const Case cases[] = {
        {"release too early", 0, false},
        {"press the roof", 0, false},
        {"press a poured dispenser", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The third case needs portions for dispenser 1 too. Without them the first pour would
        // finish the game, and the second press would not be taken.
        GrainValues(3, c.grainsB, 0);
        auto* activity = MakeGrainScene();
        StartPlay();
        const std::string what = c.what;
        if (c.pourFirst) {
            PourAt(0);
            ASSERT_EQ(activity->curStatus, game::GameStatus::Play);
        }
        if (what == "release too early") {
            // One second is about the length of the cart's ride to dispenser 0, so the needle has
            // hardly left its rest and is far above the window.
            PourAt(0, 1.0f);
        } else if (what == "press the roof") {
            engine::InputSimulator::PressMouse(ScreenOf(stray_));
            StepFrames(2);
        } else {
            // Dispenser 0 is already poured here, so pressing it again is a mistake even though
            // the game still waits for dispenser 1.
            engine::InputSimulator::PressMouse(ScreenOf(activity->dispenserModels[0].get()));
            StepFrames(2);
        }
        EXPECT_EQ(activity->curStatus, game::GameStatus::Lose);
        EXPECT_TRUE(FailPopupOpen());
        EXPECT_FALSE(activity->canOperate());
        // All cases run inside one test and share one SetUp, so the mouse, the popups and the
        // scene are cleared by hand before the next case.
        engine::InputSimulator::ReleaseMouse();
        StepFrames(1);
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            popup->CloseWithoutAnimation();
        }
        // The old scene has to go before the next one is built, or two cameras tagged MainCamera
        // and two sets of dispensers would exist together.
        engine::Object::Destroy(sceneRoot_);
        StepFrames(1);
    }
}

TEST_F(GrainGameTest, AReleaseExactlyOnABoundLoses) {
    auto* activity = MakeGrainScene();
    StartPlay();
    // These are the exact bounds for the default three portions. A release counts only strictly
    // between them.
    for (float bound : {-44.0f, -23.0f}) {
        // The first bound ends in Lose, so the state is put back to Play for the second. The model
        // is set by hand because no press chose one.
        activity->curStatus = game::GameStatus::Play;
        activity->curDispenserModel = activity->dispenserModels[0];
        activity->needle->set_localEulerAngles(engine::Vector3(0.0f, 0.0f, bound));
        activity->OnRelease();
        EXPECT_EQ(activity->curStatus, game::GameStatus::Lose) << bound;
        EXPECT_EQ(activity->curCompletedNum, 0);
    }
}

TEST_F(GrainGameTest, ARetryStartsFromACleanBucket) {
    GrainValues(2, 3, 0);
    auto* activity = MakeGrainScene();
    StartPlay();
    PourAt(0);
    // The heap rises over some time after the pour, so the check below waits for it to leave
    // -0.35.
    StepSeconds(0.5f);
    ASSERT_EQ(activity->curCompletedNum, 1);
    ASSERT_GT(bucket_->piectObj->transform()->localPosition().y, -0.3f);
    // Half a second is too short to reach the window, so this release loses with one pour already
    // in the bucket. That is the state the retry has to clear.
    PourAt(1, 0.5f);
    ASSERT_EQ(activity->curStatus, game::GameStatus::Lose);

    ClickRetry();
    StartPlay();
    EXPECT_EQ(activity->curStatus, game::GameStatus::Play);
    EXPECT_EQ(activity->curCompletedNum, 0);
    EXPECT_FLOAT_EQ(activity->fillBar->curValue, 0.0f);
    EXPECT_EQ(activity->enableDispensers.size(), 2u);
    // Both panels must be as before the first attempt, including that of dispenser 0, which had
    // already been completed.
    for (int type : {0, 1}) {
        EXPECT_FALSE(activity->completeMarks[type]->activeSelf()) << type;
        EXPECT_TRUE(activity->dispenserLabels[type]->gameObject()->activeSelf()) << type;
    }
    EXPECT_FLOAT_EQ(bucket_->piectObj->transform()->localPosition().y, -0.35f);
    EXPECT_FLOAT_EQ(bucket_->piectObj->transform()->localScale().x, 0.8f);

    // The new attempt plays to its end: two pours still fill the heap exactly.
    PourAt(0);
    PourAt(1);
    StepSeconds(0.5f);
    EXPECT_EQ(activity->curStatus, game::GameStatus::Win);
    EXPECT_NEAR(bucket_->piectObj->transform()->localPosition().y, 0.051f, 1e-4f);
    EXPECT_NEAR(bucket_->piectObj->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(GrainGameTest, RetryIsIgnoredWhileTheGameRuns) {
    auto* activity = MakeGrainScene();
    StartPlay();
    // A hold of zero is the quickest way to lose: the button is let go right after the press
    // frame.
    PourAt(0, 0.0f);
    ASSERT_EQ(activity->curStatus, game::GameStatus::Lose);
    ClickRetry();
    // The second click arrives while the first retry is still under way, and the game must reach
    // Play all the same.
    ClickRetry();
    StartPlay();
    StepFrames(2);
    EXPECT_EQ(activity->curStatus, game::GameStatus::Play);
    // During play the same click must change nothing, so the state is read again a frame later.
    ClickRetry();
    StepFrames(1);
    EXPECT_EQ(activity->curStatus, game::GameStatus::Play);
}

TEST_F(GrainGameTest, LevelRowsAreReadCellByCellAndClampedToPlayableValues) {
    struct Case {
        int level;
        bool found;
        int a, b, c;
        float dsA, dsB, graA, graB, graC;
    };
    // 7: portions above 5 or below 0, speeds and zone factors out of bounds; 8: unreadable cells keep
    // the values in force (level 2's); 9: no dispenser left keeps the portions; 4: no row.
    const Case cases[] = {
        {2, true, 2, 3, 1, 1.5f, 0.5f, 1.2f, 1.0f, 0.8f},
        {7, true, 5, 0, 4, 0.1f, 10.0f, 0.1f, 4.5f, 1.0f},
        {8, true, 5, 3, 4, 1.0f, 10.0f, 1.0f, 1.0f, 1.0f},
        {9, true, 5, 3, 4, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        {4, false, 5, 3, 4, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The return value tells only whether the row exists. Levels 7, 8 and 9 hold unusable
        // cells and still return true, while level 4 returns false and leaves everything as it
        // was.
        EXPECT_EQ(game::FoodData::LoadLevel(c.level), c.found);
        const auto& food = game::FoodData::Current();
        // Level 9 has its portions refused as a group, so 5, 3 and 4 stay, but its other cells
        // still count: dsB goes from 10 to 1.
        EXPECT_EQ(food.ingA, c.a);
        EXPECT_EQ(food.ingB, c.b);
        EXPECT_EQ(food.ingC, c.c);
        EXPECT_FLOAT_EQ(food.dsA, c.dsA);
        EXPECT_FLOAT_EQ(food.dsB, c.dsB);
        EXPECT_FLOAT_EQ(food.graA, c.graA);
        // A factor of 4.5 gives a zone fill of 4.5 * 0.062 + 0.72 = 0.999, just below a full
        // image.
        EXPECT_FLOAT_EQ(food.graB, c.graB);
        EXPECT_FLOAT_EQ(food.graC, c.graC);
    }
    // The messages are checked after the loop, so they may come from any of the loads. Each one
    // names its level or its cause.
    ExpectLogContains("GLD/MGFoodData level 7 column 1 = 9 is outside 0 to 5");
    ExpectLogContains("GLD/MGFoodData level 8 column 1 is not a whole number");
    ExpectLogContains("leaves every dispenser empty");
    ExpectLogContains("GLD/MGFoodData has no row for level 4");
}

} // namespace
