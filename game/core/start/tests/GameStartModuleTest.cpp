// The game's start module: its scene table, the game's interstitial rule, and the main road from
// the kernel's start chain through the studio main controller into a scene by id and back.
#include "game/core/start/GameStartModule.h"
#include "analytics/GameDDNAManager.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/GameDbModule.h"
#include "framework/kernel/boot/GameInitializer.h"
#include "framework/kernel/injection/StrangeRoot.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/ABTestManager.h"
#include "game/map/SiloModule.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/inject/Context.h"
#include "runtime/json/DateTimeConverter.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/modules/MirraModuleContainer.h"
#include "studio/core/scenes/MirraSceneSwitchControl.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <vector>

namespace startmoduletest {

using studio::MirraSceneID;

// A concrete container that adds no modules of its own, so a test decides which ones are present.
class Container : public studio::MirraModuleContainer {
    HF_COMPONENT(Container, "startmoduletest::Container")
    HF_INJECTABLE(Container, studio::MirraModuleContainer);

public:
    // Declaring the copy constructor below suppresses the implicit default constructor, so it is
    // asked for here.
    Container() = default;
    Container(const Container& o) : studio::MirraModuleContainer(o) {}
};

} // namespace startmoduletest

// Placed at global scope with the full type name, which is why the namespace is closed above and
// opened again below.
HF_REGISTER_COMPONENT(startmoduletest::Container)

namespace startmoduletest {

// Sets up the start module alone: a context with a few bindings and a container, without the
// kernel's start chain. The tests on it therefore need no frames to be stepped and can look at the
// module right after SetUp.
class GameStartModuleTableTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        // The signals and the state model are bound before the module is added further down, so
        // they can already be resolved when it is created.
        context_->injectionBinder().Bind<fw::StartSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::GameStateModel>().ToSingleton();
        // MirraRoot gets a plain pointer while the fixture keeps ownership, so TearDown has to
        // clear it before the context is destroyed.
        studio::MirraRoot::set_Context(context_.get());
        container_ = engine::GameObject::Create("Container")->AddComponent<Container>();
        studio::MirraModuleContainer::set_Main(container_);
        // The module is added under its base type with the game's class as the implementation.
        // That is why the tests hold it as MirraStartModule and also remove it by that type.
        module_ = container_->AddModule<studio::MirraStartModule, game::GameStartModule>("GameStartModule");
    }
    void TearDown() override {
        // Both shared pointers are cleared before what they point to goes away: first the main
        // container and the context pointer, then the context, and the engine fixture last.
        studio::MirraModuleContainer::set_Main(nullptr);
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        hftest::EngineFixture::TearDown();
    }
    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    Container* container_ = nullptr;
    studio::MirraStartModule* module_ = nullptr;
};

