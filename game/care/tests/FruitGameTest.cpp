// The fruit game: the countdown before play, waves of thrown fruits, swipes that cut them (once),
// the bar filled by normal cuts with the points arriving after the star, hearts lost to rotten
// fruits and the lose popup, the end that hands the bucket over; and the fruit level rows, clamped.

#include "game/care/BucketItemControl.h"
#include "game/care/FruitData.h"
#include "game/care/GameFeedFruitActivity.h"
#include "game/care/GameFeedFruitCollision.h"
#include "game/care/tests/ActivityFrameSupport.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/TimeCountDownPopup.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/physics/SphereCollider.h"
#include "runtime/engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

// A fruit template of the type: a body, a collider on the fruit layer, two halves and two force points.
engine::GameObject* FruitTemplate(const std::string& name, int type) {
    // The object takes the template path as its name, so the wave test can later tell fruits apart
    // by looking for "Rotten" in it.
    auto* root = engine::GameObject::Create(name);
    root->set_layer(4);
    root->AddComponent<engine::Rigidbody>();
    root->AddComponent<engine::SphereCollider>()->set_radius(0.1f);
    auto* fruit = root->AddComponent<game::GameFeedFruitCollision>();
    fruit->fruitType = type;
    // Each pass makes one half and one force point. Pass 0 puts a half at x = -0.1 and a point at
    // y = 0.2, pass 1 mirrors both. The halves get a body but no GameFeedFruitCollision, so a
    // search for that component finds each fruit once.
    for (int i = 0; i < 2; ++i) {
        auto* half = engine::GameObject::Create("Half" + std::to_string(i), root->transform());
        half->transform()->set_localPosition(engine::Vector3(i == 0 ? -0.1f : 0.1f, 0.0f, 0.0f));
        auto* body = half->AddComponent<engine::Rigidbody>();
        (i == 0 ? fruit->childRB1 : fruit->childRB2) = engine::Ref<engine::Rigidbody>(body);
        auto* point = engine::GameObject::Create("Force" + std::to_string(i), root->transform());
        point->transform()->set_localPosition(engine::Vector3(0.0f, i == 0 ? 0.2f : -0.2f, 0.0f));
        fruit->forcePoints.emplace_back(point->transform());
    }
    return root;
}

// Tests build the scene themselves with MakeFruitScene, which must come before StartPlay and
// StillFruit because both go through activity_. SetUp registers only the templates. GoogleTest
// makes a new fixture object for each test, so the pointers below start at null every time.
class FruitGameTest : public activitytest::ActivityWorldTest {
protected:
    void SetUp() override {
        ActivityWorldTest::SetUp();
        // All five normal names are registered alike, so a throw finds a template whichever of
        // them it picks. Only the rotten one differs in type.
        for (const char* path : {"FruitApplePrefab", "FruitKiwifruitPrefab", "FruitLemonPrefab", "FruitOrangePrefab",
                                 "FruitWaterMelonPrefab"}) {
            RegisterFruitTemplate(path, game::GameFeedFruitCollision::Normal);
        }
        RegisterFruitTemplate("FruitRottenPrefab", game::GameFeedFruitCollision::Rotten);
        AddPopupTemplate("FlyStarPrefab");
        AddPopupTemplate(game::GameFeedFruitActivity::kLosePopup);
    }
    void RegisterFruitTemplate(const std::string& path, int type) {
        // The path is captured by value: the parameter is a reference that may be gone by the time
        // the template is built.
        engine::Templates::Register(path, [path, type] { return FruitTemplate(path, type); });
        templates_.push_back(path);
    }

