// The cloud-save start-up: how each cloud summary is settled, the waiters of a running start-up, a
// step that throws, the service switch and a sync selection without a summary.

#include "online/client/BaaSManager.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveSettings.h"
#include "online/save/module/tests/S1ManagerSupport.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using online::BaaSSaveManager;
using online::DataUnit;
using online::StartUpStatus;
using online::SummaryStatus;

// Takes the JSON by value and moves it in, so a caller can pass std::nullopt for a summary with no
// main data or a string for a save that exists.
online::SummaryInfo S1Summary(SummaryStatus status, std::optional<std::string> mainDataJson) {
    online::SummaryInfo summary;
    summary.status = status;
    summary.mainDataJson = std::move(mainDataJson);
    return summary;
}

// Drives the shared manager with a recording adapter and two scripted units, so a test decides
// when authentication ends, what the summary says and which step throws. The manager owns both
// units; the fixture keeps raw pointers to them for scripting and counting.
class S1StartUpTest : public hftest::EngineFixture {
protected:
    // The engine fixture has to be up before the manager instance is fetched. The settings record
    // is asserted next, because the platform defaults for "gp" and "ios" are read from it.
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        ASSERT_NE(online::BaaSSaveSettings::Editable(), nullptr);
        manager = BaaSSaveManager::Instance();
        adapter = std::make_shared<s1test::RecordingSaveAdapter>();
        // The adapter calls this from inside its own ApplySyncSelection, so the test learns what
        // the pending save was at that moment and not after the manager's call has returned.
        adapter->readPending = [this] { return manager->PendingCloudDataJson(); };
        manager->set_Adapter(adapter);
        auto authUnit = std::make_unique<s1test::ScriptedAuthUnit>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. It
        // stays valid as long as the manager keeps this unit, so a test must not replace the unit
        // and go on using the pointer.
        auth = authUnit.get();
        manager->ReplaceAuthUnit(std::move(authUnit));
        auto dataUnit = std::make_unique<s1test::ScriptedDataUnit>();
        data = dataUnit.get();
        manager->ReplaceDataUnit(std::move(dataUnit));
    }

    // Expects initialization to be finished when the call returns, with no frames stepped. A
    // failed ASSERT leaves just this helper; the test that called it carries on.
    void Init(const std::string& platformId) {
        auto init = manager->Initialize("local", platformId, std::nullopt);
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }

    // Steps frames until the run ends or the limit of 5 is reached. It uses EXPECT because gtest's
    // ASSERT macros need a function returning void. A run that did not complete successfully gives
    // nullptr, so callers check the pointer before they read the session.
    std::shared_ptr<online::IServerAuthInfo> RunStartUp(bool create = true) {
        auto run = manager->StartUpAsync(create, false);
        EXPECT_TRUE(StepUntil([&] { return run.IsCompleted(); }, 5));
        return run.IsCompletedSuccessfully() ? run.Result() : nullptr;
    }

    BaaSSaveManager* manager = nullptr;
    std::shared_ptr<s1test::RecordingSaveAdapter> adapter;
    s1test::ScriptedAuthUnit* auth = nullptr;
    s1test::ScriptedDataUnit* data = nullptr;
};

