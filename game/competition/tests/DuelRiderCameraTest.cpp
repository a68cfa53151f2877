/*
 * Drives the riders, the cameras and the opponent draw of a duel without playing one. Animation
 * ends are not waited for: the tests raise the shared state-exit event with a state name, and the
 * controls answer it as listeners. The end of a move state shifts both pairs and some states
 * change the cameras' field of view. The camera rig test builds the pairs first, because the
 * player's camera hangs below the rider they bring. The split-screen rectangles and the league
 * draw are checked from plain numbers.
 */
#include "game/competition/MiniGameCameraAniControl.h"
#include "game/competition/MiniGameCameraControl.h"
#include "game/competition/MiniGameCameraFollowPlayer.h"
#include "game/competition/MiniGamePlayerControl.h"
#include "game/competition/MiniGameSceneManager.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "game/ui/ComAnimStateEvent.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Random.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorStateInfo.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::MiniGamePlayerControl;
using game::MiniGameSceneManager;

void DuelRiderNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class DuelRiderCameraTest : public hftest::EngineFixture {
protected:
    // Both pairs built without a record: default looks, at the world origin.
    MiniGamePlayerControl& DuelRiderPairs() {
        auto* go = engine::GameObject::Create("PlayerControl");
        control_ = go->AddComponent<MiniGamePlayerControl>();
        control_->playerRoot =
            engine::Ref<engine::Transform>(engine::GameObject::Create("PlayerRoot")->transform());
        control_->opponentRoot =
            engine::Ref<engine::Transform>(engine::GameObject::Create("OpponentRoot")->transform());
        control_->PlayerInit();
        return *control_;
    }
    // Plays the part of an animator leaving a state. The event is static and carries the animator,
    // so a listener has to tell by it whose state ended. On a null animator the ASSERT leaves this
    // helper before the event is raised, and the calling test goes on.
    void DuelRiderStateEnds(engine::Animator* animator, const std::string& state) {
        ASSERT_NE(animator, nullptr);
        game::ComAnimStateEvent::animStateExitEvent().Invoke(*animator, engine::AnimatorStateInfo{}, state);
    }
    MiniGamePlayerControl* control_ = nullptr;
};

TEST_F(DuelRiderCameraTest, ThePlayersMovesCarryBothPairsAndOnlyThePlayersRiderCounts) {
    MiniGamePlayerControl& pairs = DuelRiderPairs();
    int moved = 0;
    int ended = 0;
    pairs.TrotEndEvent.Subscribe([&moved] { ++moved; });
    pairs.PlayerEndEvent.Subscribe([&ended] { ++ended; });
    engine::Animator* rider = pairs.m_grilAni.get();
    EXPECT_EQ(pairs.m_gril0Control->gameObject()->name(), "player_Girl");
    EXPECT_EQ(pairs.m_opponentHorseControl->gameObject()->name(), "opponent_Horse");
    EXPECT_EQ(pairs.playerRoot->gameObject()->layer(), 20);
    EXPECT_EQ(pairs.opponentRoot->gameObject()->layer(), 21);

    // Two short trots add up to 35.72 along z, 17.86 a trot on average. The opponent's root covers
    // the same way though its own rider raised nothing.
    DuelRiderStateEnds(rider, "DressageShort");
    DuelRiderStateEnds(rider, "DressageShort");
    DuelRiderNear(pairs.playerRoot->position(), {0, 0, 35.72f});
    DuelRiderNear(pairs.opponentRoot->position(), {0, 0, 35.72f});
    EXPECT_EQ(moved, 2);

    // The opponent's rider, other states, other objects change nothing.
    DuelRiderStateEnds(pairs.m_opponentGrilAni.get(), "DressageLong");
    DuelRiderStateEnds(rider, "DressageWalk");
    DuelRiderStateEnds(rider, "");
    DuelRiderStateEnds(pairs.m_horseAni.get(), "DressageShort");
    EXPECT_EQ(moved, 2);

    // The turn adds its displacement to where the trots ended: x becomes 13.822084, z becomes
    // 35.72 - 6.548435 = 29.171565, and the heading is 230.7 degrees.
    DuelRiderStateEnds(rider, "DressageTurnRight");
    DuelRiderNear(pairs.playerRoot->position(), {13.822084f, 0, 35.72f - 6.548435f});
    EXPECT_NEAR(pairs.playerRoot->eulerAngles().y, 230.7f, 0.01f);
    DuelRiderNear(pairs.opponentRoot->position(), pairs.playerRoot->position());
    EXPECT_EQ(moved, 3);

    DuelRiderStateEnds(rider, "playerTrotEnd");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(moved, 3);

    // After unsubscribing, the same state end that moved the pairs at the start leaves the count
    // at 3.
    pairs.RemoveAniStateExitEvent();
    DuelRiderStateEnds(rider, "DressageShort");
    EXPECT_EQ(moved, 3);
}

