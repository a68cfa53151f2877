/*
 * Checks how the named tables are filled from shipped files, from given text and from downloads.
 * The tables are reached through static calls and outlive a single control object, so the fixture
 * resets them before and after each of its tests. InitGld loads the whole registry in order, while
 * InitGLD fills one table from the text it is given. The download tests run the control as a
 * component against a local HTTP server and step engine frames until the log shows that enough
 * table updates have ended.
 */
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/io/File.h"
#include "testing/engine/EngineFixture.h"
#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using game::GameAssetsControl;
namespace fs = std::filesystem;

// A table class of another part of the game, registered the way its owner does.
class OpponentTable : public game::GameGLDBase {
public:
    std::string resourcesPath() const override { return "DressageOpponent"; }
};

} // namespace

// Registration happens at program start, so DressageOpponent is created as this class in the tests
// that register no other factory for the name.
HF_REGISTER_GLD_TABLE(OpponentTable, "DressageOpponent")

namespace {

class RegistryTest : public hftest::EngineFixture {
protected:
    // The engine fixture is set up first and torn down last, so both resets of the registry run
    // while the engine is up.
    void SetUp() override {
        EngineFixture::SetUp();
        GameAssetsControl::ResetForTests();
    }
    void TearDown() override {
        GameAssetsControl::ResetForTests();
        EngineFixture::TearDown();
    }
    static std::string Variant(const std::string& name) {
        auto* table = GameAssetsControl::GetTable(name);
        return table ? table->CellOrEmpty(0, 1) : "<none>";
    }
};

struct SuffixCase {
    int group;
    const char* upgraded;
    const char* giftboxes;
    const char* resource;
    const char* cloth;
};

// RegistryTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class SuffixTest : public RegistryTest, public ::testing::WithParamInterface<SuffixCase> {};

TEST_P(SuffixTest, TablesReadTheFileOfTheirGroup) {
    // The group has to be set before InitGld, because it decides the file names that are read
    // there.
    GameAssetsControl::set_gldGroup(GetParam().group);
    GameAssetsControl control;
    control.InitGld();
    EXPECT_EQ(Variant("upgraded"), GetParam().upgraded);
    EXPECT_EQ(Variant("giftboxes"), GetParam().giftboxes);
    EXPECT_EQ(Variant("resource"), GetParam().resource);
    EXPECT_EQ(Variant("ClothConfig"), GetParam().cloth);
}

// Each table reacts to its own set of groups. Group 2 turns giftboxes into giftboxes_c and leaves
// the other three alone, group 3 changes ClothConfig alone, and -1 and 7 have no suffix and read
// the plain files.
INSTANTIATE_TEST_SUITE_P(
    Groups, SuffixTest,
    ::testing::Values(SuffixCase{-1, "upgraded", "giftboxes", "resource", "ClothConfig"},
                      SuffixCase{1, "upgraded_b", "giftboxes_b", "resource_b", "ClothConfig"},
                      SuffixCase{2, "upgraded", "giftboxes_c", "resource", "ClothConfig"},
                      SuffixCase{3, "upgraded", "giftboxes", "resource", "ClothConfig_d"},
                      SuffixCase{4, "upgraded_e", "giftboxes_e", "resource_e", "ClothConfig_e"},
                      SuffixCase{7, "upgraded", "giftboxes", "resource", "ClothConfig"}));

TEST_F(RegistryTest, LoadsTheRegistryInOrderAndIgnoresOtherNames) {
    std::vector<std::string> created;
    for (const auto& entry : GameAssetsControl::Registry()) {
        const std::string name = entry.name;
        // The factory is kept after this loop step, so it holds its own copy of the name. It
        // refers to the local list of created names, which must therefore outlive the InitGld call
        // below.
        GameAssetsControl::RegisterTableClass(name, [&created, name] {
            created.push_back(name);
            return std::make_unique<game::NamedGLDTable>(name);
        });
    }
    GameAssetsControl control;
    control.InitGld();
    // The comparison covers the order as well as the names, so adding, moving or removing a
    // registry entry means changing this list too.
    EXPECT_EQ(created, (std::vector<std::string>{"general", "upgraded", "giftboxes", "activities",
                                                 "IAPLinked", "PopupTexts", "resource", "FreeRide",
                                                 "ClothConfig", "SpecialOfferPack", "ChristmasGLD",
                                                 "SpinDatas", "DressageScore", "DressageOpponent",
                                                 "NaMission", "DaMission", "GeMission"}));
    // The name ftue is accepted for downloads but has no registry entry, so giving it text creates
    // no table.
    GameAssetsControl::InitGLD("ftue", "a,b", "");
    EXPECT_EQ(GameAssetsControl::GetTable("ftue"), nullptr);
}

TEST_F(RegistryTest, TableClassesRegisteredAtStartAreCreatedByTheRegistry) {
    GameAssetsControl::InitGLD("DressageOpponent", "DressageOpponent\n", "");
    EXPECT_NE(GameAssetsControl::GetTable<OpponentTable>("DressageOpponent"), nullptr);
    // A test's stand-in wins until the registry is reset; the class registered at start stays.
    GameAssetsControl::ResetForTests();
    GameAssetsControl::RegisterTableClass("DressageOpponent",
                                          [] { return std::make_unique<game::NamedGLDTable>("stand-in"); });
    GameAssetsControl::InitGLD("DressageOpponent", "DressageOpponent\n", "");
    EXPECT_EQ(GameAssetsControl::dressageOpponentGLD()->resourcesPath(), "stand-in");
    GameAssetsControl::ResetForTests();
    GameAssetsControl::InitGLD("DressageOpponent", "DressageOpponent\n", "");
    EXPECT_NE(GameAssetsControl::GetTable<OpponentTable>("DressageOpponent"), nullptr);
}

TEST_F(RegistryTest, ReloadKeepsTheObjectAndReadsTheNewLayout) {
    GameAssetsControl::InitGLD("general", "Level,x\n", "");
    auto* table = GameAssetsControl::gameGeneralGLD();
    ASSERT_EQ(table->GetStartIndexByName("Level"), 0);
    // The section moves from row 0 to row 1 while the table object stays the same. Pointers held
    // by callers remain valid, but a row number remembered from before the reload is stale.
    GameAssetsControl::InitGLD("general", "head\nLevel,x\n", "");
    EXPECT_EQ(GameAssetsControl::gameGeneralGLD(), table);
    EXPECT_EQ(table->GetStartIndexByName("Level"), 1);
}

TEST_F(RegistryTest, ActivitiesCellAndUncachedLookup) {
    // No activities table has been loaded yet, so this covers the missing table; the lookups after
    // the load cover a missing column and a missing row.
    EXPECT_EQ(GameAssetsControl::newGeneralCell(0, 0), "");
    GameAssetsControl::InitGLD("activities", "a,b\nSilo Activity\n", "");
    EXPECT_EQ(GameAssetsControl::newGeneralCell(0, 1), "b");
    EXPECT_EQ(GameAssetsControl::newGeneralCell(0, 2), "");
    EXPECT_EQ(GameAssetsControl::newGeneralCell(9, 0), "");
    EXPECT_EQ(GameAssetsControl::getStartIndexByName("Silo Activity"), 1);
    // A miss here gives -1 without the message that GetStartIndexByName logs on a table itself.
    // Clearing the log first keeps earlier messages out of the check.
    ClearLog();
    EXPECT_EQ(GameAssetsControl::getStartIndexByName("Nope"), -1);
    EXPECT_EQ(GameAssetsControl::getStartIndexByName(""), -1);
    EXPECT_FALSE(LogContains("GLD错误"));
}

TEST(DownloadInputTest, NamesVersionsAndBodies) {
    EXPECT_TRUE(GameAssetsControl::IsKnownTableName("resource"));
    EXPECT_TRUE(GameAssetsControl::IsKnownTableName("ftue"));
    EXPECT_FALSE(GameAssetsControl::IsKnownTableName("../resource"));
    EXPECT_FALSE(GameAssetsControl::IsKnownTableName("Resource"));
    // The version becomes part of a stored file name such as resource_12.csv, so slashes, spaces
    // and empty text are refused, while letters, digits, dots, hyphens and underscores pass.
    EXPECT_TRUE(GameAssetsControl::IsSafeVersion("1.2.8-b_3"));
    EXPECT_FALSE(GameAssetsControl::IsSafeVersion("1/../x"));
    EXPECT_FALSE(GameAssetsControl::IsSafeVersion(""));
    EXPECT_FALSE(GameAssetsControl::IsSafeVersion("1 2"));
    EXPECT_FALSE(GameAssetsControl::IsAcceptableTable("resource", "<html>oops</html>"));
    EXPECT_FALSE(GameAssetsControl::IsAcceptableTable("resource", ""));
    // In the version list the rows after the two headings are parsed as well: a third cell that is
    // no boolean makes the whole text unacceptable.
    EXPECT_FALSE(GameAssetsControl::IsAcceptableTable("version", "h\nh\nresource,1,maybe\n"));
    EXPECT_TRUE(GameAssetsControl::IsAcceptableTable("version", "h\nh\nresource,1,false\n"));
}

// Every shipped table passes the check a downloaded copy must pass; another table's body does not.
TEST(DownloadInputTest, ShippedTablesPassTheDownloadCheckUnderTheirOwnNamesOnly) {
    // A missing file gives empty text, which the check refuses, so a registry entry without a
    // shipped table fails the test.
    auto shipped = [](const std::string& name) {
        return engine::File::ReadAllText(std::string(HF_SOURCE_DIR) + "/assets/Resources/GLD/" + name +
                                         ".csv")
            .value_or("");
    };
    for (const auto& entry : GameAssetsControl::Registry()) {
        EXPECT_TRUE(GameAssetsControl::IsAcceptableTable(entry.name, shipped(entry.name))) << entry.name;
    }
    EXPECT_TRUE(GameAssetsControl::IsAcceptableTable("version", shipped("version")));
    // Being well-formed CSV is not enough: the text of upgraded must be refused under each of
    // these names, so mixed-up answers from a server cannot replace one table with another.
    for (const char* wrong : {"general", "SpinDatas", "DressageScore", "IAPLinked", "ClothConfig"}) {
        EXPECT_FALSE(GameAssetsControl::IsAcceptableTable(wrong, shipped("upgraded"))) << wrong;
    }
    // A plain TEST has no fixture to clean up after it, so the shared registry is reset by hand.
    GameAssetsControl::ResetForTests();
}

// Downloads against a real loopback server; the engine frames are stepped until the routines end.
class DownloadTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        // The handlers read versionList and resourceBody when a request arrives, not now. A test
        // can still change both after SetUp, but has to do so before it starts stepping frames, as
        // the server answers on a thread of its own.
        server.Get("/assets/config/version.csv", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(versionList, "text/csv");
        });
        server.Get("/assets/config/resource.csv", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(resourceBody, "text/csv");
        });
        server.Get("/assets/config/ftue.csv", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("step,1\n", "text/csv");
        });
        configDir = persistentDataPath() / "assets" / "config";
    }

    GameAssetsControl* StartControl() {
        auto* go = engine::GameObject::Create("GameAssetsControl");
        auto* control = go->AddComponent<GameAssetsControl>();
        // The switch and the address are set before any frame is stepped, so the component's
        // routines find them in place on the first frame.
        control->enableDownload = true;
        control->serverBaseUrl = server.Url("/");
        return control;
    }

    // Steps frames until the check is ready and `tables` table updates have ended (bounded).
    void RunUntil(GameAssetsControl* control, std::size_t tables) {
        // Reaching the deadline is not reported here; the loop just ends and the checks in the
        // calling test show what did not happen.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            StepFrames(1);
            // The whole log is counted anew on each frame. An ended update writes a NeedInitAgain
            // line even when it was refused, as in "resource NeedInitAgain: False", so failures
            // count too. Clearing the log between the start and this loop would lose updates.
            std::size_t ended = 0;
            for (const auto& line : log().Lines()) {
                ended += line.message.find("NeedInitAgain") != std::string::npos ? 1 : 0;
            }
            // With 0 tables this waits for the version check alone.
            if (control->isReady() && ended >= tables) {
                break;
            }
            // Requests take real time while frames are stepped at will, so the pause leaves the
            // server time to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        StepFrames(3);
    }

    static std::string Read(const fs::path& path) {
        return engine::File::ReadAllText(path.string()).value_or("");
    }

    hftest::LoopbackHttpServer server;
    // Two heading lines come first, then rows of name, version and force flag. The row
    // "resource,12,False" is stored as resource_12.csv and fetched just when that file is absent.
    std::string versionList = "name,version,force\nstring,string,bool\nresource,12,False\nftue,3,False\n";
    std::string resourceBody = "variant,downloaded\n";
    fs::path configDir;
};