// Runs four summaries through one manager. None and Self make the manager push the local save to
// the game, while Other waits for the player, and does so just where the platform syncs data.
TEST_F(S1StartUpTest, EachCloudSummaryIsSettledAsTheOwnerDecides) {
    struct Case {
        const char* name;
        const char* platform; // "gp" syncs data, "ios" does not
        SummaryStatus status;
        std::optional<std::string> cloudJson;
        bool askedGame;    // the adapter pushes the local save
        bool pendingAfter; // the other installation's save waits for the player
        bool writesHeld;   // "SUMMARY_SYNC" still holds server writes
    };
    // Rows three and four share the same summary, a save of another installation at level 9. On
    // "gp" the save stays pending and writes stay held; on "ios", which has no data sync, the same
    // summary leaves nothing pending and the hold is released.
    const Case cases[] = {
        {"new account", "gp", SummaryStatus::None, std::nullopt, true, false, false},
        {"own save", "gp", SummaryStatus::Self, std::nullopt, true, false, false},
        {"other save, data sync", "gp", SummaryStatus::Other, std::string(R"({"level":9})"), false, true, true},
        {"other save, no data sync", "ios", SummaryStatus::Other, std::string(R"({"level":9})"), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The records are emptied for each row so that the size checks below count one start-up.
        // Without this the second row would find two start-up reports.
        adapter->applies.clear();
        adapter->startups.clear();
        data->summary = S1Summary(c.status, c.cloudJson);
        data->Reset();
        // The "other save, data sync" row ends with this key still held, so it is released by hand
        // before the next row begins.
        data->EnableDataWrite(DataUnit::DISABLE_KEY_SUMMARY_SYNC);
        // A completed start-up answers later callers with its session and runs nothing, so the
        // reset is what makes the next row go through the sequence again.
        ASSERT_TRUE(manager->ResetGameAsync(false).IsCompletedSuccessfully());
        Init(c.platform);

        auto session = RunStartUp();
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(session->Status(), online::ResultStatus::Completed);
        EXPECT_EQ(manager->StartUpStatus(), StartUpStatus::Completed);
        // Compares pointers: the client must hold the very session the run returned, not an equal
        // copy.
        EXPECT_EQ(online::BaaSManager::Instance()->PreferredAuthInfo(), session);
        ASSERT_EQ(adapter->startups.size(), 1u);
        EXPECT_EQ(adapter->startups[0].status, StartUpStatus::Completed);
        // The game hears the status as read, before applying the local side made it Self.
        EXPECT_EQ(adapter->startups[0].dataStatus, c.status);
        // The adapter stores the end action and nobody runs it here, yet the start-up has already
        // completed. The start-up therefore does not wait for the game to finish applying the
        // local save.
        EXPECT_EQ(adapter->applies.size(), c.askedGame ? 1u : 0u);
        if (c.askedGame) {
            EXPECT_FALSE(adapter->applies[0].cloud);
        }
        EXPECT_EQ(manager->IsCloudDataPending(), c.pendingAfter);
        EXPECT_EQ(manager->DataUnit().IsDataWriteDisabled(), c.writesHeld);
        // The two flags start at the opposite of what the pending row expects, so a callback that
        // is not run cannot pass for a refused upload.
        bool uploadAnswered = false;
        bool uploaded = true;
        // A write refused because of the hold still answers its callback, with false, within one
        // frame. For the other rows the test checks just that an answer comes, not which one.
        manager->WriteMainData("{}", [&](bool ok) {
            uploadAnswered = true;
            uploaded = ok;
        });
        StepFrames(1);
        EXPECT_TRUE(uploadAnswered);
        if (c.pendingAfter) {
            EXPECT_FALSE(uploaded);
        }
    }
}

// Starts from the state the pending row above ends in, then makes the player's choice of the cloud
// and follows it until the game reports that it has finished.
TEST_F(S1StartUpTest, ChoosingTheCloudHandsThePendingSaveToTheGameAndThenForgetsIt) {
    data->summary = S1Summary(SummaryStatus::Other, std::string(R"({"level":9})"));
    Init("gp");
    RunStartUp();
    ASSERT_TRUE(manager->IsCloudDataPending());
    int raised = 0;
    // The event is expected to carry the same two values as the ApplySyncSelection call below,
    // true and false. The counter is captured by reference, so it can be read before and after the
    // end action.
    manager->OnSyncSelectionApplied.Subscribe([&](bool cloud, bool authSwitched) {
        ++raised;
        EXPECT_TRUE(cloud);
        EXPECT_FALSE(authSwitched);
    });

    manager->ApplySyncSelection(true, false);
    ASSERT_EQ(adapter->applies.size(), 1u);
    EXPECT_TRUE(adapter->applies[0].cloud);
    // The game must still be able to read the save while it is being asked to apply it. The
    // manager therefore calls the adapter first and forgets the save afterwards; in the other
    // order this recorded read would be empty.
    EXPECT_EQ(adapter->applies[0].pendingRead, std::optional<std::string>(R"({"level":9})"));
    EXPECT_FALSE(manager->IsCloudDataPending());
    EXPECT_FALSE(manager->PendingCloudDataJson().has_value());
    // The write hold is gone and the summary counts as the installation's own as soon as the call
    // returns, before the game has run its end action.
    EXPECT_FALSE(manager->DataUnit().IsDataWriteDisabled());
    EXPECT_EQ(manager->DataUnit().CloudSummaryInfo()->status, SummaryStatus::Self);
    // The event waits for the game to finish.
    EXPECT_EQ(raised, 0);
    // Plays the game's part by running the stored end action. Index 0 is this choice, as the
    // start-up itself asked the game nothing for an Other summary.
    adapter->applyEnds[0]();
    EXPECT_EQ(raised, 1);
    // Taking the cloud keeps the cloud's name: the role is not renamed.
    EXPECT_TRUE(adapter->renames.empty());
}

// Breaks one step per row: authentication, the summary read, then the game's apply. Each failure
// must end the run, tell the game, release the caller waiting on it and leave the manager able to
// start again.
TEST_F(S1StartUpTest, AStepThatThrowsEndsTheRunFailedAndReleasesItsWaiters) {
    struct Case {
        const char* name;
        bool authThrows;
        bool readThrows;
        bool applyThrows;
    };
    const Case cases[] = {
        {"authentication", true, false, false},
        {"summary read", false, true, false},
        {"the game's apply", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(manager->ResetGameAsync(false).IsCompletedSuccessfully());
        adapter->startups.clear();
        Init("gp");
        // Authentication is held open so that the second caller surely joins while the run is
        // still going.
        auth->mode = s1test::ScriptedAuthUnit::Mode::Pending;
        // Each row needs a new source, because the one from the row before already holds a session
        // or an exception.
        auth->pending = {};
        data->throwOnRead = c.readThrows;
        // For the third row to reach this throw, the unit's default summary has to lead the
        // manager to ask the adapter, as an account without a foreign save does.
        adapter->throwOnApply = c.applyThrows;

        auto run = manager->StartUpAsync(true, false);
        // With true as the second argument this caller waits for the run that the line above
        // started, instead of taking the session of the moment.
        auto waiter = manager->StartUpAsync(false, true);
        StepFrames(3);
        EXPECT_EQ(manager->StartUpStatus(), StartUpStatus::Starting);
        EXPECT_FALSE(waiter.IsCompleted());
        if (c.authThrows) {
            auth->pending.SetException(std::make_exception_ptr(std::runtime_error("socket gone")));
        } else {
            // The other two rows need a good session here, since a failed authentication would end
            // the run before the summary read or the apply is reached.
            auth->pending.SetResult(s1test::MakeSession(online::ResultStatus::Completed));
        }
        ASSERT_TRUE(StepUntil([&] { return run.IsCompleted() && waiter.IsCompleted(); }, 5));

        EXPECT_EQ(manager->StartUpStatus(), StartUpStatus::Failed);
        // The exception does not come out of the task. The run completes normally and hands back a
        // Faulted session, so callers of StartUpAsync look at the session's status.
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(run.Result()->Status(), online::ResultStatus::Faulted);
        ASSERT_FALSE(adapter->startups.empty());
        EXPECT_EQ(adapter->startups.back().status, StartUpStatus::Failed);
        EXPECT_TRUE(waiter.IsCompletedSuccessfully());
        ExpectLogContains("BaaSSaveManager->StartUpInternalAsync: failed");

        // The next start-up runs the whole sequence again.
        data->throwOnRead = false;
        adapter->throwOnApply = false;
        auth->mode = s1test::ScriptedAuthUnit::Mode::Answer;
        // The unit's counter runs on through all rows, so the check compares with the value before
        // the retry. The rise by one shows that a failed start-up, unlike a completed one, can be
        // run again without a reset.
        const int callsBefore = auth->calls;
        RunStartUp();
        EXPECT_EQ(auth->calls, callsBefore + 1);
        EXPECT_EQ(manager->StartUpStatus(), StartUpStatus::Completed);
    }
}

// Three callers meet one held authentication: the first starts the run, the second takes what is
// there now, the third waits for the end.
TEST_F(S1StartUpTest, CallersDuringARunGetTheSessionNowOrWhenItEnds) {
    Init("gp");
    auth->mode = s1test::ScriptedAuthUnit::Mode::Pending;
    auto run = manager->StartUpAsync(true, false);
    auto now = manager->StartUpAsync(false, false);
    auto later = manager->StartUpAsync(false, true);
    ASSERT_TRUE(now.IsCompletedSuccessfully());
    // No session yet in this process: the client's record of none.
    ASSERT_NE(now.Result(), nullptr);
    EXPECT_EQ(now.Result()->Status(), online::ResultStatus::Faulted);
    // Five frames pass without an answer to authentication. The waiting caller must stay open, and
    // the count of 1 shows that neither later caller began an authentication of its own.
    StepFrames(5);
    EXPECT_FALSE(later.IsCompleted());
    EXPECT_EQ(auth->calls, 1);

    auto session = s1test::MakeSession(online::ResultStatus::Completed);
    auth->pending.SetResult(session);
    ASSERT_TRUE(StepUntil([&] { return later.IsCompleted(); }, 5));
    // The starter and the waiter receive the same session object, the one the test put into the
    // scripted unit.
    EXPECT_EQ(later.Result(), session);
    EXPECT_EQ(run.Result(), session);

    // A completed start-up answers without running anything.
    auto again = manager->StartUpAsync(true, true);
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(again.Result(), session);
    EXPECT_EQ(auth->calls, 1);
    EXPECT_EQ(data->reads, 1);
}

// A session that was preferred before the run survives a failed authentication, so being offline
// at start does not throw away what the client already had.
TEST_F(S1StartUpTest, AFailedAuthenticationLeavesTheSessionAndLetsTheNextRunTry) {
    Init("gp");
    auto earlier = s1test::MakeSession(online::ResultStatus::Completed);
    online::BaaSManager::Instance()->set_PreferredAuthInfo(earlier);
    auth->answer = s1test::MakeSession(online::ResultStatus::Faulted, "offline");
    auto result = RunStartUp();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Message(), "offline");
    EXPECT_EQ(manager->StartUpStatus(), StartUpStatus::Failed);
    EXPECT_EQ(online::BaaSManager::Instance()->PreferredAuthInfo(), earlier);
    // The failed authentication stops the run before the summary read. That is also why the game
    // hears None as the data status below: there was no summary to report.
    EXPECT_EQ(data->reads, 0);
    ASSERT_EQ(adapter->startups.size(), 1u);
    EXPECT_EQ(adapter->startups[0].dataStatus, SummaryStatus::None);
}

// The switch overrides the platform's features without editing their list, so turning the service
// back on needs no new Initialize.
TEST_F(S1StartUpTest, TheServiceSwitchTurnsEveryFeatureOffAndFailsTheStartUp) {
    Init("gp");
    EXPECT_TRUE(manager->IsDataSyncEnabled());
    EXPECT_TRUE(manager->IsKickOutEnabled());
    manager->DisableService();
    EXPECT_FALSE(manager->IsAuthenticationEnabled());
    EXPECT_FALSE(manager->IsDataSyncEnabled());
    EXPECT_FALSE(manager->IsSocialSignEnabled());
    EXPECT_FALSE(manager->IsKickOutEnabled());
    EXPECT_FALSE(manager->IsSignLinkable(online::SignMode::Facebook));
    // The feature list itself is unchanged.
    EXPECT_TRUE(manager->IsFeatureEnabled(online::BaaSSaveFeature::DataSync));

    auto result = RunStartUp();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Message(), "authentication feature is NOT enabled");
    EXPECT_EQ(manager->StartUpStatus(), StartUpStatus::Failed);
    // The run is refused before the authentication unit is asked, so the message above comes from
    // the switch and not from the scripted answer.
    EXPECT_EQ(auth->calls, 0);

    manager->ResumeService();
    RunStartUp();
    EXPECT_EQ(manager->StartUpStatus(), StartUpStatus::Completed);
}

