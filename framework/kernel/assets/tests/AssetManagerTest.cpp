// The bundle-backed asset manager against a local asset server: catalog, deferred and immediate
// loads, fallbacks to the built-in resources, cachers and the safety checks on names and hashes.
#include "AssetTestSupport.h"

#include "runtime/engine/bundles/BundleArchive.h"

#include <gmock/gmock.h>

namespace assetstest {
namespace {

using hftest::AssetCatalogServer;
using ::testing::HasSubstr;

// The catalog of the test bundle "horses": two of its assets are listed under resource paths that
// also exist among the built-in resources, so a test can tell where a load was served from.
void AddHorses(AssetCatalogServer& server, bool withHash = true) {
    server.AddBundle("horses", BundleFolder("horses"),
                     {{"Horses/Storm", "StormText"}, {"Horses/Spotted", "SpottedText"}}, withHash);
}

class AssetManagerTest : public AssetsFixture {};

TEST_F(AssetManagerTest, ServesCatalogAssetsFromTheirBundleAndTheRestFromBuiltIns) {
    AssetCatalogServer& server = Server();
    AddHorses(server);
    fw::AssetManager* manager = MakeManager(server);
    FetchCatalog(*manager);
    EXPECT_EQ(manager->LoggerModule(), fw::LoggerModules::AssetManager);
    EXPECT_EQ(manager->GetBundleName("Horses/Storm"), "horses");
    EXPECT_EQ(manager->GetAssetName("Horses/Storm"), "StormText");
    EXPECT_EQ(manager->GetBundleName("Horses/Blaze"), "");

    const Outcome storm = Load(*manager, "Horses/Storm");
    EXPECT_EQ(storm.ending, fw::TaskEnding::Done);
    EXPECT_EQ(storm.text, "bundle storm");
    EXPECT_EQ(storm.resultEvents, 1);

    const Outcome blaze = Load(*manager, "Horses/Blaze");
    EXPECT_EQ(blaze.ending, fw::TaskEnding::Done);
    EXPECT_EQ(blaze.text, "built-in blaze");
    EXPECT_EQ(blaze.resultEvents, 1);
    ExpectLogContains("unable to find asset bundle for asset Horses/Blaze");

    const Outcome missing = Load(*manager, "Horses/Nobody");
    EXPECT_EQ(missing.ending, fw::TaskEnding::Done);
    EXPECT_EQ(missing.text, "<none>");
    EXPECT_EQ(missing.resultEvents, 0);

    // One download served both bundle loads.
    const Outcome spotted = Load(*manager, "Horses/Spotted");
    EXPECT_EQ(spotted.text, "bundle spotted");
    EXPECT_EQ(server.BundleRequests("horses"), 1u);
}

// The bundle knows its assets by the catalog's name ("StormText"), not by the resource path: both
// forms must ask for that name.
TEST_F(AssetManagerTest, ImmediateAndDeferredLoadsAskTheBundleForTheCatalogName) {
    AssetCatalogServer& server = Server();
    AddHorses(server);
    fw::AssetManager* manager = MakeManager(server);
    FetchCatalog(*manager);

    // Not cached yet: the immediate form never downloads and serves the built-in copy.
    EXPECT_EQ(TextOf(manager->GetResource<engine::TextAsset>("Horses/Storm")), "built-in storm");
    EXPECT_EQ(server.BundleRequests("horses"), 0u);

    EXPECT_EQ(Load(*manager, "Horses/Storm").text, "bundle storm");
    EXPECT_EQ(TextOf(manager->GetResource<engine::TextAsset>("Horses/Storm")), "bundle storm");
    EXPECT_EQ(TextOf(manager->GetResource<engine::TextAsset>("Horses/Storm", true)), "bundle storm");
    // Held as a resource library, with the type only as a test.
    fw::IResourceLibrary& library = *manager;
    EXPECT_EQ(TextOf(library.GetResource<engine::TextAsset>("Horses/Storm")), "bundle storm");
    EXPECT_EQ(TextOf(library.GetResource<engine::TextAsset>("Horses/Blaze")), "built-in blaze");
    EXPECT_EQ(TextOf(manager->GetResource<engine::TextAsset>("Horses/Blaze")), "built-in blaze");
    EXPECT_EQ(manager->GetResource<engine::TextAsset>("Horses/Nobody"), nullptr);
    // A path the catalog lists whose asset is of another type falls back to the built-ins.
    EXPECT_EQ(manager->GetResource<engine::GameObject>("Horses/Storm"), nullptr);
}

TEST_F(AssetManagerTest, AssetOfAnotherTypeInItsBundleLoadsLocallyWithoutResultEvent) {
    AssetCatalogServer& server = Server();
    AddHorses(server);
    fw::AssetManager* manager = MakeManager(server);
    FetchCatalog(*manager);

    fw::AssetTaskPtr task = manager->LoadResource<engine::GameObject>("Horses/Storm");
    int events = 0;
    bool ended = false;
    task->SubscribeResultSet([&](const engine::Ref<engine::Object>&) { ++events; });
    task->Start([&](fw::TaskEnding) { ended = true; }, -1.0f);
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    EXPECT_EQ(task->Result().get(), nullptr);
    EXPECT_EQ(events, 0);
    EXPECT_FLOAT_EQ(task->Progress(), 1.0f);
    ExpectLogContains("failed to retrieve asset Horses/Storm from bundle horses - will try to load locally");
}

TEST_F(AssetManagerTest, DeferredLoadStartedBeforeTheCatalogWaitsForIt) {
    AssetCatalogServer& server = Server();
    AddHorses(server);
    server.http().Delay(AssetCatalogServer::kCatalogPath, std::chrono::milliseconds(150));
    fw::AssetManager* manager = MakeManager(server);
    fw::TaskPtr init = StartCatalogFetch(*manager);
    EXPECT_FALSE(manager->CatalogReady());

    const Outcome storm = Load(*manager, "Horses/Storm");
    EXPECT_TRUE(manager->CatalogReady());
    EXPECT_EQ(init->State(), fw::TaskState::Done);
    EXPECT_EQ(storm.text, "bundle storm");
}

// Whatever goes wrong with the catalog, the manager ends up with an empty catalog, logs why, and
// serves every asset from the built-in resources.
TEST_F(AssetManagerTest, BadCatalogAnswersLeaveAnEmptyCatalogAndBuiltInLoads) {
    struct Case {
        const char* what;
        std::function<void(AssetCatalogServer&)> fault;
        const char* cause; // the line naming the cause, when there is one besides the catalog's own
        bool notAnArray;   // whether "response is not a json array ..." is logged
    };
    const char* const kPath = AssetCatalogServer::kCatalogPath;
    const std::vector<Case> cases = {
        {"server error", [&](AssetCatalogServer& s) { s.http().FailNext(kPath, 500); },
         "failed to retrieve url - ", true},
        {"dropped connection", [&](AssetCatalogServer& s) { s.http().DropNext(kPath); },
         "failed to retrieve url - ", true},
        {"not JSON", [](AssetCatalogServer& s) { s.SetCatalogBody("<html>maintenance</html>"); },
         "is not valid JSON", true},
        {"cut-off JSON", [](AssetCatalogServer& s) { s.SetCatalogBody(R"([{"assetbundle_set": [{"pa)"); },
         "is not valid JSON", true},
        {"object instead of array",
         [](AssetCatalogServer& s) { s.SetCatalogBody(R"({"assetbundle_set": []})"); }, nullptr, true},
        {"empty array", [](AssetCatalogServer& s) { s.SetCatalogBody("[]"); }, nullptr, true},
        {"members of the wrong kind",
         [](AssetCatalogServer& s) { s.SetCatalogBody(R"([{"assetbundle_set": {"path": 3}}])"); }, nullptr,
         false},
        {"entries of the wrong kind",
         [](AssetCatalogServer& s) {
             s.SetCatalogBody(R"([{"assetbundle_set": [7, {"path": "horses", "asset_set": [null, 1]}]}])");
         },
         nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        AssetCatalogServer& server = Server();
        AddHorses(server);
        c.fault(server);
        fw::AssetManager* manager = MakeManager(server);
        FetchCatalog(*manager);
        EXPECT_EQ(manager->GetBundleName("Horses/Storm"), "");
        if (c.cause != nullptr) {
            ExpectLogContains(c.cause);
        }
        EXPECT_EQ(LogContains("response is not a json array - no catalog will be available"), c.notAnArray);
        EXPECT_EQ(Load(*manager, "Horses/Storm").text, "built-in storm");
        ExpectLogContains("unable to find asset bundle for asset Horses/Storm");
        EXPECT_EQ(server.BundleRequests("horses"), 0u);
    }
}

TEST_F(AssetManagerTest, LaterCatalogEntryOfAPathWins) {
    AssetCatalogServer& server = Server();
    server.SetCatalogBody(R"([{"assetbundle_set": [
        {"path": "horses", "asset_set": [{"path": "Horses/Storm", "name": "First"}]},
        {"path": "ponies", "asset_set": [{"path": "Horses/Storm", "name": "Second"}, {"path": "Horses/Storm", "name": "Third"}]}
    ]}])");
    fw::AssetManager* manager = MakeManager(server);
    FetchCatalog(*manager);
    EXPECT_EQ(manager->GetBundleName("Horses/Storm"), "ponies");
    EXPECT_EQ(manager->GetAssetName("Horses/Storm"), "Third");
}

// A load that times out while its bundle downloads ends at once; the download goes on and serves
// the next load.
TEST_F(AssetManagerTest, LoadTimingOutDuringItsDownloadLeavesTheDownloadRunning) {
    AssetCatalogServer& server = Server();
    AddHorses(server);
    fw::AssetManager* manager = MakeManager(server);
    FetchCatalog(*manager);
    server.http().Delay("/horses.bundle", std::chrono::milliseconds(100));

    fw::TaskEnding ending = fw::TaskEnding::Done;
    bool ended = false;
    {
        fw::AssetTaskPtr task = manager->LoadResource<engine::TextAsset>("Horses/Storm");
        task->Start(
            [&](fw::TaskEnding e) {
                ending = e;
                ended = true;
            },
            0.05f);
    }
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    EXPECT_EQ(ending, fw::TaskEnding::Timeout);
    ASSERT_TRUE(StepUntil([&] { return manager->BundleManager::GetBundle("horses", 0) != nullptr; }));
    EXPECT_EQ(Load(*manager, "Horses/Storm").text, "bundle storm");
    EXPECT_EQ(server.BundleRequests("horses"), 1u);
}

TEST_F(AssetManagerTest, UnreachableBundleFallsBackToBuiltIns) {
    AssetCatalogServer& server = Server();
    AddHorses(server);
    fw::AssetManager* manager = MakeManager(server);
    FetchCatalog(*manager);
    server.http().FailNext("/horses.bundle", 404);
    EXPECT_EQ(Load(*manager, "Horses/Storm").text, "built-in storm");
    ExpectLogContains("unable to retrieve bundle http://127.0.0.1:" + std::to_string(server.port()) +
                      "/horses.bundle:");
    ExpectLogContains("unable to load bundle horses for asset Horses/Storm - will try to load locally");
    EXPECT_TRUE(manager->Bundles().empty());
}

TEST_F(AssetManagerTest, BundleNotMatchingTheCatalogHashIsRefusedAndNotCached) {
    AssetCatalogServer& server = Server();
    AddHorses(server);
    // Same bundle name, other content: what a tampering proxy would send.
    const auto decoy = engine::BundleArchive::Pack(BundleFolder("decoy"));
    ASSERT_TRUE(decoy.has_value());
    server.ReplaceBundleBody("horses", *decoy);
    fw::AssetManager* manager = MakeManager(server);
    FetchCatalog(*manager);

    EXPECT_EQ(Load(*manager, "Horses/Storm").text, "built-in storm");
    ExpectLogContains("does not match the catalog's hash");
    EXPECT_TRUE(manager->Bundles().empty());
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_FALSE(engine::Caching::IsVersionCached(manager->GetBundleUrl("horses"), 0));

    // Once the server sends the real file again it is taken.
    server.ReplaceBundleBody("horses", server.ArchiveOf("horses"));
    EXPECT_EQ(Load(*manager, "Horses/Storm").text, "bundle storm");
    EXPECT_TRUE(engine::Caching::IsVersionCached(manager->GetBundleUrl("horses"), 0));
}

TEST_F(AssetManagerTest, CatalogBundlesWithBadNamesOrHashesAreLeftOut) {
    AssetCatalogServer& server = Server();
    AddHorses(server);
    server.SetCatalogBody(R"([{"assetbundle_set": [
        {"path": "../../etc/passwd", "asset_set": [{"path": "Horses/Storm", "name": "StormText"}]},
        {"path": "horses?x=1", "asset_set": [{"path": "Horses/Spotted", "name": "SpottedText"}]},
        {"path": "horses", "hash": "not-a-hash", "asset_set": [{"path": "Horses/Blaze", "name": "StormText"}]}
    ]}])");
    fw::AssetManager* manager = MakeManager(server);
    FetchCatalog(*manager);
    ExpectLogContains("catalog names the bundle \"../../etc/passwd\", which is not a valid bundle name");
    ExpectLogContains("catalog names the bundle \"horses?x=1\", which is not a valid bundle name");
    ExpectLogContains("which is no SHA-256");
    EXPECT_EQ(manager->GetBundleName("Horses/Storm"), "");
    EXPECT_EQ(Load(*manager, "Horses/Storm").text, "built-in storm");
    EXPECT_EQ(Load(*manager, "Horses/Spotted").text, "built-in spotted");
    EXPECT_EQ(Load(*manager, "Horses/Blaze").text, "built-in blaze");
    EXPECT_EQ(server.http().RequestCount(), 1u); // the catalog only
}

