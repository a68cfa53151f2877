// The start page's side of the cloud save: the cover page's timed wait for a start-up still
// running, the data check before play (fresh games take the cloud save unasked, others choose),
// the connect button's sign modes, and the account panel's sign buttons and sign-mode chooser.

#include "framework/services/tests/RecordingBackService.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/tests/PopupTestSupport.h"
#include "online/client/BaaSManager.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GamePopupUtil.h"
#include "online/save/StartPageUtil.h"
#include "online/save/game/BaaSSaveDebugData.h"
#include "online/save/game/SelectionPopup.h"
#include "online/save/game/SettingPopupOptions.h"
#include "online/save/game/SignInOptionPanel.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveSettings.h"
#include "online/save/module/tests/S1ManagerSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

namespace {

using online::BaaSSaveManager;
using online::LinkStatus;
using online::StartPageUtil;
using online::StartUpStatus;
using online::SummaryStatus;

// Wraps a routine so that its end can be seen from outside: the flag is set only after the inner
// routine has run to completion. The routine is moved in, so the caller must not use it again.
engine::Routine WaitThenMark(engine::Routine routine, bool* done) {
    co_yield std::move(routine);
    *done = true;
}

// The game's adapter shows the cloud-save popups through the game's popup layer; so does this one.
class P2PopupShowingAdapter : public s1test::RecordingSaveAdapter {
public:
    // Only the showing is overridden. The applies and their end callbacks are still recorded by
    // the base class, so a test can click a real popup and then read which save was chosen.
    void ShowSelectionPopup(online::PopupType type, std::shared_ptr<online::PopupShowOptions> options,
                            std::shared_ptr<online::IPopupExtraInfo> extra, std::function<void(int)> endAction) override {
        online::GamePopupUtil::ShowSelectionPopup(type, std::move(options), std::move(extra), std::move(endAction));
    }
};

class P2StartPageTest : public popuptest::PopupTest {
protected:
    // The adapter and both scripted units are put in place before Initialize, so the
    // initialisation already runs against them. SkipStartPage is set explicitly, which keeps the
    // tests independent of its default.
    void SetUp() override {
        PopupTest::SetUp();
        binder().Bind<game::GameRecordStateModel>().ToSingleton();
        manager();
        StartPageUtil::set_SkipStartPage(false);
        ASSERT_NE(online::BaaSSaveSettings::Editable(), nullptr);
        cloud = BaaSSaveManager::Instance();
        adapter = std::make_shared<P2PopupShowingAdapter>();
        cloud->set_Adapter(adapter);
        auto authUnit = std::make_unique<s1test::ScriptedAuthUnit>();
        // The raw pointer is taken before the unit is moved into the manager, which owns it from
        // then on. It lets a test script the unit and must not be deleted or used after the unit
        // has been replaced.
        auth = authUnit.get();
        cloud->ReplaceAuthUnit(std::move(authUnit));
        auto dataUnit = std::make_unique<s1test::ScriptedDataUnit>();
        data = dataUnit.get();
        cloud->ReplaceDataUnit(std::move(dataUnit));
        auto init = cloud->Initialize("local", "gp", std::nullopt);
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }
    // The override is cleared first, then a few frames run while the fixture is still up, so that
    // work left by the test can end before the base class takes things down.
    void TearDown() override {
        StartPageUtil::ClearSkipStartPageOverride();
        StepFrames(5);
        PopupTest::TearDown();
    }