    // The fruit scene: the swipe camera in the game's object, fruits thrown from below it, three
    // hearts, the bar and the bucket drag button.
    game::GameFeedFruitActivity* MakeFruitScene() {
        auto* root = engine::GameObject::Create("FruitScene");
        auto* cameraObject = engine::GameObject::Create("FruitCamera", root->transform());
        cameraObject->set_tag("MainCamera");
        camera_ = cameraObject->AddComponent<engine::Camera>();
        auto* parent = engine::GameObject::Create("Fruits", root->transform());
        parent->transform()->set_position(engine::Vector3(0.0f, 0.0f, 10.0f));
        auto* activity = root->AddComponent<game::GameFeedFruitActivity>();
        activity->fruitParent = engine::Ref<engine::Transform>(parent->transform());
        // The bar is built with 50, while the countdown test expects a maxValue of 100 after a few
        // frames. The 100 therefore can't be this argument passed through.
        activity->fillBar = engine::Ref<game::ActivityFillBar>(MakeBar(50.0f));
        activity->heartUiControl = engine::Ref<game::ActivityHartUiControl>(MakeHearts(3));
        // The item needs a parent of its own, because the ending is checked on the holder's height
        // and not on the item's.
        auto* holder = engine::GameObject::Create("FruitBucketHolder");
        auto* itemObject = engine::GameObject::Create("FruitBucketItem", holder->transform());
        // The object is off while the component is added, so the component first becomes active in
        // SetActive(true), when it is already in its holder.
        itemObject->SetActive(false);
        item_ = itemObject->AddComponent<game::BucketItemControl>();
        itemObject->SetActive(true);
        activity->buketItemControl = engine::Ref<game::BucketItemControl>(item_);
        // The bucket sits outside the item's holder and is kept in bucket_, so the handover can be
        // checked by comparing pointers.
        bucket_ = engine::GameObject::Create("FruitBucket");
        activity->buket = engine::Ref<engine::GameObject>(bucket_);
        activity_ = activity;
        return activity;
    }
    // Waiting ends with Play or with the limit, and nothing is asserted here. A test that never
    // reaches Play shows it through its own expectations.
    void StartPlay() { StepUntil([this] { return activity_->curStatus == game::GameStatus::Play; }, 10); }

