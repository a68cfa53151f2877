// The arena's display places and the podium: the idle variations a pair plays while it stands, the
// result poses and trophies, the retry, and the rider's landing on the podium.

#include "game/competition/OpponentControl.h"
#include "game/competition/PlayerMoveControlBase.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorStateInfo.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::GameRoleControl;
using game::OpponentControl;

// Builds a bare avatar without a model: the role and its animator sit on one object, and roleAnim
// is set by hand because no loader runs here.
GameRoleControl* CompPodiumRole(const char* name) {
    auto* go = engine::GameObject::Create(name);
    auto* role = go->AddComponent<GameRoleControl>();
    role->roleAnim = go->AddComponent<engine::Animator>();
    return role;
}

// A role without a controller gives an empty string, so a comparison fails with a readable message
// instead of reading through null.
std::string CompPodiumControllerName(GameRoleControl* role) {
    engine::RuntimeAnimatorController* c = role->roleAnim->runtimeAnimatorController();
    return c != nullptr ? c->name() : std::string();
}

class CompPodiumTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Controllers, poses and trophies are loaded from the source tree's assets, so the root
        // must be set before a place or rider is initialised.
        engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    }

    // The horse starts inactive on purpose: the test of Init checks that both avatars are active
    // afterwards.
    game::OpponentPair MakePair() {
        game::OpponentPair pair;
        pair.Horse = CompPodiumRole("Horse");
        pair.Girl = CompPodiumRole("Girl");
        pair.Horse->gameObject()->SetActive(false);
        return pair;
    }

    OpponentControl* MakePlace(const game::OpponentPair& pair, bool sound) {
        auto* control = engine::GameObject::Create("Slot")->AddComponent<OpponentControl>();
        control->Init(pair, sound);
        return control;
    }
};

TEST_F(CompPodiumTest, CompPodiumInitTakesThePairIntoThePlace) {
    game::OpponentPair pair = MakePair();
    // Moves the horse off the origin first, so that the zero local position checked below must
    // come from Init.
    pair.Horse->transform()->set_localPosition({3.0f, 1.0f, 2.0f});
    OpponentControl* place = MakePlace(pair, false);

    for (GameRoleControl* role : {pair.Horse.get(), pair.Girl.get()}) {
        EXPECT_TRUE(role->gameObject()->activeSelf());
        EXPECT_EQ(role->transform()->parent(), place->transform());
        EXPECT_EQ(role->transform()->localPosition(), engine::Vector3::zero());
    }
    EXPECT_EQ(CompPodiumControllerName(pair.Girl.get()), "opponentGirl");
    EXPECT_EQ(CompPodiumControllerName(pair.Horse.get()), "opponentHorse");
    EXPECT_GE(place->_interval, 1.0f);
    EXPECT_LE(place->_interval, 4.0f);
    // Casting to int drops the fraction, so the two sides are equal for whole numbers alone: 3.0
    // passes, 3.5 would not.
    EXPECT_EQ(place->_interval, static_cast<float>(static_cast<int>(place->_interval)));
}

TEST_F(CompPodiumTest, CompPodiumIdleVariationsComeOnSteppedTimeWithSoundOnlyInTheFirstPlace) {
    game::OpponentPair first = MakePair();
    game::OpponentPair other = MakePair();
    OpponentControl* player = MakePlace(first, true);
    OpponentControl* rival = MakePlace(other, false);
    StepFrames(1);
    ASSERT_TRUE(first.Horse->roleAnim->GetCurrentAnimatorStateInfo(0).IsName("horse_standby"));

    // Each variation is drawn anew: within 40 s both places vary several times, every interval is
    // a whole 2 to 5 s and the variation index stays in 0..3; the blend follows the draw.
    int variations = 0;
    // The interval counts down to the next variation, so a value higher than in the frame before
    // means that a new one was just drawn.
    float last = player->_interval;
    bool heardOne = false;
    // 40 x 30 = 1200 frames of 1/30 s make the 40 s.
    for (int i = 0; i < 40 * 30; ++i) {
        StepFrames(1, 1.0f / 30.0f);
        if (player->_interval > last) {
            ++variations;
            EXPECT_GE(player->_interval, 2.0f);
            EXPECT_LE(player->_interval, 5.0f);
            EXPECT_GE(player->randomPos, 0);
            EXPECT_LE(player->randomPos, 3);
            EXPECT_EQ(first.Girl->roleAnim->GetFloat("Blend"), static_cast<float>(player->randomPos));
            EXPECT_EQ(first.Horse->roleAnim->GetFloat("Blend"), static_cast<float>(player->randomPos));
            // Variations 0 and 1 have sounds. The test remembers whether one of them came up,
            // because the draw is random and the list of sounds may rightly be empty without them.
            heardOne = heardOne || player->randomPos <= 1;
        }
        last = player->_interval;
    }
    // With 4 s at most before the first draw and 5 s between draws, draws come no later than at 4,
    // 9, 14 and so on up to 39 s, which is 8; asking for 6 leaves some room.
    EXPECT_GE(variations, 6);
    StepSeconds(3.0f); // the last delayed sounds
    if (heardOne) {
        EXPECT_FALSE(player->PlayedSounds().empty());
    }
    for (const std::string& clip : player->PlayedSounds()) {
        EXPECT_TRUE(clip == "horse_sfx_1" || clip == "horse_sfx_2" || clip == "horse_sfx_3") << clip;
    }
    // The rival went through the same 40 s but was initialised without sound, so its list must
    // stay empty.
    EXPECT_TRUE(rival->PlayedSounds().empty());
}