    game::GameRecordStateModel& record() { return *binder().GetInstance<game::GameRecordStateModel>(); }
    void SetProgress(int level, int xp) {
        record().set_level(level);
        record().set_xp(xp);
    }
    // A start-up that reads another installation's save.
    void StartUpWithOtherSave() {
        // The summary claims a save from elsewhere whose record is again JSON text inside JSON.
        // Its level of 9 is higher than the local levels used by the tests.
        online::SummaryInfo summary;
        summary.status = SummaryStatus::Other;
        summary.mainDataJson = R"({"curDataJson":"{\"level\":9}"})";
        data->summary = summary;
        // The manager is the shared instance, so its status outlives a single case or test. The
        // first caller runs a real start-up, and a later one only has the data unit read the
        // summary; both must end with the cloud data pending.
        if (cloud->StartUpStatus() == StartUpStatus::Completed) {
            // A start-up runs once per process; a later case reads the summary again.
            auto read = data->InitSummaryInfoAsync(nullptr);
            ASSERT_TRUE(read.IsCompleted());
        } else {
            auto run = cloud->StartUpAsync(true, false);
            ASSERT_TRUE(StepUntil([&] { return run.IsCompleted(); }, 5));
        }
        ASSERT_TRUE(cloud->IsCloudDataPending());
    }
    // Runs the cover page's wait to its end; answers the seconds it took.
    float RunWait() {
        engine::Routine wait = StartPageUtil::WaitForStartDataSync();
        bool done = false;
        manager().StartCoroutine(WaitThenMark(std::move(wait), &done));
        float elapsed = 0.0f;
        // The ten-second limit keeps a wait that never ends from hanging the test. The time
        // returned is then far above the upper bounds the callers check, so they fail.
        while (!done && elapsed < 10.0f) {
            // Time moves in steps of 0.1 s, so the result can exceed the true wait by about a
            // step. That is why callers allow half a second above the expected time.
            StepFrames(1, 0.1f);
            elapsed += 0.1f;
        }
        return elapsed;
    }

    // Points to the shared manager and is not owned by the fixture. The auth and data pointers
    // below refer to units that this manager owns.
    BaaSSaveManager* cloud = nullptr;
    std::shared_ptr<s1test::RecordingSaveAdapter> adapter;
    s1test::ScriptedAuthUnit* auth = nullptr;
    s1test::ScriptedDataUnit* data = nullptr;
};

