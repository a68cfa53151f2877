// The contest preparation scene on its main road, built as the game builds it: the girl and horse
// dressed with the dressage dress-up step, the complete button to the photo stage, the photo and the
// three pictures of the entry (real pixels of the photo's size), the submission the server accepts,
// the blue energy taken only then, and the way back to the map. Also the stage's back presses and a
// photo retaken.
#include "game/competition/DressageDUControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/CPSubmitControl.h"
#include "game/dress/CardMakerShoot.h"
#include "game/dress/ContestPreparationSceneContent.h"
#include "game/dress/ContestPreparationSceneManager.h"
#include "game/dress/FashionContestModule.h"
#include "game/core/GameDressStateModel.h"
#include "game/dress/tests/FCContestSupport.h"
#include "game/world/GameRoleControl.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/MPContestBridge.h"
#include "online/contest/game/MPSubmitRoleData.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fctest {
namespace {

// The two dressed roles in SetUp name these ids, so a renamed row has to be renamed there too.
// Each row costs 0 coin and 0 diamond, which lets the dressing step close without a purchase. The
// body row is the one with showStatus 0, yet it still counts as a worn item: the girl's submitted
// look holds three ids, not two.
const char* kPreparationClothes =
    "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,specialOfferTag,"
    "bundleTag,doubleMats,tagList\n"
    "Body,girl,prep_girl_body,prep_girl_body,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Tops,girl,prep_top,prep_top,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Pants,girl,prep_pants,prep_pants,m,0,Non,1,0,0,1,2,,0,0,\n"
    "Saddle,horse,prep_saddle,prep_saddle,m,0,Non,1,0,0,1,1,,0,0,\n";

// Keeps what reached the server: the photo's size and encoded bytes, the look, the contest.
class PreparationBridge : public online::MPContestBridge {
public:
    // Counted so that a test can tell one submission from none or from a repeated one.
    int writes = 0;
    int photoWidth = 0;
    int photoHeight = 0;
    std::size_t photoPngBytes = 0;
    bool avatarsPresent = false;
    std::string roleData;
    std::string contestId;

protected:
    // Stands in for the server write and answers Success at once, so the submission goes on to its
    // charge and its way out without a network. It copies sizes, flags and strings and keeps no
    // texture, because the stage destroys its pictures when a photo is retaken.
    async::Task<std::shared_ptr<online::MultiplayerWriteResultData>> WriteContestWorkToServer(
        const online::MPContestSubmitData& data) override {
        ++writes;
        // With no photo the three photo fields keep their zeros, and the test then fails on its
        // size checks and doesn't crash here.
        if (engine::Texture2D* photo = data.texturePhoto.get()) {
            photoWidth = photo->width();
            photoHeight = photo->height();
            photoPngBytes = photo->EncodeToPNG().size();
        }
        // One flag for three pictures: a single missing one makes it false.
        avatarsPresent = data.textureGirl && data.textureHorse && data.textureLeaderboard;
        roleData = data.roleData;
        contestId = data.contestData ? data.contestData->id : std::string();
        auto result = std::make_shared<online::MultiplayerWriteResultData>();
        result->Status = online::MultiplayerWriteResultStatus::Success;
        // The task is complete before the caller sees it, so any delay in the submission comes
        // from the stage itself.
        return async::Task<std::shared_ptr<online::MultiplayerWriteResultData>>::FromResult(result);
    }
};

// Holds the scene, its stage and the fake server for both tests. SetUp prepares the data the scene
// reads, but the scene itself is built by Enter(), which a test calls first; Stage() and the scene
// pointer are unusable before that.
class FCPreparationRoadTest : public FCContestWorldTest {
protected:
    void SetUp() override {
        FCContestWorldTest::SetUp();
        // The first test passes the same 1080 by 1920 to RenderSize to work out the expected photo
        // size, so the two places have to change together.
        engine::Screen::SetResolution(1080, 1920, true);
        binder().Bind<game::GameDressStateModel>().ToSingleton();
        binder().Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder().Bind<studio::MirraPopupShowSignal>().ToSingleton();
        main_ = engine::GameObject::Create("MainController")->AddComponent<studio::MirraMainController>();
        main_->startModuleType = "fctest::NoStartModule";
        // The clothes table is static state shared by all tests in the program; TearDown resets
        // it.
        game::GameAssetsControl::InitGLD("ClothConfig", kPreparationClothes, "");
        auto& record = *binder().GetInstance<game::GameRecordStateModel>();
        game::RoleData girl;
        girl.roleType = game::RoleType::Girl_0;
        girl.basicTemplate = "girl_player";
        girl.curCloths = {"prep_girl_body", "prep_top", "prep_pants"};
        record.set_girl0(girl);
        game::RoleData horse;
        horse.roleType = game::RoleType::Horse_0;
        horse.basicTemplate = "horse_player";
        horse.curCloths = {"prep_saddle"};
        record.set_horse0(horse);
        // The fixture keeps its own share of the bridge, so a test can read what arrived after the
        // online side has used it.
        bridge_ = std::make_shared<PreparationBridge>();
        online::BaaSMPBridge::Instance()->set_ContestBridge(bridge_);
        online::FashionContestItemData contest;
        contest.id = "spring-9";
        contest.metadata = "{}";
        // The end date lies decades ahead so that the contest counts as running whenever the test
        // is run.
        contest.end_date = "2099-01-01T00:00:00Z";
        online::BaaSMPBridge::Instance()->ContestCache().selectContestData = contest;
    }
    void TearDown() override {
        // Both references are empty if a test failed before Enter(), hence the checks.
        if (engine::GameObject* go = sceneObject_.get()) {
            engine::Object::Destroy(go);
        }
        if (engine::GameObject* go = contentObject_.get()) {
            engine::Object::Destroy(go);
        }
        // Destroy takes effect with the next frame. Running that frame here lets the scene go
        // while the clothes table and the base world still exist.
        StepFrames(1);
        game::GameAssetsControl::ResetForTests();
        FCContestWorldTest::TearDown();
    }

