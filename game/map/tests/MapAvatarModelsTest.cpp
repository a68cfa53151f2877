// The girl's and horse's models on the map: built from the record when the map starts, the horse
// hidden while it works and rebuilt on the recreate signal, the profile pictures taken from
// temporary avatars, and the candidate horses of the horse choice.
#include "game/map/RoleAiBehavior.h"
#include "game/map/tests/MapFlowSupport.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace mapflowtest {

// Starts the map with a girl and a horse in the record and checks the models it builds from them.
// Templates and role data are put in place first, then the anchors and the flow step, and only
// then is the map created and stepped, because it builds its models during that start. Later
// changes go through the record followed by recreateHorseSignal, and old models are watched
// through Refs that turn false on destruction.
class MapAvatarModelsTest : public MapWorldTest {
protected:
    void SetUp() override {
        MapWorldTest::SetUp();
        for (const char* path :
             {game::GameRoleControl::kGirlTemplate, game::GameRoleControl::kHorseTemplate}) {
            // Bare objects stand under the template paths, so models can be created without real
            // assets. The path is captured by value because the lambda runs long after the loop
            // has ended.
            roleTemplates_.push_back(std::make_unique<hftest::ScopedTemplate>(
                path, [path] { return engine::GameObject::Create(path); }));
        }
        // The map builds from these two records; the template path in each has to match one
        // registered above.
        game::RoleData girl;
        girl.uniId = "girl0";
        girl.roleType = game::RoleType::Girl_0;
        girl.basicTemplate = game::GameRoleControl::kGirlTemplate;
        record().girl0() = girl;
        game::RoleData horse;
        horse.uniId = "horse0";
        horse.name = "Wind";
        horse.roleType = game::RoleType::Horse_0;
        horse.basicTemplate = game::GameRoleControl::kHorseTemplate;
        record().horse0() = horse;
    }
    void TearDown() override {
        // The scoped templates are released before the world they were registered in is torn down.
        roleTemplates_.clear();
        MapWorldTest::TearDown();
    }
    game::MainSceneManager& StartMapWithAnchors(int flowStep) {
        anchor_ = engine::GameObject::Create("Girl0Anchor");
        horse_ = engine::GameObject::Create("Horse0Behavior")->AddComponent<game::RoleAiBehavior>();
        record().set_FlowStep(flowStep);
        map_ = engine::GameObject::Create("MapSceneManager")->AddComponent<game::MainSceneManager>();
        // The anchors are attached after AddComponent but before the first step, in time for the
        // model building in the map's start.
        map_->girl0Controler = engine::Ref<engine::GameObject>(anchor_);
        map_->horseBehavior = engine::Ref<game::RoleAiBehavior>(horse_);
        StepSeconds(1.0f);
        return *map_;
    }
    // Puts the horse ring in progress with 600 seconds left. A test calls it before
    // StartMapWithAnchors when the horse should be hidden from the beginning.
    void HorseWorks() {
        game::BuildingStateStruct ring;
        ring.Type_ = game::BuildingType::HorseRing;
        ring.Level = 1;
        ring.NormalState.State = game::BuildingState::Status::Progress;
        ring.NormalState.CountDownEndTime = record().nowTime().AddSeconds(600);
        buildings_->SetBuildingStateStruct(ring);
    }

    std::vector<std::unique_ptr<hftest::ScopedTemplate>> roleTemplates_;
    engine::GameObject* anchor_ = nullptr;
    game::RoleAiBehavior* horse_ = nullptr;
};

TEST_F(MapAvatarModelsTest, TheMapBuildsTheRecordsGirlAndHorseUnderTheirAnchors) {
    StartMapWithAnchors(13);
    game::GameRoleControl* girl = map_->girl0Control.get();
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->transform()->parent(), anchor_->transform());
    EXPECT_EQ(girl->recordRole, game::RoleType::Girl_0) << "tied to the record's own girl";
    game::GameRoleControl* horse = map_->horse0Control.get();
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->transform()->parent(), horse_->transform());
    // The behaviour must point at the same object the map holds, otherwise it would move or hide a
    // different model.
    EXPECT_EQ(horse_->roleModel(), horse->gameObject());
    EXPECT_TRUE(horse->gameObject()->activeSelf());
}

