/*
 * Runs NetworkCheck against a local HTTP server and reads back its three outputs: the polled
 * state, the change signal and the dialogs it asks for. Init() settles the address and
 * Init(factory) starts the poll loop, so the address, timeout and config row are put in place
 * before the loop starts. Engine time moves when a test steps it, and the waits are therefore
 * written as StepUntil or StepSeconds. The address, the timeout, the build flag and the device
 * reachability are static settings shared with NetworkCheck, while the fixture holds the server,
 * the check and the list of announced changes.
 */
#include "framework/core/tasks/TaskFactory.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/GeneralDialogData.h"
#include "framework/services/KernelServices.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/InjectionBinder.h"
#include "testing/servers/frameworkserver/FrameworkServer.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

// Builds the check by hand instead of through a binder, so its injected fields are filled in here
// or in the test that needs them. The config model and the dialog service stay unset unless a test
// assigns them.
class ConnNetworkCheckTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // The local server speaks loopback http, which only development builds accept.
        fw::BuildSettings::set_DevelopmentBuild(true);
        // Init adds this identifier to the address as the bundleId query value, and the expected
        // addresses below spell it out.
        engine::Application::set_identifier("com.example.farm");
        factory = engine::GameObject::Create("Kernel")->AddComponent<TaskFactory>();
        check.networkConnectionChangedSignal = std::make_shared<NetworkConnectionChangedSignal>();
        check.networkConnectionChangedSignal->AddListener([this](bool online) { changes.push_back(online); });
    }
    void TearDown() override {
        // The build flag is static and one test turns it off, so it is reset before the next test
        // runs.
        BuildSettings::Reset();
        GameDbTest::TearDown();
    }
    // Counts the requests that reached the server, which can be ahead of the answers the check has
    // handled.
    std::size_t Polls() { return server.http().RequestCount(hftest::FrameworkServer::kReachabilityPath); }

    // Declared before the check, so it is destroyed after it.
    hftest::FrameworkServer server;
    NetworkCheck check;
    TaskFactory* factory = nullptr;
    // One entry per dispatched signal, in order, so a repeated state would show up as a duplicate.
    std::vector<bool> changes;
};

TEST_F(ConnNetworkCheckTest, PollsEveryFiveSecondsAndAnnouncesOnlyChanges) {
    NetworkCheck::set_NetworkCheckUrl(server.ReachabilityUrl());
    check.Init();
    EXPECT_EQ(NetworkCheck::NetworkCheckUrl(), server.ReachabilityUrl() + "?bundleId=com.example.farm");
    check.Init();
    EXPECT_EQ(NetworkCheck::NetworkCheckUrl(), server.ReachabilityUrl() + "?bundleId=com.example.farm")
        << "the bundle id is added once";

    check.Init(factory);
    EXPECT_TRUE(check.IsRunningNetworkCheck());
    EXPECT_FALSE(check.HasInternetConnection()) << "no answer yet";
    ASSERT_TRUE(StepUntil([&] { return check.HasInternetConnection(); }));
    // Four seconds in quarter-second steps stay short of the five-second wait, so the count must
    // still be the single first poll.
    StepSeconds(4.0f, 0.25f);
    EXPECT_EQ(Polls(), 1u) << "the next poll waits 5 s";
    // Two further polls succeed as well, yet the list keeps its one true because the state did not
    // change.
    ASSERT_TRUE(StepUntil([&] { return Polls() >= 3; }));
    EXPECT_EQ(changes, std::vector<bool>{true});
    // A find result of 0 makes this a prefix check: the path, then the bundle id, then a p
    // parameter whose value is left open.
    for (const auto& request : server.http().Requests()) {
        EXPECT_EQ(request.target.find(hftest::FrameworkServer::kReachabilityPath + std::string("?bundleId=com.example.farm&p=")), 0u)
            << request.target;
    }

    // Starting again while the loop runs must not disturb the announced history: one true, then
    // one false after the refusal.
    check.Init(factory);
    server.Refuse();
    ASSERT_TRUE(StepUntil([&] { return !check.HasInternetConnection(); }));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ConnNetworkCheckTest, APollTheServerNeverAnswersCountsAsNoConnectionUntilItAnswersAgain) {
    NetworkCheck::set_NetworkCheckUrl(server.ReachabilityUrl());
    // With a held request the timeout is what ends the poll, so it is cut to one second to fit the
    // limit of 20 in the waits below.
    NetworkCheck::set_RequestTimeout(1);
    check.Init(factory);
    ASSERT_TRUE(StepUntil([&] { return check.HasInternetConnection(); }));
    server.http().Hold(hftest::FrameworkServer::kReachabilityPath);
    ASSERT_TRUE(StepUntil([&] { return !check.HasInternetConnection(); }, 20)) << "the stale answer stayed";
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    server.http().Release(hftest::FrameworkServer::kReachabilityPath);
    ASSERT_TRUE(StepUntil([&] { return check.HasInternetConnection(); }, 20));
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));

    // Zero is refused with a log line and the getter reads the default again, which also ends the
    // one-second setting from above.
    NetworkCheck::set_RequestTimeout(0);
    ExpectLogContains("is no positive number of seconds");
    EXPECT_EQ(NetworkCheck::RequestTimeout(), NetworkCheck::kDefaultRequestTimeout);
}