TEST_F(DuelRiderCameraTest, TheOpponentsCornerPictureShrinksIntoTheTopRightAndGrowsBackToTheRightHalf) {
    // At 0.7 the corner lies at 0.7 * 1000 = 700 and 0.7 * 500 = 350. The width stays 500, so the
    // rectangle reaches x = 1200 and 300 of it fall on a screen 1000 wide.
    const engine::Rect little = game::MiniGameCameraControl::SplitToLittleRect(0.7f, 1000, 500);
    EXPECT_FLOAT_EQ(little.x, 700);
    EXPECT_FLOAT_EQ(little.y, 350);
    EXPECT_FLOAT_EQ(little.width, 500);
    const engine::Rect start = game::MiniGameCameraControl::SplitToLittleRect(0, 1000, 500);
    EXPECT_FLOAT_EQ(start.x, 500);
    EXPECT_FLOAT_EQ(start.y, 0);
    const engine::Rect back = game::MiniGameCameraControl::LittleToSplitRect(0.7f, 1000, 500);
    EXPECT_FLOAT_EQ(back.x, 500);
    EXPECT_FLOAT_EQ(back.y, 0);
    EXPECT_FLOAT_EQ(back.height, 500);

    auto* rig = engine::GameObject::Create("Rig");
    auto* cameras = rig->AddComponent<game::MiniGameCameraControl>();
    auto* mainCam = engine::GameObject::Create("Main", rig->transform())->AddComponent<engine::Camera>();
    auto* other = engine::GameObject::Create("Other", rig->transform())->AddComponent<engine::Camera>();
    cameras->mainCamera = engine::Ref<engine::Camera>(mainCam);
    cameras->opponentCamera = engine::Ref<engine::Camera>(other);
    int ended = 0;
    cameras->LittleToSplitScreenEndEvent.Subscribe([&ended] { ++ended; });
    StepFrames(1);
    cameras->LittleToSplitScreen();
    StepSeconds(0.6f);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(mainCam->pixelRect().width * 2, other->pixelRect().width * 2);
    // The opponent's picture begins where the player's ends, so the two halves neither overlap nor
    // leave a gap.
    EXPECT_FLOAT_EQ(other->pixelRect().x, mainCam->pixelRect().width);
}

TEST_F(DuelRiderCameraTest, CameraRigsHangTheCameraOnTheRiderAndStateEndsSetTheFieldOfView) {
    DuelRiderPairs();
    auto* control = engine::GameObject::Create("CameraAni")->AddComponent<game::MiniGameCameraAniControl>();
    auto* player = engine::GameObject::Create("PlayerCam")->AddComponent<engine::Camera>();
    auto* opponent = engine::GameObject::Create("OpponentCam")->AddComponent<engine::Camera>();
    control->PlayerCamera = engine::Ref<engine::Transform>(player->transform());
    control->OpponentCamera = engine::Ref<engine::Transform>(opponent->transform());
    player->set_fieldOfView(45);
    opponent->set_fieldOfView(45);
    StepFrames(1);

    // Turn_R03 with 1 narrows the player's camera from 45 to 15 and leaves the opponent's at 45;
    // the equal start values make that difference visible.
    control->PlayCameraAni(game::CameraAniType::Turn_R03, 1);
    EXPECT_FLOAT_EQ(player->fieldOfView(), 15);
    EXPECT_FLOAT_EQ(opponent->fieldOfView(), 45);
    ASSERT_NE(player->transform()->parent(), nullptr);
    EXPECT_EQ(player->transform()->parent()->gameObject()->name(), "Camera");
    EXPECT_TRUE(player->transform()->parent()->IsChildOf(control_->m_gril0Control->transform()));
    EXPECT_TRUE(control->playerAllowLookAtTarget);
    EXPECT_FALSE(control->OpponentAllowLookAtTarge);
    control->PlayCameraAni(game::CameraAniType::Short_1, 3);
    control->PlayCameraAni(game::CameraAniType::Long, 0);
    EXPECT_FALSE(control->OpponentAllowLookAtTarge);

    int entered = 0;
    control->EnterToCenterEnd.Subscribe([&entered] { ++entered; });
    // These state ends come from the player's rider, not from a camera. The first sets the view to
    // 11.857, the second puts it back to 45 and raises EnterToCenterEnd once.
    DuelRiderStateEnds(control_->m_grilAni.get(), "CameraWalkToCenter1");
    EXPECT_FLOAT_EQ(player->fieldOfView(), 11.857f);
    DuelRiderStateEnds(control_->m_grilAni.get(), "CameraWalkToCenter2");
    EXPECT_FLOAT_EQ(player->fieldOfView(), 45);
    EXPECT_FLOAT_EQ(opponent->fieldOfView(), 45);
    EXPECT_EQ(entered, 1);
}