TEST_F(P2StartPageTest, PlayWithAPendingCloudSaveTakesItUnaskedOnlyForAFreshGame) {
    struct Case {
        const char* name;
        int level, xp;
        bool asked;
    };
    // Fresh means level 1 and no experience. One step in either value, level 2 or a single
    // experience point, is already enough for the player to be asked.
    const Case cases[] = {{"fresh", 1, 0, false}, {"level 2", 2, 0, true}, {"one xp", 1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The adapter is shared by all rows, so applies left from the row before would spoil the
        // count of exactly one.
        adapter->applies.clear();
        SetProgress(c.level, c.xp);
        StartUpWithOtherSave();
        auto check = StartPageUtil::CheckDataSyncAsync();
        StepSeconds(1.0f);
        if (c.asked) {
            ASSERT_FALSE(check.IsCompleted()) << "waits for the player's choice";
            ASSERT_EQ(manager().PopupCount(), 1);
            EXPECT_EQ(manager().OpenPopups().back()->popupKey, "SyncSelectPopup");
            // Button 1 of the sync choice keeps this device's save, so the recorded apply must
            // have its cloud flag off.
            Click(manager().OpenPopups().back(), "Body/Button1");
            StepSeconds(1.0f);
        }
        ASSERT_TRUE(check.IsCompleted());
        // True in both branches: the check reports that play may go on, whichever save was taken.
        EXPECT_TRUE(check.Result());
        ASSERT_EQ(adapter->applies.size(), 1u);
        EXPECT_EQ(adapter->applies[0].cloud, !c.asked) << "the asked player kept this device";
        // The adapter only stores the end callbacks, so an apply stays unfinished until they are
        // called here. They are cleared afterwards so that the next row does not call them a
        // second time.
        for (auto& end : adapter->applyEnds) {
            end();
        }
        adapter->applyEnds.clear();
    }
}

TEST_F(P2StartPageTest, PlayWhileTheStartUpRunsLeavesTheChoiceToTheCoverPage) {
    // In this mode the sign-in does not answer until the test sets a result, which holds the
    // start-up in Starting for as long as needed.
    auth->mode = s1test::ScriptedAuthUnit::Mode::Pending;
    auto run = cloud->StartUpAsync(false, false);
    StepFrames(1);
    ASSERT_EQ(cloud->StartUpStatus(), StartUpStatus::Starting);
    auto check = StartPageUtil::CheckDataSyncAsync();
    // The check must return at once, with false and without applying anything, instead of waiting
    // for the start-up.
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_FALSE(check.Result());
    EXPECT_TRUE(adapter->applies.empty());

    // The cover page waits its time-out (2 s by default) and notes it for the start-up event.
    SetProgress(1, 0);
    const float waited = RunWait();
    EXPECT_GE(waited, 2.0f);
    EXPECT_LT(waited, 2.5f);
    EXPECT_TRUE(online::BaaSSaveBridge::IsStartupTimeoutMarked());
    // The held sign-in is answered at last so that the start-up routine can end before the fixture
    // is taken down.
    auth->pending.SetResult(s1test::MakeSession(online::ResultStatus::Completed));
    StepUntil([&] { return run.IsCompleted(); }, 5);
}

TEST_F(P2StartPageTest, TheDebugSettingsGiveTheCoverPagesWaitItsTimeOutOnlyWhileTheyAreOn) {
    online::BaaSSaveDebugData::Settings* debug = online::BaaSSaveDebugData::Editable();
    ASSERT_NE(debug, nullptr);
    // One second differs clearly from the default of two, and the half-second margins do not
    // overlap: 1.0 to 1.5 against 2.0 to 2.5.
    debug->startSyncTimeout = 1.0f;
    auth->mode = s1test::ScriptedAuthUnit::Mode::Pending;
    auto run = cloud->StartUpAsync(false, false);
    StepFrames(1);
    ASSERT_EQ(cloud->StartUpStatus(), StartUpStatus::Starting);
    SetProgress(1, 0);
    struct Case {
        bool on;
        float seconds;
    };
    // Both waits run against the same start-up, which stays pending throughout. The stored debug
    // time-out is not changed between them, so only the switch explains the different times.
    for (const Case c : {Case{true, 1.0f}, Case{false, 2.0f}}) {
        SCOPED_TRACE(c.on ? "debug on" : "debug off");
        studio::DebugSettings::Instance()->set_IsEnabled(c.on);
        const float waited = RunWait();
        EXPECT_GE(waited, c.seconds);
        EXPECT_LT(waited, c.seconds + 0.5f);
    }
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    auth->pending.SetResult(s1test::MakeSession(online::ResultStatus::Completed));
    StepUntil([&] { return run.IsCompleted(); }, 5);
}

TEST_F(P2StartPageTest, TheCoverPageTakesAPendingSaveOfAFreshGameAndEndsAtOnceOtherwise) {
    struct Case {
        const char* name;
        bool skip;
        int level;
        bool takes;
    };
    // Each of the last two rows changes one condition: the skip flag with a fresh game, or level 3
    // without the flag. Either alone is enough to leave the cloud save untouched.
    const Case cases[] = {
        {"fresh game", false, 1, true}, {"skipped start page", true, 1, false}, {"game with progress", false, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter->applies.clear();
        SetProgress(c.level, 0);
        StartUpWithOtherSave();
        StartPageUtil::set_SkipStartPage(c.skip);
        const float waited = RunWait();
        // The start-up is already complete here, so the two-second time-out must not be spent,
        // whether the save is taken or not.
        EXPECT_LT(waited, 0.5f);
        EXPECT_EQ(adapter->applies.size(), c.takes ? 1u : 0u);
        if (c.takes) {
            EXPECT_TRUE(adapter->applies[0].cloud);
        }
        for (auto& end : adapter->applyEnds) {
            end();
        }
        adapter->applyEnds.clear();
    }
}

TEST(P2SignButtonTest, TheCaptionAndLockFollowTheLinkAndStartUpStatus) {
    using online::SettingSignButton;
    struct Case {
        LinkStatus link;
        StartUpStatus startUp;
        const char* key;
        bool disabled;
    };
    // The caption follows the link status alone. The lock needs two things to be off: a completed
    // start-up and a known link status. LinkSelf shows this, with the same caption in both rows
    // but locked while the start-up is running.
    const Case cases[] = {
        {LinkStatus::NoSigned, StartUpStatus::Completed, "txt_baas_connect_button", false},
        {LinkStatus::NoLinked, StartUpStatus::Failed, "txt_baas_connect_button", true},
        {LinkStatus::LinkOther, StartUpStatus::Completed, "txt_baas_connect_button", false},
        {LinkStatus::LinkSelf, StartUpStatus::Completed, "txt_baas_connect_button_disconnect", false},
        {LinkStatus::LinkSelf, StartUpStatus::Starting, "txt_baas_connect_button_disconnect", true},
        {LinkStatus::Unknown, StartUpStatus::Completed, "txt_baas_connect_button_check", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.link));
        auto [key, disabled] = SettingSignButton::GetUIStatus(c.link, c.startUp);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(disabled, c.disabled);
    }
}

TEST_F(P2StartPageTest, TheChooserTakesTheBackKeyFromItsShowToItsHidingAndReportsOnlyWhenUp) {
    auto* go = engine::GameObject::Create("Options");
    auto* panel = go->AddComponent<online::SignInOptionPanel>();
    auto* facebook = engine::GameObject::Create("Facebook", go->transform());
    auto* google = engine::GameObject::Create("Google", go->transform());
    // Connects each sign mode with the object that shows it. OnOptionClick gets the object and
    // reports the mode found here.
    panel->optionButtons = {{online::SignMode::Facebook, engine::Ref<engine::GameObject>(facebook)},
                            {online::SignMode::Google, engine::Ref<engine::GameObject>(google)}};
    panel->SubscribeToBackButtonEvent();
    std::vector<online::SignMode> chosen;
    // The subscriptions are scoped, so both handles have to stay alive until the last check or the
    // callbacks would stop arriving.
    auto sub = panel->onSignIn.SubscribeScoped([&](online::SignMode m) { chosen.push_back(m); });
    int closed = 0;
    auto closedSub = panel->onClosed.SubscribeScoped([&] { ++closed; });

    // Only Google is in the passed set, so the other option is switched off although the panel
    // knows it.
    panel->ShowOptions(std::set<online::SignMode>{online::SignMode::Google});
    EXPECT_FALSE(facebook->activeSelf());
    EXPECT_TRUE(google->activeSelf());
    // No frame has been stepped since ShowOptions, so the panel is still opening and the click
    // must be dropped.
    panel->OnOptionClick(google);
    EXPECT_TRUE(chosen.empty()) << "nothing while it opens";
    // Press returns whether somebody took the key. While the panel opens it is swallowed without
    // closing anything; after the opening the same press starts the hiding.
    EXPECT_TRUE(back_->Press()) << "the key is taken while it opens";
    StepSeconds(0.5f);
    EXPECT_TRUE(panel->IsShowed()) << "and the opening went on";
    panel->OnOptionClick(google);
    EXPECT_EQ(chosen, std::vector<online::SignMode>{online::SignMode::Google});
    EXPECT_TRUE(back_->Press());
    StepSeconds(0.5f);
    // One closing gives one event, although the back key was pressed twice in all.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(back_->Press()) << "once hidden the key passes on";
    panel->UnSubscribeFromBackButtonEvent();
}

TEST_F(P2StartPageTest, NoSignModeToConnectWithoutDataSync) {
    // Initialises the manager a second time, with "ios" where the set-up used "gp".
    auto init = cloud->Initialize("local", "ios", std::nullopt);
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    // The result is an absent set, which callers can tell apart from a set that is present but
    // empty.
    EXPECT_FALSE(StartPageUtil::NeedConnectedSignModes().has_value());
}

} // namespace
