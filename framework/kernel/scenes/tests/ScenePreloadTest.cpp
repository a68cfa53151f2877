// The scene preloaders: the asset preloader as a scene entry and resource library, and the
// resources loader caching bundles for a proxy-loading scene and for a scene switch, on the
// built-in asset manager and on the bundle-serving one against a local asset server.
#include "framework/kernel/assets/AssetManager.h"
#include "framework/kernel/scenes/AssetPreloader.h"
#include "framework/kernel/scenes/ResourcesLoader.h"
#include "framework/kernel/scenes/SceneLoader.h"
#include "framework/kernel/scenes/tests/SceneTestSupport.h"
#include "runtime/engine/bundles/Caching.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "testing/servers/assetcatalog/AssetCatalogServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kPreload = "ScenesTestPreload";
constexpr const char* kPreloadNothing = "ScenesTestPreloadNothing";
constexpr const char* kProxyCache = "ScenesTestProxyCache";
constexpr const char* kArrival = "ScenesTestArrival";

// HeldBundles walks this list, so its result comes in this order whatever order the bundles
// arrived in. The order of arrival is checked through the server's requests instead.
const std::vector<std::string> kBundles = {"horses", "tack"};

// The bundles the kernel's bundle-serving asset manager held when kArrival was built.
std::vector<std::string> g_heldOnArrival;

// Null without a kernel, and also when the kernel works with another kind of asset manager, such
// as the built-in one. Callers have to handle both.
fw::AssetManager* KernelAssets() {
    fw::GameApplication* kernel = fw::GameApplication::Instance();
    return kernel != nullptr ? dynamic_cast<fw::AssetManager*>(kernel->AssetManager()) : nullptr;
}

// With no bundle-serving manager the result is empty, the same as when no bundle is held.
std::vector<std::string> HeldBundles() {
    std::vector<std::string> held;
    if (fw::AssetManager* assets = KernelAssets()) {
        for (const std::string& name : kBundles) {
            if (assets->GetBundle(name, 0) != nullptr) {
                held.push_back(name);
            }
        }
    }
    return held;
}

std::shared_ptr<const fw::StringListAsset> List(std::vector<std::string> names) {
    return std::make_shared<const fw::StringListAsset>(fw::StringListAsset{std::move(names)});
}

// Caches the tack bundle by name and the horses bundle through a resource it holds; the empty
// list entries, the empty name and the resource no bundle holds are skipped.
void ConfigureCaching(fw::ResourcesLoader& loader) {
    loader.bundleLists = {List({"tack"}), nullptr};
    loader.resourceLists = {List({"Horses/Storm"}), List({"Preload/Oats", ""})};
}

// The preloader sits on a child of the controller's object, and its names are set while the scene
// is being built, before its first frame begins the loading.
void PreloadScene(std::vector<std::string> names) {
    auto* root = engine::GameObject::Create("PreloadRoot");
    root->AddComponent<fw::SceneController>();
    auto* go = engine::GameObject::Create("Preloader", root->transform());
    go->AddComponent<fw::AssetPreloader>()->resourceNames = std::move(names);
}

} // namespace

HF_SCENE(kPreload, -1, [](engine::Scene) {
    // Oats is listed twice and Missing does not exist, so the scene also covers repeated and
    // failing names. The log line that counts 4 resources counts the entries as listed.
    PreloadScene({"Preload/Oats", "Preload/Missing", "Preload/Oats", "Horses/Storm"});
})
HF_SCENE(kPreloadNothing, -1, [](engine::Scene) { PreloadScene({}); })
HF_SCENE(kArrival, -1, [](engine::Scene) {
    // Taken first thing while the scene is being built, so it shows what was cached before the
    // arrival and not what came in later.
    g_heldOnArrival = HeldBundles();
    engine::GameObject::Create("ArrivalRoot")->AddComponent<fw::SceneController>();
})
HF_SCENE(kProxyCache, -1, [](engine::Scene) {
    auto* root = engine::GameObject::Create("Proxy");
    root->AddComponent<fw::SceneLoader>()->realScene = kArrival;
    // The caching component is placed on a child of the loader's object, where the loader picks it
    // up as a load action.
    ConfigureCaching(
        *engine::GameObject::Create("Caching", root->transform())->AddComponent<fw::ResourcesLoader>());
})

namespace scenetest {
namespace {

// Turns the outcome into text so that a missing object and one of the wrong type give different
// failure messages.
std::string TextOf(const engine::Object* o) {
    if (o == nullptr) {
        return "<none>";
    }
    auto* text = dynamic_cast<const engine::TextAsset*>(o);
    return text != nullptr ? text->text() : "<not text>";
}

class ScenePreloadTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Bundles cached by an earlier test would make a download unnecessary and upset the checks
        // on the server's requests, so the cache is reset before as well as after each test. The
        // global snapshot also has to start empty.
        engine::Caching::ResetForTests();
        g_heldOnArrival.clear();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // After the engine: its web worker has closed its connections, so the server stops at once.
        _server.reset();
        engine::Caching::ResetForTests();
    }

