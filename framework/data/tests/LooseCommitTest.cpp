// A save of a record that holds what the player owns commits inside one action (SaveTogether) or at
// a site that says why it may commit alone (LooseCommit); any other is reported, naming the record,
// in a development build only. A record that holds nothing owned saves as it always did.
#include "framework/data/LooseCommit.h"
#include "framework/data/StateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/inject/InjectionBinder.h"
#include "testing/engine/LooseCommitCheck.h"

#include <gtest/gtest.h>

namespace fw::testdata {

// A record of the player's coins, counted as owned by this test program alone.
struct LooseTestWallet : IStateData {
    int coins = 10;
    std::string GetStateName() const override { return "looseTestWallet"; }
    std::string ToLogString() const override { return "LooseTestWallet"; }
    LooseTestWallet Clone() const { return *this; }
    HF_JSON_FIELDS(LooseTestWallet, coins)
};

// Registers the record's name during static initialisation, before any test runs. The call matters
// for its effect; the constant exists to give it a place at namespace scope.
[[maybe_unused]] const bool kLooseTestWalletOwned = CountAsOwned("looseTestWallet");

class OwnedRewardModel : public StateModel<LooseTestWallet> {
public:
    // Changes the loaded record in place, then returns the result of the save, so a caller can
    // tell a stored change from a failed one.
    bool AddCoins(int n) {
        Data().coins += n;
        return Save();
    }
};

class PlainUnshippedModel : public StateModel<UnshippedRecord> {
public:
    bool Set(int v) {
        Data().value = v;
        return Save();
    }
};

namespace {

// Where the save happens in relation to an action or guard. In the last site a guard has existed
// but is already destroyed when the save runs.
enum class LooseSaveSite { Alone, InsideSaveTogether, UnderAGuard, NestedGuardAfterOneEnded };

struct LooseSaveCase {
    const char* name;
    LooseSaveSite site;
    // Picks the model: the wallet counted as owned, or the plain record that is not.
    bool owned;
    bool development;
    bool reported;
};

class LooseCommitTest : public GameDbTest, public ::testing::WithParamInterface<LooseSaveCase> {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // The binder gets a pointer it does not own; the fixture's unique_ptr keeps the database
        // alive and must outlast the models bound here.
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        binder.Bind<SyncStatesSignal>().ToSingleton();
        binder.Bind<OwnedRewardModel>().ToSingleton();
        binder.Bind<PlainUnshippedModel>().ToSingleton();
    }
    void TearDown() override {
        // The build flag is static and would otherwise carry over into later tests.
        BuildSettings::Reset();
        // The binder is a member and outlives TearDown, so the models are unbound before the base
        // class destroys the database they use.
        binder.Unbind<OwnedRewardModel>();
        binder.Unbind<PlainUnshippedModel>();
        GameDbTest::TearDown();
    }
    bool SaveOnce(bool owned) {
        return owned ? binder.GetInstance<OwnedRewardModel>()->AddCoins(5)
                     : binder.GetInstance<PlainUnshippedModel>()->Set(3);
    }
    inject::InjectionBinder binder;
};

// Each case makes one save and checks two separate things: the save succeeds whatever the check
// thinks of it, and a report appears only for an owned record saved loosely in a development
// build.
TEST_P(LooseCommitTest, AnOwnedRecordsSaveOutsideAnActionIsReportedAndStillStored) {
    const LooseSaveCase& c = GetParam();
    BuildSettings::set_DevelopmentBuild(c.development);
    // The models load before the check is watched: their first reads write nothing.
    binder.GetInstance<OwnedRewardModel>();
    binder.GetInstance<PlainUnshippedModel>();
    hftest::CaughtLooseCommits caught;
    bool saved = false;
    switch (c.site) {
    case LooseSaveSite::Alone:
        saved = SaveOnce(c.owned);
        break;
    case LooseSaveSite::InsideSaveTogether:
        // The save runs while the action is open, which is what makes it count as part of the
        // action.
        saved = db->SaveTogether([&] { return SaveOnce(c.owned); });
        break;
    case LooseSaveSite::UnderAGuard: {
        // The guard needs a name: a temporary would be destroyed at the semicolon, before the save
        // on the next line. The braces of this case end its life.
        const LooseCommit guard("a test's setting");
        saved = SaveOnce(c.owned);
        break;
    }
    case LooseSaveSite::NestedGuardAfterOneEnded: {
        {
            // Destroyed at the closing brace below, so it must not cover the save that follows.
            const LooseCommit ended("a guard that ended before the save");
        }
        saved = SaveOnce(c.owned);
        break;
    }
    }
    EXPECT_TRUE(saved) << "the check reports; it never refuses a save";
    // Reads the file through a separate connection, so the coins must be committed, not merely
    // held by the model: 10 at the start plus 5 gives 15.
    if (c.owned) {
        EXPECT_EQ(QueryText(dbFile, "SELECT json_extract(state_data, '$.coins') FROM state WHERE state_id = "
                                    "'looseTestWallet'"),
                  "15");
    }
    // Asserts instead of expecting, because the checks below index the first report.
    ASSERT_EQ(caught.reports().size(), c.reported ? 1u : 0u);
    if (c.reported) {
        EXPECT_NE(caught.reports()[0].find("looseTestWallet"), std::string::npos) << caught.reports()[0];
        EXPECT_NE(caught.reports()[0].find(kLooseCommitReport), std::string::npos);
        ExpectLogContains(kLooseCommitReport);
    }
}

// OwnedAlone is the base case. The others change the site, the build or the ownership, and a
// report remains only where an ended guard no longer covers the save.
const LooseSaveCase kLooseSaveCases[] = {
    {"OwnedAlone", LooseSaveSite::Alone, true, true, true},
    {"OwnedAloneAfterAGuardEnded", LooseSaveSite::NestedGuardAfterOneEnded, true, true, true},
    {"OwnedInsideSaveTogether", LooseSaveSite::InsideSaveTogether, true, true, false},
    {"OwnedUnderAGuard", LooseSaveSite::UnderAGuard, true, true, false},
    {"OwnedAloneInARelease", LooseSaveSite::Alone, true, false, false},
    {"NotOwnedAlone", LooseSaveSite::Alone, false, true, false},
};

// The case name becomes part of the test name, so names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Saves, LooseCommitTest, ::testing::ValuesIn(kLooseSaveCases),
                         [](const ::testing::TestParamInfo<LooseSaveCase>& info) { return info.param.name; });

// Guards nest like a stack: Open gives the innermost living one, or null when there is none.
TEST(LooseCommitGuard, TheInnermostGuardNamesItsReasonAndItsSite) {
    EXPECT_EQ(LooseCommit::Open(), nullptr);
    {
        const LooseCommit outer("outer reason");
        {
            const LooseCommit inner("inner reason");
            ASSERT_NE(LooseCommit::Open(), nullptr);
            EXPECT_STREQ(LooseCommit::Open()->reason(), "inner reason");
            // The site is where the guard was constructed, so it names this source file and not
            // the one that defines the guard.
            EXPECT_NE(std::string(LooseCommit::Open()->where().file_name()).find("LooseCommitTest.cpp"),
                      std::string::npos);
        }
        // Ending the inner guard brings the outer one back instead of leaving none open.
        EXPECT_STREQ(LooseCommit::Open()->reason(), "outer reason");
    }
    EXPECT_EQ(LooseCommit::Open(), nullptr);
}

} // namespace
} // namespace fw::testdata