TEST_F(MapAvatarModelsTest, AWorkingHorseStaysHiddenAndTheSignalRebuildsIt) {
    HorseWorks();
    StartMapWithAnchors(13);
    // Held as a Ref so the test can see this exact model go when the rebuild replaces it.
    engine::Ref<game::GameRoleControl> first = map_->horse0Control;
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "hidden while it works in the horse ring";

    // The outfit is changed in the record first, since the rebuild takes the clothes from there;
    // the signal itself carries none.
    record().horse0()->curCloths = {"horse_body_003"};
    global_->recreateHorseSignal.Dispatch(true);
    // One frame lets the old model's destruction and the rebuild take effect.
    StepFrames(1);
    EXPECT_FALSE(first) << "the old model is destroyed";
    game::GameRoleControl* rebuilt = map_->horse0Control.get();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->selfRoleData.curCloths, std::vector<std::string>{"horse_body_003"});
    EXPECT_EQ(horse_->roleModel(), rebuilt->gameObject());
    EXPECT_FALSE(rebuilt->gameObject()->activeSelf()) << "still working: shown only when free";

    // Recovering the mini game frees the horse. The signal sent afterwards then rebuilds it
    // visible and idle, where the same signal a moment ago left it hidden.
    buildings_->DoMiniGameRecover(game::BuildingType::HorseRing, game::ActivityType::TrainHorse);
    EXPECT_TRUE(map_->horseEnable);
    global_->recreateHorseSignal.Dispatch(true);
    StepFrames(1);
    ASSERT_TRUE(map_->horse0Control);
    EXPECT_TRUE(map_->horse0Control->gameObject()->activeSelf());
    EXPECT_EQ(horse_->curStatus, game::RoleAiBehavior::Status::Idle);
}

TEST_F(MapAvatarModelsTest, ProfilePicturesComeFromTemporaryAvatars) {
    auto* button = engine::GameObject::Create("ProfileBtn");
    auto* head = engine::GameObject::Create("Head", button->transform());
    // The head gets its RectTransform before the RawImage that shows the picture.
    head->AddComponent<engine::RectTransform>();
    auto* profile = button->AddComponent<game::UiProfileControl>();
    profile->roleImage = engine::Ref<engine::RawImage>(head->AddComponent<engine::RawImage>());
    auto* camera = engine::GameObject::Create("AvatarCamera")->AddComponent<engine::Camera>();
    anchor_ = nullptr;
    record().set_FlowStep(13);
    // No girl or horse anchor is attached in this test: the pictures have to come out without
    // them.
    map_ = engine::GameObject::Create("MapSceneManager")->AddComponent<game::MainSceneManager>();
    map_->avatarCam = engine::Ref<engine::Camera>(camera);
    StepSeconds(1.0f);
    // Both pictures are expected as files on disk after a single start of the map.
    EXPECT_TRUE(engine::File::Exists(game::UiProfileControl::girlTexPath()));
    EXPECT_TRUE(engine::File::Exists(game::UiProfileControl::horseTexPath()));
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 10.0f);
    EXPECT_FALSE(camera->enabled()) << "the avatar camera is off between pictures";
    int temporaries = 0;
    for (game::GameRoleControl* role : engine::Object::FindObjectsOfType<game::GameRoleControl>(true)) {
        // The map's own two models are left out of the count, so anything remaining is an avatar
        // made for a picture and not removed.
        temporaries += role != map_->girl0Control.get() && role != map_->horse0Control.get() ? 1 : 0;
    }
    EXPECT_EQ(temporaries, 0) << "the avatars posed for the pictures are gone";
}

TEST_F(MapAvatarModelsTest, CandidateHorsesStandInARowAndLeaveWithTheChoice) {
    StartMapWithAnchors(13);
    // Seven candidates go in and five models come out, so the list of models can be shorter than
    // the list of data.
    for (const char* name : {"Wind", "Summer", "Genie", "Shadow", "Buttercup", "Darker", "Storm"}) {
        game::SelectHorseData data;
        data.name = name;
        map_->allHorseGldDatas.push_back(data);
    }
    map_->CreateSelectHorse();
    ASSERT_EQ(map_->horseModels.size(), 5u) << "the last two only once their body is owned";
    // The row is centred on 0 with 1.7 between neighbours: x = (i - 2) * 1.7, so i = 0 gives -3.4
    // and i = 4 gives 3.4.
    const float expected[] = {-3.4f, -1.7f, 0.0f, 1.7f, 3.4f};
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(map_->horseModels[i]);
        EXPECT_NEAR(map_->horseModels[i]->transform()->localPosition().x, expected[i], 1e-4f);
        // Models and showHorseDatas share one order, and each model wears its own entry's lockId
        // as its first piece of clothing.
        EXPECT_EQ(map_->horseModels[i]->selfRoleData.curCloths.front(), map_->showHorseDatas[i].lockId);
    }
    // The list is about to be emptied, so one model is kept by Ref to prove that it is destroyed
    // and not merely dropped from the list.
    engine::Ref<game::GameRoleControl> wind = map_->horseModels.front();
    map_->DestroySelectHorses();
    StepFrames(1);
    EXPECT_FALSE(wind);
    EXPECT_TRUE(map_->selectHorseDic.empty());
}

} // namespace mapflowtest
