/*
 * Checks how configuration records are turned into uploads: the naming of the server table, the
 * shape of the body, and the conditions under which nothing may leave the machine. The naming test
 * calls a static function and needs no fixture. The others create the upload tool through Tool(),
 * which sets the platform, the scene and the server connection, then compare the returned record
 * count with what the local server's routes received. Uploads finish over later frames, so each
 * test that expects one waits with Uploaded before it looks.
 */
#include "framework/data/IAPConfigData.h"
#include "framework/data/ItemConfigData.h"
#include "framework/net/UploadConfig.h"
#include "framework/net/tests/TeamTestSupport.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fw::testdata {
namespace {

// A configuration record whose table name is not one the server may be told.
struct TeamUploadOddRecord : IConfigData {
    std::string id = "odd";
    // Ends in "_config" on purpose: a check of the suffix alone would let it pass, so it exercises
    // the check of the characters before it.
    std::string table = "item'; DROP TABLE state;--_config";
    std::string GetTableName() const override { return table; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return id; }
    TeamUploadOddRecord Clone() const { return *this; }
    HF_JSON_FIELDS(TeamUploadOddRecord, id)
};

// Serializes to {"id":"blob1","size":3}, the same text the blob test passes to UploadBody by hand.
// Its table name has two words, so the expected server name "LevelLayout" also covers the joining
// of words.
struct TeamUploadBlobRecord : IConfigData {
    std::string id = "blob1";
    int size = 3;
    std::string GetTableName() const override { return "level_layout_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return id; }
    bool IsBlob() const override { return true; }
    TeamUploadBlobRecord Clone() const { return *this; }
    HF_JSON_FIELDS(TeamUploadBlobRecord, id, size)
};

TEST(TeamUploadNames, ServerTableNamesComeFromCheckedLocalNames) {
    struct Case {
        const char* local;
        const char* own;
        const char* server; // nullptr: skipped
    };
    // An accepted local name loses its "_config" ending and has each word capitalised; a given own
    // name replaces the result, which is why "IAP" does not become "Iap". The refused ones lack
    // the ending, have nothing before it, start with a capital, contain a slash, dots or a space,
    // or have an empty word between two underscores. A bad own name is refused even when the local
    // name is good.
    for (const Case c :
         {Case{"item_config", "", "Item"}, Case{"general_parameter_config", "", "GeneralParameter"},
          Case{"iap_config", "IAP", "IAP"}, Case{"achievements_config", "", "Achievements"},
          Case{"rank2_config", "", "Rank2"}, Case{"item", "", nullptr}, Case{"_config", "", nullptr},
          Case{"Item_config", "", nullptr}, Case{"item/../x_config", "", nullptr},
          Case{"item config", "", nullptr}, Case{"item_config", "Bad Name", nullptr},
          Case{"a__b_config", "", nullptr}}) {
        const auto name = UploadConfig::ServerTableName(c.local, c.own);
        if (c.server) {
            EXPECT_EQ(name.value_or("<none>"), c.server) << c.local;
        } else {
            EXPECT_FALSE(name.has_value()) << c.local << " gave " << name.value_or("");
        }
    }
}

class TeamUploadTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        engine::SceneRegistry::Register("ConfigUpload", -1, [](engine::Scene) {});
        engine::SceneRegistry::Register("TeamFarm", -1, [](engine::Scene) {});
        // The tool needs the binder itself. It is bound without ownership because the fixture owns
        // it, and a second owner would destroy it twice.
        binder.Bind<inject::InjectionBinder>().ToValue(inject::NonOwning<inject::InjectionBinder>(&binder));
        unbinders.push_back([](inject::InjectionBinder& b) { b.Unbind<inject::InjectionBinder>(); });
    }
    void TearDown() override {
        engine::SceneRegistry::Unregister("ConfigUpload");
        engine::SceneRegistry::Unregister("TeamFarm");
        TeamTest::TearDown();
    }
    // The tool on a new object of the named scene, in the editor or not, connected to the server.
    UploadConfig* Tool(const std::string& scene, bool editor) {
        engine::Application::set_platform(editor ? engine::RuntimePlatform::LinuxEditor
                                                 : engine::RuntimePlatform::LinuxPlayer);
        engine::SceneManager::LoadScene(scene);
        // Gives the scene load time to finish before the object is created, so that the object
        // belongs to the new scene.
        StepFrames(2);
        auto handler = Get<ConnectionHandler>();
        handler->set_Url(server->BaseUrl());
        // Replaces the plain binding with this one instance, so the tool is given the handler
        // whose URL was just set. In a later call in the same test, Get returns this same handler
        // again.
        binder.Unbind<ConnectionHandler>();
        binder.Bind<ConnectionHandler>().ToValue(handler);
        auto* tool = engine::GameObject::Create("Uploader")->AddComponent<UploadConfig>();
        tool->injectionBinder = inject::NonOwning<inject::InjectionBinder>(&binder);
        return tool;
    }
    static ItemConfigData Item(const std::string& id, int quantity) {
        ItemConfigData item;
        item.id = id;
        item.name = "Item " + id;
        item.quantity = quantity;
        return item;
    }
    // Waits for at least the count, so it cannot notice surplus uploads; a test that needs an
    // exact number checks it afterwards.
    bool Uploaded(std::size_t count) {
        return StepUntil([&] { return routes->Uploads().size() >= count; });
    }
};

