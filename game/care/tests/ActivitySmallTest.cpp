// The two small activities on the frame: the fruit bucket, which plays at once under the fruit
// game's gravity, ends when the shared progress signal fills its bar and puts gravity back (also
// when left early); and the hay stacking's start.

#include "game/care/BucketItemControl.h"
#include "game/care/FruitData.h"
#include "game/care/GameFeedFruitsActivity.h"
#include "game/care/GameStackingHayActivity.h"
#include "game/care/tests/ActivityFrameSupport.h"
#include "game/core/GameSignals.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

// Runs two concrete activities from their first frame to the state they should reach, with the
// progress signal or plain time as the driver. The fruit bucket changes the engine's global
// gravity while it plays, so its tests follow that value through the start, the end and an early
// destruction. Its end is a timed sequence that moves several scene objects, which is why the
// fixture keeps pointers to them. The hay stacking needs only a bar and two frames.
class ActivitySmallTest : public activitytest::ActivityWorldTest {
protected:
    // Builds the activity with every scene object its ending touches. The bar gets a maximum of 30
    // so that the 100 seen after the start must come from the activity.
    game::GameFeedFruitsActivity* MakeFruitBucket() {
        auto* activity = engine::GameObject::Create("FruitBucketActivity")->AddComponent<game::GameFeedFruitsActivity>();
        activity->fillBar = engine::Ref<game::ActivityFillBar>(MakeBar(30.0f));
        activity->process = engine::Ref<engine::Transform>(activity->fillBar->transform());
        hearts_ = engine::GameObject::Create("SmallHearts");
        activity->heartObj = engine::Ref<engine::Transform>(hearts_->transform());
        effect_ = engine::GameObject::Create("Sparkles");
        activity->parentEffect = engine::Ref<engine::GameObject>(effect_);
        auto* cameraObject = engine::GameObject::Create("SmallCamera");
        camera_ = cameraObject->AddComponent<engine::Camera>();
        activity->mainCamera = engine::Ref<engine::Camera>(camera_);
        auto* holder = engine::GameObject::Create("SmallBucketHolder");
        auto* itemObject = engine::GameObject::Create("SmallBucketItem", holder->transform());
        // Inactive while the component is added, so the item wakes only when it is switched on
        // below.
        itemObject->SetActive(false);
        item_ = itemObject->AddComponent<game::BucketItemControl>();
        itemObject->SetActive(true);
        activity->buketItemControl = engine::Ref<game::BucketItemControl>(item_);
        bucket_ = engine::GameObject::Create("SmallBucket");
        activity->buket = engine::Ref<engine::GameObject>(bucket_);
        return activity;
    }

    engine::GameObject* hearts_ = nullptr;
    engine::GameObject* effect_ = nullptr;
    engine::Camera* camera_ = nullptr;
    game::BucketItemControl* item_ = nullptr;
    engine::GameObject* bucket_ = nullptr;
};

TEST_F(ActivitySmallTest, TheFruitBucketEndsWhenTheSharedSignalFillsItsBar) {
    // A level speed of 1.5 gives a gravity of 1.5 * -100 = -150 on the y axis, which tells it
    // apart from the plain -100 of the next test.
    game::FruitData::Current().levelSpeed = 1.5f;
    game::FruitData::SetGavityAndFruitSpeed();
    auto* activity = MakeFruitBucket();
    StepFrames(1);
    EXPECT_EQ(activity->curStatus, game::GameStatus::Play);
    EXPECT_FLOAT_EQ(activity->fillBar->maxValue, 100.0f);
    EXPECT_EQ(engine::Physics::gravity(), engine::Vector3(0.0f, -150.0f, 0.0f));
    // Losing in the fruit game does not end this activity, so the status stays at Play.
    game::GameSignals::FruitGameLoseSignal().Dispatch();
    EXPECT_EQ(activity->curStatus, game::GameStatus::Play);

    // 60 of 100 leaves the bar short of full; with the maximum of 30 it was built with, the game
    // would already be over. The second 60 is clamped at 100 and fills it.
    game::GameSignals::ProcessBarFill().Dispatch(60);
    StepSeconds(4.0f);
    EXPECT_EQ(activity->curStatus, game::GameStatus::Play);
    game::GameSignals::ProcessBarFill().Dispatch(60);
    // Stops stepping as soon as the status changes, so the waits below are measured from the start
    // of the ending.
    StepUntil([&] { return activity->curStatus == game::GameStatus::End; }, 5);
    ASSERT_EQ(activity->curStatus, game::GameStatus::End);
    // The ending hands the bucket object over to the drag item.
    EXPECT_EQ(item_->buketObj.get(), bucket_);
    StepSeconds(0.6f);
    EXPECT_NEAR(hearts_->transform()->localPosition().y, 300.0f, 1e-3f);
    EXPECT_NEAR(activity->fillBar->transform()->localPosition().x, 217.0f, 1e-3f);
    // The hearts and the bar have already moved away, but gravity is still the fruit game's; it
    // goes back only later in the ending.
    EXPECT_EQ(engine::Physics::gravity(), engine::Vector3(0.0f, -150.0f, 0.0f));
    StepSeconds(2.5f);
    EXPECT_EQ(engine::Physics::gravity(), game::GameFeedFruitsActivity::NormalGravity());
    EXPECT_FALSE(activity->parentEffect);
    EXPECT_NEAR(camera_->transform()->localPosition().z, -4.32f, 1e-3f);
    // The item's parent is what moves, so the holder is measured and not the item itself.
    EXPECT_NEAR(item_->transform()->parent()->localPosition().y, 120.0f, 1e-3f);
}

TEST_F(ActivitySmallTest, LeavingTheFruitBucketEarlyPutsGravityBack) {
    auto* activity = MakeFruitBucket();
    StepFrames(1);
    ASSERT_EQ(engine::Physics::gravity(), engine::Vector3(0.0f, -100.0f, 0.0f));
    // The status never reached End, so putting gravity back has to happen when the activity is
    // destroyed. Otherwise the fruit game's gravity would stay on for every later scene.
    engine::Object::Destroy(activity->gameObject());
    StepFrames(1);
    EXPECT_EQ(engine::Physics::gravity(), game::GameFeedFruitsActivity::NormalGravity());
}

TEST_F(ActivitySmallTest, HayStackingPlaysAfterItsStartSequence) {
    auto* activity = engine::GameObject::Create("Hay")->AddComponent<game::GameStackingHayActivity>();
    activity->fillBar = engine::Ref<game::ActivityFillBar>(MakeBar());
    // A leftover value, which the start has to clear.
    activity->fillBar->curValue = 40.0f;
    EXPECT_EQ(activity->curStatus, game::GameStatus::PrepareStart);
    StepFrames(1);
    EXPECT_FLOAT_EQ(activity->fillBar->curValue, 0.0f);
    // The first frame runs the start and the reset; by the end of the second the start sequence
    // has set Play.
    StepFrames(1);
    EXPECT_EQ(activity->curStatus, game::GameStatus::Play);
    EXPECT_TRUE(activity->canOperate());
}

} // namespace