TEST_F(CompPodiumTest, CompPodiumTheSecondVariationPlaysItsThreeSoundsInTime) {
    game::OpponentPair pair = MakePair();
    OpponentControl* place = MakePlace(pair, true);
    // A long interval keeps the place from drawing a variation of its own, whose sounds would mix
    // with those of the one set by hand.
    place->_interval = 100.0f;
    place->randomPos = 1;
    place->SetPlayPos();
    // The waits add up to 0.7, 2.1 and 2.9 s. Each check sees exactly one sound more than the
    // last, which pins both the order and the rough time of the three.
    StepSeconds(0.7f);
    EXPECT_EQ(place->PlayedSounds(), (std::vector<std::string>{"horse_sfx_3"}));
    StepSeconds(1.4f);
    EXPECT_EQ(place->PlayedSounds(), (std::vector<std::string>{"horse_sfx_3", "horse_sfx_3"}));
    StepSeconds(0.8f);
    EXPECT_EQ(place->PlayedSounds(), (std::vector<std::string>{"horse_sfx_3", "horse_sfx_3", "horse_sfx_2"}));

    // Variation 2 adds no sound and variation 0 adds one, so the list grows from 3 to 4 and ends
    // with "horse_sfx_1".
    place->randomPos = 2;
    place->SetPlayPos();
    place->randomPos = 0;
    place->SetPlayPos();
    StepSeconds(3.0f);
    EXPECT_EQ(place->PlayedSounds().size(), 4u);
    EXPECT_EQ(place->PlayedSounds().back(), "horse_sfx_1");
}

TEST_F(CompPodiumTest, CompPodiumResultPosesByPlaceAndTheRetryRestoresTheIdle) {
    // Ranks 3 and 4 mark the change from winning to losing poses. A null trophy means that the
    // place must not show one.
    struct Case {
        int ranking;
        const char* girl;
        const char* horse;
        const char* trophy;
    };
    const Case cases[] = {
        {1, "WinAnim_Girl", "WinAnim_Horse", "trophy_001"},
        {3, "WinAnim_Girl", "WinAnim_Horse", "trophy_003"},
        {4, "LoseAnim_Girl", "LoseAnim_Horse", nullptr},
        {8, "LoseAnim_Girl", "LoseAnim_Horse", nullptr},
    };
    for (const Case& c : cases) {
        // Adds the ranking to each failure message, since the four cases share the same checks.
        SCOPED_TRACE(c.ranking);
        game::OpponentPair pair = MakePair();
        OpponentControl* place = MakePlace(pair, true);
        place->SetResult(c.ranking);
        EXPECT_FALSE(place->_needSound);
        EXPECT_EQ(place->standbyName, "match_win");
        EXPECT_EQ(CompPodiumControllerName(pair.Girl.get()), c.girl);
        EXPECT_EQ(CompPodiumControllerName(pair.Horse.get()), c.horse);
        if (c.trophy != nullptr) {
            ASSERT_NE(place->_award.get(), nullptr);
            EXPECT_EQ(place->_award->transform()->parent(), place->transform());
            EXPECT_NE(place->_award->gameObject()->name().find(c.trophy), std::string::npos);
        } else {
            EXPECT_EQ(place->_award.get(), nullptr);
        }

        // The result pose keeps its standby: the place goes on varying in "match_win".
        StepFrames(1);
        const float before = place->_interval;
        StepSeconds(0.5f);
        // A lower value shows that the countdown still runs in the result pose; a stopped one
        // would stay equal to `before`.
        EXPECT_LT(place->_interval, before);

        // Held by reference: the trophy is destroyed by the reset.
        const bool hadTrophy = place->_award.get() != nullptr;
        engine::Ref<engine::GameObject> trophy(hadTrophy ? place->_award->gameObject() : nullptr);
        // Reset has to undo the result: idle controllers, sound and a fresh interval of 1 to 4 s
        // come back and the trophy goes. The frame after it lets the destruction take effect.
        place->Reset();
        StepFrames(1);
        EXPECT_EQ(place->_award.get(), nullptr);
        if (hadTrophy) {
            EXPECT_FALSE(trophy) << "the trophy is gone";
        }
        EXPECT_TRUE(place->_needSound);
        EXPECT_EQ(place->standbyName, "match_win");
        EXPECT_EQ(CompPodiumControllerName(pair.Girl.get()), "opponentGirl");
        EXPECT_EQ(CompPodiumControllerName(pair.Horse.get()), "opponentHorse");
        EXPECT_GE(place->_interval, 1.0f);
        EXPECT_LE(place->_interval, 4.0f);
    }
}

