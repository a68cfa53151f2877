// The A/B test runs as a player meets them: the first settlement and what it stores, gives and
// reports, the next start, offline starts, limits and level-ups, the default-group play with the
// request switch off, and stored results that do not read.
#include "game/core/ABTestManager.h"
#include "analytics/MirraFlurry.h"
#include "studio/core/debug/CommonDebugData.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/ComEnergyUpdateTool.h"
#include "game/core/GameABTestModule.h"
#include "game/core/GameConfigStartup.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/hud/UiXpControl.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace {

using game::ABTestManager;
using game::GameConfigStartup;
using game::GameRecordStateModel;
namespace fs = std::filesystem;

// One test with an empty limit list, so a run settles it at any level or experience. The tests
// that use it differ only in the player's progress, the connection and what was stored before.
constexpr const char* kGemsNoLimits = R"({"itemList": [{"name": "abtest_default_gems",
    "decisionPoint": "defaultGemsDP", "validResponses": ["Control", "gems50"], "LimitDatas": []}]})";

// Plays one or more starts of the game inside one test. The database file, the preferences and the
// temporary resources carry over from start to start, while the context, the record model and the
// engine are rebuilt, so a value that survives Restart() must have been stored.
class ABTestRunTest : public fw::testdata::GameDbTest {
protected:
    // The base set-up comes first because StartGame() binds the database it creates, and the
    // resources root must be set before a run looks for its configuration.
    void SetUp() override {
        GameDbTest::SetUp();
        resources = tempRoot() / "Resources";
        fs::create_directories(resources / "debug");
        engine::Resources::set_root(resources.string());
        StartGame();
    }
    // The context goes before the base class takes down the database, because its binding points
    // at the database without owning it.
    void TearDown() override {
        StopGame();
        GameDbTest::TearDown();
    }

    // A start of the game: its context with the game record over the database, the request switch.
    void StartGame(bool requestSwitch = true) {
        contextRoot = engine::GameObject::Create("ContextRoot");
        context = std::make_unique<inject::Context>(contextRoot);
        auto& binder = context->injectionBinder();
        // The fixture keeps ownership of the database. The context must therefore be gone before
        // db is reset or replaced, as StopGame() and Restart() arrange.
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        // One record model for each start: Record() in a test and the code under test work on the
        // same object, so a level set here is the level the run sees.
        binder.Bind<GameRecordStateModel>().ToSingleton();
        studio::MirraRoot::set_Context(context.get());
        studio::CommonDebugData::set_IsABTestRequestEnabled(requestSwitch);
    }
    // Clears the global pointer before destroying the context it refers to. It may run twice, as
    // when a test stops the game itself and TearDown() follows, because resetting an empty pointer
    // does nothing.
    void StopGame() {
        studio::MirraRoot::set_Context(nullptr);
        context.reset();
    }
    // The order matters: first the context that refers to the database, then the database, then
    // the engine. The new database opens the same file, so the saved record is found again. The
    // request switch goes back to on, and events reported before the restart are no longer
    // counted.
    void Restart() {
        StopGame();
        db.reset();
        RestartEngine();
        db = MakeDb();
        db->UseDatabaseFile(dbFile.string());
        StartGame();
    }

    // Call it before Run(). The file stays in place across Restart(), so a second start reads the
    // same list.
    void WriteConfig(const std::string& json) {
        engine::File::WriteAllText((resources / "ABTestConfigData.json").string(), json);
    }
    // The cover page's part: the result handler and the game's conditions, then a run.
    ABTestManager& Run() {
        GameConfigStartup::StartABTests();
        return *ABTestManager::Instance();
    }

