/*
 * Covers how a settings group is filled: from its asset in the resources if there is one,
 * otherwise from a JSON file in the streaming folder. A module's SettingsInstance goes through the
 * GameSettings group and returns the module's settings, or null if the group has no such module.
 * Classes are found by their registered names, and unknown names are skipped with a log line.
 * Tests of the streaming file must take the asset away and write the file before they first ask
 * for the group.
 */
#include "studio/core/settings/DebugSettings.h"
#include "studio/core/settings/GameSettings.h"
#include "testing/engine/EngineFixture.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace studiotest {

// The initial values remain wherever the text leaves a member out: giving only host keeps port at
// 80.
struct TestServerSettings : studio::SettingsModule::SettingsBase {
    std::string host = "default-host";
    int port = 80;
    bool verbose = false;
    HF_JSON_FIELDS(TestServerSettings, host, port, verbose)
};

class TestServerData
    : public studio::SettingsModuleT<TestServerData, studio::GameSettingsModuleProvider<TestServerData>,
                                     TestServerSettings>,
      public studio::IGameSettingsModule {
    // This text has to equal the key under which the JSON file stores the module.
    HF_SETTINGS_MODULE_TYPE("studiotest::TestServerData")
};

struct Empty : studio::SettingsModule::SettingsBase {
    int value = 0;
    HF_JSON_FIELDS(Empty, value)
};

namespace a {
// Twin exists in two namespaces on purpose: the full names differ while the short class name is
// the same.
class Twin : public studio::SettingsModuleT<Twin, studio::GameSettingsModuleProvider<Twin>, Empty> {
    HF_SETTINGS_MODULE_TYPE("studiotest::a::Twin")
};
} // namespace a
namespace b {
class Twin : public studio::SettingsModuleT<Twin, studio::GameSettingsModuleProvider<Twin>, Empty> {
    HF_SETTINGS_MODULE_TYPE("studiotest::b::Twin")
};
} // namespace b

} // namespace studiotest

HF_REGISTER_SETTINGS_MODULE(studiotest::TestServerData)
HF_REGISTER_SETTINGS_MODULE(studiotest::a::Twin)
HF_REGISTER_SETTINGS_MODULE(studiotest::b::Twin)

using studiotest::TestServerData;
using studiotest::TestServerSettings;

class SettingsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        streaming_ = tempRoot() / "streaming";
        // The folder is part of the path that WriteStreaming fills in, and has to exist before a
        // file can be written there.
        std::filesystem::create_directories(streaming_ / "mw");
        engine::ApplicationPaths paths;
        paths.streamingAssetsPath = streaming_.string();
        engine::Application::Configure(paths);
    }
    void WriteStreaming(const std::string& text) {
        ASSERT_TRUE(engine::File::WriteAllText((streaming_ / "mw/game_settings.json").string(), text));
    }
    void UseResourcesWithoutAssets() {
        // The empty folder has no settings asset, which forces the fallback to the streaming file.
        engine::Resources::ResetForTests((std::filesystem::path(HF_TEST_DATA_DIR) / "Empty").string());
    }
    std::filesystem::path streaming_;
};

TEST_F(SettingsTest, AssetInResourcesWinsAndStreamingFileIsNotRead) {
    // The host differs from the asset's on purpose, so a wrongly read file would show up in the
    // value. The module's content is itself JSON text held inside a string, hence the escaped
    // quotes.
    WriteStreaming(R"({"studiotest::TestServerData": "{\"settings\":{\"host\":\"streamed\"}}"})");
    TestServerSettings* s = TestServerData::SettingsInstance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->host, "asset-host");
    EXPECT_EQ(s->port, 8080);
    EXPECT_FALSE(LogContains("try to load from streaming path"));
    ExpectLogContains("unknown module class [studiotest::NoSuchModule], skipped");
    // A second call returns the same object, so pointers to the settings stay usable between
    // calls.
    EXPECT_EQ(TestServerData::SettingsInstance(), s);
}

TEST_F(SettingsTest, MissingAssetIsBuiltFromStreamingFile) {
    UseResourcesWithoutAssets();
    // Only the first entry gets in. The Twin entry holds a plain object where JSON text in a
    // string is expected, and the last key names no registered class. One bad entry does not spoil
    // the others, so the group ends with one module.
    WriteStreaming(R"({
        "studiotest::TestServerData": "{\"settings\":{\"host\":\"streamed\"}}",
        "studiotest::a::Twin": {"settings": {"value": 3}},
        "evil::Payload": "{}"
    })");
    TestServerSettings* s = TestServerData::SettingsInstance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->host, "streamed");
    EXPECT_EQ(s->port, 80);
    ExpectLogContains(
        "[MW Settings] SettingsGroupProvider->ProvideSingleton: can NOT load from resource path: "
        "mw/game_settings, provide default");
    ExpectLogContains("can NOT get module data json: studiotest::a::Twin");
    ExpectLogContains("unknown module class: evil::Payload, skipped");
    EXPECT_EQ(studio::GameSettings::Instance()->ModuleDatas().size(), 1u);
    EXPECT_EQ(studiotest::a::Twin::SettingsInstance(), nullptr);
}