TEST_F(TeamUploadTest, EveryRecordGoesToItsServerTableAsAnArrayOfOne) {
    auto* tool = Tool("ConfigUpload", true);
    EXPECT_EQ(tool->UploadRecords(std::vector<ItemConfigData>{Item("hay", 2), Item("oats", 5)}), 2);
    IAPConfigData pack;
    pack.id = "pack1";
    EXPECT_EQ(tool->UploadRecords(std::vector<IAPConfigData>{pack}), 1);
    ASSERT_TRUE(Uploaded(3));
    // A few more frames let an unwanted extra upload arrive, which the exact sizes checked below
    // would then catch.
    StepFrames(3);
    std::map<std::string, std::vector<nlohmann::json>> byTable;
    for (const auto& upload : routes->Uploads()) {
        byTable[upload.table].push_back(nlohmann::json::parse(upload.body));
    }
    ASSERT_EQ(byTable["Item"].size(), 2u);
    for (const auto& body : byTable["Item"]) {
        ASSERT_TRUE(body.is_array());
        ASSERT_EQ(body.size(), 1u);
        // Either id is accepted because the order in which the two uploads arrive is not fixed.
        EXPECT_TRUE(body[0]["id"] == "hay" || body[0]["id"] == "oats") << body;
        EXPECT_TRUE(body[0].contains("quantity"));
    }
    ASSERT_EQ(byTable["IAP"].size(), 1u) << "the record's own server name";
    EXPECT_EQ(byTable["IAP"][0][0]["id"], "pack1");
}

TEST_F(TeamUploadTest, ABlobGoesAsBase64OfItsJson) {
    const std::string body = UploadConfig::UploadBody(R"({"id":"blob1","size":3})", "blob1", true);
    const auto parsed = nlohmann::json::parse(body);
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0]["id"], "blob1");
    // The 23 bytes of the JSON make eight groups of three, the last one short by a byte, hence 32
    // characters ending in a single "=".
    EXPECT_EQ(parsed[0]["data"], "eyJpZCI6ImJsb2IxIiwic2l6ZSI6M30=");

    auto* tool = Tool("ConfigUpload", true);
    EXPECT_EQ(tool->UploadRecords(std::vector<TeamUploadBlobRecord>{TeamUploadBlobRecord{}}), 1);
    ASSERT_TRUE(Uploaded(1));
    EXPECT_EQ(routes->Uploads()[0].table, "LevelLayout");
}

TEST_F(TeamUploadTest, NothingIsSentOutsideAnUploadSceneOfTheEditorOrForAnOddTable) {
    struct Case {
        const char* scene;
        bool editor;
    };
    // Each case breaks one condition and keeps the other: the wrong scene in the editor, then the
    // right scene in a player.
    for (const Case c : {Case{"TeamFarm", true}, Case{"ConfigUpload", false}}) {
        auto* tool = Tool(c.scene, c.editor);
        EXPECT_EQ(tool->UploadRecords(std::vector<ItemConfigData>{Item("hay", 1)}), 0) << c.scene;
    }
    // Scene and editor are both right here, so the table name is what makes the count 0.
    auto* tool = Tool("ConfigUpload", true);
    EXPECT_EQ(tool->UploadRecords(std::vector<TeamUploadOddRecord>{TeamUploadOddRecord{}}), 0);
    StepFrames(10);
    // Counts requests to any path, after ten frames in which a late one could still have shown up.
    EXPECT_EQ(server->http().RequestCount(), 0u);
    EXPECT_GE(CountLog("Uploading is only allowed from upload scene & in vexa editor"), 2);
}

} // namespace
} // namespace fw::testdata