// No start-up has run, so there is no summary to choose between, and both choices must come to
// nothing.
TEST_F(S1StartUpTest, ASyncSelectionWithoutASummaryTouchesNothing) {
    Init("gp");
    int raised = 0;
    manager->OnSyncSelectionApplied.Subscribe([&](bool, bool) { ++raised; });
    // A hold under another key is placed first, to show that a selection with nothing to settle
    // does not lift holds it did not set.
    manager->DataUnit().DisableDataWrite("KickLogOut");

    manager->ApplySyncSelection(true, false);
    manager->ApplySyncSelection(false, false);

    EXPECT_TRUE(adapter->applies.empty());
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(manager->DataUnit().CloudSummaryInfo().has_value());
    // Compares the whole set, so an extra key left by the two selections would fail as surely as a
    // missing one.
    EXPECT_EQ(manager->DataUnit().DisableKeys(), std::set<std::string>{"KickLogOut"});
    EXPECT_EQ(manager->StartUpStatus(), StartUpStatus::None);
}

// Runs a full start-up first, so that there is a session and a summary to drop.
TEST_F(S1StartUpTest, AResetDropsTheSessionAndTheSummary) {
    Init("gp");
    auto session = RunStartUp();
    ASSERT_EQ(online::BaaSManager::Instance()->PreferredAuthInfo(), session);
    ASSERT_TRUE(manager->ResetGameAsync(true).IsCompletedSuccessfully());
    EXPECT_EQ(manager->StartUpStatus(), StartUpStatus::None);
    EXPECT_NE(online::BaaSManager::Instance()->PreferredAuthInfo(), session);
    // After the reset the client still answers with an object, its Faulted record of no session,
    // and not with null.
    EXPECT_EQ(online::BaaSManager::Instance()->PreferredAuthInfo()->Status(), online::ResultStatus::Faulted);
    EXPECT_FALSE(manager->DataUnit().CloudSummaryInfo().has_value());
    // The adapter is told exactly once, with the same flag that ResetGameAsync was given.
    EXPECT_EQ(adapter->resets, std::vector<bool>{true});
}

} // namespace
