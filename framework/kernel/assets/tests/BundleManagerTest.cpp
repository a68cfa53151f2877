// The bundle cache: memory hits, shared downloads, versions, eviction, the disk cache setting and
// the names it accepts, against a local bundle server.
#include "AssetTestSupport.h"

#include "runtime/engine/io/File.h"

#include <gmock/gmock.h>

namespace assetstest {
namespace {

using hftest::AssetCatalogServer;

class BundleManagerTest : public AssetsFixture {
protected:
    fw::BundleManager* MakeBundles(const AssetCatalogServer& server) {
        auto* go = engine::GameObject::Create("Bundles");
        auto* bundles = go->AddComponent<fw::BundleManager>();
        bundles->bundleServerAddress = fw::ServerAddress{server.host(), server.port()};
        return bundles;
    }

    // A one-asset bundle folder named after the bundle.
    std::string MakeBundleFolder(const std::string& name) {
        // The name is used both as the folder name and, unescaped, inside the manifest's JSON, so
        // pass only plain names without quotes or backslashes.
        const auto folder = tempRoot() / "src" / name;
        std::filesystem::create_directories(folder);
        engine::File::WriteAllText((folder / "manifest.json").string(),
                                   R"({"name": ")" + name +
                                       R"(", "assets": [{"name": "t", "type": "text", "path": "t"}]})");
        engine::File::WriteAllText((folder / "t.txt").string(), "text of " + name);
        return folder.string();
    }

    // Requests the bundle through the routine form and waits for the handler.
    engine::AssetBundle* Fetch(fw::BundleManager& bundles, const std::string& name, int version) {
        // Kept apart from the result because a failed request also answers, with null. Waiting for
        // a non-null bundle instead would run until StepUntil gives up.
        bool called = false;
        engine::Ref<engine::AssetBundle> got;
        bundles.GetBundle(
            name,
            [&](engine::AssetBundle* b) {
                called = true;
                got = b;
            },
            version);
        EXPECT_TRUE(StepUntil([&] { return called; })) << "no answer for bundle " << name;
        return got.get();
    }
};

TEST_F(BundleManagerTest, BundleUrlIsBuiltFromTheServerAddressAndName) {
    // Building a URL needs no game object, so a bare instance will do. The address is read again
    // on each call, which is why the change below shows in the second URL.
    fw::BundleManager bundles;
    EXPECT_EQ(bundles.GetBundleUrl("horses"), "http://127.0.0.1:8080/horses.bundle");
    bundles.bundleServerAddress = fw::ServerAddress{"10.0.0.2", 9000};
    EXPECT_EQ(bundles.GetBundleUrl("b-1_2.v3"), "http://10.0.0.2:9000/b-1_2.v3.bundle");
}