    // The local asset server: "horses" holds Horses/Storm, "tack" holds Horses/Saddle.
    hftest::AssetCatalogServer& Server() {
        // The server is made on first use, so tests that work with the built-in assets never start
        // one.
        if (!_server) {
            _server = std::make_unique<hftest::AssetCatalogServer>();
            const auto folder = [](const char* name) {
                return (std::filesystem::path(HF_TEST_DATA_DIR) / "bundles" / name).string();
            };
            _server->AddBundle("horses", folder("horses"), {{"Horses/Storm", "StormText"}});
            _server->AddBundle("tack", folder("tack"), {{"Horses/Saddle", "SaddleText"}});
        }
        return *_server;
    }

    // The kernel with the bundle-serving asset manager, its catalog fetched during start-up.
    fw::AssetManager* StartBundleKernel() {
        // The server has to exist before the kernel, because its host and port go into the
        // component while the kernel's object is being set up.
        hftest::AssetCatalogServer& server = Server();
        fw::AssetManager* assets = nullptr;
        StartKernel({}, [&](engine::GameObject& go) {
            assets = go.AddComponent<fw::AssetManager>();
            assets->assetServerAddress = fw::ServerAddress{server.host(), server.port()};
            assets->bundleServerAddress = fw::ServerAddress{server.host(), server.port()};
        });
        // These are EXPECT and not ASSERT because the ASSERT macros cannot be used in a function
        // that returns a value. Tests check the returned pointer themselves.
        EXPECT_EQ(KernelAssets(), assets) << "the kernel must serve with the component";
        EXPECT_TRUE(StepUntil([&] { return assets->CatalogReady(); })) << "the catalog never came";
        return assets;
    }

    // The bundle requests the server received, in order.
    std::vector<std::string> BundleRequests() const {
        std::vector<std::string> paths;
        // Needs the server, so call it only after Server or StartBundleKernel.
        for (const hftest::RecordedRequest& r : _server->http().Requests()) {
            // Leaves out the other requests, such as the one for the catalog.
            if (r.path.ends_with(".bundle")) {
                paths.push_back(r.path);
            }
        }
        return paths;
    }

    static fw::AssetPreloader* Preloader() {
        engine::GameObject* go = engine::GameObject::Find("Preloader");
        return go != nullptr ? go->GetComponent<fw::AssetPreloader>() : nullptr;
    }

    // A resources loader on an object of the current scene, set up by ConfigureCaching.
    static fw::ResourcesLoader* MakeCaching() {
        auto* loader = engine::GameObject::Create("Caching")->AddComponent<fw::ResourcesLoader>();
        ConfigureCaching(*loader);
        return loader;
    }

private:
    std::unique_ptr<hftest::AssetCatalogServer> _server;
};

// --- AssetPreloader ---

TEST_F(ScenePreloadTest, TheSceneStartsWithItsPreloadedResourcesAndServesThemByNameAndType) {
    StartKernel();
    OpenScene(kPreload);
    fw::SceneController* controller = fw::SceneController::CurrentController();
    fw::AssetPreloader* preloader = Preloader();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(preloader, nullptr);
    // No frame has been stepped since the scene was opened, so the preloader has not started yet
    // and must not serve anything.
    EXPECT_FALSE(preloader->Done());
    EXPECT_EQ(preloader->GetResource<engine::TextAsset>("Preload/Oats"), nullptr)
        << "nothing before the load";
    ASSERT_TRUE(StepFramesUntil([&] { return controller->ReadyToRun(); }, 10));
    EXPECT_TRUE(preloader->Done());

    struct Case {
        const char* name;
        std::string expected;
    };
    // Missing and Hay are the two ways to get nothing: one was requested but does not exist, the
    // other exists but was not requested. The preloader serves what it loaded and does not look
    // further.
    const Case cases[] = {
        {"Preload/Oats", "built-in oats"},
        {"Horses/Storm", "built-in storm"},
        {"Preload/Missing", "<none>"}, // asked for, not there
        {"Preload/Hay", "<none>"},     // there, not asked for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextOf(preloader->GetResource<engine::TextAsset>(c.name)), c.expected);
        EXPECT_EQ(TextOf(preloader->GetResource<engine::TextAsset>(c.name, true)), c.expected);
        EXPECT_EQ(TextOf(controller->GetResource<engine::TextAsset>(c.name)), c.expected)
            << "the scene's controller serves its preloader's resources";
    }
    EXPECT_EQ(preloader->GetResource<engine::GameObject>("Preload/Oats"), nullptr) << "the type must match";
    // Compares pointers: the controller hands out the preloader's own object and not a second copy
    // with the same text.
    EXPECT_EQ(preloader->GetResource<engine::TextAsset>("Preload/Oats"),
              controller->GetResource<engine::TextAsset>("Preload/Oats"));
}