TEST_F(DownloadTest, StoredCopyOfTheListedVersionIsReusedWithoutRequest) {
    fs::create_directories(configDir);
    // The file name carries the listed version 12, so this copy counts as current. Its text
    // differs from both the shipped and the served table, which tells the three sources apart.
    engine::File::WriteAllText((configDir / "resource_12.csv").string(), "variant,stored\n");
    auto* control = StartControl();
    RunUntil(control, 2);
    EXPECT_EQ(Variant("resource"), "stored");
    EXPECT_EQ(server.RequestCount("/assets/config/resource.csv"), 0u);
    EXPECT_EQ(Read(configDir / "version.csv"), versionList);
    // A table outside the registry is fetched and stored but changes nothing.
    EXPECT_EQ(Read(configDir / "ftue_3.csv"), "step,1\n");
    EXPECT_EQ(GameAssetsControl::GetTable("ftue"), nullptr);
}

TEST_F(DownloadTest, DownloadedCatalogueReplacesTheClothesWhateverTheGroup) {
    GameAssetsControl::set_gldGroup(3); // the shipped catalogue would read "ClothConfig_d"
    versionList = "h\nh\nClothConfig,7,False\n";
    server.Get("/assets/config/ClothConfig.csv", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("type,roleList,id\nTops,girl,top_new\n", "text/csv");
    });
    auto* control = StartControl();
    RunUntil(control, 1);
    // The heading row is no garment, so one entry is left. ASSERT stops the test here if the list
    // is empty, before the index below is used.
    ASSERT_EQ(GameAssetsControl::allCloth().size(), 1u);
    EXPECT_EQ(GameAssetsControl::allCloth()[0]->id, "top_new");
    EXPECT_TRUE(fs::exists(configDir / "ClothConfig_7.csv"));
}

