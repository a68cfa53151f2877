// The kick unit against the local game server's storage with a hand-driven socket: another login
// while the cloud still names this device, the warning and its answers (exit, reset, closed), a
// warning that cannot be shown, and listening again after the socket closed.

#include "online/client/BaaSManager.h"
#include "online/client/tests/KickTestSupport.h"
#include "online/client/tests/StorageServerSupport.h"
#include "online/save/module/BaaSSaveConfiguration.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/KickUnit.h"
#include "online/save/module/tests/S2AuthAdapterSupport.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using online::KickUnit;
using online::PopupType;

// Answers popups from a queue; with the queue empty the popup stays open until the test answers.
class S4KickAdapter : public s2test::RecordingSaveAdapter {
public:
    std::deque<int> answers;
    std::function<void(int)> open;
    std::vector<bool> logins;
    std::vector<bool> resets;

    void OnAuthenticationChanged(online::SignMode, std::shared_ptr<online::IServerAuthInfo>, bool login,
                                 bool) override {
        logins.push_back(login);
    }
    void ShowSelectionPopup(PopupType popupType, std::shared_ptr<online::PopupShowOptions> showOptions,
                            std::shared_ptr<online::IPopupExtraInfo> extraInfo,
                            std::function<void(int)> endAction) override {
        popups.push_back(popupType);
        lastOptions = std::move(showOptions);
        lastExtra = std::move(extraInfo);
        if (answers.empty()) {
            open = std::move(endAction);
            return;
        }
        const int answer = answers.front();
        answers.pop_front();
        endAction(answer);
    }
    void OnGameReset(bool resetProgress) override { resets.push_back(resetProgress); }
};

class S4KickUnitTest : public storagetest::StorageServerFixture {
protected:
    void SetUp() override {
        storagetest::StorageServerFixture::SetUp();
        engine::SystemInfo::set_deviceUniqueIdentifier("s4-kick-installation");
        manager = online::BaaSSaveManager::Instance();
        online::BaaSSaveConfiguration configuration;
        configuration.features =
            std::vector<online::BaaSSaveFeature>{online::BaaSSaveFeature::Authentication, online::BaaSSaveFeature::KickOut};
        manager.get()->InitSettings("gp", configuration);
        manager.get()->set_Adapter(adapter);
        userId = SignIn("s4-kick-device")->UserId();
        unit.set_Connector(fake);
        unit.set_DelayClock(clock);
        unit.InitThread();
        AwaitEnd(unit.StartKickerAsync());
        ASSERT_TRUE(unit.HasKicker());
    }

    void TearDown() override {
        AwaitEnd(unit.EndKickerAsync());
        clock->Advance(60.0);
        StepFrames(5);
        engine::Application::ClearQuitRequest();
        storagetest::StorageServerFixture::TearDown();
    }

    void AwaitEnd(const async::Task<void>& task) {
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    }

    // The cloud's active record names the given device (this one's public id by default).
    void CloudNames(const std::string& deviceId) {
        online::ActiveInfo active;
        active.activeId = "s4-active";
        active.deviceInfo = online::BaaSSaveUtil::CurrentDeviceInfo();
        if (!deviceId.empty()) {
            active.deviceInfo.deviceId = deviceId;
            active.deviceInfo.deviceName = "Tablet";
        }
        ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteActiveInfoAsync(active, nullptr)));
        StepFrames(3);
    }

    void OtherDeviceLogsIn() {
        const std::size_t shown = adapter->popups.size();
        fake->RaiseJoins({{userId, R"({"deviceId":"other-device","deviceName":"Tablet"})"}});
        // The check reads the cloud over loopback: step until it settled or showed something.
        StepUntil([&] { return !unit.IsKickingOut() || adapter->popups.size() > shown; });
        StepFrames(3);
    }

    // The exit asks the application to quit; the engine takes that up at the frame's end.
    bool GameEnded() { return engine::Application::quitRequested() || engine().quitRequested(); }

    // Read through the manager's object: once the game ended its singleton reads null.
    std::set<std::string> HeldKeys() {
        online::BaaSSaveManager* owner = manager.get();
        return owner != nullptr ? owner->DataUnit().DisableKeys() : std::set<std::string>{"<no manager>"};
    }

    std::shared_ptr<S4KickAdapter> adapter = std::make_shared<S4KickAdapter>();
    std::shared_ptr<kicktest::FakeConnector> fake = std::make_shared<kicktest::FakeConnector>();
    std::shared_ptr<async::SteppedDelayClock> clock = std::make_shared<async::SteppedDelayClock>();
    KickUnit unit;
    engine::Ref<online::BaaSSaveManager> manager;
    std::string userId;
};