TEST_F(ScenePreloadTest, APreloaderWithNothingToLoadIsDoneWhenItStarts) {
    StartKernel();
    OpenScene(kPreloadNothing);
    fw::AssetPreloader* preloader = Preloader();
    ASSERT_NE(preloader, nullptr);
    // The preloader finds out that its list is empty when it starts, which takes a frame.
    StepFrames(1);
    EXPECT_TRUE(preloader->Done());
    EXPECT_TRUE(preloader->Resources().empty());
    EXPECT_TRUE(StepFramesUntil([] { return fw::SceneController::CurrentController()->ReadyToRun(); }, 3));
}

TEST_F(ScenePreloadTest, WithoutAKernelThePreloaderSaysWhyAndLetsTheSceneStart) {
    // No kernel is started here. The preloader still has to count as done, because the scene's
    // controller waits for it before the scene can run.
    OpenScene(kPreload);
    fw::AssetPreloader* preloader = Preloader();
    ASSERT_NE(preloader, nullptr);
    StepFrames(1);
    EXPECT_TRUE(preloader->Done());
    ExpectLogContains("Preloader: no asset manager to preload 4 resources with");
    EXPECT_EQ(preloader->GetResource<engine::TextAsset>("Preload/Oats"), nullptr);
    EXPECT_TRUE(StepFramesUntil([] { return fw::SceneController::CurrentController()->ReadyToRun(); }, 3));
}

TEST_F(ScenePreloadTest, BundledAssetsArriveFromTheirBundleAndTheRestFromTheBuiltInResources) {
    fw::AssetManager* assets = StartBundleKernel();
    ASSERT_NE(assets, nullptr);
    OpenScene(kPreload);
    fw::SceneController* controller = fw::SceneController::CurrentController();
    fw::AssetPreloader* preloader = Preloader();
    ASSERT_NE(preloader, nullptr);
    StepFrames(1); // Start: the loads begin; the bundle download takes frames
    EXPECT_FALSE(preloader->Done());
    EXPECT_EQ(preloader->GetResource<engine::TextAsset>("Horses/Storm"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return preloader->Done(); }));
    // The bundled and the built-in versions have different texts, so the text tells where the
    // asset came from.
    EXPECT_EQ(TextOf(preloader->GetResource<engine::TextAsset>("Horses/Storm")), "bundle storm");
    EXPECT_EQ(TextOf(preloader->GetResource<engine::TextAsset>("Preload/Oats")), "built-in oats");
    EXPECT_EQ(preloader->GetResource<engine::TextAsset>("Preload/Missing"), nullptr);
    // Exactly one download: two names need no bundle, and the tack bundle is not fetched because
    // nothing in the list belongs to it.
    EXPECT_EQ(BundleRequests(), std::vector<std::string>{"/horses.bundle"});
    ASSERT_TRUE(StepFramesUntil([&] { return controller->ReadyToRun(); }, 3));
    EXPECT_EQ(TextOf(controller->GetResource<engine::TextAsset>("Horses/Storm")), "bundle storm");
}

TEST_F(ScenePreloadTest, APreloaderGoneBeforeItsBatchArrivesIsLeftAlone) {
    fw::AssetManager* assets = StartBundleKernel();
    ASSERT_NE(assets, nullptr);
    // Set before the scene opens, so the bundle is still on its way when the next scene replaces
    // the preloader.
    Server().http().Delay("/horses.bundle", std::chrono::milliseconds(50));
    OpenScene(kPreload);
    StepFrames(1); // Start: the loads begin
    ASSERT_NE(Preloader(), nullptr);
    OpenScene(kSceneA); // the preloading scene goes while its bundle is still on the way
    EXPECT_EQ(Preloader(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return assets->GetBundle("horses", 0) != nullptr; }));
    // The asset loads from the bundle and the batch ends with nobody waiting for it.
    ASSERT_TRUE(StepUntil([&] { return LogContains("finished loading asset Horses/Storm"); }));
    StepFrames(2);
    // The batch ends after its preloader was destroyed. A callback that still reached for it could
    // show up as a logged exception.
    EXPECT_THAT(LogMessages(engine::LogType::Exception), testing::IsEmpty());
}

// --- ResourcesLoader ---

