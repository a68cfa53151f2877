// The feed bucket: the feeding animation once per bucket, the heap growing by shares of the grains
// used, the mixture's texture, stirring that turns the feed and fills the bar, and the drag button
// that carries the bucket and hides once the horse is fed.

#include "game/care/BucketItemControl.h"
#include "game/care/BucketObjectControl.h"
#include "game/care/FoodData.h"
#include "game/care/GameFeedStirItem.h"
#include "game/care/tests/ActivityFrameSupport.h"
#include "game/core/GameSignals.h"
#include "game/ui/ComFollowTool.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/EventData.h"

#include <gtest/gtest.h>

namespace {

// Builds a bucket by hand with its heap, feed surfaces and textures, then runs each stage of the
// feeding on it: pouring, mixing, stirring, carrying and feeding. The amounts in
// FoodData::Current() steer the heap, the texture and the stirred layer; they are shared, so a
// test that depends on them sets them first. The bucket reports feeding through the shared feed
// signal, and the drag button listens to the same signal to hide itself. Timed steps are checked
// after stepping past their length, or on both sides of it.
class BucketObjectTest : public activitytest::ActivityWorldTest {
protected:
    // Gives every surface a material of its own, so a texture or an angle set on one does not show
    // up on another.
    engine::GameObject* BucketSurface(const char* name, engine::Transform* parent) {
        auto* go = engine::GameObject::Create(name, parent);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterial(engine::Material::Create(engine::Shader::Find("Custom/Feed")));
        return go;
    }
    // The bucket hangs under a holder with the animation; feeding moves and hides the holder, and
    // destroying it removes the whole bucket. The returned bucket has not started yet, so callers
    // step a frame before using what its start prepares.
    game::BucketObjectControl* MakeBucket() {
        holder_ = engine::GameObject::Create("BucketHolder");
        holder_->AddComponent<engine::Animation>();
        auto* go = engine::GameObject::Create("Bucket", holder_->transform());
        auto* heap = engine::GameObject::Create("Heap", go->transform());
        // The heap's lowest pose. A full heap stands at y 0.051 and scale 1, so the whole way is
        // 0.401 up and 0.2 in scale, the numbers the pour cases divide.
        heap->transform()->set_localPosition(engine::Vector3(0.0f, -0.35f, 0.0f));
        heap->transform()->set_localScale(engine::Vector3(0.8f, 0.8f, 0.8f));
        auto* bucket = go->AddComponent<game::BucketObjectControl>();
        bucket->piectObj = engine::Ref<engine::GameObject>(heap);
        bucket->rotateObj = engine::Ref<engine::GameObject>(BucketSurface("Feed", go->transform()));
        auto* layer = BucketSurface("Stirred", go->transform());
        // The stirred layer starts hidden, and stirring has to switch it on.
        layer->SetActive(false);
        bucket->otherObj = engine::Ref<engine::Transform>(layer->transform());
        bucket->other02Obj = engine::Ref<engine::Transform>(BucketSurface("Feed02", go->transform())->transform());
        bucket->other03Obj = engine::Ref<engine::Transform>(BucketSurface("Feed03", go->transform())->transform());
        // One texture for each single grain, each pair and all three. They are separate objects,
        // so comparing pointers tells which one was chosen.
        engine::Ref<engine::Texture>* slots[] = {&bucket->texture01,   &bucket->texture02,   &bucket->texture03,
                                                 &bucket->texture0102, &bucket->texture0103, &bucket->texture0203,
                                                 &bucket->texture010203};
        for (auto* slot : slots) {
            *slot = engine::Ref<engine::Texture>(engine::Texture2D::Create(1, 1));
        }
        return bucket;
    }
    static engine::Texture* BucketTextureOf(engine::GameObject* surface) {
        return surface->GetComponent<engine::MeshRenderer>()->material()->GetTexture(
            game::BucketObjectControl::kTextureParam);
    }
    static float BucketAngleOf(engine::GameObject* surface) {
        return surface->GetComponent<engine::MeshRenderer>()->sharedMaterial()->GetFloat(
            game::BucketObjectControl::kAngleParam);
    }
    // The amounts are read when the bucket needs them, so they can be changed between two calls on
    // the same bucket.
    static void BucketGrains(int a, int b, int c) {
        auto& food = game::FoodData::Current();
        food.ingA = a;
        food.ingB = b;
        food.ingC = c;
    }

