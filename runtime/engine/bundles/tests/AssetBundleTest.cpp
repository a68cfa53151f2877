/*
 * Tests bundles from end to end: opened from a folder, unpacked from bytes in memory, and
 * downloaded from a local server through the cache. The tests share the "horses" folder of the
 * test data, and the fixture registers loaders for the asset kinds they ask it for. Deferred work
 * is driven either by stepping frames or by CompleteImmediately, and failures are checked through
 * the log or the operation's error text.
 */
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/bundles/AssetBundleDownload.h"
#include "runtime/engine/bundles/BundleArchive.h"
#include "runtime/engine/bundles/BundleSystem.h"
#include "runtime/engine/bundles/Caching.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/engine/web/WebServices.h"
#include "testing/engine/EngineFixture.h"
#include "testing/http/LoopbackHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace test {
// A settings asset whose single field is filled from JSON by the reader registered in SetUp.
struct HorseConfig : engine::Object {
    float MoveSpeed = 0.0f;
    std::string GetTypeName() const override { return "test::HorseConfig"; }
};

// A kind another module registers (as the image layer does for textures).
struct Blob : engine::Object {
    std::string bytes;
    std::string GetTypeName() const override { return "test::Blob"; }
};

} // namespace test

namespace engine {
namespace {

using test::Blob;
using test::HorseConfig;

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Bundles loaded from here use the folder in place; only those unpacked from memory have their
// folder removed on unload.
const std::string kBundleFolder = Path::Combine(HF_TEST_DATA_DIR, "horses");

class AssetBundleTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The cache path is a static that outlives the engine, so it is reset before and after
        // each test to keep one test's setting out of the next.
        Caching::ResetForTests();
        Resources::RegisterSettingsType<HorseConfig>(
            [](const nlohmann::json& j, HorseConfig& c) { c.MoveSpeed = j.at("MoveSpeed").get<float>(); });
        Resources::RegisterAssetFactory<Blob>(
            [](const std::string& path) -> std::unique_ptr<Blob> {
                // Asset paths come without an extension, so the loader looks for the file with
                // ".bin" added and returns null when there is none.
                auto file = Resources::FindFile(path, {".bin"});
                if (!file) {
                    return nullptr;
                }
                auto blob = std::make_unique<Blob>();
                blob->bytes = *File::ReadAllText(*file);
                return blob;
            },
            {".bin"});
        // A template asset names a registered template and not a file, so this must exist before a
        // test asks the bundle for "Stable".
        Templates::Register("Test/Stable", [] { return GameObject::Create("Stable"); });
        BindWebServices(engine());
        // Installs the frame-start hook that StepFrames relies on to finish the asynchronous
        // loads.
        BindBundles(engine());
    }
    void TearDown() override {
        Templates::Unregister("Test/Stable");
        // Cached assets are dropped before the base class takes its own setup down.
        Resources::UnloadCachedAssetsForTests();
        EngineFixture::TearDown();
        Caching::ResetForTests();
    }
    std::vector<std::uint8_t> Archive() {
        const auto text = BundleArchive::Pack(kBundleFolder);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
        // function that returns one.
        EXPECT_TRUE(text.has_value());
        return std::vector<std::uint8_t>(text->begin(), text->end());
    }
};