TEST_F(DownloadTest, ForceFlagFetchesAgainAndOverwrites) {
    // Name, version and stored file are the same as in the reuse test; the True flag alone causes
    // the request.
    versionList = "h\nh\nresource,12,True\n";
    fs::create_directories(configDir);
    engine::File::WriteAllText((configDir / "resource_12.csv").string(), "variant,stored\n");
    auto* control = StartControl();
    RunUntil(control, 1);
    EXPECT_EQ(server.RequestCount("/assets/config/resource.csv"), 1u);
    EXPECT_EQ(Variant("resource"), "downloaded");
    EXPECT_EQ(Read(configDir / "resource_12.csv"), "variant,downloaded\n");
}

TEST_F(DownloadTest, WrongBodyIsNeitherStoredNorLoaded) {
    // The server sends this with a success status, so the check of the content alone has to refuse
    // it. The ftue update still runs, hence the wait for two.
    resourceBody = "<html><body>Service temporarily unavailable</body></html>";
    auto* control = StartControl();
    RunUntil(control, 2);
    EXPECT_EQ(Variant("resource"), "resource"); // the shipped table stays
    EXPECT_FALSE(fs::exists(configDir / "resource_12.csv"));
    ExpectLogContains("resource NeedInitAgain: False");
}

TEST_F(DownloadTest, HttpErrorKeepsTheTableAndFallsBackToTheStoredList) {
    fs::create_directories(configDir);
    engine::File::WriteAllText((configDir / "version.csv").string(), "h\nh\nresource,40,False\n");
    // With the 500 the list comes from the stored file, which asks for version 40 of resource.
    // That request then gets the 404, so no resource_40.csv appears and the shipped table stays
    // loaded.
    server.FailNext("/assets/config/version.csv", 500);
    server.FailNext("/assets/config/resource.csv", 404);
    auto* control = StartControl();
    RunUntil(control, 1);
    EXPECT_EQ(server.RequestCount("/assets/config/resource.csv"), 1u);
    EXPECT_EQ(Variant("resource"), "resource");
    EXPECT_FALSE(fs::exists(configDir / "resource_40.csv"));
    ExpectLogContains("WWW error :resource");
}

