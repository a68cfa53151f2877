/*
 * Exercises loading and unloading of asset bundles through the static ResourceManager, mainly by
 * watching reference counts. The fixture installs a small configuration with a chain of dependent
 * bundles and loads the location they belong to. The tests then load bundles, either synchronously
 * or through a request stepped frame by frame, and check what remains after each unload. One test
 * builds its holder directly to look at a location that cannot deliver.
 */
#include "studio/core/resources/ResourceManager.h"
#include "testing/engine/EngineFixture.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/bundles/BundleSystem.h"
#include "runtime/engine/resources/TextAsset.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The chain is top, then ui, then common, so loading top brings in all three. The id with the
// parent folder in it is there to be refused, and remote sits in the server location, which SetUp
// leaves unloaded.
const char* kConfig = R"({"LocationDatas": [
  {"Id": "streaming", "Location": 0, "AssetBundleDatas": [
    {"Id": "common", "ResourceDatas": [{"Path": "Tables/record", "Type": "engine::TextAsset"}]},
    {"Id": "ui", "Dependencies": ["common"]},
    {"Id": "top", "Dependencies": ["ui"]},
    {"Id": "../common"}
  ]},
  {"Id": "server", "Location": 1, "AssetBundleDatas": [{"Id": "remote"}]}
]})";

class AssetBundleHolderTest : public hftest::EngineFixture {
protected:
    // Paths and roots are set before Init, and the streaming location is loaded here so that tests
    // can ask for its bundles straight away. A fatal failure in SetUp keeps the test body from
    // running.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::BindBundles(engine());
        engine::ApplicationPaths paths;
        paths.streamingAssetsPath = (std::filesystem::path(HF_TEST_DATA_DIR) / "StreamingAssets").string();
        engine::Application::Configure(paths);
        studio::ResourceManager::set_PlatformDirectory("google");
        studio::ResourceManager::set_ServerRootUri("http://127.0.0.1:9/bundles");
        ASSERT_TRUE(studio::ResourceManager::Init(kConfig));
        ASSERT_NE(studio::ResourceManager::LoadLocation("streaming"), nullptr);
    }
    // Steps the request with frames until it finishes (bounded).
    void Run(const studio::LoadRequestPtr& request) {
        // A fatal assertion only leaves this helper, not the calling test, which goes on after the
        // failure.
        ASSERT_NE(request, nullptr);
        // A request that never finishes ends the loop after 50 frames and then fails the IsDone
        // check, instead of hanging the test run.
        for (int i = 0; i < 50 && request->MoveNext(); ++i) {
            StepFrames(1);
        }
        ASSERT_TRUE(request->IsDone());
    }
    // Gives 0 for a bundle that is not loaded, so it cannot tell a missing holder from a zero
    // count. Tests that mean "gone" compare the holder with nullptr instead.
    static int Count(const char* id) {
        auto* h = studio::ResourceManager::GetLoadedAssetBundleHolder(id);
        return h ? h->ReferenceCount() : 0;
    }
};

TEST_F(AssetBundleHolderTest, AsyncLoadReferencesDependencyAndUnloadReleasesIt) {
    auto request = studio::ResourceManager::LoadAssetBundleAsync("ui");
    // Asking again while the load is running gives back the same request and adds no reference,
    // which is why ui ends at 1 below.
    EXPECT_EQ(studio::ResourceManager::LoadAssetBundleAsync("ui"), request);
    std::vector<float> progress;
    for (int i = 0; i < 50 && request->MoveNext(); ++i) {
        progress.push_back(request->Progress());
        StepFrames(1);
    }
    EXPECT_FALSE(request->HasError()) << request->Error();
    // A bundle brought in only as a dependency already stands at 2, while ui, on which nothing
    // loaded depends, stands at 1.
    EXPECT_EQ(Count("common"), 2);
    EXPECT_EQ(Count("ui"), 1);
    // For a bundle that is already loaded there is no request at all, so callers of the async load
    // must allow for null.
    EXPECT_EQ(studio::ResourceManager::LoadAssetBundleAsync("ui"), nullptr);
    for (float p : progress) {
        EXPECT_LE(p, 1.0f);
    }

    // Only "ui" asked for "common": it goes with it.
    studio::ResourceManager::UnloadAssetBundle("ui");
    EXPECT_EQ(studio::ResourceManager::GetLoadedAssetBundleHolder("ui"), nullptr);
    EXPECT_EQ(studio::ResourceManager::GetLoadedAssetBundleHolder("common"), nullptr);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

// The synchronous path has to leave the same counts as the stepped one, so that unloading does not
// depend on how a bundle came in.
TEST_F(AssetBundleHolderTest, SyncLoadHoldsDependencyTheSameWay) {
    ASSERT_NE(studio::ResourceManager::LoadAssetBundle("ui"), nullptr);
    EXPECT_EQ(Count("common"), 2);
    EXPECT_EQ(Count("ui"), 1);
    studio::ResourceManager::UnloadAssetBundle("ui");
    EXPECT_EQ(studio::ResourceManager::GetLoadedAssetBundleHolder("common"), nullptr);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    // Unloading it again afterwards changes nothing.
    studio::ResourceManager::UnloadAssetBundle("common");
    EXPECT_EQ(studio::ResourceManager::GetLoadedAssetBundleHolder("common"), nullptr);
}

TEST_F(AssetBundleHolderTest, BundleStillHeldKeepsItsDependencies) {
    ASSERT_NE(studio::ResourceManager::LoadAssetBundle("top"), nullptr);
    EXPECT_EQ(Count("ui"), 2);
    EXPECT_EQ(Count("common"), 2);
    // top still depends on ui, so this only lowers ui from 2 to 1. As ui stays loaded it keeps its
    // hold on common, which remains at 2.
    studio::ResourceManager::UnloadAssetBundle("ui");
    EXPECT_EQ(Count("ui"), 1);
    EXPECT_EQ(Count("common"), 2);
    // This releases the last hold on ui, and with ui gone nothing holds common, so one unload
    // clears the whole chain.
    studio::ResourceManager::UnloadAssetBundle("top");
    EXPECT_EQ(studio::ResourceManager::GetLoadedAssetBundleHolder("top"), nullptr);
    EXPECT_EQ(studio::ResourceManager::GetLoadedAssetBundleHolder("ui"), nullptr);
    EXPECT_EQ(studio::ResourceManager::GetLoadedAssetBundleHolder("common"), nullptr);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleHolderTest, ADependencyTheGameAskedForItselfStaysUntilTheGameUnloadsIt) {
    struct Case {
        const char* name;
        bool async;
        bool commonFirst; // the game loads "common" before "ui", else after it
    };
    const Case cases[] = {
        {"sync, asked before", false, true},
        {"sync, asked after", false, false},
        {"async, asked before", true, true},
        {"async, asked after", true, false},
    };
    // The cases share one fixture, so each must end with no bundle loaded; the last check of a
    // case is also the precondition of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto load = [&](const char* id) {
            if (c.async) {
                auto request = studio::ResourceManager::LoadAssetBundleAsync(id);
                // The request may be null when ui has already brought common in, and then there is
                // nothing to step.
                if (request) {
                    Run(request);
                }
            } else {
                studio::ResourceManager::LoadAssetBundle(id);
            }
        };
        if (c.commonFirst) {
            load("common");
        }
        load("ui");
        if (!c.commonFirst) {
            load("common");
        }
        ASSERT_NE(studio::ResourceManager::GetLoadedAssetBundleHolder("ui"), nullptr);
        // The count is 2 here just as when the game never asked for common, so it does not show
        // who asked. The difference appears once ui is unloaded: common drops to 1 and stays,
        // where otherwise it would go too.
        EXPECT_EQ(Count("common"), 2);

        studio::ResourceManager::UnloadAssetBundle("ui");
        EXPECT_EQ(studio::ResourceManager::GetLoadedAssetBundleHolder("ui"), nullptr);
        EXPECT_EQ(Count("common"), 1) << "the game still holds it";
        studio::ResourceManager::UnloadAssetBundle("common");
        EXPECT_EQ(studio::ResourceManager::GetLoadedAssetBundleHolder("common"), nullptr);
        EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    }
}