TEST_F(SettingsTest, OverrideLogLinesMaskSecretMembers) {
    UseResourcesWithoutAssets();
    WriteStreaming(
        R"({"studiotest::TestServerData": "{\"settings\":{\"host\":\"streamed\",\"serverKey\":\"k-0123456789-z\",\"apiToken\":\"t-abcdefghij-y\"}}"})");
    ASSERT_NE(TestServerData::SettingsInstance(), nullptr);
    ExpectLogContains("override by json: ");
    ExpectLogContains("streamed");
    // Both values belong to members with telling names and must not appear whole, whereas host
    // stays readable.
    EXPECT_FALSE(LogContains("k-0123456789-z"));
    EXPECT_FALSE(LogContains("t-abcdefghij-y"));
    // The first four and last four characters are kept: "k-0123456789-z" becomes "k-01", three
    // dots and "89-z".
    ExpectLogContains("k-01...89-z");
}

TEST_F(SettingsTest, MissingAssetAndBrokenStreamingFileGiveEmptyGroup) {
    UseResourcesWithoutAssets();
    WriteStreaming("{not json");
    EXPECT_EQ(TestServerData::SettingsInstance(), nullptr);
    // The log line gives only the length, here nine characters, so the contents of a broken file
    // do not end up in the log.
    ExpectLogContains("can NOT parse json: (9 characters, not JSON)");
    EXPECT_TRUE(studio::GameSettings::Instance()->ModuleDatas().empty());
}

TEST_F(SettingsTest, AnOverrideNestedFarTooDeepIsRefusedByItsSize) {
    // The brackets are balanced, so depth is the only thing wrong with the text. 100000 of each
    // make the 200000 characters named in the expected lines.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The module's text nested too deep inside an otherwise sound file.
    const std::string deepModule = R"({"studiotest::TestServerData": ")" + deep + R"("})";
    struct Case {
        const char* name;
        std::string text;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"the whole file as a streaming file", deep, "override by json: (200000 characters, not JSON)"},
        {"the whole file", deep, "can NOT parse json: (200000 characters, not JSON)"},
        {"one module's text", deepModule, "can NOT parse module data json: studiotest::TestServerData"},
    };
    UseResourcesWithoutAssets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases expect nearly the same line, so each has to start from an empty log.
        ClearLog();
        // The case's name picks the route: the one containing "streaming" goes through the file,
        // the others hand the text directly to OverrideFromJson on DebugSettings.
        if (std::string(c.name).find("streaming") != std::string::npos) {
            WriteStreaming(c.text);
            EXPECT_EQ(TestServerData::SettingsInstance(), nullptr);
        } else {
            studio::SettingsUtil::OverrideFromJson(*studio::DebugSettings::Instance(), c.text);
        }
        ExpectLogContains(c.line);
    }
    // A too-deep module text is left as it is, not walked.
    EXPECT_TRUE(studio::SettingsUtil::RedactSecrets(deepModule).find(deep) != std::string::npos);
}

TEST_F(SettingsTest, ModulesAreKeyedByShortClassName) {
    UseResourcesWithoutAssets();
    studio::GameSettings* group = studio::GameSettings::Instance();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->AddModule(std::make_unique<studiotest::a::Twin>()));
    // Both classes shorten to Twin, so the second finds the key taken and is refused, leaving the
    // first in place.
    EXPECT_FALSE(group->AddModule(std::make_unique<studiotest::b::Twin>()));
    EXPECT_EQ(group->ModuleDatas().size(), 1u);
    EXPECT_NE(group->GetModule<studiotest::a::Twin>(), nullptr);
    // The short name does lead to an entry, but it is the other class, so the lookup must return
    // null and not an object of the wrong type.
    EXPECT_EQ(group->GetModule<studiotest::b::Twin>(), nullptr);
}

TEST_F(SettingsTest, ToJsonWritesTheOverrideFormat) {
    UseResourcesWithoutAssets();
    studio::GameSettings* group = studio::GameSettings::Instance();
    auto module = std::make_unique<TestServerData>();
    // Only host is changed, so reading back shows both a written value and an untouched default.
    module->settings.host = "written";
    group->AddModule(std::move(module));
    const std::string text = studio::SettingsUtil::ToJson(*group);

    // Created apart from Instance, so the values read below can only have come through the text
    // and not from the original group.
    studio::GameSettings* fresh = engine::ObjectRegistry::Current()->Create<studio::GameSettings>();
    studio::SettingsUtil::OverrideFromJson(*fresh, text);
    auto* read = fresh->GetModule<TestServerData>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->settings.host, "written");
    EXPECT_EQ(read->settings.port, 80);
}
