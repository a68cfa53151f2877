/*
 * Runs the resource layer against the test data folder: single loads, locations, grouped requests,
 * name checks and the MirraLoad and MirraData helpers. Without a configuration ResourceManager
 * passes loads on to the engine. After Init, a path named in the configuration no longer reaches
 * the engine, while other paths still do. The fixture only sets the paths and the platform
 * directory; tests that need a configuration call InitFromFixture first.
 */
#include "studio/core/resources/ResourceManager.h"
#include "studio/core/resources/ResourceSettings.h"
#include "studio/core/util/MirraData.h"
#include "studio/core/util/MirraLoad.h"
#include "testing/engine/EngineFixture.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/resources/TextAsset.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace restest {
struct Record {
    std::string name;
    int count = 0;
    HF_JSON_FIELDS(Record, name, count)
};
} // namespace restest

// Registers a factory under a resource path, so that loading "Tpl/Box" as a game object finds a
// template built in code.
HF_TEMPLATE("Tpl/Box", [] { return engine::GameObject::Create("Box"); })

class ResourceManagerTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ApplicationPaths paths;
        paths.streamingAssetsPath = (std::filesystem::path(HF_TEST_DATA_DIR) / "StreamingAssets").string();
        engine::Application::Configure(paths);
        studio::ResourceManager::set_PlatformDirectory("google");
    }
    void InitFromFixture() {
        const std::string uri = studio::ResourceStreamingLocation::RuntimeConfigFullFileUri();
        ASSERT_EQ(uri.rfind("file://", 0), 0u);
        auto text = engine::File::ReadAllText(uri.substr(7));
        ASSERT_TRUE(text.has_value()) << uri;
        ASSERT_TRUE(studio::ResourceManager::Init(*text));
    }
};