TEST_F(S4KickUnitTest, AnotherLoginWhileTheCloudNamesThisDeviceIsCancelled) {
    CloudNames("");
    OtherDeviceLogsIn();
    EXPECT_TRUE(adapter->popups.empty());
    EXPECT_FALSE(unit.IsKickingOut());
    EXPECT_TRUE(HeldKeys().empty());
    EXPECT_FALSE(GameEnded());
}

TEST_F(S4KickUnitTest, TheWarningShowsUntilSettledAndEndsTheGameWithWritesHeld) {
    CloudNames("other-public-id");
    adapter->answers = {1, -1, 9};
    OtherDeviceLogsIn();
    // Reset, then its confirmation closed, then an answer that is no choice: the warning stays.
    ASSERT_EQ(adapter->popups,
              (std::vector<PopupType>{PopupType::KickOut, PopupType::KickOutReset, PopupType::KickOut, PopupType::KickOut}));
    EXPECT_TRUE(adapter->lastOptions->disableBackButton);
    EXPECT_TRUE(adapter->lastOptions->autoShow);
    EXPECT_EQ(adapter->logins, std::vector<bool>{false});
    EXPECT_TRUE(unit.IsKickingOut());

    // A second login meanwhile is ignored.
    fake->RaiseJoins({{userId, R"({"deviceId":"third-device","deviceName":"Tablet"})"}});
    StepFrames(5);
    EXPECT_EQ(adapter->popups.size(), 4u);

    adapter->open(0);
    StepFrames(3);
    EXPECT_TRUE(GameEnded());
    EXPECT_FALSE(unit.IsKickingOut());
    EXPECT_EQ(HeldKeys(), std::set<std::string>{KickUnit::DISABLE_KEY_KICK_LOG_OUT});
    EXPECT_TRUE(adapter->resets.empty());
}

TEST_F(S4KickUnitTest, AConfirmedResetRunsUnderTheIndicatorThenTheGameEnds) {
    CloudNames("other-public-id");
    adapter->answers = {1, 0};
    OtherDeviceLogsIn();
    ASSERT_TRUE(StepUntil([&] { return GameEnded(); }));
    EXPECT_EQ(adapter->resets, std::vector<bool>{true});
    EXPECT_EQ(adapter->indicators, (std::vector<std::string>{"show Kick grey", "hide Kick"}));
    EXPECT_EQ(manager.get()->StartUpStatus(), online::StartUpStatus::None);
}

TEST_F(S4KickUnitTest, AWarningThatCannotBeShownIsTriedAgainAfterAPause) {
    CloudNames("other-public-id");
    adapter->answers = {-1, -1};
    OtherDeviceLogsIn();
    EXPECT_EQ(adapter->popups.size(), 1u);
    StepFrames(5);
    EXPECT_EQ(adapter->popups.size(), 1u);
    clock->Advance(1.0);
    StepFrames(3);
    EXPECT_EQ(adapter->popups.size(), 2u);
    clock->Advance(1.0);
    StepFrames(3);
    ASSERT_EQ(adapter->popups.size(), 3u);
    adapter->open(0);
    StepFrames(3);
    EXPECT_TRUE(GameEnded());
}

