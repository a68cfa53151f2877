// The game's start module: its scene table, the game's interstitial rule, and the main road from
// the kernel's start chain through the studio main controller into a scene by id and back.
#include "game/start/GameStartModule.h"
#include "game/core/analytics/GameDDNALoadingTime.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "analytics/MirraFlurry.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/GameDbModule.h"
#include "framework/kernel/boot/GameInitializer.h"
#include "framework/kernel/injection/StrangeRoot.h"
#include "game/competition/ClothDataAnalysis.h"
#include "game/core/ABTestManager.h"
#include "game/core/ComEnergyUpdateTool.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/SiloModule.h"
#include "online/liveops/FestivalDiscountGLDData.h"
#include "online/liveops/FestivalPackLinkStoreData.h"
#include "platform/services/GameTapResearchControl.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/inject/Context.h"
#include "runtime/json/DateTimeConverter.h"
#include "runtime/sdk/SurveyPanelSdk.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/modules/MirraModuleContainer.h"
#include "studio/core/scenes/MirraSceneSwitchControl.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <tuple>
#include <vector>

namespace startmoduletest {

using studio::MirraSceneID;

// Adds nothing to its base; it exists so the table tests can host the start module without a main
// controller.
class Container : public studio::MirraModuleContainer {
    HF_COMPONENT(Container, "startmoduletest::Container")
    HF_INJECTABLE(Container, studio::MirraModuleContainer);

public:
    Container() = default;
    Container(const Container& o) : studio::MirraModuleContainer(o) {}
};

} // namespace startmoduletest

// The registration stands at global scope and takes the qualified name, which is why the namespace
// closes before it and opens again after it.
HF_REGISTER_COMPONENT(startmoduletest::Container)

namespace startmoduletest {

// Runs the start module on its own, with a hand-made context and container and no kernel start-up,
// so no scene is loaded here. It suits checks on the table and on the bindings.
class GameStartModuleTableTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        // No kernel start-up runs in this fixture, so the kernel's signals and state model are
        // bound by hand. They come before AddModule so that they can be looked up from the moment
        // the module is created.
        context_->injectionBinder().Bind<fw::StartSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::GameStateModel>().ToSingleton();
        // MirraRoot::TryGetInstance looks things up through this static context, so it has to be
        // set before the module is added and before a test asks for a binding.
        studio::MirraRoot::set_Context(context_.get());
        container_ = engine::GameObject::Create("Container")->AddComponent<Container>();
        studio::MirraModuleContainer::set_Main(container_);
        // The module is registered under its base type MirraStartModule while the object made is
        // the game's subclass. The same base type is therefore the key with which a test removes
        // it.
        module_ = container_->AddModule<studio::MirraStartModule, game::GameStartModule>("GameStartModule");
    }
    // The two statics are cleared before what they point to goes away. The context is released
    // while the engine world still holds the root object it was built on, so the base TearDown has
    // to come last.
    void TearDown() override {
        studio::MirraModuleContainer::set_Main(nullptr);
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        hftest::EngineFixture::TearDown();
    }
    // Of these members only context_ is owned by the fixture; the raw pointers refer to objects of
    // the engine world and must not be used after the base TearDown.
    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    Container* container_ = nullptr;
    studio::MirraStartModule* module_ = nullptr;
};