// Pins the whole scene table, including its order, so adding, moving or renaming a row means
// changing the expected list too.
TEST_F(GameStartModuleTableTest, TheTableHasEveryRowInOrderWithItsSceneAndWait) {
    ASSERT_NE(module_, nullptr);
    EXPECT_EQ(module_->gameObject()->name(), "Module_GameStartModule");
    using Row = std::tuple<MirraSceneID, const char*, bool>;
    // Each row holds the id, the scene name and the wait flag, which is set only for Competition
    // and Dressage. Scene names are not unique: MiniGameDemo and Dressage_Competition both load
    // "MiniGameDemo", so a row can be told apart only by its id.
    const std::vector<Row> expected = {
        {MirraSceneID::StartPage, "StartPage", false},
        {MirraSceneID::CoverPage, "CoverPage", false},
        {MirraSceneID::Map, "MainScene", false},
        {MirraSceneID::None, "Empty", false},
        {MirraSceneID::Office, "Office", false},
        {MirraSceneID::HorseTest, "horsetest", false},
        {MirraSceneID::Dress, "Dress", false},
        {MirraSceneID::Profile, "Profile", false},
        {MirraSceneID::Competition, "Competition", true},
        {MirraSceneID::Training, "Training", false},
        {MirraSceneID::Stables, "Stables", false},
        {MirraSceneID::Feeding, "Feeding", false},
        {MirraSceneID::Cleaning, "Cleaning", false},
        {MirraSceneID::TrainingGirl, "TrainingGirl", false},
        {MirraSceneID::GreenHouse, "GreenHouse", false},
        {MirraSceneID::Picnic, "Picnic", false},
        {MirraSceneID::FreeRide, "FreeRide", false},
        {MirraSceneID::MiniGameDemo, "MiniGameDemo", false},
        {MirraSceneID::AnimationView, "AnimationView", false},
        {MirraSceneID::ForVideo, "ForVideo", false},
        {MirraSceneID::Dressage, "Dressage", true},
        {MirraSceneID::Dressage_Competition, "MiniGameDemo", false},
        {MirraSceneID::ContestPreparation, "ContestPreparation", false},
    };
    const auto& rows = module_->SceneConfigDataDic();
    // This has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The index is added to each message so that a failure names the row.
        EXPECT_EQ(rows[i].sceneId, std::get<0>(expected[i])) << i;
        EXPECT_EQ(rows[i].sceneName, std::get<1>(expected[i])) << i;
        EXPECT_EQ(rows[i].waitInit, std::get<2>(expected[i])) << i;
        EXPECT_TRUE(rows[i].moduleAssetPath.empty()) << i;
    }
    EXPECT_TRUE(module_->GetSceneModuleData(MirraSceneID::Dressage_Competition)->moduleType.empty());
    // These ids exist in the enum but have no row, and the lookup answers null for them. The main
    // road test below tries to enter the same three.
    for (MirraSceneID id : {MirraSceneID::Activity, MirraSceneID::Vet, MirraSceneID::GOD}) {
        EXPECT_EQ(module_->GetSceneModuleData(id), nullptr) << studio::SceneName(id);
    }
}

TEST_F(GameStartModuleTableTest, ItBindsOneGlobalDataUnderEveryNameAndUnbindsItWhenRemoved) {
    auto global = studio::MirraRoot::TryGetInstance<game::GameGlobalData>();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<studio::MirraGlobalData>().get(), global.get());
    // The cast puts both sides in the interface type, since the interface part of an object may
    // sit at another address than the object itself.
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<studio::IMirraSceneGlobalData>().get(),
              static_cast<studio::IMirraSceneGlobalData*>(global.get()));
    // The local pointer still keeps the object alive here, so the null answers below show that the
    // bindings are gone, not merely that the object was destroyed.
    container_->RemoveModule<studio::MirraStartModule>();
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<studio::IMirraSceneGlobalData>(), nullptr);
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<studio::MirraGlobalData>(), nullptr);
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<game::GameGlobalData>(), nullptr);
}

// The whole road: first scene, kernel start-up, start chain, main controller, game start module,
// then a scene entered by id and the way back.
class MainRoadTest : public hftest::EngineFixture {
protected:
    // Prepares everything the start-up looks up by name or path, then creates the initializer as
    // the last step. The start itself happens in the frames that each test steps, which leaves a
    // test room to add more before the first one.
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // The shipped game database among the streaming assets, as the build makes it.
        engine::ApplicationPaths paths;
        paths.streamingAssetsPath = (tempRoot() / "StreamingAssets").string();
        engine::Application::Configure(paths);
        fw::testdata::BuildDatabase(tempRoot() / "StreamingAssets" / "DB" / "game.db");
        // The application and the logger keep static state, so both are reset before the start as
        // well as after it.
        fw::GameApplication::ResetStaticsForTests();
        fw::CoreLogger::ResetForTests();
        fw::BuildSettings::set_DevelopmentBuild(false);
        // Puts together a small application object: the application and database components on the
        // root, and StrangeRoot on a child of it.
        engine::Templates::Register("Framework/Lumora_Application", [] {
            auto* root = engine::GameObject::Create("Lumora_Application");
            root->AddComponent<fw::GameApplication>();
            root->AddComponent<fw::GameDbModule>();
            engine::GameObject::Create("StrangeRoot", root->transform())->AddComponent<fw::StrangeRoot>();
            return root;
        });
        for (const char* name : kScenes) {
            // The name is captured by value; it points to a string literal, so it stays valid
            // after the loop. Each scene contains just one object, named after the scene.
            engine::SceneRegistry::Register(name, -1,
                                            [name](engine::Scene) { engine::GameObject::Create(name); });
        }
        engine::Templates::Register("MainRoadTest/Initializer", [] {
            auto* go = engine::GameObject::Create("Initializer");
            // The opening scene has to be one of kScenes, since no other scene is registered by
            // this fixture.
            go->AddComponent<fw::GameInitializer>()->openingScene = "StartPage";
            return go;
        });
        // Comes last because the templates, scenes, paths and build settings must be in place once
        // the initializer exists.
        engine::Object::Instantiate(engine::Templates::Load("MainRoadTest/Initializer"));
    }
    void TearDown() override {
        // The engine fixture goes first here, so its objects are torn down while the templates and
        // scenes are still registered and the application's statics are still set.
        hftest::EngineFixture::TearDown();
        // The default converter is process-wide, so it is cleared to keep one test's start from
        // reaching into the next.
        json::SetDefaultDateTimeConverter(nullptr);
        engine::Templates::Unregister("MainRoadTest/Initializer");
        for (const char* name : kScenes) {
            engine::SceneRegistry::Unregister(name);
        }
        engine::Templates::Unregister("Framework/Lumora_Application");
        fw::CoreLogger::ResetForTests();
        fw::GameApplication::ResetStaticsForTests();
        fw::BuildSettings::Reset();
        engine::Application::ResetForTests();
    }
    // Only the two scenes the road passes through. SetUp and TearDown both loop over this list, so
    // a scene added here is registered and unregistered in step.
    static constexpr const char* kScenes[] = {"StartPage", "MainScene"};
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
};