    std::shared_ptr<GameRecordStateModel> Record() {
        return studio::MirraRoot::GetInstance<GameRecordStateModel>();
    }
    std::string StoredRecord() {
        // Reads the row from the database file and not from the model, so a change made on the
        // record shows up here only after it was saved.
        return fw::testdata::QueryText(dbFile,
                                       "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    }
    // The comma after the number makes the match exact: a search for 20 does not accept a stored
    // 200.
    bool StoredGems(int gems) {
        return StoredRecord().find("\"diamond\":" + std::to_string(gems) + ",") != std::string::npos;
    }
    // Gives an empty string when nothing is stored for the test, which the tests use as the sign
    // of an unsettled one.
    static std::string StoredResult(const std::string& test) {
        return engine::PlayerPrefs::GetString("ABTestSave_" + test);
    }
    // Counts by name, so other campaign events do not disturb the number.
    static int RemoveUsersEvents() {
        int n = 0;
        for (const auto& e : analytics::MirraFlurry::CampaignEvents()) {
            n += e.name == "removeUsers" ? 1 : 0;
        }
        return n;
    }
    // Saves 35 gems, a balance that differs from both the 50 of a new record and the 20 starting
    // gems, so each outcome can be told apart.
    void SetProgress(int level, int xp) {
        auto record = Record();
        record->set_level(level);
        record->set_xp(xp);
        record->set_diamond(35);
        record->SaveState();
    }

    fs::path resources;
    engine::GameObject* contextRoot = nullptr;
    std::unique_ptr<inject::Context> context;
};

TEST_F(ABTestRunTest, AFreshPlayerIsSettledOnceAndTheNextStartPlaysTheStoredResult) {
    WriteConfig(kGemsNoLimits);
    // The starting gems depend on this: without level 1 or below and zero experience the
    // settlement would leave the balance alone.
    ASSERT_TRUE(Record()->level() <= 1 && Record()->xp() == 0);
    ABTestManager& manager = Run();
    // Compares the whole text, so a renamed, missing or reordered member fails here. The three
    // flags are all true because this start is online and could report the player at once.
    EXPECT_EQ(StoredResult("abtest_default_gems"),
              R"({"name":"abtest_default_gems","decisionPoint":"defaultGemsDP","group":"Control",)"
              R"("state":"Excluded","EngagementName":"","VariantName":"","parameters":null,)"
              R"("hasRemoveUser":true,"hasSendResponse":true,"hasSetResult":true})");
    // The settlement sets the balance to 20 instead of adding to it: a new record holds 50.
    EXPECT_EQ(Record()->diamond(), 20);
    EXPECT_TRUE(StoredGems(20));
    ASSERT_EQ(RemoveUsersEvents(), 1);
    const auto& event = analytics::MirraFlurry::CampaignEvents().back();
    // any_cast throws when the stored type differs, so these lines check the parameter's type as
    // well as its value.
    EXPECT_TRUE(std::any_cast<bool>(event.parameters.at("excludeUser")));
    EXPECT_EQ(std::any_cast<std::string>(event.parameters.at("decisionPoint")), "defaultGemsDP");
    // The result is already stored at this point, but the run counts as complete only from the
    // next frame on.
    EXPECT_FALSE(manager.allABTestReady());
    StepFrames(1);
    EXPECT_TRUE(manager.allABTestReady());

    // The next start: the stored result is played again, nothing given, nothing reported.
    Restart();
    // 33 is neither the new record's 50 nor the starting 20, so a second gift of gems would be
    // visible.
    Record()->set_diamond(33);
    Record()->SaveState();
    const std::string stored = StoredResult("abtest_default_gems");
    ABTestManager& again = Run();
    StepFrames(1);
    EXPECT_TRUE(again.allABTestReady());
    EXPECT_TRUE(StoredGems(33));
    // The list holds the events of this start alone, so 0 means that the stored result was not
    // reported again.
    EXPECT_EQ(RemoveUsersEvents(), 0);
    EXPECT_EQ(StoredResult("abtest_default_gems"), stored);
    ASSERT_NE(again.ResultManager().GetResultData("abtest_default_gems"), nullptr);
    EXPECT_TRUE(again.ResultManager().GetResultData("abtest_default_gems")->hasSendResponse);
}

// A stop of the process right after the settlement: what the preference store had not written is
// lost, as with a kill.
TEST_F(ABTestRunTest, ASettlementIsStoredWithTheGemsItGaveSoAStopAfterwardsKeepsTheBalanceEarned) {
    WriteConfig(kGemsNoLimits);
    Run();
    StepFrames(1);
    ASSERT_TRUE(StoredGems(20));
    // Still a fresh player, who spends gems; then the process dies.
    Record()->set_diamond(12);
    Record()->SaveState();
    // Drops the preferences that are only in memory. If the settlement were lost here while the
    // gems stayed in the database, the next start would settle again and reset the 12 gems to 20.
    engine::PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_NE(StoredResult("abtest_default_gems").find(R"("state":"Excluded")"), std::string::npos)
        << "the settlement is in the preference file";

    Restart();
    ABTestManager& again = Run();
    StepFrames(1);
    EXPECT_TRUE(again.allABTestReady());
    EXPECT_EQ(Record()->diamond(), 12) << "not set back to the starting gems";
    EXPECT_TRUE(StoredGems(12));
}

TEST_F(ABTestRunTest, ASettlementThatCannotBeStoredGivesNothingAndIsSettledAtTheNextStart) {
    WriteConfig(kGemsNoLimits);
    // Only the next write fails, so the start after the restart can store its settlement normally.
    engine::PlayerPrefs::FailNextWriteForTests();
    ABTestManager& manager = Run();
    StepFrames(1);
    EXPECT_TRUE(manager.allABTestReady()) << "the run still completes";
    // Result and gems go together: with no stored result the player keeps the 50, and the next
    // start treats the test as new and gives the 20.
    EXPECT_EQ(StoredResult("abtest_default_gems"), "");
    EXPECT_EQ(Record()->diamond(), 50) << "no starting gems without a stored settlement";
    ExpectLogContains("the result could not be stored");

    Restart();
    Run();
    StepFrames(1);
    EXPECT_NE(StoredResult("abtest_default_gems").find(R"("state":"Excluded")"), std::string::npos);
    EXPECT_TRUE(StoredGems(20));
}

TEST_F(ABTestRunTest, AnOfflineStartReportsTheExcludedPlayerAtTheNextOnlineStart) {
    WriteConfig(kGemsNoLimits);
    // Set before the run, because the run decides then whether it can report the player.
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    Run();
    StepFrames(1);
    EXPECT_EQ(RemoveUsersEvents(), 0);
    EXPECT_NE(StoredResult("abtest_default_gems").find(R"("state":"Excluded")"), std::string::npos);
    // The test is settled offline all the same. The false flag is what keeps the report pending
    // for a later start.
    EXPECT_NE(StoredResult("abtest_default_gems").find(R"("hasRemoveUser":false)"), std::string::npos);

    Restart();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Run();
    StepFrames(1);
    EXPECT_EQ(RemoveUsersEvents(), 1);
    EXPECT_NE(StoredResult("abtest_default_gems").find(R"("hasRemoveUser":true)"), std::string::npos);
    // No restart in between: the test counts as played within this process, so the number of
    // events stays at 1.
    Run();
    EXPECT_EQ(RemoveUsersEvents(), 1) << "a run of the same process skips a played test";
}

// The limit needs a level of at least 5. At level 3 the test is skipped and nothing is stored, yet
// the run completes; at level 5 the comparison holds and the test is settled.
TEST_F(ABTestRunTest, ALevelLimitLeavesTheTestOpenUntilALevelUpMeetsIt) {
    WriteConfig(R"({"itemList": [{"name": "abtest_default_gems", "decisionPoint": "gemsDP",
        "LimitDatas": [{"limitType": "UserLevel", "Operator": "GreaterThanOrEqual", "limitValue": 5}]}]})");
    SetProgress(3, 40);
    // The module is initialised before the level-up. The later settlement follows from the signal
    // alone, as Run() is not called a second time.
    auto* module = engine::GameObject::Create("Module")->AddComponent<game::GameABTestModule>();
    module->Init({});

    ABTestManager& manager = Run();
    EXPECT_EQ(StoredResult("abtest_default_gems"), "");
    ExpectLogContains("ABTestManager:: RequestABTestItem Ignore-  DecisionPoint: gemsDP");
    StepFrames(1);
    EXPECT_TRUE(manager.allABTestReady());

    // The record is raised and saved before the signal goes out, so both carry level 5, the lowest
    // that meets the limit.
    Record()->set_level(5);
    Record()->SaveState();
    game::UiXpControl::LevelUpSignal().Dispatch(5);
    EXPECT_NE(StoredResult("abtest_default_gems").find(R"("group":"Control","state":"Excluded")"),
              std::string::npos);
    // A player with progress keeps the gems earned.
    EXPECT_EQ(Record()->diamond(), 35);
    EXPECT_TRUE(StoredGems(35));

    // After Clean() a further level-up must pass without trouble, although the module's object
    // still exists.
    module->Clean();
    game::UiXpControl::LevelUpSignal().Dispatch(6);
}