// Rows are compared by position, so moving a row fails this test just as changing one does. A
// scene added to the module's table needs its row here at the same place.
TEST_F(GameStartModuleTableTest, TheTableHasEveryRowInOrderWithItsSceneAndWait) {
    ASSERT_NE(module_, nullptr);
    // The object's name is the prefix Module_ followed by the name given to AddModule in SetUp.
    EXPECT_EQ(module_->gameObject()->name(), "Module_GameStartModule");
    using Row = std::tuple<MirraSceneID, const char*, bool>;
    // The scene name can't be derived from the id: Map loads MainScene, None loads Empty, and
    // MiniGameDemo serves two ids. Only Competition and Dressage have the wait flag set.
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
    // This has to stop the test on a mismatch, because the loop runs over the module's rows and
    // indexes expected with the same number; a longer table would read past its end.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].sceneId, std::get<0>(expected[i])) << i;
        EXPECT_EQ(rows[i].sceneName, std::get<1>(expected[i])) << i;
        EXPECT_EQ(rows[i].waitInit, std::get<2>(expected[i])) << i;
        EXPECT_TRUE(rows[i].moduleAssetPath.empty()) << i;
    }
    // This id borrows the scene of MiniGameDemo, and its row names no module type.
    EXPECT_TRUE(module_->GetSceneModuleData(MirraSceneID::Dressage_Competition)->moduleType.empty());
    // These ids exist in the enum but have no row, so the lookup answers null. The main road test
    // shows the same three being refused by EnterScene.
    for (MirraSceneID id : {MirraSceneID::Activity, MirraSceneID::Vet, MirraSceneID::GOD}) {
        EXPECT_EQ(module_->GetSceneModuleData(id), nullptr) << studio::SceneName(id);
    }
}

// One object has to answer to three types: its own class, the studio base class and the scene
// interface. If they were separate objects, a scene id written through one type would not be seen
// through another.
TEST_F(GameStartModuleTableTest, ItBindsOneGlobalDataUnderEveryNameAndUnbindsItWhenRemoved) {
    auto global = studio::MirraRoot::TryGetInstance<game::GameGlobalData>();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<studio::MirraGlobalData>().get(), global.get());
    // An interface part can lie at a different address from the whole object, so the pointer is
    // converted to the interface type before the comparison.
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<studio::IMirraSceneGlobalData>().get(),
              static_cast<studio::IMirraSceneGlobalData*>(global.get()));
    // The local global still holds the object at this point, so the null answers below show that
    // the bindings are gone, not just that the object has died.
    container_->RemoveModule<studio::MirraStartModule>();
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<studio::IMirraSceneGlobalData>(), nullptr);
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<studio::MirraGlobalData>(), nullptr);
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<game::GameGlobalData>(), nullptr);
}

// The whole road: first scene, kernel start-up, start chain, main controller, game start module,
// then a scene entered by id and the way back.
class MainRoadTest : public hftest::EngineFixture {
protected:
    // Everything the start-up looks up by path or name has to be in place before the initializer
    // is instantiated near the end. The paths come first, then the database, the templates and the
    // scenes.
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // The shipped game database among the streaming assets, as the build makes it.
        engine::ApplicationPaths paths;
        // The assets lie under the test's own temporary directory, so the database built there is
        // separate from the source tree.
        paths.streamingAssetsPath = (tempRoot() / "StreamingAssets").string();
        engine::Application::Configure(paths);
        fw::testdata::BuildDatabase(tempRoot() / "StreamingAssets" / "DB" / "game.db");
        // These statics outlive an engine world, so they are reset here as well as in TearDown; a
        // test then doesn't depend on what ran before it in the same process.
        fw::GameApplication::ResetStaticsForTests();
        fw::CoreLogger::ResetForTests();
        // The start runs as a production build, the set-up for which the survey test expects no
        // debug mode.
        fw::BuildSettings::set_DevelopmentBuild(false);
        // The tests never instantiate this template themselves; the start-up begun by the
        // initializer has to load it by this name. It supplies the application, the database
        // module and the injection root on a child object.
        engine::Templates::Register("Framework/Lumora_Application", [] {
            auto* root = engine::GameObject::Create("Lumora_Application");
            root->AddComponent<fw::GameApplication>();
            root->AddComponent<fw::GameDbModule>();
            engine::GameObject::Create("StrangeRoot", root->transform())->AddComponent<fw::StrangeRoot>();
            return root;
        });
        // Each scene is just one object carrying the scene's name. The name is captured by value
        // because the callback runs long after the loop; the text itself is static and stays
        // valid.
        for (const char* name : kScenes) {
            engine::SceneRegistry::Register(name, -1,
                                            [name](engine::Scene) { engine::GameObject::Create(name); });
        }
        engine::Templates::Register("MainRoadTest/Initializer", [] {
            auto* go = engine::GameObject::Create("Initializer");
            // This scene has to be one of kScenes, or the start would have nothing to load.
            go->AddComponent<fw::GameInitializer>()->openingScene = "StartPage";
            return go;
        });
        // The tests step the frames that carry the start chain, so a test body can still prepare
        // things between this line and its first StepFrames, as the goods test does with the
        // design data.
        engine::Object::Instantiate(engine::Templates::Load("MainRoadTest/Initializer"));
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
                events.push_back({name, parameters});
            });
    }
    // The listener captures this fixture, so it goes first, before the world is torn down and
    // could send a last event. The templates and scenes are unregistered only once the world that
    // used them is gone.
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        hftest::EngineFixture::TearDown();
        // The default converter is shared by the whole process, so one left by the start-up would
        // carry over into the next test.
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
    // Only these scenes can be loaded here, which limits the tests to entering StartPage,
    // CoverPage and Map. A test that enters another id has to add its scene name, not the id's
    // name.
    static constexpr const char* kScenes[] = {"StartPage", "CoverPage", "MainScene"};
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    // The result points into events, and a later event may move the vector's storage. Call it
    // after the last step of a test and don't keep the pointers across further frames.
    std::vector<const analytics::MirraFlurry::RecordedEvent*> EventsNamed(const std::string& name) const {
        std::vector<const analytics::MirraFlurry::RecordedEvent*> found;
        for (const auto& e : events) {
            if (e.name == name) {
                found.push_back(&e);
            }
        }
        return found;
    }
    std::vector<analytics::MirraFlurry::RecordedEvent> events;
};