TEST_F(AssetBundleTest, LoadsAssetsOfEveryKindFromAFolder) {
    AssetBundle* bundle = AssetBundle::LoadFromFile(kBundleFolder);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "horses");
    EXPECT_THAT(bundle->dependencies(), ElementsAre("common"));
    // Names are listed whether or not the asset can be loaded, so "missing" appears here although
    // loading it gives null below.
    EXPECT_THAT(bundle->GetAllAssetNames(),
                ElementsAre("ItemTable", "HorseBaseConfig", "icon", "Stable", "missing"));

    // The lower-case name has no exact match and is found by the search that ignores case. The
    // exact name then returns the same pointer, which shows that the entry was loaded once and
    // kept.
    auto* table = bundle->LoadAsset<TextAsset>("itemtable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(), "id,name\n1,Blaze\n");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("ItemTable"), table);
    // The asset exists but is of another type, so the cast gives null.
    EXPECT_EQ(bundle->LoadAsset<HorseConfig>("ItemTable"), nullptr);
    ASSERT_NE(bundle->LoadAsset<HorseConfig>("HorseBaseConfig"), nullptr);
    EXPECT_FLOAT_EQ(bundle->LoadAsset<HorseConfig>("HorseBaseConfig")->MoveSpeed, 5.5f);
    ASSERT_NE(bundle->LoadAsset<Blob>("icon"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<Blob>("icon")->bytes, "BLOB");
    ASSERT_NE(bundle->LoadAsset<GameObject>("Stable"), nullptr);
    EXPECT_TRUE(bundle->LoadAsset<GameObject>("Stable")->isTemplate());
    EXPECT_EQ(bundle->LoadAsset("missing"), nullptr);
    EXPECT_EQ(bundle->LoadAsset("nothing at all"), nullptr);
    // Nothing of the bundle leaks into the resources folder's cache.
    EXPECT_EQ(Resources::Load<TextAsset>("tables/ItemTable"), nullptr);
    // Five names less "missing", which doesn't load.
    EXPECT_EQ(bundle->LoadAllAssets().size(), 4u);

    // One bundle of a name at a time.
    EXPECT_EQ(AssetBundle::LoadFromFile(kBundleFolder), nullptr);
    ExpectLogContains("already loaded");
    EXPECT_THAT(AssetBundle::AllAssetBundles(), ElementsAre(bundle));

    // A Ref does not keep its object alive: it turns false once the object is freed. That is how
    // this test tells Unload(false), where the table stays, from Unload(true), where it goes.
    Ref<TextAsset> kept(table);
    bundle->Unload(false);
    EXPECT_TRUE(kept); // kept objects outlive the bundle
    EXPECT_THAT(AssetBundle::AllAssetBundles(), ElementsAre());

    // Succeeds because the unload gave the name back.
    bundle = AssetBundle::LoadFromFile(kBundleFolder);
    ASSERT_NE(bundle, nullptr);
    Ref<TextAsset> loaded(bundle->LoadAsset<TextAsset>("ItemTable"));
    bundle->Unload(true);
    EXPECT_FALSE(loaded);
}

TEST_F(AssetBundleTest, AsyncLoadsFinishAtTheNextFrame) {
    auto create = AssetBundle::LoadFromFileAsync(kBundleFolder);
    // Even a load from a local folder is put off, so the caller can attach to the operation before
    // it ends.
    EXPECT_FALSE(create->isDone());
    StepFrames(1);
    ASSERT_TRUE(create->isDone());
    ASSERT_NE(create->assetBundle(), nullptr);
    // Queued after this frame's batch has run, so it takes one more frame to finish.
    auto request = create->assetBundle()->LoadAssetAsync("ItemTable");
    EXPECT_FALSE(request->isDone());
    StepFrames(1);
    ASSERT_TRUE(request->isDone());
    EXPECT_NE(dynamic_cast<TextAsset*>(request->asset()), nullptr);

    auto memory = AssetBundle::LoadFromMemoryAsync({'{', '}'});
    // True only says that the operation has ended. "{}" is valid JSON without a manifest, so the
    // load ends with a null bundle and a logged reason.
    ASSERT_TRUE(memory->CompleteImmediately());
    EXPECT_EQ(memory->assetBundle(), nullptr);
    ExpectLogContains("not a bundle archive");
}

TEST_F(AssetBundleTest, ArchivesAndManifestsCannotReachOutsideTheirFolder) {
    // No case may create this file, whatever path its archive asks for.
    const std::string outside = (tempRoot() / "escaped.txt").string();
    struct Case {
        const char* archive;
        const char* fault;
    };
    // The first three cases try a parent path, an absolute path and backslashes, each with valid
    // base64 so that only the path can be at fault. The last has no "files" and passes Unpack; it
    // is refused for the asset path inside its manifest.
    const Case cases[] = {
        {R"({"manifest": {"name": "x"}, "files": {"../escaped.txt": "QUJD"}})", "leaves the bundle"},
        {R"({"manifest": {"name": "x"}, "files": {"/tmp/escaped.txt": "QUJD"}})", "leaves the bundle"},
        {R"({"manifest": {"name": "x"}, "files": {"a\\..\\..\\escaped.txt": "QUJD"}})", "leaves the bundle"},
        {R"({"manifest": {"name": "x"}, "files": {"ok.txt": "not base64!"}})", "not valid base64"},
        {R"({"files": {}})", "not a bundle archive"},
        {R"({"manifest": {"name": "x", "assets": [{"name": "a", "type": "text", "path": "../../escaped"}]}})",
         "leaves the bundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        // Several cases expect the same text, so a message left from an earlier case would let a
        // later one pass.
        ClearLog();
        // The span passed below only points at the characters, so they need an owner that lives
        // through the call.
        const std::string text = c.archive;
        EXPECT_EQ(
            AssetBundle::LoadFromMemory({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}),
            nullptr);
        ExpectLogContains(c.fault);
        EXPECT_FALSE(std::filesystem::exists(outside));
    }
    // Round trip of a real folder through an archive.
    const auto bytes = Archive();
    AssetBundle* bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<Blob>("icon")->bytes, "BLOB");
    // A copy, since folder() returns a reference into the bundle and Unload frees the bundle.
    const std::string folder = bundle->folder();
    bundle->Unload(true);
    EXPECT_FALSE(std::filesystem::exists(folder)); // the unpacked copy goes with the bundle
}

TEST_F(AssetBundleTest, BundleNamesFromAddressesAreSafeFileNames) {
    struct Case {
        const char* url;
        const char* name; // "" for a hashed name
    };
    // The first two keep their last segment, the second after losing its query and fragment. The
    // others are hashed: a parent reference, an empty segment, a leading dot, a "%" and an address
    // without any slash.
    const Case cases[] = {
        {"http://127.0.0.1:8080/horses.bundle", "horses.bundle"},
        {"http://host/a/b/stable-2_x.bundle?v=3#top", "stable-2_x.bundle"},
        {"http://host/..", ""},
        {"http://host/", ""},
        {"http://host/.hidden", ""},
        {"http://host/a%2F..%2Fb", ""},
        {"horses", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string name = Caching::BundleName(c.url);
        if (*c.name != '\0') {
            EXPECT_EQ(name, c.name);
        } else {
            // The hash is printed with leading zeros, so it has 16 digits whatever its value.
            EXPECT_THAT(name, testing::MatchesRegex("bundle-[0-9a-f]{16}"));
        }
        // The folder is cache/name/version, so two steps up must give the cache path. A name of
        // ".." would vanish in the normalization and break this.
        const auto folder = std::filesystem::path(Caching::FolderFor(c.url, 1)).lexically_normal();
        EXPECT_EQ(folder.parent_path().parent_path(),
                  std::filesystem::path(Caching::cachePath()).lexically_normal());
    }
}

TEST_F(AssetBundleTest, DownloadsThroughTheCacheByVersion) {
    hftest::LoopbackHttpServer server;
    const auto archive = Archive();
    const std::string body(archive.begin(), archive.end());
    server.Get("/bundles/horses.bundle", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/octet-stream");
    });
    const std::string url = server.Url("/bundles/horses.bundle");
    ASSERT_TRUE(Caching::ready());
    EXPECT_FALSE(Caching::IsVersionCached(url, 1));

    auto first = AssetBundleDownload::Start(url, 1);
    // Runs the transfer and its completion handler within this call, so no frame has to pass.
    ASSERT_TRUE(first->CompleteImmediately());
    // Checked before the bundle, so a failure prints its reason.
    ASSERT_EQ(first->error(), "");
    ASSERT_NE(first->assetBundle(), nullptr);
    EXPECT_FALSE(first->fromCache());
    EXPECT_EQ(first->assetBundle()->LoadAsset<TextAsset>("ItemTable")->text(), "id,name\n1,Blaze\n");
    EXPECT_TRUE(Caching::IsVersionCached(url, 1));
    // Frees the name for the second load; the cached files stay on disk.
    first->assetBundle()->Unload(true);

    // The same version comes from the disk at the next frame, without a request.
    auto second = AssetBundleDownload::Start(url, 1);
    // Start decides this at once, before the bundle is loaded.
    EXPECT_TRUE(second->fromCache());
    EXPECT_FALSE(second->isDone());
    StepFrames(1);
    ASSERT_TRUE(second->isDone());
    ASSERT_NE(second->assetBundle(), nullptr);
    // Still one request, the one made by the first download.
    EXPECT_EQ(server.RequestCount("/bundles/horses.bundle"), 1u);

    // A cached bundle in use stays; the others go.
    EXPECT_FALSE(Caching::ClearCache());
    EXPECT_TRUE(Caching::IsVersionCached(url, 1));
    second->assetBundle()->Unload(true);
    EXPECT_TRUE(Caching::ClearCache());
    EXPECT_FALSE(Caching::IsVersionCached(url, 1));

    // Failures report their reason and cache nothing.
    server.FailNext("/bundles/horses.bundle", 404);
    // Version 2 was never stored, so Start has to go to the server.
    auto missing = AssetBundleDownload::Start(url, 2);
    ASSERT_TRUE(missing->CompleteImmediately());
    EXPECT_THAT(missing->error(), HasSubstr("404"));
    EXPECT_EQ(missing->assetBundle(), nullptr);
    // Here the request itself succeeds and the body is at fault, so the error comes from Unpack.
    // The staging folder is removed and version 2 stays uncached.
    server.BadBodyNext("/bundles/horses.bundle", "<html>oops</html>", 1, "text/html");
    auto broken = AssetBundleDownload::Start(url, 2);
    ASSERT_TRUE(broken->CompleteImmediately());
    EXPECT_THAT(broken->error(), HasSubstr("not an asset bundle"));
    EXPECT_FALSE(Caching::IsVersionCached(url, 2));

    // The server has no handler for this address; the test asks only that some reason is given.
    auto refused = AssetBundleDownload::Start(server.Url("/nothing"), 0);
    ASSERT_TRUE(refused->CompleteImmediately());
    EXPECT_FALSE(refused->error().empty());
}

} // namespace
} // namespace engine