TEST_F(AssetBundleHolderTest, FailedOnDemandLoadsLeaveNoUnloadHandlerBehind) {
    // Declared before the holder that is given its address, so that it is destroyed after it.
    studio::ODRLocationHolder location("pack");
    studio::AssetBundleHolder holder("bundle", std::nullopt, &location);
    // Several attempts on one holder, because a handler left behind by each failure would pile up
    // on the same OnUnload event.
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto request = holder.LoadAsync();
        ASSERT_NE(request, nullptr);
        Run(request);
        EXPECT_TRUE(request->HasError());
    }
    EXPECT_FALSE(holder.IsLoaded());
    EXPECT_FALSE(holder.OnUnload().HasListeners());
    // Nothing is left to call into the finished requests.
    holder.OnUnload().Invoke();
}

TEST_F(AssetBundleHolderTest, ConfiguredPathLoadsFromItsBundleOnly) {
    // The path is configured for common, so it yields null until that bundle is loaded.
    EXPECT_EQ(studio::ResourceManager::Load<engine::TextAsset>("Tables/record"), nullptr);
    ASSERT_NE(studio::ResourceManager::LoadAssetBundle("common"), nullptr);
    auto* text = studio::ResourceManager::Load<engine::TextAsset>("Tables/record");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "common-record");
    auto request = studio::ResourceManager::LoadAsync<engine::TextAsset>("Tables/record");
    Run(request);
    EXPECT_NE(request->GetAsset<engine::TextAsset>(), nullptr);
}

TEST_F(AssetBundleHolderTest, UnloadDuringLoadAbortsAndLateCompletionIsIgnored) {
    auto request = studio::ResourceManager::LoadAssetBundleAsync("common");
    ASSERT_NE(request, nullptr);
    // One step gets the load under way without finishing it, so the unload below hits a running
    // request.
    EXPECT_TRUE(request->MoveNext());
    studio::ResourceManager::UnloadAssetBundle("common");
    // The abandoned request is stepped on for a few frames to give a late completion the chance to
    // bring the bundle back, which it must not do.
    for (int i = 0; i < 5 && request->MoveNext(); ++i) {
        StepFrames(1);
    }
    StepFrames(1);
    EXPECT_EQ(studio::ResourceManager::GetLoadedAssetBundleHolder("common"), nullptr);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    // Loading again works: the abandoned load left no bundle of that name open.
    Run(studio::ResourceManager::LoadAssetBundleAsync("common"));
    EXPECT_EQ(Count("common"), 1);
}

TEST_F(AssetBundleHolderTest, UnsafeIdsAndSyncServerLoadsAreRefused) {
    // A refused id still yields a holder rather than null, so callers have to ask IsLoaded.
    EXPECT_FALSE(studio::ResourceManager::LoadAssetBundle("../common")->IsLoaded());
    ExpectLogContains("asset bundle id [../common] is not a plain name");
    ASSERT_NE(studio::ResourceManager::LoadLocation("server"), nullptr);
    auto* remote = studio::ResourceManager::LoadAssetBundle("remote");
    ASSERT_NE(remote, nullptr);
    // The bundle is known, hence the holder, but a server bundle cannot be loaded synchronously
    // and stays unloaded.
    EXPECT_FALSE(remote->IsLoaded());
}

} // namespace