TEST_F(ScenePreloadTest, TheLoaderIsDoneAsSoonAsItsRoutineIsMadeAndCachesNothingWithBuiltInAssets) {
    StartKernel();
    OpenScene(kSceneA);
    fw::ResourcesLoader* loader = MakeCaching();
    EXPECT_EQ(loader->Name(), "Caching");
    EXPECT_FLOAT_EQ(loader->Progress(), 0.0f);
    // The first call gives the factory and the second makes the routine, but nothing has advanced
    // it yet. Progress is 1 all the same, so it must not be read as a sign that the bundles are
    // there.
    engine::Routine routine = loader->Action()();
    EXPECT_FLOAT_EQ(loader->Progress(), 1.0f) << "before anything is cached";
    EXPECT_FALSE(routine.MoveNext()) << "the built-in asset manager has nothing to cache";
}

TEST_F(ScenePreloadTest, WithoutAKernelTheLoaderSaysWhyAndEndsAtOnce) {
    OpenScene(kSceneA);
    fw::ResourcesLoader* loader = MakeCaching();
    engine::Routine routine = loader->Load();
    EXPECT_FLOAT_EQ(loader->Progress(), 1.0f);
    // The routine ends on its first step, so whoever runs it is not held up by the missing
    // manager.
    EXPECT_FALSE(routine.MoveNext());
    ExpectLogContains("Caching: no asset manager to cache bundles and resources with");
}

TEST_F(ScenePreloadTest, TheNamedBundlesAreCachedBeforeTheBundlesOfTheNamedResources) {
    fw::AssetManager* assets = StartBundleKernel();
    ASSERT_NE(assets, nullptr);
    OpenScene(kSceneA);
    fw::ResourcesLoader* loader = MakeCaching();
    // Runs on the kernel's object, and the test waits for the coroutine's end, since the loader's
    // progress says nothing about the downloads.
    engine::Coroutine run = fw::GameApplication::Instance()->StartCoroutine(loader->Action());
    ASSERT_TRUE(StepUntil([&] { return run.IsFinished(); }));
    // The tack bundle is listed by name and comes first; horses is found through Horses/Storm and
    // follows. HeldBundles cannot show this order, as it reports in the order of kBundles.
    EXPECT_EQ(BundleRequests(), (std::vector<std::string>{"/tack.bundle", "/horses.bundle"}));
    EXPECT_EQ(HeldBundles(), kBundles);
    // Cached: the immediate form, which never downloads, serves from the bundles now.
    EXPECT_EQ(TextOf(assets->GetResource<engine::TextAsset>("Horses/Storm")), "bundle storm");
    EXPECT_EQ(TextOf(assets->GetResource<engine::TextAsset>("Horses/Saddle")), "bundle saddle");
}

TEST_F(ScenePreloadTest, AProxySceneCachesItsBundlesBeforeItLoadsTheRealScene) {
    ASSERT_NE(StartBundleKernel(), nullptr);
    OpenScene(kProxyCache);
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == kArrival; }));
    // The snapshot was taken while the real scene was being built, so both bundles were there
    // before it and not merely by the time of this check.
    EXPECT_EQ(g_heldOnArrival, kBundles);
    ExpectLogContains("performed load action Caching in ");
}

TEST_F(ScenePreloadTest, ASwitchCachesTheBundlesAsOneOfItsPreloadActions) {
    ASSERT_NE(StartBundleKernel(), nullptr);
    OpenScene(kSceneA);
    // The loader belongs to the scene being left, and its action is passed to the switch, which
    // runs it before the new scene is loaded.
    manager().SwitchScene(kArrival, {MakeCaching()->PreloadAction()});
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == kArrival; }));
    EXPECT_EQ(g_heldOnArrival, kBundles);
}

TEST_F(ScenePreloadTest, AFailedBundleDownloadStillLetsTheSwitchGoOn) {
    fw::AssetManager* assets = StartBundleKernel();
    ASSERT_NE(assets, nullptr);
    // Set after the kernel has its catalog, so just the next request for the tack bundle fails and
    // horses still downloads normally.
    Server().http().FailNext("/tack.bundle", 500);
    OpenScene(kSceneA);
    manager().SwitchScene(kArrival, {MakeCaching()->PreloadAction()});
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == kArrival; }));
    // One failed bundle neither stops the caching of the next one nor ends the switch with an
    // error.
    EXPECT_EQ(g_heldOnArrival, std::vector<std::string>{"horses"});
    ExpectLogContains("unable to retrieve bundle");
    // Without its bundle the asset comes from the built-in resources, which hold a saddle with a
    // different text.
    EXPECT_EQ(TextOf(assets->GetResource<engine::TextAsset>("Horses/Saddle")), "built-in saddle");
}

} // namespace
} // namespace scenetest