TEST_F(DownloadTest, UnsafeNamesAndVersionsNeverReachPathsOrUrls) {
    // The first row has an unknown name, the other two a known name with a slash in the version.
    // The force flag of the last row does not get it past the version check.
    versionList = "h\nh\n../../etc,1,False\nresource,../../x,False\nresource,1/2,True\n";
    auto* control = StartControl();
    // None of the three rows starts an update, so there is no NeedInitAgain line to wait for, just
    // readiness.
    RunUntil(control, 0);
    EXPECT_EQ(server.RequestCount(), 1u); // the version list only
    // The single entry is the stored version.csv; counting the folder catches a file written under
    // any other name.
    EXPECT_EQ(std::distance(fs::directory_iterator(configDir), fs::directory_iterator{}), 1);
    EXPECT_TRUE(control->isReady());
}

TEST_F(DownloadTest, DisabledDownloadsNeverGetReady) {
    auto* go = engine::GameObject::Create("GameAssetsControl");
    auto* control = go->AddComponent<GameAssetsControl>();
    // The download switch is left at its default, which is off. The shipped tables still load, but
    // readiness belongs to the download check and is not reached.
    StepFrames(3);
    EXPECT_FALSE(control->isReady());
    EXPECT_EQ(Variant("resource"), "resource");
    EXPECT_EQ(server.RequestCount(), 0u);
}

} // namespace
