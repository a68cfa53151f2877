// The avatars' helpers: collider configuration and layers, hoof sounds, the pose tool, camera clips
// and the shared animator names.
#include "game/world/AnimState.h"
#include "game/world/ColliderConfig.h"
#include "game/world/ComAnimPlayPoseTool.h"
#include "game/world/ComHorseFootAudio.h"
#include "game/world/GameCameraAniControl.h"
#include "game/world/GameRoleControl.h"
#include "game/world/ParamentersHash.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/anim/AnimatorSystem.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/CapsuleCollider.h"
#include "runtime/engine/render/Camera.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace worldtest {

using game::GameRoleControl;

// Fixture shared by these tests: it extends the engine fixture with animation support. The base
// SetUp has to run first, because engine() is handed to BindAnimation right after it.
class WorldToolsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::BindAnimation(engine());
    }
};

TEST_F(WorldToolsTest, TheHorseGetsItsConfiguredCollidersOnceAndLayersReachEveryChild) {
    GameRoleControl* horse = GameRoleControl::CreateRole(GameRoleControl::CreateSuperHorseData(), false);
    ASSERT_NE(horse, nullptr);
    // The horse goes through AddCollider twice, once on the class and once through Instance(), and
    // a null object follows. The capsule count below must still equal the configured list, so a
    // repeated call may not add a second set.
    game::ColliderConfig::AddCollider(horse->gameObject());
    game::ColliderConfig::Instance()->AddCollider(horse->gameObject());
    game::ColliderConfig::AddCollider(nullptr);
    auto capsules = horse->gameObject()->GetComponentsInChildren<engine::CapsuleCollider>(true);
    ASSERT_EQ(capsules.size(), game::ColliderConfig::Instance()->colliders.size());
    for (const auto& entry : game::ColliderConfig::Instance()->colliders) {
        bool found = false;
        // Entries are matched to capsules by bone name. Any capsule on a bone of that name must
        // carry the entry's radius and height, and finding none fails the entry.
        for (auto* capsule : capsules) {
            if (capsule->gameObject()->name() == entry.boneName) {
                found = true;
                EXPECT_FLOAT_EQ(capsule->radius(), entry.radius);
                EXPECT_FLOAT_EQ(capsule->height(), entry.height);
            }
        }
        EXPECT_TRUE(found) << entry.boneName;
    }
    // Prop has a single child, Bip001. Neither may gain a capsule, so an incomplete skeleton
    // passes through without error or stray colliders.
    auto* prop = engine::GameObject::Create("Prop");
    engine::GameObject::Create("Bip001", prop->transform());
    game::ColliderConfig::AddCollider(prop);
    EXPECT_TRUE(prop->GetComponentsInChildren<engine::CapsuleCollider>(true).empty())
        << "bones the avatar lacks are left out";

    game::ColliderConfig::SetLayer(horse->gameObject(), 20);
    for (auto* go : horse->gameObject()->Descendants(true)) {
        EXPECT_EQ(go->layer(), 20) << go->name();
    }
    // Prop is not under the horse, so its layer 0 shows that SetLayer(…, 20) stays inside the
    // hierarchy it was given.
    EXPECT_EQ(prop->layer(), 0);
}

TEST_F(WorldToolsTest, HoofEventsReportTheHoofAndSoundsFollowBothSwitches) {
    GameRoleControl* horse = GameRoleControl::CreateRole(GameRoleControl::CreateSuperHorseData(), false);
    ASSERT_EQ(horse->roleFootAudios.size(), 4u);
    game::ComHorseFootAudio* hoof = horse->roleFootAudios[0].get();
    std::vector<std::string> seen;
    // The subscriptions are held in a, b and c for the whole test. The lambdas capture seen by
    // reference, so seen is declared first and is destroyed after them.
    auto a =
        hoof->OnLand.SubscribeScoped([&](engine::GameObject* go) { seen.push_back("land:" + go->name()); });
    auto b = hoof->OnLiftoff.SubscribeScoped(
        [&](engine::GameObject* go) { seen.push_back("lift:" + go->name()); });
    auto c =
        hoof->OnMove.SubscribeScoped([&](engine::GameObject* go) { seen.push_back("move:" + go->name()); });
    auto* source = hoof->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    // Counts the Play calls recorded by the source since the last ClearCalls; other recorded
    // methods add 0.
    auto plays = [source] {
        int n = 0;
        for (const auto& call : source->calls()) {
            n += call.method == "Play" ? 1 : 0;
        }
        return n;
    };
    const std::string name = hoof->gameObject()->name();

    struct Case {
        bool sfx;
        bool audio;
        int sounds;
    };
    // With both switches on, a lift, move and land together give exactly one Play; with either one
    // off they give 0. The three events must still arrive in call order in each case, so muting
    // affects sound alone.
    for (const Case& k : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        game::ComHorseFootAudio::set_enableSFX(k.sfx);
        hoof->enableAudio = k.audio;
        // Both records are emptied per case. Without this the second case would still see the Play
        // of the first and count 1 instead of 0.
        source->ClearCalls();
        seen.clear();
        hoof->Liftoff();
        hoof->Move();
        hoof->Land();
        EXPECT_EQ(seen, (std::vector<std::string>{"lift:" + name, "move:" + name, "land:" + name}));
        EXPECT_EQ(plays(), k.sounds) << k.sfx << k.audio;
    }
    // The SFX switch is set on the class rather than on this hoof, so it is left on whichever case
    // ran last.
    game::ComHorseFootAudio::set_enableSFX(true);
}