TEST_F(ABTestRunTest, WithTheRequestSwitchOffEveryAllowedTestPlaysTheDefaultGroupWithoutBeingStored) {
    WriteConfig(R"({"itemList": [
        {"name": "abtest_default_gems", "decisionPoint": "gemsDP"},
        {"name": "abtest_energy_gain", "decisionPoint": "energyDP"}]})");
    // Overrides the switch that SetUp() turned on, and must come before the run.
    studio::CommonDebugData::set_IsABTestRequestEnabled(false);
    // A value other than the default group's 180, so that the 180 below proves the group was
    // applied.
    game::ComEnergyUpdateTool::set_refillDuration(60.0f);
    ABTestManager& manager = Run();
    EXPECT_TRUE(manager.allABTestReady()) << "the default groups are played at once";
    EXPECT_FLOAT_EQ(game::ComEnergyUpdateTool::refillDuration(), 180.0f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ABTestSave_abtest_default_gems"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ABTestSave_abtest_energy_gain"));
    EXPECT_EQ(Record()->diamond(), 50) << "the default gems are only given with a settled result";
    // The result exists in memory with the state Included, while the missing preference keys show
    // that it was not stored. The next start is therefore free to decide anew.
    EXPECT_EQ(manager.ResultManager().GetResultData("abtest_energy_gain")->state, "Included");
    EXPECT_EQ(RemoveUsersEvents(), 0);
}

