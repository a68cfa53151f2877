/*
 * Runs the save module against a test database, with hooks that supply small fixed sub-records in
 * place of real game data. Start builds a fresh module as an app start would, InitData fills or
 * repairs its record, and Stored reads the saved row directly from the database. Comparing the
 * module's record with Stored shows which changes were saved and which live in memory alone.
 */
#include "game/core/GameSaveModule.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"

#include <gtest/gtest.h>

namespace {

using game::GameSaveData;
using game::GameSaveModule;

class GameSaveModuleTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        auto& hooks = GameSaveData::Hooks();
        hooks.newLevelSaveData = [] { return json::Tree{{"CurSceneLevel", 1}}; };
        hooks.newOpponentsConfig = [] { return json::Tree{{"MaxLevelNum", 30}}; };
        hooks.newLandSaveData = [] { return json::Tree{{"plots", json::Tree::array()}}; };
        hooks.newDressageSaveData = [] { return json::Tree{{"HaveInit", true}}; };
        // The return value tells the module whether anything changed, and so whether a save is
        // due. The flag clears itself, so one setting of missingLevel causes one repair.
        hooks.repairOpponents = [this](json::Tree& opponents) {
            if (!missingLevel) {
                return false;
            }
            opponents["repaired"] = true;
            missingLevel = false;
            return true;
        };
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
    }
    void TearDown() override {
        model.reset();
        binder.Unbind<GameSaveModule>();
        // The hooks are reached through a static accessor and outlive the fixture, and the repair
        // hook captures this. They are emptied here so that no later test calls into a destroyed
        // fixture.
        GameSaveData::Hooks() = {};
        GameDbTest::TearDown();
    }
    // Unbinding first drops the singleton the binder already made, so GetInstance builds a new
    // module. A reference from an earlier Start must not be used after the next one, because model
    // then moves on to the new instance.
    GameSaveModule& Start() {
        binder.Unbind<GameSaveModule>();
        binder.Bind<GameSaveModule>().ToSingleton();
        model = binder.GetInstance<GameSaveModule>();
        return *model;
    }
    std::string Stored() {
        return fw::testdata::QueryText(dbFile,
                                       "SELECT state_data FROM state WHERE state_id = 'GameSaveData'");
    }

    inject::InjectionBinder binder;
    std::shared_ptr<GameSaveModule> model;
    bool missingLevel = false;
};

TEST_F(GameSaveModuleTest, FirstStartCreatesTheSubRecordsAndSavesOnce) {
    auto& m = Start();
    m.InitData();
    EXPECT_TRUE(m.Record().inited);
    EXPECT_EQ(m.LevelSaveData()["CurSceneLevel"], 1);
    EXPECT_TRUE(m.DressageSaveData()["HaveInit"]);
    EXPECT_EQ(m.PackLevel(), 0);
    EXPECT_TRUE(m.FashionContestSaveData().is_null());
    // Comparing the whole string also fixes the key order and the explicit null for contest data
    // that was never set.
    EXPECT_EQ(Stored(),
              R"({"inited":true,"LevelSaveData":{"CurSceneLevel":1},"OpponentsConfig":{"MaxLevelNum":30},)"
              R"("LandSaveData":{"plots":[]},"PackLevel":0,"DressageSaveData":{"HaveInit":true},)"
              R"("FashionContestSaveData":null})");
}

TEST_F(GameSaveModuleTest, LaterStartsSaveOnlyWhenTheRepairChangedSomething) {
    Start().InitData();
    auto& m = Start();
    m.set_PackLevel(4); // in memory only
    m.InitData();
    EXPECT_NE(Stored().find(R"("PackLevel":0)"), std::string::npos);
    // The InitData above had nothing to repair, so the stored PackLevel is still 0. With the flag
    // set, the repair triggers a save, and that save writes the whole record, taking the 4 set
    // earlier along with it.
    missingLevel = true;
    m.InitData();
    EXPECT_NE(Stored().find(R"("repaired":true)"), std::string::npos);
    EXPECT_NE(Stored().find(R"("PackLevel":4)"), std::string::npos);
}

TEST_F(GameSaveModuleTest, AnInitedRecordWithoutOpponentsGetsNewOnes) {
    // UPDATE changes nothing when the row is absent, so this relies on a GameSaveData row existing
    // before the module starts.
    fw::testdata::Exec(dbFile,
                       R"(UPDATE state SET state_data = '{"inited":true}' WHERE state_id = 'GameSaveData')");
    auto& m = Start();
    m.InitData();
    EXPECT_EQ(m.OpponentsConfig()["MaxLevelNum"], 30);
    EXPECT_NE(Stored().find("MaxLevelNum"), std::string::npos);
}

TEST_F(GameSaveModuleTest, ImportKeepsTheDevicesContestDataWhenTheCloudHasNone) {
    auto& m = Start();
    m.InitData();
    m.set_FashionContestSaveData(json::Tree{{"ABTestEnable", true}});
    // The import has no contest data, so the device's own stays, and the negative PackLevel of -2
    // comes in as 0. The next import does carry contest data, which then replaces the device's.
    ASSERT_TRUE(m.ResumeDataByJson(R"({"inited":true,"PackLevel":-2,"OpponentsConfig":{"MaxLevelNum":30}})"));
    EXPECT_TRUE(m.FashionContestSaveData()["ABTestEnable"]);
    EXPECT_EQ(m.PackLevel(), 0);
    ASSERT_TRUE(m.ResumeDataByJson(R"({"inited":true,"FashionContestSaveData":{"ABTestEnable":false}})"));
    EXPECT_FALSE(m.FashionContestSaveData()["ABTestEnable"]);
    // Three refusals: no inited key, text that is not JSON, and an inited that is a string instead
    // of a boolean. The last check shows that a refused import leaves the record as it was.
    EXPECT_FALSE(m.ResumeDataByJson(R"({"coinNum":5})"));
    EXPECT_FALSE(m.ResumeDataByJson("garbage"));
    EXPECT_FALSE(m.ResumeDataByJson(R"({"inited":"yes"})"));
    EXPECT_FALSE(m.FashionContestSaveData()["ABTestEnable"]);
}

TEST_F(GameSaveModuleTest, AnImportOverAnUnreadableRowIsSaved) {
    // The stored JSON breaks off after the colon, so it cannot be parsed. A successful import must
    // still make the record fit to be saved over that row.
    fw::testdata::Exec(dbFile, "UPDATE state SET state_data = '{\"inited\":' WHERE state_id = 'GameSaveData'");
    auto& m = Start();
    ASSERT_TRUE(m.ResumeDataByJson(R"({"inited":true,"PackLevel":4,"OpponentsConfig":{"MaxLevelNum":30}})"));
    m.SaveState();
    EXPECT_NE(Stored().find(R"("PackLevel":4)"), std::string::npos) << "the import reached the database";
    EXPECT_EQ(Start().PackLevel(), 4) << "the next start reads the imported save";
}

TEST_F(GameSaveModuleTest, CloneIsADeepCopy) {
    auto& m = Start();
    m.InitData();
    GameSaveData copy = m.Record().Clone();
    EXPECT_EQ(json::ToJson(copy), m.cdpJson());
    // The edit goes into a nested tree, where a shallow copy would show the 9 in the module's
    // record as well.
    copy.LevelSaveData["CurSceneLevel"] = 9;
    EXPECT_EQ(m.LevelSaveData()["CurSceneLevel"], 1);
}

} // namespace