TEST_F(MainRoadTest, TheStartChainCreatesTheControllerWhichEntersAScenesByIdAndComesBack) {
    // The whole start chain has to be finished within these frames, since the checks below read
    // its end state without waiting.
    StepFrames(40);
    auto* controller = studio::MirraMainController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(fw::GameApplication::Instance(), nullptr);
    // The expected nesting is application, then controller, then start module, so each lives as
    // long as the one above it.
    EXPECT_EQ(controller->transform()->parent(), fw::GameApplication::Instance()->transform());
    // StartModule returns the studio's base type; the cast shows that the game's own subclass was
    // created rather than a default one.
    auto* start = dynamic_cast<game::GameStartModule*>(controller->StartModule());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->transform()->parent(), controller->transform());
    ExpectLogContains("---- START FIRST SCENE: [StartPage<StartPage>] --------------------------");
    ASSERT_NE(start->CurrSceneModule(), nullptr);
    EXPECT_EQ(start->CurrSceneModule()->Data().sceneId, MirraSceneID::StartPage);
    EXPECT_EQ(ActiveScene(), "StartPage");
    // Touch has to be back on once a scene is entered, or the player would be stuck; the same
    // check follows each completed switch in this test.
    EXPECT_TRUE(controller->TouchEnable());

    studio::MirraMainController::EnterScene(MirraSceneID::Map);
    // A switch runs over many frames, so the active scene is checked only after enough simulated
    // time for it to end.
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), "MainScene");
    EXPECT_EQ(start->CurrSceneModule()->Data().sceneId, MirraSceneID::Map);
    EXPECT_TRUE(controller->TouchEnable());
    // This pointer is kept for the way back, where the same object has to report which scene was
    // left.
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
        // The null switch control is checked directly after the call, with no frame in between: a
        // refused id doesn't even begin a switch. The second stepped afterwards shows that nothing
        // starts late either.
        studio::MirraMainController::EnterScene(id);
        EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);
    }
    StepSeconds(1.0f);
    EXPECT_EQ(ActiveScene(), "MainScene");

    studio::MirraMainController::EnterScene(MirraSceneID::StartPage);
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), "StartPage");
    // The front scene is the one just left: after going from Map to StartPage it is Map, not the
    // scene before that.
    EXPECT_EQ(global->FrontSceneID(), MirraSceneID::Map);
    EXPECT_TRUE(controller->TouchEnable());
    ExpectLogContains("MirraSceneSwitchControl->LoadScene: end Map -> StartPage");
    // A crumb holds the scene left, the scene entered and the player's level, so the first switch
    // of a level 1 player ends in lv[1].
    const auto& crumbs = game::GameDDNAManager::Instance()->Breadcrumbs();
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
    // The root has to point at the shipped resources before the frames are stepped, because the
    // goods are built from these tables during the start.
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    // The control keeps static state, so it is reset before use and again at the end; otherwise
    // loaded tables could leak into tests that run without them.
    game::GameAssetsControl::ResetForTests();
    // Creating it before the first frame puts the design data in place when the start chain
    // reaches the goods.
    engine::GameObject::Create("GameAssetsControl")->AddComponent<game::GameAssetsControl>();
    StepFrames(40);
    auto* goods = game::GameGoodsControl::Instance();
    ASSERT_NE(goods, nullptr);
    // The figures from here on come from the shipped tables, so a change to the design data can
    // require a change here.
    EXPECT_EQ(goods->GetGoods().size(), 18u);
    ASSERT_NE(goods->GetGoodsByName("Wheat"), nullptr);
    EXPECT_EQ(goods->GetGoodsByName("Wheat")->count, 5);
    EXPECT_TRUE(goods->GetGoodsByName("Snow Peas")->isPlant);
    ASSERT_TRUE(goods->siloModule);
    // With 30 of 50 places taken, a new player has room for 20 more.
    EXPECT_EQ(goods->siloModule->curCapacity, 30);
    EXPECT_EQ(goods->siloModule->GetMaxCapacity(), 50);
    // What the next start reads: the refreshed inventory is in the stored record.
    const auto dbFile = std::filesystem::path(engine::Application::persistentDataPath()) / "DB" / "game.db";
    // The database file is read directly instead of asking the running game, so goods refreshed in
    // memory but never saved would fail here.
    const std::string stored =
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    EXPECT_NE(stored.find("\"Snow Peas\":{\"type\":\"Plant\""), std::string::npos) << stored;
    // A new install: the level packs are on and the breadcrumbs name a new player.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableOdr", 0), 1);
    const auto& crumbs = game::GameDDNAManager::Instance()->Breadcrumbs();
    // The match is on the whole crumb, so the level at its end has to agree too.
    auto has = [&crumbs](const std::string& c) { return std::find(crumbs.begin(), crumbs.end(), c) != crumbs.end(); };
    EXPECT_TRUE(has("StartModule_NewPlayerEnableOdr_lv[1]"));
    // A start takes either the new-player or the old-player branch; seeing both crumbs would mean
    // the install was judged twice.
    EXPECT_FALSE(has("StartModule_OldPlayerEnableOdr_lv[1]"));
    EXPECT_TRUE(has("StartModule_PrepareAssetPacks_lv[1]"));
    game::GameAssetsControl::ResetForTests();
}