TEST_F(BundleManagerTest, OnlyPlainBundleNamesAreRequested) {
    AssetCatalogServer& server = Server();
    fw::BundleManager* bundles = MakeBundles(server);
    // Each of these would alter the request if pasted into a URL: "../x" and "a/b" change the
    // path, "%2e%2e" is an encoded "..", "?" starts a query and "#" a fragment. The last one is
    // "é" in UTF-8, outside ASCII.
    for (const char* name : {"", "../x", "a/b", "a b", "%2e%2e", "name?q=1", "x#y", "caf\xc3\xa9"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(fw::BundleManager::IsValidBundleName(name));
        bool called = false;
        // A non-null marker that is never dereferenced. It makes the null check below prove that
        // the handler was really handed null, which a null starting value could not show.
        engine::AssetBundle* got = reinterpret_cast<engine::AssetBundle*>(1);
        bundles->GetBundle(
            name,
            [&](engine::AssetBundle* b) {
                called = true;
                got = b;
            },
            0);
        // No frame has been stepped since the call, so a refusal must answer before GetBundle
        // returns.
        EXPECT_TRUE(called);
        EXPECT_EQ(got, nullptr);
    }
    ExpectLogContains("refusing bundle name");
    EXPECT_EQ(server.http().RequestCount(), 0u);
    for (const char* name : {"horses", "b-1_2.v3", "A.B"}) {
        EXPECT_TRUE(fw::BundleManager::IsValidBundleName(name)) << name;
    }
}

TEST_F(BundleManagerTest, HeldBundleIsServedAtOnceAndCounted) {
    AssetCatalogServer& server = Server();
    server.AddBundle("horses", BundleFolder("horses"), {});
    fw::BundleManager* bundles = MakeBundles(server);

    // Still downloading: the immediate form has nothing.
    bool firstDone = false;
    bundles->GetBundle(
        "horses", [&](engine::AssetBundle*) { firstDone = true; }, 0);
    // This miss must leave the count alone: the entry still shows 1 request once the download has
    // finished.
    EXPECT_EQ(bundles->GetBundle("horses", 0), nullptr);
    ASSERT_TRUE(StepUntil([&] { return firstDone; }));
    ASSERT_EQ(bundles->Bundles().size(), 1u);
    EXPECT_EQ(bundles->Bundles().get("horses")->numRequests, 1);

    bool called = false;
    bundles->GetBundle(
        "horses", [&](engine::AssetBundle* b) { called = b != nullptr; }, 0);
    EXPECT_TRUE(called) << "a memory hit answers inside the call";
    EXPECT_NE(bundles->GetBundle("horses", 0), nullptr);
    EXPECT_EQ(bundles->GetBundle("horses", 1), nullptr) << "held under another version";
    // The download counts 1, the handler hit makes 2 and the immediate hit makes 3. The request
    // for version 1 found nothing and adds nothing.
    EXPECT_EQ(bundles->Bundles().get("horses")->numRequests, 3);
    EXPECT_EQ(server.BundleRequests("horses"), 1u);
}

// Requests made while a bundle downloads share that download: one request to the server, one
// bundle loaded, one entry, every handler served.
TEST_F(BundleManagerTest, ConcurrentRequestsShareOneDownload) {
    AssetCatalogServer& server = Server();
    server.AddBundle("horses", BundleFolder("horses"), {});
    // The delay keeps the first download in flight while the loop below makes all three requests.
    // Without it the test would depend on how fast the server answers.
    server.http().Delay("/horses.bundle", std::chrono::milliseconds(50));
    fw::BundleManager* bundles = MakeBundles(server);

    std::vector<engine::Ref<engine::AssetBundle>> got;
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        bundles->GetBundle(
            "horses",
            [&](engine::AssetBundle* b) {
                ++calls;
                got.emplace_back(b);
            },
            0);
    }
    ASSERT_TRUE(StepUntil([&] { return calls == 3; }));
    // Extra frames give a duplicate answer or a second load time to show up before the counts are
    // checked again.
    StepFrames(3);
    EXPECT_EQ(calls, 3);
    ASSERT_NE(got[0].get(), nullptr);
    EXPECT_EQ(got[1].get(), got[0].get());
    EXPECT_EQ(got[2].get(), got[0].get());
    EXPECT_EQ(server.BundleRequests("horses"), 1u);
    // This list belongs to the engine and not to the manager, so it would also reveal a second
    // copy that was loaded and then dropped from the entries.
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    EXPECT_EQ(bundles->Bundles().size(), 1u);
}

TEST_F(BundleManagerTest, StoppedDownloadDoesNotBlockLaterRequests) {
    AssetCatalogServer& server = Server();
    server.AddBundle("horses", BundleFolder("horses"), {});
    server.http().Delay("/horses.bundle", std::chrono::milliseconds(50));
    fw::BundleManager* bundles = MakeBundles(server);
    bool stoppedCalled = false;
    bundles->GetBundle(
        "horses", [&](engine::AssetBundle*) { stoppedCalled = true; }, 0);
    // Stops the routine in the middle of its download, so it never reaches the code that would
    // answer its handler. Whatever it left behind as "in progress" must not make the next request
    // for the same name wait for it.
    bundles->StopAllCoroutines();
    EXPECT_NE(Fetch(*bundles, "horses", 0), nullptr);
    // Checked after the second fetch has succeeded, so it also shows that the new download does
    // not serve the stopped request's handler.
    EXPECT_FALSE(stoppedCalled);
}