// A new session (bundles gone from memory, a new manager) takes the bundle from the disk cache when
// the catalog vouches for the cached copy, and downloads again when the catalog's hash changed.
TEST_F(AssetManagerTest, CachedBundleIsReusedAcrossSessionsWhileItsHashHolds) {
    AssetCatalogServer& server = Server();
    AddHorses(server);
    fw::AssetManager* first = MakeManager(server);
    FetchCatalog(*first);
    EXPECT_EQ(Load(*first, "Horses/Storm").text, "bundle storm");
    EXPECT_EQ(server.BundleRequests("horses"), 1u);

    const auto newSession = [&] {
        engine::Object::DestroyImmediate(first->gameObject());
        engine::AssetBundle::UnloadAllAssetBundles(false);
        first = MakeManager(server);
        FetchCatalog(*first);
    };
    newSession();
    EXPECT_EQ(Load(*first, "Horses/Storm").text, "bundle storm");
    EXPECT_EQ(server.BundleRequests("horses"), 1u);

    // The server publishes other content under the same name: the catalog's hash moves with it.
    server.AddBundle("horses", BundleFolder("decoy"), {{"Horses/Storm", "StormText"}});
    newSession();
    EXPECT_EQ(Load(*first, "Horses/Storm").text, "tampered storm");
    EXPECT_EQ(server.BundleRequests("horses"), 2u);
}