TEST_F(ResourceManagerTest, WithoutConfigurationLoadsComeFromTheEngine) {
    EXPECT_FALSE(studio::ResourceManager::HasConfig());
    EXPECT_NE(studio::ResourceManager::Load<engine::TextAsset>("texts/record"), nullptr);
    EXPECT_NE(studio::ResourceManager::Load<engine::GameObject>("Tpl/Box"), nullptr);
    EXPECT_TRUE(studio::ResourceManager::GetAllLocationIds().empty());

    auto request = studio::ResourceManager::LoadAsync<engine::TextAsset>("texts/record");
    // A load served by the engine is already finished at the first step, with its asset in place.
    EXPECT_FALSE(request->MoveNext());
    EXPECT_NE(request->GetAsset<engine::TextAsset>(), nullptr);
    auto missing = studio::ResourceManager::LoadAsync<engine::TextAsset>("texts/none");
    EXPECT_FALSE(missing->MoveNext());
    // A missing engine resource gives a finished request with an error and a null asset, not a
    // null request.
    EXPECT_EQ(missing->Error(), "load finish [failed].");
    EXPECT_EQ(missing->Asset(), nullptr);
    int calls = 0;
    // A callback added after the end is called at once, so late subscribers are not left waiting.
    missing->AddOnCompleted([&](studio::LoadRequest&) { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(ResourceManagerTest, ConfigurationKeysByTypeAndPathFirstRegistrationWins) {
    InitFromFixture();
    EXPECT_EQ(studio::ConfigData::GetResourceKey("a/b", "engine::GameObject"), "engine::GameObject|a/b");
    // Repeated ids are kept in these lists: streaming appears twice here, and ui twice among the
    // bundles below.
    EXPECT_EQ(studio::ResourceManager::GetAllLocationIds(),
              (std::vector<std::string>{"streaming", "streaming", "server", "odr-pack"}));
    EXPECT_EQ(studio::ResourceManager::GetAllAssetBundleIds(),
              (std::vector<std::string>{"ui", "common", "lost", "ui"}));
    // A configured path is never served by the built-in resources, for either of its two types.
    EXPECT_EQ(studio::ResourceManager::Load<engine::GameObject>("Popups/Shop/PopupShop"), nullptr);
    // Here the async load returns null instead of a failed request, so callers have to test the
    // pointer before stepping it.
    EXPECT_EQ(studio::ResourceManager::LoadAsync<engine::TextAsset>("Popups/Shop/PopupShop"), nullptr);
    EXPECT_NE(studio::ResourceManager::Load<engine::TextAsset>("texts/record"), nullptr);
    EXPECT_EQ(studio::ResourceManager::LoadSceneAsync("Farm"), nullptr);

    std::string error;
    // Both bad inputs make Init return false, but with different results: a configuration of the
    // wrong shape leaves the previous one in force, while the text "null" removes it.
    EXPECT_FALSE(studio::ResourceManager::Init("{\"LocationDatas\": 3}", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(studio::ResourceManager::HasConfig());
    EXPECT_FALSE(studio::ResourceManager::Init("null"));
    EXPECT_FALSE(studio::ResourceManager::HasConfig());
}

TEST_F(ResourceManagerTest, LocationsLoadByKindAndOnDemandPacksFailHere) {
    InitFromFixture();
    EXPECT_EQ(studio::ResourceManager::LoadLocation("nowhere"), nullptr);
    EXPECT_EQ(studio::ResourceManager::GetLoadedLocationHolder("streaming"), nullptr);
    auto* streaming = studio::ResourceManager::LoadLocation("streaming");
    ASSERT_NE(streaming, nullptr);
    EXPECT_TRUE(streaming->IsLoaded());
    EXPECT_EQ(studio::ResourceManager::GetLoadedLocationHolder("streaming"), streaming);
    // The location is already loaded, so there is nothing to wait for and no request is made.
    EXPECT_EQ(studio::ResourceManager::LoadLocationAsync("streaming"), nullptr);

    auto odr = studio::ResourceManager::LoadLocationAsync("odr-pack");
    ASSERT_NE(odr, nullptr);
    // A request that has not finished is shared by later callers.
    EXPECT_EQ(studio::ResourceManager::LoadLocationAsync("odr-pack"), odr);
    EXPECT_FALSE(odr->MoveNext());
    EXPECT_EQ(odr->Error(), "this platform NOT be supported.");
    EXPECT_EQ(studio::ResourceManager::GetLoadedLocationHolder("odr-pack"), nullptr);
    // A known location that cannot be loaded still gives a holder with IsLoaded false; null is the
    // answer for an unknown id such as "nowhere".
    EXPECT_EQ(studio::ResourceManager::LoadLocation("odr-pack")->IsLoaded(), false);
}

TEST_F(ResourceManagerTest, GroupRequestsReportProgressAndOneLinePerFailure) {
    std::vector<std::string> paths{"texts/record", "texts/none", "texts/record"};
    studio::GroupLoadRequest<std::string> group(paths, [](const std::string& p) -> studio::LoadRequestPtr {
        return studio::ResourceManager::LoadAsync<engine::TextAsset>(p);
    });
    std::vector<float> progress;
    // Each pass settles one entry, and a failed one counts as settled too: three paths give 1/3,
    // 2/3 and 1, then MoveNext returns false.
    while (group.MoveNext()) {
        progress.push_back(group.Progress());
    }
    // The leading number is the entry's position counted from zero, so "texts/none" is 1. Its
    // failure does not stop the third entry from loading.
    EXPECT_EQ(group.Error(), "1: error [load finish [failed].].\n");
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f}));
    EXPECT_FLOAT_EQ(group.Progress(), 1.0f);

    // Entries for which the factory returns null, as an async load may do, are passed over without
    // an error. With nothing else to wait for, the group ends at the first step.
    studio::GroupLoadRequest<int> empty({1, 2}, [](int) -> studio::LoadRequestPtr { return nullptr; });
    EXPECT_FALSE(empty.MoveNext());
    EXPECT_FALSE(empty.HasError());
}

TEST_F(ResourceManagerTest, BundleNamesAreCheckedBeforeJoiningPaths) {
    // Empty names, both kinds of slash and the colon are refused. Two dots in a row are refused
    // even inside a name, as in "x..y", while the single dot in "ui_common-1.bundle" below is
    // accepted.
    for (const char* bad : {"", "..", "../x", "a/b", "a\\b", "x..y", "c:d"}) {
        EXPECT_FALSE(studio::ResourceSettings::IsSafeName(bad)) << bad;
    }
    EXPECT_TRUE(studio::ResourceSettings::IsSafeName("ui_common-1.bundle"));
    // Characters are replaced by their hexadecimal codes: a space is 20 and an ampersand 26.
    EXPECT_EQ(studio::ResourceSettings::EscapeUrlSegment("a b&c"), "a%20b%26c");
}

TEST_F(ResourceManagerTest, MirraLoadPlacesCopiesAndCreatesWithoutTemplate) {
    auto* parent = engine::GameObject::Create("Parent");
    // A parent scale other than one makes a reset of the local values distinguishable from keeping
    // the world size.
    parent->transform()->set_localScale({2, 2, 2});
    EXPECT_EQ(
        studio::MirraLoad::Instantiate("", parent->transform(), studio::MirraLoad::TransStayOption::Non),
        nullptr);
    auto* box = studio::MirraLoad::Instantiate("Tpl/Box", parent->transform(),
                                               studio::MirraLoad::TransStayOption::Non);
    ASSERT_NE(box, nullptr);
    // Non resets the child's local scale to one, so in the world the box takes on the parent's
    // scale of 2.
    EXPECT_EQ(box->transform()->localScale(), engine::Vector3::one());
    studio::MirraLoad::SetParent(box, parent->transform(), studio::MirraLoad::TransStayOption::World);
    // Moved off the origin first, since otherwise the reset to zero by Non would not show.
    box->transform()->set_localPosition({1, 1, 1});
    studio::MirraLoad::SetParent(box, parent->transform(), studio::MirraLoad::TransStayOption::Non);
    EXPECT_EQ(box->transform()->localPosition(), engine::Vector3::zero());
    // No such template exists, so an empty object is created under the parent. The asset variant
    // further down has no such substitute and returns null with a log line.
    auto* empty = studio::MirraLoad::InstantiateOrCreate("Tpl/None", parent->transform(),
                                                         studio::MirraLoad::TransStayOption::Local);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->transform()->parent(), parent->transform());
    EXPECT_EQ(studio::MirraLoad::InstantiateOrCreateAssets<engine::TextAsset>("texts/none"), nullptr);
    ExpectLogContains("path is error or can not find \"TextAsset\" target");
}

TEST_F(ResourceManagerTest, MirraDataJsonFilesStayInsideAppFolders) {
    const std::string inside = (persistentDataPath() / "saves/record.json").string();
    EXPECT_TRUE(studio::MirraData::SaveToJsonFile(restest::Record{"a", 2}, inside, true));
    auto read = studio::MirraData::LoadFromJsonFile<restest::Record>(inside);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->count, 2);
    // A missing file gives an empty optional, not a default Record.
    EXPECT_FALSE(studio::MirraData::LoadFromJsonFile<restest::Record>(inside + ".missing").has_value());

    // The file holds known content, so any write that got through would show in the final
    // comparison.
    const std::string outside = (tempRoot() / "victim.txt").string();
    ASSERT_TRUE(engine::File::WriteAllText(outside, "keep"));
    EXPECT_FALSE(studio::MirraData::SaveToJsonFile(restest::Record{}, outside, false));
    // This path begins with the app folder and climbs out of it again, so comparing only the
    // beginning of the text would let it pass.
    EXPECT_FALSE(studio::MirraData::SaveToJsonFile(restest::Record{},
                                                   (persistentDataPath() / "../victim.txt").string(), false));
    EXPECT_EQ(engine::File::ReadAllText(outside).value_or(""), "keep");

    auto resource = studio::MirraData::LoadFromJsonResource<restest::Record>("texts/record");
    ASSERT_TRUE(resource.has_value());
    EXPECT_EQ(resource->name, "box");

    studio::GameBetterList<int> list;
    // 33 items are one more than 32, which leaves the buffer with 64 slots. buffer.size() is thus
    // the capacity, and only the first size entries are items.
    for (int i = 0; i < 33; ++i) {
        list.Add(i);
    }
    EXPECT_EQ(list.buffer.size(), 64u);
    list.Clear();
    EXPECT_EQ(list.size, 0);
    // Clear resets the count but leaves the buffer's slots untouched, so old values remain
    // readable past size.
    EXPECT_EQ(list.buffer[32], 32);
}