TEST_F(BundleManagerTest, NewVersionsReplaceTheHeldBundleAndFailuresKeepIt) {
    AssetCatalogServer& server = Server();
    server.AddBundle("horses", BundleFolder("horses"), {});
    fw::BundleManager* bundles = MakeBundles(server);
    for (int version = 1; version <= 3; ++version) {
        SCOPED_TRACE(version);
        ASSERT_NE(Fetch(*bundles, "horses", version), nullptr);
        ASSERT_EQ(bundles->Bundles().size(), 1u);
        EXPECT_EQ(bundles->Bundles().get("horses")->version, version);
        // A replaced version must be unloaded from the engine as well as dropped from the entries,
        // or this would grow to 2 and then 3.
        EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    }
    // Three versions were fetched, yet the count is 1 and not 3: a replacement does not inherit
    // the requests of the bundle it replaces.
    EXPECT_EQ(bundles->Bundles().get("horses")->numRequests, 1) << "statistics stay with the entry";

    // Only the next request for this path fails. Version 4 therefore answers null, while version 3
    // must stay held and still be served from memory.
    server.http().FailNext("/horses.bundle", 503);
    EXPECT_EQ(Fetch(*bundles, "horses", 4), nullptr);
    ASSERT_EQ(bundles->Bundles().size(), 1u);
    EXPECT_EQ(bundles->Bundles().get("horses")->version, 3);
    EXPECT_NE(bundles->GetBundle("horses", 3), nullptr);
    ExpectLogContains("unable to retrieve bundle");
}

TEST_F(BundleManagerTest, ANewVersionThatCannotBeOpenedLeavesTheHeldOneInPlace) {
    AssetCatalogServer& server = Server();
    server.AddBundle("horses", BundleFolder("horses"), {});
    fw::BundleManager* bundles = MakeBundles(server);
    ASSERT_NE(Fetch(*bundles, "horses", 1), nullptr);

    // Version 2 arrives whole but its manifest names an asset outside the bundle.
    const auto broken = tempRoot() / "src" / "broken";
    std::filesystem::create_directories(broken);
    engine::File::WriteAllText(
        (broken / "manifest.json").string(),
        R"({"name": "horses", "assets": [{"name": "t", "type": "text", "path": "../t"}]})");
    // Registers the broken folder under the same name, so the next download of "horses" gets it.
    // The failure then comes from opening the bundle, not from the transfer as with the 503 above.
    server.AddBundle("horses", broken.string(), {}, false);
    EXPECT_EQ(Fetch(*bundles, "horses", 2), nullptr);
    ExpectLogContains("unable to retrieve bundle");

    ASSERT_EQ(bundles->Bundles().size(), 1u);
    EXPECT_EQ(bundles->Bundles().get("horses")->version, 1);
    engine::AssetBundle* held = bundles->GetBundle("horses", 1);
    ASSERT_NE(held, nullptr);
    // The broken manifest lists only "t", so finding StormText tells the two versions apart where
    // the shared bundle name could not.
    EXPECT_TRUE(held->Contains("StormText")) << "the held bundle is the old version's";
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
}