// Goes from the start page to the map, tries three ids that have no scene, and returns to the
// start page. The checks build on each other: the later ones read the ids and breadcrumbs left by
// the earlier switches.
TEST_F(MainRoadTest, TheStartChainCreatesTheControllerWhichEntersAScenesByIdAndComesBack) {
    // The frames let the start chain run to its end; the controller checked next is a result of
    // it.
    StepFrames(40);
    auto* controller = studio::MirraMainController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(fw::GameApplication::Instance(), nullptr);
    EXPECT_EQ(controller->transform()->parent(), fw::GameApplication::Instance()->transform());
    // StartModule() gives the base type. The cast yields null for any other implementation, so the
    // check below also proves that the game's own module was created.
    auto* start = dynamic_cast<game::GameStartModule*>(controller->StartModule());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->transform()->parent(), controller->transform());
    ExpectLogContains("---- START FIRST SCENE: [StartPage<StartPage>] --------------------------");
    ASSERT_NE(start->CurrSceneModule(), nullptr);
    EXPECT_EQ(start->CurrSceneModule()->Data().sceneId, MirraSceneID::StartPage);
    EXPECT_EQ(ActiveScene(), "StartPage");
    EXPECT_TRUE(controller->TouchEnable());

    studio::MirraMainController::EnterScene(MirraSceneID::Map);
    // The switch needs time to run, so the scene is checked only after these seconds have been
    // stepped.
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), "MainScene");
    EXPECT_EQ(start->CurrSceneModule()->Data().sceneId, MirraSceneID::Map);
    EXPECT_TRUE(controller->TouchEnable());
    // Kept until the end of the test: after the way back, the same object is asked for the scene
    // that was left.
    auto global = studio::MirraRoot::TryGetInstance<studio::IMirraSceneGlobalData>();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->CurSceneID(), MirraSceneID::Map);
    // The global data completed the new player's record when the start module created it.
    auto gameGlobal = std::dynamic_pointer_cast<game::GameGlobalData>(global);
    ASSERT_NE(gameGlobal, nullptr);
    ASSERT_NE(gameGlobal->recordStateModel, nullptr);
    ASSERT_TRUE(gameGlobal->recordStateModel->girl0().has_value());
    EXPECT_EQ(gameGlobal->recordStateModel->girl0()->name, "Riley");

    // The ids without a scene are refused and the player stays on the map.
    for (MirraSceneID id : {MirraSceneID::Activity, MirraSceneID::Vet, MirraSceneID::GOD}) {
        studio::MirraMainController::EnterScene(id);
        // Looked at right after the call, before any frame: a null switch control shows that no
        // switch was begun for this id.
        EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);
    }
    // Gives a late scene load the chance to show itself before the map is checked again.
    StepSeconds(1.0f);
    EXPECT_EQ(ActiveScene(), "MainScene");

    studio::MirraMainController::EnterScene(MirraSceneID::StartPage);
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), "StartPage");
    // The front scene is the one before the current one: going from Map to StartPage leaves Map
    // here.
    EXPECT_EQ(global->FrontSceneID(), MirraSceneID::Map);
    EXPECT_TRUE(controller->TouchEnable());
    ExpectLogContains("MirraSceneSwitchControl->LoadScene: end Map -> StartPage");
    const auto& crumbs = analytics::GameDDNAManager::Instance()->Breadcrumbs();
    // The test's first scene has no scene manager to tell the global data its id: the switch starts from
    // None.
    EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), "EnterScene_End_None_To_Map_lv[1]"), crumbs.end());
    auto record = studio::MirraRoot::TryGetInstance<studio::MirraGlobalRecordModel>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->SessionNumber(), 1) << "the session of this start is counted and saved";
}