TEST_F(S4KickUnitTest, AfterTheSocketClosedWritesWaitUntilListeningWorksAgain) {
    CloudNames("");
    ASSERT_TRUE(Await(unit.LoginKickerAsync()));
    EXPECT_EQ(unit.CurrentLoginStatus(), KickUnit::LoginStatus::LoggedIn);
    fake->failing["Connect"] = true;
    fake->RaiseClosed();
    StepFrames(3);
    EXPECT_TRUE(unit.IsRetrying());
    EXPECT_EQ(HeldKeys(), std::set<std::string>{KickUnit::DISABLE_KEY_KICK_RETRY_LISTEN});
    clock->Advance(10.0);
    StepFrames(3);
    EXPECT_EQ(HeldKeys(), std::set<std::string>{KickUnit::DISABLE_KEY_KICK_RETRY_LISTEN});
    EXPECT_GE(handler->With("KickUnit->RetryListenAsync: retry listen failed").size(), 2u);

    // Back: logged in before, so the cloud is checked; it names this device and writes resume.
    fake->failing["Connect"] = false;
    clock->Advance(10.0);
    EXPECT_TRUE(StepUntil([&] { return !unit.IsRetrying(); }));
    EXPECT_TRUE(HeldKeys().empty());
    EXPECT_TRUE(adapter->popups.empty());
}

TEST_F(S4KickUnitTest, LoggingInWithoutAKickerChangesNothing) {
    AwaitEnd(unit.EndKickerAsync());
    EXPECT_FALSE(Await(unit.LoginKickerAsync()));
    EXPECT_EQ(unit.CurrentLoginStatus(), KickUnit::LoginStatus::None);
    EXPECT_TRUE(fake->statuses.empty());
}

// A unit that goes while one of its coroutines waits (its manager replaced or torn down) is left
// alone when the wait ends, with the clock moved on: nothing of it is read or written and no socket
// call is made for it.
class S4GoneKickUnitTest : public S4KickUnitTest {
protected:
    void SetUp() override {
        S4KickUnitTest::SetUp();
        // One kicker on the hand-driven socket: the fixture's own stops listening.
        AwaitEnd(unit.EndKickerAsync());
        doomed->set_Connector(fake);
        doomed->set_DelayClock(clock);
        doomed->InitThread();
        AwaitEnd(doomed->StartKickerAsync());
        ASSERT_TRUE(doomed->HasKicker());
    }

    void LetTheClockRun() {
        for (int i = 0; i < 3; ++i) {
            clock->Advance(10.0);
            StepFrames(3);
        }
    }

    std::unique_ptr<KickUnit> doomed = std::make_unique<KickUnit>();
};

TEST_F(S4GoneKickUnitTest, AListenRetryWhoseUnitWentDuringItsWaitStops) {
    CloudNames("");
    ASSERT_TRUE(Await(doomed->LoginKickerAsync()));
    fake->failing["Connect"] = true;
    fake->RaiseClosed();
    StepFrames(3);
    ASSERT_TRUE(doomed->IsRetrying());
    const int connects = fake->calls["Connect"];

    doomed.reset();
    fake->failing["Connect"] = false;
    LetTheClockRun();
    EXPECT_EQ(fake->calls["Connect"], connects) << "the retry listened again for a unit that is gone";
    EXPECT_TRUE(handler->With("KickUnit->RetryListenAsync: end").empty());
    EXPECT_TRUE(adapter->popups.empty());
}

TEST_F(S4GoneKickUnitTest, AKickOutWarningWhoseUnitWentDuringItsPauseIsNotShownAgain) {
    CloudNames("other-public-id");
    adapter->answers = {-1};
    fake->RaiseJoins({{userId, R"({"deviceId":"other-device","deviceName":"Tablet"})"}});
    ASSERT_TRUE(StepUntil([&] { return !adapter->popups.empty(); }));
    StepFrames(3);
    ASSERT_EQ(adapter->popups.size(), 1u);

    doomed.reset();
    LetTheClockRun();
    EXPECT_EQ(adapter->popups.size(), 1u);
    EXPECT_FALSE(GameEnded());
    EXPECT_TRUE(handler->With("KickUnit->LogoutKickerAsync: logout end").empty());
}

} // namespace