TEST_F(ConnNetworkCheckTest, TheGeneralParameterReplacesTheAddressAndAnEmptyAnswerIsAFailedPoll) {
    server.http().ServeBytes("/empty", "", "text/plain");
    // The address sits in the value field of the JSON column. The row has to exist before the
    // model and Init read the parameter.
    Exec(dbFile, "INSERT INTO general_parameter_config VALUES ('NetworkCheckUrl', '{\"id\":\"NetworkCheckUrl\","
                 "\"type\":\"string\",\"value\":\"" + server.http().Url("/empty") + "\"}')");
    inject::InjectionBinder binder;
    binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
    binder.Bind<SyncConfigsSignal>().ToSingleton();
    binder.Bind<GeneralParameterConfigModel>().ToSingleton();
    check.generalParameterConfigModel = binder.GetInstance<GeneralParameterConfigModel>();
    check.Init();
    // The configured address is used exactly as written, without the bundleId query that the
    // address set in code receives.
    EXPECT_EQ(NetworkCheck::NetworkCheckUrl(), server.http().Url("/empty"));
    ExpectLogContains("Overriding default network check url with url: " + server.http().Url("/empty"));

    check.Init(factory);
    ASSERT_TRUE(StepUntil([&] { return server.http().RequestCount("/empty") >= 1; }));
    // The request is counted on arrival at the server, so a few more frames let its answer reach
    // the check.
    StepFrames(5);
    EXPECT_FALSE(check.HasInternetConnection());
    // The state began as not connected, so a failed first poll is no change and nothing is
    // announced.
    EXPECT_TRUE(changes.empty());

    bool answered = false;
    bool reachable = false;
    // The callback writes to locals by reference, so the test has to wait for it before leaving
    // this scope.
    check.CheckInternetConnectionAsync(
        [&](bool ok) {
            answered = true;
            reachable = ok;
        },
        factory);
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_TRUE(reachable) << "an answer without error counts, empty or not";
    EXPECT_FALSE(check.HasInternetConnection()) << "the one-off check leaves the polled state alone";
}

TEST_F(ConnNetworkCheckTest, TheFakeLossWorksOnlyInDevelopmentBuilds) {
    NetworkCheck::set_NetworkCheckUrl(server.ReachabilityUrl());
    check.Init(factory);
    ASSERT_TRUE(StepUntil([&] { return check.HasInternetConnection(); }));
    IDebugNetworkSwitch& debugSwitch = check;
    debugSwitch.SetFakeNoConnection(true);
    EXPECT_TRUE(debugSwitch.FakeNoConnection());
    // The fake loss covers the polled state at once, with no frame stepped in between.
    EXPECT_FALSE(check.HasInternetConnection());
    EXPECT_TRUE(StepUntil([&] { return Polls() >= 2; })) << "the poll loop goes on";
    EXPECT_FALSE(check.HasInternetConnection());
    debugSwitch.SetFakeNoConnection(false);
    // Switching it off shows the polled state again without waiting for another poll.
    EXPECT_TRUE(check.HasInternetConnection());

    BuildSettings::set_DevelopmentBuild(false);
    debugSwitch.SetFakeNoConnection(true);
    ExpectLogContains("Faking no connection is only allowed in development builds");
    EXPECT_FALSE(debugSwitch.FakeNoConnection());
    EXPECT_TRUE(check.HasInternetConnection());
}

TEST_F(ConnNetworkCheckTest, WithoutAPollLoopOrAReachabilityAddressTheDeviceAnswers) {
    // With no loop started, the device's reachability is read at the time of the call, so the
    // answer follows it immediately in both directions.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(check.HasInternetConnection());
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(check.HasInternetConnection());

    // The built-in placeholder address is never asked: the polls follow the device.
    check.Init();
    EXPECT_FALSE(NetworkCheck::HasReachabilityAddress());
    check.Init(factory);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_TRUE(StepUntil([&] { return check.HasInternetConnection(); }, 20));
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    // While the loop runs, the device is read at a poll. Stepping 5.5 seconds gets past one
    // five-second wait, so the loss has been noticed.
    StepSeconds(5.5f, 0.25f);
    EXPECT_FALSE(check.HasInternetConnection());
    // The direct answers at the top of the test left no entry here; both entries come from the
    // polls.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Records the dialogs it is asked to show.
class ConnRecordingDialogs : public IGeneralDialogService, public NullService {
public:
    // Flattens a call into one text: title, message, close button, caption of the first button,
    // then optional marks for overriding and tap-to-close. "Offline" with "Try later" becomes
    // "Offline|Try later|no close|OK|over". The last flag is not recorded, and a dialog without
    // buttons leaves its caption empty.
    std::shared_ptr<IModalHandle> Show(const GeneralDialogData& data, bool isOverriding, bool closeOnOutsideTap,
                                       bool) override {
        shown.push_back(data.title + "|" + data.message + "|" + (data.hasCloseButton ? "close" : "no close") + "|" +
                        (data.buttons.empty() ? "" : data.buttons.front()->caption) + (isOverriding ? "|over" : "") +
                        (closeOnOutsideTap ? "|tap" : ""));
        return nullptr;
    }
    std::vector<std::string> shown;
};

TEST_F(ConnNetworkCheckTest, TheDialogsHaveOneOkButtonAndNoCloseButton) {
    auto dialogs = std::make_shared<ConnRecordingDialogs>();
    check.generalDialogService = dialogs;
    // Without arguments the title is empty, which is why the first expected text starts with a
    // bar.
    check.ShowNoConnectionPopup();
    check.ShowNoConnectionPopup("Offline", "Try later");
    check.ShowNoSocialServicePopup();
    // The platform is looked up when the popup is shown, so the same check switches from the Game
    // Center texts to the Google Play ones.
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    check.ShowNoSocialServicePopup();
    EXPECT_EQ(dialogs->shown,
              (std::vector<std::string>{
                  "|No internet Connection|no close|OK|over",
                  "Offline|Try later|no close|OK|over",
                  "Not connected to Game Center|Login to Game Center through device settings|no close|OK|over",
                  "Not Connected to Google Play|Login to Google Play through device settings|no close|OK|over",
              }));
}

} // namespace
} // namespace fw::testdata