// The loading-time reporters: launch to the start page, and the cover page to the map; each sends
// its event once, with the whole seconds, the client version, the platform and the level, and goes.
TEST_F(MainRoadTest, TheLoadingTimeReportersSendTheLaunchAndTheCoverToMapStretchesOnce) {
    // A version made up for the test, set before the first frame so that the launch event already
    // carries it.
    engine::Application::set_version("2.7.1");
    // When each scene finished loading, as the launch-time measure saw it.
    std::vector<std::pair<std::string, float>> loads;
    // The subscription lasts as long as watch. It is declared after loads and so destroyed before
    // it, which keeps the callback from writing to a dead vector.
    auto watch =
        engine::SceneManager::sceneLoaded().SubscribeScoped([&](engine::Scene scene, engine::LoadSceneMode) {
            // Times are taken from the same clock that the reporters use, so the expected values
            // are worked out from the run and not written as fixed numbers.
            loads.emplace_back(scene.name(), game::GameDDNALoadingTime::TimeSinceLaunch());
        });
    StepFrames(40);
    auto* start =
        dynamic_cast<game::GameStartModule*>(studio::MirraMainController::Instance()->StartModule());
    ASSERT_NE(start, nullptr);
    // This map load comes straight from the start page. It must not count as the end of a
    // cover-to-map stretch, and it makes the later one the second MainScene load.
    studio::MirraMainController::EnterScene(MirraSceneID::Map);
    StepSeconds(3.0f);
    EXPECT_TRUE(EventsNamed("gameLoadingTime").empty()) << "the map came before any cover page";
    studio::MirraMainController::EnterScene(MirraSceneID::CoverPage);
    StepSeconds(3.0f);
    ASSERT_EQ(ActiveScene(), "CoverPage");
    // This wait alone puts at least 2 s between the cover and the map, which is what the lower
    // bound further down relies on.
    StepSeconds(2.0f); // the player looks at the cover
    studio::MirraMainController::EnterScene(MirraSceneID::Map);
    StepSeconds(3.0f);
    ASSERT_EQ(ActiveScene(), "MainScene");
    // A second round sends nothing more.
    studio::MirraMainController::EnterScene(MirraSceneID::StartPage);
    StepSeconds(3.0f);
    studio::MirraMainController::EnterScene(MirraSceneID::CoverPage);
    StepSeconds(3.0f);
    studio::MirraMainController::EnterScene(MirraSceneID::Map);
    StepSeconds(3.0f);

    // nth counts from 0 and drops only when the name matches. For MainScene with nth 1, the first
    // map load lowers it to 0 and the second is returned. A load that never happened fails the
    // test and yields 0.
    auto loadedAt = [&loads](const std::string& name, int nth) {
        for (const auto& [scene, at] : loads) {
            if (scene == name && nth-- == 0) {
                return at;
            }
        }
        ADD_FAILURE() << name << " did not load " << nth + 1 << " times";
        return 0.0f;
    };
    // No frame is stepped from here on, so the pointers into events stay valid to the end of the
    // test.
    const auto launch = EventsNamed("loadingTime");
    ASSERT_EQ(launch.size(), 1u) << "the start page, once";
    // The event carries whole seconds cut off, not rounded: a load at 2.7 s is sent as 2.
    EXPECT_EQ(std::any_cast<int>(launch[0]->parameters.at("loadingTime")),
              static_cast<int>(loadedAt("StartPage", 0)));
    const auto game = EventsNamed("gameLoadingTime");
    ASSERT_EQ(game.size(), 1u) << "the cover page to the map, once";
    // From the first cover page to the map after it (the second map load).
    const int expected = static_cast<int>(loadedAt("MainScene", 1) - loadedAt("CoverPage", 0));
    // Guards the comparison below from passing on a trivial 0.
    EXPECT_GE(expected, 2);
    EXPECT_EQ(std::any_cast<int>(game[0]->parameters.at("loadingTime")), expected);
    for (const auto* e : {launch[0], game[0]}) {
        // The cast throws if the value has another type, so these lines check the parameter types
        // as well as the values.
        EXPECT_EQ(std::any_cast<std::string>(e->parameters.at("clientVersion")), "2.7.1") << e->name;
        EXPECT_EQ(std::any_cast<std::string>(e->parameters.at("platform")), "ANDROID") << e->name;
        EXPECT_EQ(std::any_cast<int>(e->parameters.at("userLevel")), 1) << e->name;
    }
    // Both reporters are components of this type on the module's object, so a null answer covers
    // the two of them.
    EXPECT_EQ(start->gameObject()->GetComponent<game::GameDDNALoadingTime>(), nullptr)
        << "both reporters removed themselves";
}