TEST_F(WorldToolsTest, ThePoseToolHoldsTheAvatarInThePoseTree) {
    auto* controller = engine().registry().Create<engine::AnimatorController>();
    // The default state is standby and no transitions are defined, so reaching poseTree must come
    // from the pose tool and not from the controller.
    engine::AnimatorController::ReadJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "poseBlend", "type": "Float"}],
      "layers": [{"name": "Base Layer", "defaultState": "standby",
        "states": [{"name": "standby", "length": 1}, {"name": "poseTree", "length": 1, "loop": true}]}]})"),
                                         *controller);
    GameRoleControl* horse = GameRoleControl::CreateRole(GameRoleControl::CreateSuperHorseData(), true);
    horse->SetAnimController(controller);
    auto* pose = horse->gameObject()->AddComponent<game::ComAnimPlayPoseTool>();
    // The value is set before any frame runs; after two frames each animator must hold 2.0 in its
    // own poseBlend parameter.
    pose->poseBlend = 2.0f;
    StepFrames(2);
    for (auto* a : horse->Animators()) {
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(game::AnimState::poseTree));
        EXPECT_FLOAT_EQ(a->GetFloat(game::ParamentersHash::poseBlend()), 2.0f);
    }
    // The shared helpers must hash exactly as the animator does, or lookups by hash, such as
    // GetFloat above, would miss their parameter.
    EXPECT_EQ(game::ParamentersHash::moveSpeed(), engine::Animator::StringToHash("moveSpeed"));
    EXPECT_EQ(game::AnimState::Hash(game::AnimState::jumpTree), engine::Animator::StringToHash("jumpTree"));
    // The order matters: the horse goes first and a frame passes for its destruction, and only
    // then is the controller freed. Freeing it earlier would leave the horse's animators with a
    // dead controller.
    engine::Object::Destroy(horse->gameObject());
    StepFrames(1);
    engine().registry().Free(controller->handle());
}

TEST_F(WorldToolsTest, CameraClipsAreCachedDriveTheMainCameraAndGoWithTheCache) {
    auto* clip = engine().registry().Create<engine::AnimationClip>("cam_intro", 1.0f);
    engine::Ref<engine::AnimationClip> clipRef = clip;
    // The factory runs once per instance built, so it resolves the clip from the captured Ref each
    // time. Automatic play is off, so the clip starts only through Play().
    engine::Templates::Register("CameraAnim/Intro", [clipRef] {
        auto* root = engine::GameObject::Create("CameraAnim/Intro");
        auto* anim = root->AddComponent<engine::Animation>();
        anim->set_playAutomatically(false);
        anim->AddClip(clipRef.get());
        anim->set_clip(clipRef.get());
        return root;
    });
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    game::GameCameraAniControl::set_mainCamera(cameraObject->AddComponent<engine::Camera>());
    auto* parent = engine::GameObject::Create("Rig")->transform();

    auto* intro = game::GameCameraAniControl::CreateCameraAnim("CameraAnim/Intro", parent,
                                                               engine::AnimatorUpdateMode::Normal);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->transform()->parent(), parent);
    // A second request for the same path returns the same object, and its update mode follows the
    // latest request: Normal becomes UnscaledTime.
    EXPECT_EQ(game::GameCameraAniControl::CreateCameraAnim("CameraAnim/Intro", nullptr,
                                                           engine::AnimatorUpdateMode::UnscaledTime),
              intro);
    EXPECT_EQ(intro->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(intro->Length(), 1.0f);
    // An unregistered path gives null and logs the path.
    EXPECT_EQ(game::GameCameraAniControl::CreateCameraAnim("CameraAnim/None", nullptr,
                                                           engine::AnimatorUpdateMode::Normal),
              nullptr);
    ExpectLogContains("CameraAnim/None");

    intro->transform()->set_position(engine::Vector3{1.0f, 2.0f, 3.0f});
    intro->Play();
    StepFrames(1);
    EXPECT_TRUE(intro->isPlaying());
    EXPECT_EQ(cameraObject->transform()->position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    // 1.2 seconds outlasts the 1.0 second clip, so it ends without a Stop call.
    StepSeconds(1.2f);
    EXPECT_FALSE(intro->isPlaying()) << "the clip ends by itself";
    // A camera still following would jump to (9, 9, 9) on the next frame.
    intro->transform()->set_position(engine::Vector3{9.0f, 9.0f, 9.0f});
    StepFrames(1);
    EXPECT_EQ(cameraObject->transform()->position(), (engine::Vector3{1.0f, 2.0f, 3.0f}))
        << "a stopped clip leaves the camera";

    // Played again so that StopAll has a running clip to stop.
    intro->Play();
    game::GameCameraAniControl::StopAll();
    EXPECT_FALSE(intro->isPlaying());
    // The Ref tests false once its object is destroyed, whereas the raw intro pointer must not be
    // used after ClearCache.
    engine::Ref<game::GameCameraAniControl> introRef = intro;
    game::GameCameraAniControl::ClearCache();
    StepFrames(1);
    EXPECT_FALSE(introRef) << "clearing the cache destroys the clips";
    auto* again = game::GameCameraAniControl::CreateCameraAnim("CameraAnim/Intro", nullptr,
                                                               engine::AnimatorUpdateMode::Normal);
    ASSERT_NE(again, nullptr);
    game::GameCameraAniControl::ClearCache();
    StepFrames(1);
    // The template is registered through a static call, so it is removed here, after the instances
    // built from it.
    engine::Templates::Unregister("CameraAnim/Intro");
}

} // namespace worldtest