TEST_F(DuelRiderCameraTest, TheFollowCameraTakesTheFollowedObjectsGroundStepEachFrame) {
    auto* followed = engine::GameObject::Create("Followed");
    followed->transform()->set_localPosition({2, 5, 3});
    auto* follower = engine::GameObject::Create("Follower")->AddComponent<game::MiniGameCameraFollowPlayer>();
    follower->transform()->set_localPosition({10, 1, 10});
    follower->followTrans = engine::Ref<engine::Transform>(followed->transform());
    StepFrames(1);
    // The first frame adds the followed object's whole ground position, x 2 and z 3, to the
    // follower's 10 and 10, as if it had come from the origin. Height is not followed: y stays 1.
    DuelRiderNear(follower->transform()->localPosition(), {12, 1, 13});
    followed->transform()->set_localPosition({3, 9, 1});
    StepFrames(1);
    // The ground step is now x +1 and z -2, which takes 12 and 13 to 13 and 11; the climb from 5
    // to 9 is ignored.
    DuelRiderNear(follower->transform()->localPosition(), {13, 1, 11});
}

TEST_F(DuelRiderCameraTest, TheShownOpponentIsDrawnFromTheLeagueNeverThePlayersPlace) {
    struct Case {
        int medals;
        int minMedals, maxMedals;
    };
    const auto league = comptest::Riders({40, 30, 30, 10, 10});
    // The allowed medals run from 50 below the player's to 49 above, cut off at 0: 200 gives 150
    // to 249, while 10 gives 0 to 59 because 10 - 50 is negative.
    for (const Case c : {Case{10, 0, 59}, Case{200, 150, 249}, Case{0, 0, 49}}) {
        std::set<int> places;
        for (int seed = 1; seed <= 300; ++seed) {
            base::Random random(seed);
            const auto pick = MiniGameSceneManager::GetRandomOpponent(league, c.medals, random);
            EXPECT_GE(pick.medals, c.minMedals);
            EXPECT_LE(pick.medals, c.maxMedals);
            EXPECT_NE(pick.opponentIndex, pick.playerIndex);
            places.insert(pick.opponentIndex);
        }
        // Only the five riders' places are ever drawn.
        EXPECT_EQ(places.size(), 5u) << c.medals;
        // Five riders and the player make six places, 0 to 5. With the player's own place left
        // out, five remain in each case.
        EXPECT_GE(*places.begin(), 0);
        EXPECT_LE(*places.rbegin(), 5);
    }
    // Tied with riders on 10: the player stands behind them.
    base::Random random(3);
    EXPECT_EQ(MiniGameSceneManager::GetRandomOpponent(league, 10, random).playerIndex, 5);
    // Three riders hold 30 or more, so the player's place is 3, counted from 0; with 99 medals
    // nobody is ahead and it is 0.
    EXPECT_EQ(MiniGameSceneManager::GetRandomOpponent(league, 30, random).playerIndex, 3);
    EXPECT_EQ(MiniGameSceneManager::GetRandomOpponent(league, 99, random).playerIndex, 0);
    // No riders at all: a place behind the player, logged, and no endless draw.
    const auto alone = MiniGameSceneManager::GetRandomOpponent({}, 10, random);
    EXPECT_EQ(alone.opponentIndex, 1);
    ExpectLogContains("the league has no riders");
}

} // namespace