    // The scene as its builder makes it, loaded: the girl on the dressing stage.
    game::ContestPreparationSceneManager& Enter() {
        // The manager is created before the content, then two frames run so that both have started
        // before the loading is reported as finished.
        sceneObject_ = engine::GameObject::Create("SceneManager");
        scene_ = sceneObject_->AddComponent<game::ContestPreparationSceneManager>();
        contentObject_ = engine::GameObject::Create("ContestPreparation");
        contentObject_->AddComponent<game::ContestPreparationSceneContent>();
        StepFrames(2);
        scene_->OnLoadingFinished();
        StepFrames(1);
        // A counter takes the place of the real change to the map. It is set last, after the stage
        // has been started, and it captures the fixture, so the scene has to be destroyed before
        // the fixture is.
        Stage().OnLeaveToMap = [this] { ++leftToMap_; };
        return *scene_;
    }
    game::CPSubmitControl& Stage() { return *scene_->m_SubmitControl; }
    // Calls the button's handlers directly, without screen input, so a tap works here even while
    // touch is off. A failed assertion leaves this helper alone: the calling test goes on to its
    // next line.
    static void Tap(const engine::Ref<engine::GameObject>& object) {
        ASSERT_TRUE(object);
        object->GetComponent<engine::Button>()->onClick().Invoke();
    }
    // The first object of the array speaks for the whole stage.
    bool StageShown() { return Stage().m_ActiveArray.front()->activeSelf(); }

    std::shared_ptr<PreparationBridge> bridge_;
    engine::Ref<engine::GameObject> sceneObject_;
    engine::Ref<engine::GameObject> contentObject_;
    engine::Ref<game::ContestPreparationSceneManager> scene_;
    int leftToMap_ = 0;
    studio::MirraMainController* main_ = nullptr;
};

// Follows one entry from dressing to the map. The order matters: each tap needs the state left by
// the step before, and the waits between them let the stage's timed moves end.
TEST_F(FCPreparationRoadTest, DressedPairIsPhotographedSubmittedChargedAfterAcceptanceAndLeavesForTheMap) {
    game::ContestPreparationSceneManager& scene = Enter();
    EXPECT_TRUE(game::FashionContestModule::IsBackFromContest()) << "the next map start reopens the list";
    ASSERT_TRUE(scene.girlControl);
    ASSERT_TRUE(scene.horseControl);
    game::DressageDUControl* step = scene._dressageDuControl.get();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->InStep);
    EXPECT_EQ(step->CurrentRoleType, game::RoleType::Girl_0);
    EXPECT_FALSE(scene.InPhotoSubmit());
    EXPECT_FALSE(StageShown());

    // Complete: the step settles the (free) clothes and closes; the photo stage shows.
    Tap(scene.m_CompleteButton);
    // One second covers both the closing of the dressing step and the showing of the photo stage.
    StepSeconds(1.0f);
    EXPECT_TRUE(scene.InPhotoSubmit());
    EXPECT_TRUE(StageShown());
    EXPECT_FALSE(step->InStep);

    Tap(Stage().m_ButtonShot);
    StepSeconds(0.5f);
    engine::Texture2D* photo = Stage().TexturePhoto();
    ASSERT_NE(photo, nullptr);
    // The expected size comes from the same function the shoot offers, and the literal 499 below
    // pins its width, so a change in the formula can't pass by agreeing with itself.
    const game::FCRenderSize size =
        game::CardMakerShoot::RenderSize(game::CardMakerShoot::PhotoRect(1080, 1920), 500, 1080, 1920);
    EXPECT_EQ(photo->width(), size.readWidth);
    EXPECT_EQ(photo->height(), size.readHeight);
    EXPECT_EQ(photo->width(), 499) << "the wider side gets 500 pixels less the cut fraction";
    EXPECT_NE(Stage().TextureLeaderboard(), nullptr);
    EXPECT_NE(Stage().TextureGirl(), nullptr);
    EXPECT_NE(Stage().TextureHorse(), nullptr);
    EXPECT_TRUE(Stage().m_ShotRoot->activeSelf());