// With the shipped design data loaded first (as the boot scene does), the start gives the new
// player the goods the tables start them with, saved, and the silo counts them; the modules that
// run the A/B tests again on level-ups and the remote configuration are in place.
TEST_F(MainRoadTest, TheStartRefreshesTheGoodsFromTheShippedTablesAndTheSiloCountsThem) {
    // The resource root is pointed at the source tree's assets before GameAssetsControl is
    // created, so that it finds the shipped tables and not a test folder.
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    // Clears what an earlier test may have left in the static state, so the component created next
    // starts fresh.
    game::GameAssetsControl::ResetForTests();
    engine::GameObject::Create("GameAssetsControl")->AddComponent<game::GameAssetsControl>();
    // Stepped only now, so the assets control is already there when the start chain runs and the
    // goods are refreshed.
    StepFrames(40);
    auto* goods = game::GameGoodsControl::Instance();
    ASSERT_NE(goods, nullptr);
    // The 15 goods, the 5 Wheat and the silo's 30 follow from the shipped tables, so a change to
    // the starting goods has to be carried over to these numbers.
    EXPECT_EQ(goods->GetGoods().size(), 15u);
    ASSERT_NE(goods->GetGoodsByName("Wheat"), nullptr);
    EXPECT_EQ(goods->GetGoodsByName("Wheat")->count, 5);
    EXPECT_TRUE(goods->GetGoodsByName("Snow Peas")->isPlant);
    ASSERT_TRUE(goods->siloModule);
    // The silo stands at 30 against a maximum of 50, so a new player begins with room for 20 more.
    EXPECT_EQ(goods->siloModule->curCapacity, 30);
    EXPECT_EQ(goods->siloModule->GetMaxCapacity(), 50);
    // What the next start reads: the refreshed inventory is in the stored record.
    const auto dbFile = std::filesystem::path(engine::Application::persistentDataPath()) / "DB" / "game.db";
    // Reads the database file under the persistent data path directly instead of asking the model,
    // so the check covers what was saved and not just what is in memory. The copy built in SetUp
    // lies under the streaming assets and is a different file.
    const std::string stored =
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    // Matches raw JSON text, so it relies on "type" being the first field of the entry and on
    // there being no spaces. The stored text is printed on failure.
    EXPECT_NE(stored.find("\"Snow Peas\":{\"type\":\"Plant\""), std::string::npos) << stored;
    // A new install: the level packs are on and the breadcrumbs name a new player.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableOdr", 0), 1);
    const auto& crumbs = analytics::GameDDNAManager::Instance()->Breadcrumbs();
    // Compares whole entries, so the level suffix must match too: "lv[1]" stands for a player at
    // level 1.
    auto has = [&crumbs](const std::string& c) { return std::find(crumbs.begin(), crumbs.end(), c) != crumbs.end(); };
    EXPECT_TRUE(has("StartModule_NewPlayerEnableOdr_lv[1]"));
    EXPECT_FALSE(has("StartModule_OldPlayerEnableOdr_lv[1]"));
    EXPECT_TRUE(has("StartModule_PrepareAssetPacks_lv[1]"));
    // The fixture's TearDown does not reset GameAssetsControl, so the test that creates it does so
    // itself.
    game::GameAssetsControl::ResetForTests();
}

} // namespace startmoduletest