// With no test to wait for, completion still comes a frame later and not inside the call, so a
// caller can finish its own set-up first. The two extra frames show that the callback runs once.
TEST_F(ABTestRunTest, AnEmptyListCompletesOnTheNextFrame) {
    WriteConfig(R"({"itemList": []})");
    int completions = 0;
    auto ready = GameConfigStartup::StartABTests([&completions] { ++completions; });
    ABTestManager& manager = *ABTestManager::Instance();
    EXPECT_FALSE(manager.allABTestReady());
    StepFrames(1);
    EXPECT_TRUE(manager.allABTestReady());
    EXPECT_EQ(completions, 1);
    StepFrames(2);
    EXPECT_EQ(completions, 1);
}

// A stored text that cannot be used, with the part of the log message that must explain why.
struct StoredCase {
    const char* what;
    const char* stored;
    const char* log;
};

// The test framework finds this function by the argument's type and prints the short label in a
// failure instead of the raw bytes.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.what;
}

// The base fixture is already a test class, so only the parameter interface is added.
class UnreadableResultTest : public ABTestRunTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(UnreadableResultTest, CountsAsNoneAndIsSettledAgain) {
    WriteConfig(kGemsNoLimits);
    // The stored text must be in place before the run. The player is still fresh, so settling
    // again also gives the 20 gems and reports once, as on a first start.
    engine::PlayerPrefs::SetString("ABTestSave_abtest_default_gems", GetParam().stored);
    ABTestManager& manager = Run();
    ExpectLogContains(GetParam().log);
    EXPECT_NE(StoredResult("abtest_default_gems").find(R"("group":"Control","state":"Excluded")"),
              std::string::npos);
    EXPECT_TRUE(StoredGems(20));
    EXPECT_EQ(RemoveUsersEvents(), 1);
    StepFrames(1);
    EXPECT_TRUE(manager.allABTestReady());
}