// The rest of the start: the energy ticker under the main controller, the three lazy singletons
// made at start, and the survey panel configured with the game's reward player.
TEST_F(MainRoadTest, TheStartPlacesTheEnergyTickerMakesTheSingletonsAndWiresTheSurveyRewards) {
    // ExistingInstance looks without creating. Asked before the first frame it has to be null, so
    // the non-null answers after the start show that the start made the singletons.
    EXPECT_EQ(online::FestivalDiscountGLDData::ExistingInstance(), nullptr);
    EXPECT_EQ(online::FestivalPackLinkStoreData::ExistingInstance(), nullptr);
    EXPECT_EQ(game::ClothDataAnalysis::ExistingInstance(), nullptr);
    StepFrames(40);
    auto* controller = studio::MirraMainController::Instance();
    ASSERT_NE(controller, nullptr);
    // Counts direct children of the controller only; the search of the whole world after it shows
    // that no second ticker exists elsewhere.
    int tickers = 0;
    for (int i = 0; i < controller->transform()->childCount(); ++i) {
        auto* child = controller->transform()->GetChild(i)->gameObject();
        tickers += child->GetComponent<game::ComEnergyUpdateTool>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(tickers, 1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<game::ComEnergyUpdateTool>().size(), 1u);

    EXPECT_NE(online::FestivalDiscountGLDData::ExistingInstance(), nullptr);
    EXPECT_NE(online::FestivalPackLinkStoreData::ExistingInstance(), nullptr);
    EXPECT_NE(game::ClothDataAnalysis::ExistingInstance(), nullptr);

    sdk::SurveyPanelSdk& survey = sdk::SurveyPanelSdk::Current();
    // The list is compared whole and in order, so one extra call, such as switching on debug mode,
    // fails the test.
    const std::vector<std::string> configured = {"Configure", "SetUniqueUserIdentifier", "SetCallbacks"};
    EXPECT_EQ(survey.Calls(), configured) << "production set-up: no debug mode";
    EXPECT_FALSE(survey.debugMode());
    EXPECT_EQ(survey.apiToken(), platform::GameTapResearchControl::ApiToken()) << "the build's token";
    // Read from the stored preferences rather than from the panel, so the check below proves that
    // the stored id is the one handed over.
    const std::string userId = engine::PlayerPrefs::GetString("TapResearchUserID");
    EXPECT_EQ(userId.size(), 36u) << "a new install's id, stored";
    EXPECT_EQ(survey.userIdentifier(), userId);
    EXPECT_FALSE(LogContains(userId)) << "the id is logged masked";

    // The service's side: a gems placement opens, pays 5 twice, and its wall closes.
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    ASSERT_NE(record, nullptr);
    // The starting balance is the baseline, so the test doesn't depend on how many gems a new
    // player gets.
    const int gemsBefore = record->diamond();
    // The placement is announced before Show is called for it, and its rewards are later
    // recognised by this same id.
    survey.RaisePlacementReady({"p-gems", "gems", 1, true, 40});
    platform::GameTapResearchControl::Instance()->Show("p-gems");
    EXPECT_EQ(survey.Calls().back(), "ShowSurveyWall(p-gems)");
    survey.RaiseSurveyWallOpened({"p-gems", "gems", 1, true, 40});
    // The two rewards name the currency differently but share the known placement, and both count:
    // 5 + 5 = 10.
    survey.RaiseRewardCollection({{"t1", "gems", "p-gems", 5}, {"t2", "Gem", "p-gems", 5}});
    // Were this one counted too, the balance would rise by 17 instead of 10.
    survey.RaiseRewardCollection({{"t3", "gold", "p-unknown", 7}});
    survey.RaiseSurveyWallDismissed({"p-gems", "gems", 1, true, 40});
    EXPECT_EQ(record->diamond(), gemsBefore + 10) << "the known placement's rewards, the unknown one skipped";
    // What the next start reads.
    const auto dbFile = std::filesystem::path(engine::Application::persistentDataPath()) / "DB" / "game.db";
    // Reads the saved file again, so gems that were added only in memory would not pass.
    const std::string stored =
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    EXPECT_NE(stored.find("\"diamond\":" + std::to_string(gemsBefore + 10)), std::string::npos) << stored;

    // A wall closed without rewards grants nothing.
    survey.RaiseSurveyWallDismissed({"p-gems", "gems", 1, true, 40});
    // The balance stays at +10 and does not reach +20: closing the same placement again doesn't
    // pay the earlier rewards a second time.
    EXPECT_EQ(record->diamond(), gemsBefore + 10);
}

} // namespace startmoduletest