TEST_F(BundleManagerTest, FifthBundleEvictsTheLeastFrequentlyRequested) {
    AssetCatalogServer& server = Server();
    for (const char* name : {"b1", "b2", "b3", "b4", "b5"}) {
        server.AddBundle(name, MakeBundleFolder(name), {}, false);
    }
    fw::BundleManager* bundles = MakeBundles(server);
    // The eviction below depends on this default. With a setting of 3, four bundles may be held,
    // and it is the arrival of a fifth that pushes one out.
    ASSERT_EQ(bundles->memoryCachedBundles, 3);
    for (const char* name : {"b1", "b2", "b3", "b4"}) {
        ASSERT_NE(Fetch(*bundles, name, 0), nullptr) << name;
        // Spaces out the ages, since frequency is requests divided by age. It makes b1 the oldest,
        // so evicting simply by age would remove b1 and fail the test.
        StepFrames(10);
    }
    EXPECT_EQ(bundles->Bundles().size(), 4u) << "up to four are held with the default limit";
    // Raises b1, b3 and b4 to 21 requests each, while b2 stays at the 1 from its download. As b2
    // is also older than b3 and b4, its frequency is clearly the lowest.
    for (int i = 0; i < 20; ++i) {
        for (const char* name : {"b1", "b3", "b4"}) {
            bundles->GetBundle(name, 0);
        }
    }
    ASSERT_NE(Fetch(*bundles, "b5", 0), nullptr);
    EXPECT_EQ(bundles->Bundles().size(), 4u);
    EXPECT_EQ(bundles->Bundles().get("b2"), nullptr);
    // Eviction has to unload the bundle from the engine too, so the engine's own list is compared.
    // Its order does not matter here.
    std::vector<std::string> loaded;
    for (engine::AssetBundle* b : engine::AssetBundle::GetAllLoadedAssetBundles()) {
        loaded.push_back(b->name());
    }
    EXPECT_THAT(loaded, ::testing::UnorderedElementsAre("b1", "b3", "b4", "b5"));
}

TEST_F(BundleManagerTest, DiskCacheIsKeptOrClearedBeforeDownloadsAsSet) {
    for (const bool maintain : {true, false}) {
        SCOPED_TRACE(maintain);
        // Restarts the fixture inside the loop so that each setting begins with an empty disk
        // cache and a new server whose request count is zero. The server reference must be taken
        // after this, because TearDown destroys the old server.
        TearDown();
        SetUp();
        AssetCatalogServer& server = Server();
        server.AddBundle("horses", BundleFolder("horses"), {});
        fw::BundleManager* bundles = MakeBundles(server);
        bundles->maintainBundleCache = maintain;
        ASSERT_NE(Fetch(*bundles, "horses", 0), nullptr);
        // Gone from memory (a new session): the next request decides between disk and server.
        engine::Object::DestroyImmediate(bundles->gameObject());
        // Destroying the manager removes its entries and this removes the loaded bundles, so
        // nothing in memory can answer the next request.
        engine::AssetBundle::UnloadAllAssetBundles(false);
        bundles = MakeBundles(server);
        bundles->maintainBundleCache = maintain;
        ASSERT_NE(Fetch(*bundles, "horses", 0), nullptr);
        // With the cache kept, the second fetch comes from disk and the server has seen 1 request.
        // With it cleared, the bundle is downloaded again, making 2.
        EXPECT_EQ(server.BundleRequests("horses"), maintain ? 1u : 2u);
    }
}

TEST_F(BundleManagerTest, EntryFrequencyIsRequestsPerSecondOfAge) {
    AssetCatalogServer& server = Server();
    server.AddBundle("horses", BundleFolder("horses"), {});
    fw::BundleManager* bundles = MakeBundles(server);
    ASSERT_NE(Fetch(*bundles, "horses", 0), nullptr);
    const fw::BundleManager::LoadedBundle& entry = *bundles->Bundles().get("horses");
    // The entry was made in this same frame, so its age is still zero and 1 request over 0 seconds
    // is infinite.
    EXPECT_TRUE(std::isinf(entry.RequestFrequency()));
    StepSeconds(2.0f);
    bundles->GetBundle("horses", 0);
    // One request from the download and one just now, over about 2 seconds, gives roughly 1 per
    // second. The measured age is used because stepping by whole frames may not land exactly on 2.
    EXPECT_NEAR(entry.RequestFrequency(), 2.0f / entry.Age(), 1e-4);
    EXPECT_NEAR(entry.Age(), 2.0f, 0.05f);
}

} // namespace
} // namespace assetstest