    engine::GameObject* holder_ = nullptr;
};

TEST_F(BucketObjectTest, FeedingPlaysOncePerBucketAndHidesItAfterFiveSeconds) {
    auto* bucket = MakeBucket();
    // This activity type makes the bucket jump to its feeding place; the next test uses another
    // type, where it must not move.
    global_->curActivityType = game::ActivityType::FeedGrain;
    int fed = 0;
    const auto fedListener = game::GameSignals::FeedSignal().AddListener([&] { ++fed; });
    StepFrames(1);
    bucket->BucketAniPlay();
    // Called again while the first feeding runs: the trigger is already set, so no second signal
    // goes out.
    bucket->BucketAniPlay();
    EXPECT_EQ(fed, 1);
    EXPECT_TRUE(bucket->isTrigger);
    EXPECT_EQ(holder_->transform()->position(), engine::Vector3(23.6f, 1.5f, -5.2f));
    StepSeconds(2.0f);
    EXPECT_TRUE(holder_->activeSelf());
    // 5.5 seconds in all, just past the five after which the holder is hidden.
    StepSeconds(3.5f);
    EXPECT_FALSE(holder_->activeSelf());
    // The listener refers to a local of this test, so it has to leave the shared signal before
    // that local goes.
    game::GameSignals::FeedSignal().RemoveListener(fedListener);
}

TEST_F(BucketObjectTest, OutsideTheGrainAndHorseFeedingTheBucketStaysWhereItIs) {
    auto* bucket = MakeBucket();
    global_->curActivityType = game::ActivityType::FeedFruit;
    // A place of its own, so that any jump would show.
    holder_->transform()->set_position(engine::Vector3(1.0f, 2.0f, 3.0f));
    StepFrames(1);
    bucket->BucketAniPlay();
    EXPECT_EQ(holder_->transform()->position(), engine::Vector3(1.0f, 2.0f, 3.0f));
}

// The share depends on how many kinds of grain are used, not on their amounts. With 2, 4 and 1
// there are three kinds, so one pour lifts the heap by 0.401 / 3, from -0.35 to about -0.216, and
// three pours fill it. With 3, 0 and 0 a single pour is enough.
TEST_F(BucketObjectTest, EachPourRaisesTheHeapByItsShareOfTheGrainsUsed) {
    struct Case {
        int a, b, c;
        int pours;
        float y, scale;
    };
    const Case cases[] = {
        {3, 0, 0, 1, 0.051f, 1.0f},
        {2, 4, 1, 1, -0.35f + 0.401f / 3.0f, 0.8f + 0.2f / 3.0f},
        {2, 4, 1, 3, 0.051f, 1.0f},
        {0, 2, 5, 2, 0.051f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a * 100 + c.b * 10 + c.c);
        // Set before the bucket is built and started, so the shares are right whenever it works
        // them out.
        BucketGrains(c.a, c.b, c.c);
        auto* bucket = MakeBucket();
        StepFrames(1);
        for (int pour = 0; pour < c.pours; ++pour) {
            bucket->PlayGainAnimation(pour);
            // Lets each pour finish before the next one begins, so the steps add up from settled
            // poses.
            StepSeconds(0.5f);
        }
        engine::Transform* heap = bucket->piectObj->transform();
        EXPECT_NEAR(heap->localPosition().y, c.y, 1e-4f);
        EXPECT_NEAR(heap->localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(heap->localScale().z, c.scale, 1e-4f);
        engine::Object::Destroy(holder_);
        StepFrames(1);
    }
}

// Only whether an amount is above zero counts: 3, 0 and 1 picks the texture of the first and third
// grain, just as 1, 0 and 1 does further down.
TEST_F(BucketObjectTest, TheMixtureTextureFollowsTheGrainsUsed) {
    auto* bucket = MakeBucket();
    struct Case {
        int a, b, c;
        // A pointer to the bucket's field, so the table can name the expected texture without
        // having a bucket.
        engine::Ref<engine::Texture> game::BucketObjectControl::*texture;
    };
    const Case cases[] = {
        {1, 1, 1, &game::BucketObjectControl::texture010203}, {1, 2, 0, &game::BucketObjectControl::texture0102},
        {3, 0, 1, &game::BucketObjectControl::texture0103},   {0, 1, 4, &game::BucketObjectControl::texture0203},
        {2, 0, 0, &game::BucketObjectControl::texture01},     {0, 5, 0, &game::BucketObjectControl::texture02},
        {0, 0, 1, &game::BucketObjectControl::texture03},
    };
    for (const Case& c : cases) {
        BucketGrains(c.a, c.b, c.c);
        EXPECT_EQ(bucket->MixtureTexture(), (bucket->*c.texture).get()) << c.a << c.b << c.c;
    }
    // With no grain used there is no mixture, and callers get null.
    BucketGrains(0, 0, 0);
    EXPECT_EQ(bucket->MixtureTexture(), nullptr);

    BucketGrains(1, 0, 1);
    StepFrames(1);
    // Switched on by hand so that hiding it is seen to be the work of SetPieceTexture, which also
    // puts the mixture on the three feed surfaces.
    bucket->otherObj->gameObject()->SetActive(true);
    bucket->SetPieceTexture();
    EXPECT_FALSE(bucket->otherObj->gameObject()->activeSelf());
    EXPECT_EQ(BucketTextureOf(bucket->rotateObj.get()), bucket->texture0103.get());
    EXPECT_EQ(BucketTextureOf(bucket->other02Obj->gameObject()), bucket->texture0103.get());
    EXPECT_EQ(BucketTextureOf(bucket->other03Obj->gameObject()), bucket->texture0103.get());
}

// The stir item is given only the bar, yet its drags turn the bucket in the scene. Filling and
// turning are separate: once the bar is full its value stays, while the feed goes on turning.
TEST_F(BucketObjectTest, StirringFillsTheBarUntilFullAndKeepsTurningTheFeed) {
    BucketGrains(2, 3, 0);
    auto* bucket = MakeBucket();
    auto* bar = MakeBar();
    auto* stir = engine::GameObject::Create("Stir")->AddComponent<game::GameFeedStirItem>();
    stir->fillBar = engine::Ref<game::ActivityFillBar>(bar);
    int filled = 0;
    stir->OnProcessFill = [&] { ++filled; };
    StepFrames(1);
    engine::PointerEventData drag;
    stir->OnBeginDrag(drag);
    int moves = 0;
    // The limit keeps a bar that never fills from looping forever. At 60 frames a second each move
    // adds 40 / 60 points, so 100 points need 150 moves.
    while (filled == 0 && moves < 200) {
        stir->OnDrag(drag);
        ++moves;
        StepFrames(1);
    }
    // 40 points a second of dragging: a bar of 100 is full after 2.5 s.
    EXPECT_NEAR(moves, 150, 1);
    EXPECT_FLOAT_EQ(bar->toPercent, 1.0f);
    stir->OnDrag(drag);
    ++moves;
    // On a full bar every further move calls back again, so a handler must bear more than one
    // call.
    EXPECT_EQ(filled, 2);

    engine::Transform* layer = bucket->otherObj.get();
    EXPECT_TRUE(layer->gameObject()->activeSelf());
    // Grains 2, 3 and 0 mean the first and second kinds, hence this pair's texture.
    EXPECT_EQ(BucketTextureOf(layer->gameObject()), bucket->texture0102.get());
    // The layer has risen a little above 0.114, by less than 0.02 in all.
    EXPECT_GT(layer->localPosition().y, 0.114f);
    EXPECT_LT(layer->localPosition().y, 0.114f + 0.02f);
    const float turned = bucket->originAngles;
    // The feed turns by 100 a second of dragging: 151 moves are 151 / 60 * 100, about 251.7.
    EXPECT_NEAR(turned, static_cast<float>(moves) / 60.0f * 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(BucketAngleOf(bucket->rotateObj.get()), turned);

    stir->OnDrag(drag);
    EXPECT_GT(bucket->originAngles, turned);
    EXPECT_FLOAT_EQ(bar->curValue, 100.0f);
}

TEST_F(BucketObjectTest, TheDragButtonCarriesTheBucketReturnsItAndHidesAfterFeeding) {
    auto* cameraObject = engine::GameObject::Create("MainCamera");
    // The button is handed no camera, so this one is tagged as the scene's main camera.
    cameraObject->set_tag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* holder = engine::GameObject::Create("BucketButtonHolder");
    auto* wood = engine::GameObject::Create("Wood", holder->transform());
    auto* buttonObject = engine::GameObject::Create("BucketButton", holder->transform());
    // Scene data is in place before the button first wakes.
    buttonObject->SetActive(false);
    // An offset the button has to lose: it should end at zero inside its holder.
    buttonObject->transform()->set_localPosition(engine::Vector3(40.0f, 10.0f, 0.0f));
    auto* image = buttonObject->AddComponent<engine::Image>();
    auto* carried = engine::GameObject::Create("CarriedBucket");
    carried->SetActive(false);
    auto* button = buttonObject->AddComponent<game::BucketItemControl>();
    button->woodObj = engine::Ref<engine::Transform>(wood->transform());
    button->buketObj = engine::Ref<engine::GameObject>(carried);
    buttonObject->SetActive(true);
    StepSeconds(0.5f);
    EXPECT_EQ(holder->transform()->localPosition(), engine::Vector3(-118.0f, -180.0f, 0.0f));
    EXPECT_EQ(buttonObject->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_FLOAT_EQ(wood->transform()->localPosition().y, -34.0f);

    engine::PointerEventData press;
    // The press point matters later, since the bucket flies back to it when the drag ends.
    press.set_position(engine::Vector2(100.0f, 100.0f));
    button->OnPointerDown(press);
    button->OnBeginDrag(press);
    EXPECT_TRUE(carried->activeSelf());
    EXPECT_FLOAT_EQ(carried->transform()->localScale().x, 0.8f);
    // The flat icon gives way to the carried bucket, so the two are not shown together.
    EXPECT_FALSE(image->enabled());
    engine::PointerEventData move;
    move.set_position(engine::Vector2(300.0f, 200.0f));
    button->OnDrag(move);
    // The third coordinate is the distance from the camera: the bucket is carried 3 units in front
    // of it, under the pointer.
    EXPECT_EQ(carried->transform()->position(), camera->ScreenToWorldPoint(engine::Vector3(300.0f, 200.0f, 3.0f)));
    StepSeconds(0.5f);
    // The wooden tray slides 300 down during the drag, from -34 to -334, and comes back after it.
    EXPECT_FLOAT_EQ(wood->transform()->localPosition().y, -334.0f);

    // The release comes at (300, 200), but the bucket must return to the press point at (100, 100)
    // before it is hidden.
    button->OnEndDrag(move);
    StepSeconds(0.5f);
    EXPECT_FALSE(carried->activeSelf());
    EXPECT_EQ(carried->transform()->position(), camera->ScreenToWorldPoint(engine::Vector3(100.0f, 100.0f, 3.0f)));
    EXPECT_EQ(buttonObject->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_TRUE(image->enabled());
    EXPECT_FALSE(button->InDrag());
    EXPECT_FLOAT_EQ(wood->transform()->localPosition().y, -34.0f);

    // Sent directly, without a bucket playing its animation. The button marks itself finished and
    // shrinks to zero scale.
    game::GameSignals::FeedSignal().Dispatch();
    EXPECT_TRUE(button->isFinsh);
    EXPECT_EQ(buttonObject->transform()->localScale(), engine::Vector3::zero());

    // Enabled again, the button is back for the next bucket.
    button->set_enabled(false);
    button->set_enabled(true);
    EXPECT_FALSE(button->isFinsh);
    EXPECT_EQ(buttonObject->transform()->localScale(), engine::Vector3::one());
}

TEST_F(BucketObjectTest, ApplesFillTheBucketOneByOneThenSettleUnderTheLid) {
    auto* bucket = MakeBucket();
    auto* appleHolder = engine::GameObject::Create("AppleHolder");
    auto* apple = engine::GameObject::Create("Apple", appleHolder->transform());
    apple->AddComponent<engine::Rigidbody>();
    auto* container = engine::GameObject::Create("Apples");
    auto* follow = container->AddComponent<game::ComFollowTool>();
    // Both the follow tool and the lid start disabled, so the test sees at which point the
    // coroutine turns each one on.
    follow->set_enabled(false);
    auto* lid = engine::GameObject::Create("Lid")->AddComponent<engine::BoxCollider>();
    lid->set_enabled(false);
    bucket->appleObj = engine::Ref<engine::GameObject>(apple);
    bucket->appleParent = engine::Ref<engine::GameObject>(container);
    bucket->topCollider = engine::Ref<engine::Collider>(lid);
    StepFrames(1);
    bucket->StartCoroutine(bucket->SetAppleActive());
    // No frame has been stepped yet: the coroutine runs up to its first wait at once, and by then
    // the container already follows the apple's parent.
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(follow->followTrans.get(), appleHolder->transform());
    StepSeconds(1.0f);
    // Checked as a range, because the point is that the apples come one after another and not all
    // in one go.
    const size_t early = container->transform()->childCount();
    EXPECT_GT(early, 0u);
    EXPECT_LT(early, 20u);
    StepSeconds(3.0f);
    EXPECT_EQ(container->transform()->childCount(), 20u);
    // All 20 are in, but the lid stays off until they have had time to settle.
    EXPECT_FALSE(lid->enabled());
    StepSeconds(5.0f);
    EXPECT_TRUE(lid->enabled());
    for (auto* body : container->GetComponentsInChildren<engine::Rigidbody>(true)) {
        // Once kinematic, the apples are no longer moved by forces or collisions, so they stay put
        // in the bucket.
        EXPECT_TRUE(body->isKinematic());
    }
}

} // namespace