    Tap(Stage().m_ButtonSubmit);
    // A single frame, so that the submission has begun but not ended when the touch and back
    // checks run.
    StepFrames(1);
    EXPECT_FALSE(main_->TouchEnable()) << "no touch while the entry is written and charged";
    // The press is reported as handled although nothing changes, which keeps it from being passed
    // on.
    EXPECT_TRUE(scene.OnBackButtonPress());
    EXPECT_TRUE(scene.InPhotoSubmit()) << "back does nothing during the submission";
    StepSeconds(3.0f);
    EXPECT_TRUE(main_->TouchEnable());
    // Asserted, not just expected: the checks that follow read what this one write left in the
    // bridge.
    ASSERT_EQ(bridge_->writes, 1);
    EXPECT_EQ(bridge_->contestId, "spring-9");
    EXPECT_EQ(bridge_->photoWidth, size.readWidth);
    EXPECT_EQ(bridge_->photoHeight, size.readHeight);
    EXPECT_GT(bridge_->photoPngBytes, 0u) << "the photo has pixels to upload";
    EXPECT_TRUE(bridge_->avatarsPresent);
    // The look travels as JSON text, so it is parsed again here to show that a reader on the other
    // side gets both roles.
    auto look = json::FromJson<online::MPSubmitRoleData>(bridge_->roleData);
    ASSERT_TRUE(look.ok());
    ASSERT_TRUE(look.value().girl && look.value().horse);
    EXPECT_EQ(look.value().girl->dress.size(), 3u);
    EXPECT_EQ(look.value().horse->dress, std::vector<std::string>{"prep_saddle"});
    EXPECT_EQ(leftToMap_, 1);
    // The energy is compared after starting again, not straight after the submission. One accepted
    // entry costs one, so the count is the default less 1.
    StartAgain();
    EXPECT_EQ(module().saveData()->votingData->EnergyCount, kFCBlueEnergyDefault - 1);
}

TEST_F(FCPreparationRoadTest, BackOnThePhotoStageClosesThePhotoThenReturnsToDressingTheShownRole) {
    game::ContestPreparationSceneManager& scene = Enter();
    // The step opens on the girl. Choosing the horse first makes the later role check meaningful,
    // since a return to the starting role would fail it.
    scene._dressageDuControl->SelectRole(game::RoleType::Horse_0, false);
    Tap(scene.m_CompleteButton);
    StepSeconds(1.0f);
    ASSERT_TRUE(scene.InPhotoSubmit());
    EXPECT_NEAR(Stage().m_Camera->transform()->position().x, game::CPSubmitControl::kCameraShownX, 1e-4f)
        << "the camera makes room for the photo stage";

    Tap(Stage().m_ButtonShot);
    // A checked reference, not a raw pointer, because it is asked about the photo after the photo
    // has been destroyed.
    engine::Ref<engine::Texture2D> first(Stage().TexturePhoto());
    // No frame has run since the tap, so the photo is still popping in and the press has to be
    // swallowed.
    EXPECT_TRUE(scene.OnBackButtonPress());
    EXPECT_TRUE(Stage().m_ShotRoot->activeSelf()) << "nothing happens while the photo pops in";
    StepSeconds(0.5f);
    // A photo retaken replaces the four pictures.
    Stage().CloseScreenShot();
    Tap(Stage().m_ButtonShot);
    // The old photo is gone only once a frame has run after the second shot.
    StepFrames(1);
    EXPECT_FALSE(first.IsAlive()) << "the previous photo is destroyed";
    EXPECT_NE(Stage().TexturePhoto(), nullptr);
    StepSeconds(0.5f);

    // Each press undoes one layer: this one closes the photo and stays on the stage, the next one
    // leaves the stage for dressing.
    EXPECT_TRUE(scene.OnBackButtonPress());
    EXPECT_FALSE(Stage().m_ShotRoot->activeSelf());
    EXPECT_TRUE(scene.InPhotoSubmit());
    EXPECT_TRUE(scene.OnBackButtonPress());
    EXPECT_FALSE(scene.InPhotoSubmit());
    EXPECT_EQ(scene.DressRoleType(), game::RoleType::Horse_0) << "back to the role the step showed";
    // Gives the camera time to slide from its shown x back to its hidden x.
    StepSeconds(0.5f);
    EXPECT_NEAR(Stage().m_Camera->transform()->position().x, game::CPSubmitControl::kCameraHiddenX, 1e-4f);
    EXPECT_TRUE(scene._dressageDuControl->InStep);
    EXPECT_FALSE(StageShown());
    // Shooting twice and backing out sends nothing to the server.
    EXPECT_EQ(bridge_->writes, 0);
}

} // namespace
} // namespace fctest