    // A thrown fruit held still in front of the camera, ready for a swipe.
    game::GameFeedFruitCollision* StillFruit(const std::string& templateName, engine::Vector3 at) {
        // Every slot gets the same name, so the pick made by ThrowFruit no longer matters. The
        // names stay in place afterwards, so later waves throw this template too.
        activity_->fruitTypes.fill(templateName);
        game::GameFeedFruitCollision* fruit = activity_->ThrowFruit();
        fruit->transform()->set_position(at);
        // A kinematic body ignores gravity and forces, so the fruit stays where the line above put
        // it instead of following its throw. Both lines have to come after ThrowFruit, which
        // creates the fruit.
        fruit->GetComponent<engine::Rigidbody>()->set_isKinematic(true);
        return fruit;
    }
    // A mouse swipe: press, evenly spaced moves, release, one frame each.
    void Swipe(engine::Vector2 from, engine::Vector2 to, int steps) {
        // The press gets a frame of its own before the first move, and so does the release at the
        // end, so the game sees each input event separately.
        engine::InputSimulator::PressMouse(from);
        StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // The casts keep the fraction from being cut to 0 by integer division. A swipe from x
            // = 200 to 400 in 4 steps visits 250, 300, 350 and 400, so the last move lands exactly
            // on `to`.
            engine::InputSimulator::MoveMouse(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            StepFrames(1);
        }
        engine::InputSimulator::ReleaseMouse();
        StepFrames(1);
    }
    bool LosePopupOpen() {
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            // The popup's name only has to contain kLosePopup, so a name with more text around it
            // still counts.
            if (popup->popupName().find(game::GameFeedFruitActivity::kLosePopup) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::Camera* camera_ = nullptr;
    game::GameFeedFruitActivity* activity_ = nullptr;
    game::BucketItemControl* item_ = nullptr;
    engine::GameObject* bucket_ = nullptr;
};

TEST_F(FruitGameTest, PlayStartsAfterTheCountdownWithAFullBarOfOneHundred) {
    auto* activity = MakeFruitScene();
    // These frames let the activity find the camera and open the countdown before its fields are
    // read.
    StepFrames(3);
    EXPECT_FLOAT_EQ(activity->fillBar->maxValue, 100.0f);
    EXPECT_EQ(activity->gameCam.get(), camera_);
    ASSERT_TRUE(activity->countDownpopup);
    EXPECT_EQ(activity->curStatus, game::GameStatus::PrepareStart);
    // Three seconds in, the countdown must still be holding the game back. StartPlay then waits
    // out the rest.
    StepSeconds(3.0f);
    EXPECT_EQ(activity->curStatus, game::GameStatus::PrepareStart);
    StartPlay();
    EXPECT_FALSE(activity->countDownpopup);
    EXPECT_EQ(activity->curStatus, game::GameStatus::Play);
}

TEST_F(FruitGameTest, SevenNormalCutsFillTheBarAndHandTheBucketOver) {
    auto* activity = MakeFruitScene();
    StartPlay();
    // A cut is worth 15 points, so six cuts give 90 and the seventh would give 105, which the bar
    // caps at 100. Seven is thus the smallest number of cuts that ends the game.
    for (int cut = 1; cut <= 7; ++cut) {
        SCOPED_TRACE(cut);
        auto* fruit = StillFruit("FruitApplePrefab", engine::Vector3(0.0f, 0.0f, 10.0f));
        // The cut is called directly, without a swipe, so this test depends on the scoring and not
        // on hitting the collider.
        fruit->CutNormalFruit(fruit->transform()->position(), engine::Vector3::right(), engine::Vector3::zero());
        // The points arrive between 0.8 and 0.9 seconds after the cut. For the second cut the bar
        // still reads 15 at the first check and 30 at the second.
        StepSeconds(0.8f);
        EXPECT_FLOAT_EQ(activity->fillBar->curValue, std::min(100.0f, 15.0f * static_cast<float>(cut - 1)));
        StepSeconds(0.1f);
        EXPECT_FLOAT_EQ(activity->fillBar->curValue, std::min(100.0f, 15.0f * static_cast<float>(cut)));
    }
    // The ending needs time for its moves. The checks that follow look at the final positions
    // only, not at the way there.
    StepSeconds(6.0f);
    EXPECT_EQ(activity->curStatus, game::GameStatus::End);
    EXPECT_TRUE(activity->fillBar->isCompleted());
    EXPECT_EQ(item_->buketObj.get(), bucket_);
    EXPECT_NEAR(item_->transform()->parent()->localPosition().y, 120.0f, 1e-3f);
    EXPECT_NEAR(camera_->transform()->localPosition().x, 20.691f, 1e-3f);
    EXPECT_NEAR(activity->heartUiControl->transform()->localPosition().y, 260.0f, 1e-3f);
    // The ended game throws no more fruits.
    const int waves = activity->waveIndex;
    StepSeconds(10.0f);
    EXPECT_EQ(activity->waveIndex, waves);
}

TEST_F(FruitGameTest, ASwipeAcrossAFruitCutsItOnce) {
    auto* activity = MakeFruitScene();
    StartPlay();
    activity->fruitCount = 100; // no new wave while the swipes run
    activity->waveTimeCounter = 100.0f;
    // The fruit is placed under pixel (300, 300) at a depth of 2.5, so the horizontal swipe at y =
    // 300 from x = 200 to 400 passes through its middle.
    const engine::Vector3 at = camera_->ScreenToWorldPoint(engine::Vector3(300.0f, 300.0f, 2.5f));
    auto* fruit = StillFruit("FruitApplePrefab", at);
    // The reference shows whether the fruit still exists after the swipe. It is asserted before
    // the raw pointer is used again.
    engine::Ref<game::GameFeedFruitCollision> ref(fruit);
    StepFrames(1);
    Swipe(engine::Vector2(200.0f, 300.0f), engine::Vector2(400.0f, 300.0f), 4);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(fruit->isCut());
    EXPECT_TRUE(fruit->childRB1->gameObject()->activeSelf());
    // The half must have left the fruit, so that it no longer moves or disappears with its old
    // parent.
    EXPECT_NE(fruit->childRB1->transform()->parent(), fruit->transform());
    // One second is longer than the delay before the points arrive, so the bar already shows the
    // cut.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(activity->fillBar->curValue, 15.0f);
    // The same fruit again: its collider is off.
    Swipe(engine::Vector2(200.0f, 300.0f), engine::Vector2(400.0f, 300.0f), 4);
    // The wait again outlasts the points' delay. A second cut would have brought the bar to 30 by
    // now.
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(activity->fillBar->curValue, 15.0f);
}

TEST_F(FruitGameTest, SwipeSamplesCloserThanTheThresholdAreIgnoredAndTheLineStartsAtTheLastCountedOne) {
    auto* activity = MakeFruitScene();
    StartPlay();
    activity->fruitCount = 100;
    activity->waveTimeCounter = 100.0f;
    const engine::Vector3 at = camera_->ScreenToWorldPoint(engine::Vector3(300.0f, 300.0f, 2.5f));
    auto* fruit = StillFruit("FruitApplePrefab", at);
    StepFrames(1);
    // The handlers are called directly, so the samples have exact distances and no frames pass
    // between them.
    activity->OnSwipePress(engine::Vector2(200.0f, 300.0f));
    // 2 pixels: 4 squared is not above the threshold of 5.
    activity->OnSwipeHold(engine::Vector2(202.0f, 300.0f));
    EXPECT_EQ(activity->dragStartPos, engine::Vector2(200.0f, 300.0f));
    // The distance is measured from the press point, not from the ignored sample. From (200, 300)
    // it is 4 squared and ignored, but from (202, 300) it would be 4 + 4 = 8, above 5, and would
    // count.
    activity->OnSwipeHold(engine::Vector2(200.0f, 302.0f));
    EXPECT_EQ(activity->dragStartPos, engine::Vector2(200.0f, 300.0f));
    EXPECT_FALSE(fruit->isCut());
    // This sample is 200 pixels from the press point, so it counts. The line from x = 200 to 400
    // crosses the fruit at 300, and its end becomes the start of the next line.
    activity->OnSwipeHold(engine::Vector2(400.0f, 300.0f));
    EXPECT_EQ(activity->dragStartPos, engine::Vector2(400.0f, 300.0f));
    EXPECT_TRUE(fruit->isCut());
}

TEST_F(FruitGameTest, RottenCutsCostHeartsAndTheLastOneLoses) {
    auto* activity = MakeFruitScene();
    StartPlay();
    for (int cut = 1; cut <= 3; ++cut) {
        auto* fruit = StillFruit("FruitRottenPrefab", engine::Vector3(0.0f, 0.0f, 10.0f));
        engine::Ref<game::GameFeedFruitCollision> ref(fruit);
        fruit->CutRottenFruit();
        // The second cut of the same fruit must cost nothing: after the first round 2 hearts are
        // left, not 1.
        fruit->CutRottenFruit();
        EXPECT_EQ(activity->heartUiControl->curHartNum, 3 - cut);
        StepSeconds(0.2f);
        // A rotten fruit is destroyed soon after its cut, which empties the reference.
        EXPECT_FALSE(ref);
    }
    EXPECT_EQ(activity->curStatus, game::GameStatus::Lose);
    EXPECT_TRUE(LosePopupOpen());
    EXPECT_FLOAT_EQ(activity->fillBar->curValue, 0.0f);
    // Outside play nothing more is lost.
    activity->DecreaseHart(1);
    EXPECT_EQ(activity->heartUiControl->curHartNum, 0);
}

TEST_F(FruitGameTest, WavesThrowTheirFruitsForceOneRottenAtMostAndPauseBetween) {
    auto* activity = MakeFruitScene();
    StartPlay();
    // This is the data the running game reads, so the changes below take effect without starting a
    // new game. Equal minimum and maximum make the wave size exactly 3.
    auto& data = game::FruitData::Current();
    data.minFruitPerWave = 3;
    data.maxFruitPerWave = 3;
    // A chance of 1 makes a rotten fruit certain, yet only one of the three may be rotten. Since
    // every slot below names the apple, any rotten fruit found was forced in.
    data.bombChance = 1.0f;
    data.timeBetweenWaveEmissions = 2.0f;
    activity->fruitTypes.fill("FruitApplePrefab");
    // Clearing the count, index and timer discards what happened since play began, so the times
    // below are counted from here.
    activity->fruitCount = 0;
    activity->waveIndex = 0;
    activity->waveTimeCounter = 0.0f;
    std::vector<std::string> thrown;
    auto names = [&] {
        std::vector<std::string> out;
        for (auto* fruit : activity->fruitParent->gameObject()->GetComponentsInChildren<game::GameFeedFruitCollision>()) {
            out.push_back(fruit->gameObject()->name());
        }
        return out;
    };
    StepSeconds(1.0f);
    const auto firstWave = names();
    ASSERT_EQ(firstWave.size(), 3u);
    EXPECT_EQ(std::count_if(firstWave.begin(), firstWave.end(),
                            [](const std::string& n) { return n.find("Rotten") != std::string::npos; }),
              1);
    // From the 0 set above, the index has reached 2 once a single wave is out, so it is not the
    // number of waves thrown.
    EXPECT_EQ(activity->waveIndex, 2);
    EXPECT_GT(activity->waveTimeCounter, 0.0f);
    // At 1.8 seconds the pause still holds and there are 3 fruits. At 3.3 seconds the second wave
    // is out, and the first one still exists, which makes 6.
    StepSeconds(0.8f);
    EXPECT_EQ(names().size(), 3u);
    StepSeconds(1.5f);
    EXPECT_EQ(names().size(), 6u);
    // Fruits nobody cuts cost nothing and are gone 10 s after their throw.
    activity->curStatus = game::GameStatus::End;
    StepSeconds(10.5f);
    EXPECT_TRUE(names().empty());
    EXPECT_EQ(activity->heartUiControl->curHartNum, 3);
}

TEST_F(FruitGameTest, LevelRowsAreClampedAndDeriveThePhysics) {
    EXPECT_TRUE(game::FruitData::LoadLevel(2));
    // The reference follows every later load, so the same variable is read again after levels 7, 8
    // and 5.
    auto& data = game::FruitData::Current();
    EXPECT_EQ(data.scorePerEachFruit, 4);
    EXPECT_EQ(data.maxFruitPerWave, 6);
    EXPECT_FLOAT_EQ(data.bombChance, 0.5f);
    EXPECT_FLOAT_EQ(data.gravityValue, -200.0f);
    EXPECT_FLOAT_EQ(data.forceMinminValue, 140.0f);
    EXPECT_FLOAT_EQ(data.forceMinmaxValue, 159.0f);
    // Loading a row leaves the points per fruit; the editor's typed values recompute them.
    EXPECT_EQ(data.realScorePerEachFruit, 15);
    game::FruitData::UpdateRealScore();
    EXPECT_EQ(data.realScorePerEachFruit, 14);

    // Level 7 is the clamping row: its first cell holds 500 and comes out as 100. The load still
    // returns true, since clamping only logs.
    EXPECT_TRUE(game::FruitData::LoadLevel(7));
    EXPECT_EQ(data.scorePerEachFruit, 100);
    EXPECT_EQ(data.minFruitPerWave, 9);
    EXPECT_EQ(data.maxFruitPerWave, 9);
    EXPECT_FLOAT_EQ(data.minEachFruitIntervalTime, 0.01f);
    EXPECT_FLOAT_EQ(data.maxEachFruitIntervalTime, 0.01f);
    EXPECT_FLOAT_EQ(data.bombChance, 1.0f);
    EXPECT_FLOAT_EQ(data.timeBetweenWaveEmissions, 0.0f);
    EXPECT_FLOAT_EQ(data.levelSpeed, 0.1f);
    EXPECT_FLOAT_EQ(data.targetScore, 1.0f);
    ExpectLogContains("MGFruitData level 7 column 1 = 500 is outside 1 to 100");

    // Unreadable cells keep what is in force; a missing level changes nothing.
    EXPECT_TRUE(game::FruitData::LoadLevel(8));
    // The 100 is left over from level 7, so this block depends on the order of the loads. The
    // minimum of 2 is read from row 8, while the maximum of 9 and the zero pause are kept.
    EXPECT_EQ(data.scorePerEachFruit, 100);
    EXPECT_EQ(data.minFruitPerWave, 2);
    EXPECT_EQ(data.maxFruitPerWave, 9);
    EXPECT_FLOAT_EQ(data.minEachFruitIntervalTime, 0.1f);
    EXPECT_FLOAT_EQ(data.maxEachFruitIntervalTime, 0.1f);
    EXPECT_FLOAT_EQ(data.timeBetweenWaveEmissions, 0.0f);
    EXPECT_FLOAT_EQ(data.levelSpeed, 1.5f);
    // A missing row returns false, and the speed stays at the 1.5 read from level 8.
    EXPECT_FALSE(game::FruitData::LoadLevel(5));
    EXPECT_FLOAT_EQ(data.levelSpeed, 1.5f);
    ExpectLogContains("MGFruitData has no row for level 5");
}

} // namespace