TEST_F(AssetManagerTest, CachedBundleWithoutCatalogHashIsReusedByVersion) {
    AssetCatalogServer& server = Server();
    AddHorses(server, /*withHash=*/false);
    fw::AssetManager* manager = MakeManager(server);
    FetchCatalog(*manager);
    EXPECT_EQ(Load(*manager, "Horses/Storm").text, "bundle storm");
    engine::Object::DestroyImmediate(manager->gameObject());
    engine::AssetBundle::UnloadAllAssetBundles(false);

    manager = MakeManager(server);
    FetchCatalog(*manager);
    EXPECT_EQ(Load(*manager, "Horses/Spotted").text, "bundle spotted");
    EXPECT_EQ(server.BundleRequests("horses"), 1u);
}

TEST_F(AssetManagerTest, LoadResourcesCallsItsHandlerOnceWithEveryName) {
    AssetCatalogServer& server = Server();
    AddHorses(server);
    fw::AssetManager* manager = MakeManager(server);
    FetchCatalog(*manager);

    int calls = 0;
    fw::LoadedResources got;
    manager->LoadResources({"Horses/Storm", "Horses/Blaze", "Horses/Nobody", "Horses/Storm"},
                           [&](const fw::LoadedResources& r) {
                               ++calls;
                               got = r;
                           });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    StepFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TextOf(got["Horses/Storm"].get()), "bundle storm");
    EXPECT_EQ(TextOf(got["Horses/Blaze"].get()), "built-in blaze");
    EXPECT_EQ(got["Horses/Nobody"].get(), nullptr);
    EXPECT_EQ(got.size(), 3u);

    int emptyCalls = 0;
    manager->LoadResources({}, [&](const fw::LoadedResources& r) {
        ++emptyCalls;
        EXPECT_TRUE(r.empty());
    });
    EXPECT_EQ(emptyCalls, 1);
}

TEST_F(AssetManagerTest, ResourceCacherDownloadsEachNamedBundleOnce) {
    AssetCatalogServer& server = Server();
    AddHorses(server);
    fw::AssetManager* manager = MakeManager(server);
    FetchCatalog(*manager);

    // Paths the catalog does not know give a routine that ends at once.
    engine::Routine nothing = manager->GetResourceCacher({"Horses/Blaze", "Nobody"})();
    EXPECT_FALSE(nothing.MoveNext());

    engine::Coroutine caching = manager->StartCoroutine(
        manager->GetResourceCacher({"Horses/Storm", "Horses/Blaze", "Horses/Spotted"}));
    ASSERT_TRUE(StepUntil([&] { return caching.IsFinished(); }));
    EXPECT_EQ(server.BundleRequests("horses"), 1u);
    EXPECT_NE(manager->BundleManager::GetBundle("horses", 0), nullptr);
    // Now cached in memory, the immediate form serves the bundle's copy.
    EXPECT_EQ(TextOf(manager->GetResource<engine::TextAsset>("Horses/Spotted")), "bundle spotted");
}

} // namespace
} // namespace assetstest