// Three stages of reading: text that is not complete JSON, valid JSON with a string where a flag
// belongs, and a readable object whose state is not a known one.
INSTANTIATE_TEST_SUITE_P(
    Stored, UnreadableResultTest,
    ::testing::Values(StoredCase{"cut off", R"({"name": "abtest_default_gems", "sta)", "does not read"},
                      StoredCase{"member of the wrong kind", R"({"hasRemoveUser": "yes"})", "does not read"},
                      StoredCase{"unknown state", R"({"name":"abtest_default_gems","state":"Paused"})",
                                 "unknown stored state [Paused]"}));

TEST_F(ABTestRunTest, AStoredResultWithoutItsNameStaysUnderItsTest) {
    WriteConfig(kGemsNoLimits);
    // The name and the flags are absent. The missing report flag reads as false, so the player is
    // reported, and the name and decision point are filled in from the configured test.
    engine::PlayerPrefs::SetString("ABTestSave_abtest_default_gems",
                                   R"({"group":"Control","state":"Excluded"})");
    Run();
    EXPECT_EQ(RemoveUsersEvents(), 1);
    // Saving under the empty name read from the text would have created this key.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ABTestSave_"));
    EXPECT_NE(StoredResult("abtest_default_gems")
                  .find(R"({"name":"abtest_default_gems","decisionPoint":"defaultGemsDP")"),
              std::string::npos);
    EXPECT_NE(StoredResult("abtest_default_gems").find(R"("hasRemoveUser":true)"), std::string::npos);
}

// A player's progress before the run and the balance expected after it.
struct GemsCase {
    const char* what;
    int level;
    int xp;
    int gems; // the stored balance afterwards (35 before)
};

void PrintTo(const GemsCase& c, std::ostream* os) {
    *os << c.what;
}

class DefaultGemsTest : public ABTestRunTest, public ::testing::WithParamInterface<GemsCase> {};

// All three players are settled as Excluded; just the gems differ.
TEST_P(DefaultGemsTest, OnlyFreshProgressGetsTheStartingGems) {
    const GemsCase& c = GetParam();
    WriteConfig(kGemsNoLimits);
    SetProgress(c.level, c.xp);
    Run();
    EXPECT_NE(StoredResult("abtest_default_gems").find(R"("state":"Excluded")"), std::string::npos) << c.what;
    EXPECT_TRUE(StoredGems(c.gems)) << c.what;
}

// Both conditions must hold. Level 1 with no experience goes from 35 to 20, while 5 experience
// points or level 2 alone is enough to keep the 35.
INSTANTIATE_TEST_SUITE_P(Progress, DefaultGemsTest,
                         ::testing::Values(GemsCase{"fresh player", 1, 0, 20},
                                           GemsCase{"some experience", 1, 5, 35},
                                           GemsCase{"level 2", 2, 0, 35}));

TEST_F(ABTestRunTest, TheRequestSwitchIsOffUnlessTheDebugSettingsTurnItOn) {
    // SetUp() switched requests on for its own start, so the game is stopped and the engine
    // restarted to see the value that applies without it.
    StopGame();
    RestartEngine();
    EXPECT_FALSE(studio::CommonDebugData::IsABTestRequestEnabled()) << "no debug settings asset";
    engine::File::WriteAllText(
        (resources / "debug/debug_settings.json").string(),
        R"({"isEnabled": false, "moduleDatas": [{"$type": "debugtools::CommonDebugData",
                                   "settings": {"m_IsABTestRequestEnabled": true}}]})");
    // The settings were already looked up when the file did not exist yet, so a restart is needed
    // before the new file counts.
    RestartEngine();
    EXPECT_TRUE(studio::CommonDebugData::IsABTestRequestEnabled()) << "ungated by the global switch";
    EXPECT_FALSE(studio::CommonDebugData::IsGlobalEnabled());
    // A value set at run time wins over the one from the file.
    studio::CommonDebugData::set_IsABTestRequestEnabled(false);
    EXPECT_FALSE(studio::CommonDebugData::IsABTestRequestEnabled());
}

} // namespace