TEST_F(CompPodiumTest, CompPodiumTheRiderLandsOnThePodiumWithItsAwardAndGarland) {
    auto* go = engine::GameObject::Create("Rider");
    auto* anim = engine::GameObject::Create("AnimRoot", go->transform())->transform();
    auto* rider = go->AddComponent<game::PlayerMoveControlBase>();
    rider->_animRoot = anim;
    rider->horse0Control = CompPodiumRole("Horse");
    rider->girl0Control = CompPodiumRole("Girl");
    engine::Transform* bone = rider->horse0Control->transform();
    for (const char* name : {"Bip001", "Bip001 Pelvis", "Bip001 Spine", "Bip001 Spine1", "Bip001 Spine2",
                             "Bip001 Neck", "Bip001 L Clavicle"}) {
        // Each name becomes a child of the one before, so after the loop `bone` is the last link,
        // "Bip001 L Clavicle". The garland is expected to hang there.
        bone = engine::GameObject::Create(name, bone)->transform();
    }
    rider->InitPlayer();
    rider->set_curRunStatus(game::RunStatus::Run);
    // The rider is put into a run at speed 4 so that the landing has something to stop; from a
    // standing rider the zero speed would prove nothing.
    rider->Motion().realSpeed = 4.0f;

    rider->DoLandStandby(2);
    EXPECT_EQ(rider->GetCurSpeed(), 0.0f);
    EXPECT_EQ(rider->curRunStatus(), game::RunStatus::StandBy);
    EXPECT_TRUE(rider->isAward());
    EXPECT_EQ(CompPodiumControllerName(rider->girl0Control.get()), "GirlAwardCompetition");
    EXPECT_EQ(CompPodiumControllerName(rider->horse0Control.get()), "HorseAwardCompetition");
    ASSERT_NE(rider->AwardProp(), nullptr);
    EXPECT_EQ(rider->AwardProp()->transform()->parent(), rider->girl0Control->transform());
    // The prop follows the place handed to DoLandStandby: 2 gives "award_002".
    EXPECT_NE(rider->AwardProp()->gameObject()->name().find("award_002"), std::string::npos);
    ASSERT_NE(rider->Garland(), nullptr);
    EXPECT_EQ(rider->Garland()->transform()->parent(), bone);
    EXPECT_NE(rider->Garland()->name().find("garland_00"), std::string::npos);
    // Horse and rider stand side by side, 0.5 to either side of the root, so they are one unit
    // apart.
    EXPECT_EQ(rider->horse0Control->transform()->localPosition(), engine::Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(rider->girl0Control->transform()->localPosition(), engine::Vector3(-0.5f, 0.0f, 0.0f));

    // A second landing keeps the one award and garland.
    engine::Animator* award = rider->AwardProp();
    engine::GameObject* garland = rider->Garland();
    rider->DoLandStandby(2);
    // The same pointers after the second call show that the props were neither replaced nor made
    // twice.
    EXPECT_EQ(rider->AwardProp(), award);
    EXPECT_EQ(rider->Garland(), garland);
    EXPECT_EQ(anim->childCount(), 2) << "horse and rider only; the garland sits on the bone";
}

} // namespace
