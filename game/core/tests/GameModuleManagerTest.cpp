// The module manager's start-up stages, read back as the order in which the platform services were
// called; the privacy forwarding, the deep-link wait, the tracking steps and the pre-initialiser.
#include "analytics/MirraFlurry.h"
#include "framework/kernel/boot/GameApplication.h"
#include "game/core/GameModuleManager.h"
#include "game/core/GameModulePreInitializer.h"
#include "online/save/StartPageUtil.h"
#include "platform/services/GoogleAptManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "runtime/sdk/NativeSdk.h"
#include "runtime/sdk/PerformanceTunerSdk.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "runtime/sdk/PrivacyConsentSdk.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraStartModule.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

namespace {

using game::GameModuleManager;
using Calls = std::vector<std::string>;

// Tests read the manager's effect from two records: the native SDK's journal of call texts, and
// the loading events caught by the analytics listener. Work put off to a later frame needs
// StepFrames before its calls show up in the journal.
class GameModuleManagerTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The listener captures this fixture, so TearDown has to remove it before the fixture
        // goes. Events with another name pass by unrecorded.
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
                if (name == "gameLoadingTrack") {
                    tracked.push_back(std::any_cast<std::string>(parameters.at("loadingStepName")));
                    trackStarts.push_back(std::any_cast<double>(parameters.at("loadingStartGameTime")));
                }
            });
    }
    void TearDown() override {
        // The order counts: first the listener that points at this fixture, then the root's raw
        // pointer to the context, then the context itself, and the engine last, because the
        // context was built on one of its game objects.
        analytics::MirraFlurry::set_EventListener(nullptr);
        studio::MirraRoot::set_Context(nullptr);
        context.reset();
        EngineFixture::TearDown();
    }

    GameModuleManager& Manager() { return *GameModuleManager::Instance(); }
    sdk::NativeSdk& Native() { return sdk::NativeSdk::Current(); }
    sdk::PrivacyConsentSdk& Consent() { return sdk::PrivacyConsentSdk::Current(); }
    const Calls& Journal() { return Native().Calls(); }
    long CountOf(const std::string& call) { return std::count(Journal().begin(), Journal().end(), call); }
    // Gives -1 for a call that was not made, which is lower than any real index; an order check
    // therefore needs a check for 0 or more beside it.
    long IndexOf(const std::string& call) {
        auto it = std::find(Journal().begin(), Journal().end(), call);
        return it == Journal().end() ? -1 : static_cast<long>(it - Journal().begin());
    }

    std::vector<std::string> tracked;
    std::vector<double> trackStarts;
    std::unique_ptr<inject::Context> context;
};

// PreStart alone pulls in the earlier stages before its own campaign step. The journal is compared
// as a whole, so an extra, missing or swapped call fails, and a new service call in a stage has to
// be added at its place in the list.
TEST_F(GameModuleManagerTest, PreStartRunsStartupPreInitAndInitFirstInOrderAndASecondCallDoesNothing) {
    auto& manager = Manager();
    const std::string signIn = manager.SignInService()->TypeName();
    const std::string openAdsMode = engine::Application::isEditor() ? "editor" : "device";
    manager.PreStart();

    // The consent entry is false because no privacy answer has come in yet; the same missing
    // answer keeps DeepLinkListener.StartListen out of the list.
    const Calls expected = {
        // Startup
        "DDNAPushManager.Initialize",
        "InAppMessagingManager.set_Receiver(InAppMessagingReceiver)",
        "InAppMessagingManager.Initialize",
        "RemoteConfigManager.set_Requester(LMKConfigRequester)",
        "CloudMessagingBinding.Initialize",
        "GoogleSignInManager.set_Service(" + signIn + ")",
        "ForceUpdateChecker.set_Adapter(ForceUpdateAdapter)",
        "AdQualityManager.Initialize",
        "AdQualityManager.SetUserConsent(false)",
        "DeepLinkListener.Register",
        "GameBacktrace.StartUp",
        // PreInit: the tuner and the monitoring already started
        "GameOpenAds.PreInit(open_ads/CustomLoadingScreen)",
        "CampaignManager.RegisterEventBeforeGeoPreprocessor(FirebaseEventBeforeGeoPreprocessor)",
        "CampaignManager.RegisterEventPreprocessor(AdShowEventPreprocessor)",
        "CampaignManager.PreInitialize",
        "BEEventControl.Initialize",
        "ExtraInfoManager.RegisterHandler(CouponInfoHandler)",
        "ExtraInfoManager.RegisterHandler(PageInfoHandler)",
        // Init: privacy is not ready, so deep links wait
        "InAppMessagingManager.OnConfigured",
        "CloudMessagingBinding.OnConfigured",
        "GameOpenAds.Init(" + openAdsMode + ")",
        "BaasMPServerUtil.Init(pro)",
        "BaaSSaveBridge.Initialize(pro)",
        "BaaSMPBridge.Initialize",
        "CampaignManager.FetchGeo",
        "DDNAPushAdapter.RegisterReceiver(PromoReceiver)",
        "DDNAPushAdapter.RegisterReceiver(DDNAPushReceiver)",
        "DDNAPushManager.set_Adapter(DDNAPushAdapter)",
        "DDNAPushManager.RegisterForPush",
        "NotificationManager.set_Adapter(GameNotificationAdapter)",
        "NotificationManager.Initialize",
        "ForceUpdateABTest.RequestABTest",
        // PreStart
        "CampaignManager.Initialize",
    };
    EXPECT_EQ(Journal(), expected);
    // The tuner starts at the end of the frame, once, though PreInit asked again while it started;
    // both answers ask for the gameplay recording, which the recorder starts once.
    StepFrames(1);
    const Calls tuner = {"GoogleAptManager.Initialize", "GoogleAptManager.StartRecordingGameplayLoading",
                         "GoogleAptManager.StartRecordingGameplayLoading"};
    EXPECT_EQ(Calls(Journal().end() - 3, Journal().end()), tuner);
    ExpectLogContains("GoogleAptLoadingTimeRecorder->StartLoadingGameplay: ALREADY started, skip");
    EXPECT_EQ(CountOf("GoogleAptManager.Initialize"), 1);
    EXPECT_TRUE(manager.IsStartedUp() && manager.IsPreInitialized() && manager.IsInitialized() &&
                manager.IsPreStarted());
    // The campaign engine's initialisation waits for the SDK's remote fetch; a failed one ends it.
    EXPECT_FALSE(LogContains("GameModuleManager->PreStartDDNACampaign: initialize end"));
    // The failed fetch ends the wait, and the False in the log line is its result.
    // CampaignManager.Initialize was in the journal before this, so the journal shows that the
    // initialisation was asked for and only the log shows that it ended.
    sdk::PublisherAnalyticsSdk::Current().CompleteFetch(false);
    ExpectLogContains("[MW Game]<Verbose> GameModuleManager->PreStartDDNACampaign: initialize end: False");

    // From an empty journal the stages are called again, latest first. The two frames give put-off
    // work, such as the tuner's start, time to show up if a stage ran twice.
    Native().ClearCalls();
    manager.PreStart();
    manager.Init();
    manager.PreInit();
    manager.Startup();
    StepFrames(2);
    EXPECT_EQ(Journal(), Calls{});
}

TEST_F(GameModuleManagerTest, InitBeforeStartupRunsTheStartupStepsFirstAndRetriesAFailedTuner) {
    // Set before Init, because the startup steps that Init runs already ask for the tuner; the
    // frames after it let the put-off starts happen.
    sdk::PerformanceTunerSdk::Current().SetStartResult(sdk::PerformanceTunerSdk::ErrorCode::Error);
    Manager().Init();
    StepFrames(3);

    EXPECT_TRUE(Manager().IsStartedUp());
    EXPECT_FALSE(Manager().IsPreStarted());
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().front(), "DDNAPushManager.Initialize");
    // The first call Init makes on its own account, as the full journal of the PreStart test
    // shows; the startup calls must stand before it.
    const long firstOwnStep = IndexOf("InAppMessagingManager.OnConfigured");
    for (const char* startup : {"InAppMessagingManager.Initialize", "DeepLinkListener.Register",
                                "AdQualityManager.Initialize", "GameBacktrace.StartUp"}) {
        EXPECT_LT(IndexOf(startup), firstOwnStep) << startup;
        EXPECT_GE(IndexOf(startup), 0) << startup;
    }
    // A tuner that did not start records nothing and is asked again in PreInit.
    EXPECT_EQ(CountOf("GoogleAptManager.Initialize"), 2);
    EXPECT_EQ(CountOf("GoogleAptManager.StartRecordingGameplayLoading"), 0);
    EXPECT_EQ(CountOf("EmbraceManager.StartSDK"), 0) << "monitoring waits for the player's consent";
    EXPECT_EQ(CountOf("CampaignManager.Initialize"), 0);
}

// Without a privacy answer the listening is left to a wait that goes on from frame to frame. The
// count is checked right after the report and again one frame later, which pins both the delay and
// its length.
TEST_F(GameModuleManagerTest, DeepLinksStartListeningOnceOnTheFirstFrameThePrivacyIsReady) {
    Manager().Init();
    StepFrames(3);
    EXPECT_EQ(CountOf("DeepLinkListener.StartListen(DeepLinkReceiver)"), 0);
    ExpectLogContains("GameModuleManager->InitDeepLink: wait for user privacy ready");

    Consent().ReportReady(2);
    EXPECT_EQ(CountOf("DeepLinkListener.StartListen(DeepLinkReceiver)"), 0) << "not before the next frame";
    StepFrames(1);
    EXPECT_EQ(CountOf("DeepLinkListener.StartListen(DeepLinkReceiver)"), 1);
    ExpectLogContains("GameModuleManager->InitDeepLink: wait end: True");

    Consent().ReportConsent(1);
    StepFrames(5);
    EXPECT_EQ(CountOf("DeepLinkListener.StartListen(DeepLinkReceiver)"), 1);
}

TEST_F(GameModuleManagerTest, PrivacyReadyBeforeInitStartsListeningAtOnce) {
    // Reported before the manager listens for it, so the manager has to read the settled state and
    // cannot rely on the event. The value 0 counts as consent here, as 2 does in the next test.
    Consent().ReportReady(0);
    Manager().Init();
    EXPECT_EQ(CountOf("DeepLinkListener.StartListen(DeepLinkReceiver)"), 1);
    ExpectLogContains("GameModuleManager->InitDeepLink: user privacy ready, start listen directly");
    // The consent settled before the listeners were there still reaches the ad-quality service.
    EXPECT_EQ(CountOf("AdQualityManager.SetUserConsent(true)"), 1);
    // In the full PreStart journal the startup sends false for want of an answer; with a settled
    // answer that default must not be sent at all.
    EXPECT_EQ(CountOf("AdQualityManager.SetUserConsent(false)"), 0);
    EXPECT_TRUE(Manager().IsUserPrivacyReady());
    EXPECT_TRUE(Manager().IsUserPrivacyConsent());
}

TEST_F(GameModuleManagerTest, ConsentChangesReachAdQualityThenTheCloudSaveAndForgetMeReachesBoth) {
    // PreInit brings in the startup, which attaches the consent listeners; clearing drops the
    // startup's own SetUserConsent(false), which would otherwise head the journal.
    Manager().PreInit();
    Native().ClearCalls();

    // Traced: 2 makes consent true and sends two calls, the repeated 2 sends none, 1 makes it
    // false and sends two more, 4 sends none, and the forget request adds the last two, six in
    // all.
    Consent().ReportReady(2);
    Consent().ReportConsent(2); // unchanged: not forwarded
    Consent().ReportConsent(1);
    Consent().ReportConsent(4); // unknown: ignored
    Consent().ReportForgetMe();

    const Calls expected = {
        "AdQualityManager.SetUserConsent(true)",
        "BaaSSaveBridge.UpdatePrivacyConsentAsync(true)",
        "AdQualityManager.SetUserConsent(false)",
        "BaaSSaveBridge.UpdatePrivacyConsentAsync(false)",
        "BaaSSaveBridge.RequestPrivacyForgetMeAsync",
        "HelpShiftService.RequestForgetMe",
    };
    EXPECT_EQ(Journal(), expected);
    EXPECT_TRUE(Manager().IsUserPrivacyReady());
    EXPECT_FALSE(Manager().IsUserPrivacyConsent()) << "non-personalised ads is no consent";
}

TEST_F(GameModuleManagerTest, EachTrackingStepSendsAtMostOneEventPerProcess) {
    auto& m = Manager();
    // A round calls the nine steps in play order; the second must add nothing, so the list keeps
    // nine entries instead of eighteen.
    for (int round = 0; round < 2; ++round) {
        m.OnTrackStepStartupStart();
        m.OnTrackStepStartupEnd();
        m.OnTrackStepInitStart();
        m.OnTrackStepInitEnd();
        m.OnTrackStepStartPageStart();
        m.OnTrackStepStartPageEnd();
        m.OnTrackStepLoadingStart();
        m.OnTrackStepLoadingEnd();
        m.OnTrackStepGamePlayStart();
        StepFrames(1);
    }
    const std::vector<std::string> expected = {"0_StartGame",   "1_Prepare",         "2_SwitchInitScene",
                                               "3_InInitScene", "4_SwitchStartPage", "5_InStartPage",
                                               "6_SwitchLoadingScene", "7_InLoadingScene",
                                               "8_SwitchMainScene"};
    EXPECT_EQ(tracked, expected);
    ASSERT_FALSE(trackStarts.empty());
    EXPECT_EQ(trackStarts.front(), 0.0) << "the first step runs from the process start";
}

TEST_F(GameModuleManagerTest, ASkippedStartPageLeavesItsStepsOpenAndTimesTheLoadingSceneFromProcessStart) {
    auto& m = Manager();
    m.OnTrackStepStartupStart();
    m.OnTrackStepStartupEnd();
    // These frames move the game time on, so a start of 0.0 further down cannot simply be the
    // current time.
    StepFrames(10);
    m.OnTrackStepInitStart();
    m.OnTrackStepInitEnd();
    StepFrames(10);
    m.OnTrackStepLoadingStart();
    m.OnTrackStepLoadingEnd();
    m.OnTrackStepGamePlayStart();

    const std::vector<std::string> expected = {"0_StartGame",          "1_Prepare",        "2_SwitchInitScene",
                                               "3_InInitScene",        "6_SwitchLoadingScene",
                                               "7_InLoadingScene",     "8_SwitchMainScene"};
    EXPECT_EQ(tracked, expected);
    ASSERT_EQ(trackStarts.size(), expected.size());
    // Index 4 is 6_SwitchLoadingScene. With no start-page step before it, it counts from 0.0
    // although twenty frames have passed; index 5, 7_InLoadingScene, follows a step that did run
    // and so has a later start.
    EXPECT_EQ(trackStarts[4], 0.0);
    EXPECT_GT(trackStarts[5], 0.0);
}

TEST_F(GameModuleManagerTest, SceneLoadingIsRecordedOnlyForAScenesWithATableRow) {
    auto* root = engine::GameObject::Create("ContextRoot");
    context = std::make_unique<inject::Context>(root);
    auto* start = engine::GameObject::Create("Start")->AddComponent<studio::MirraStartModule>();
    start->AddSceneModuleData({studio::MirraSceneID::Map, "MainScene"});
    context->injectionBinder().Bind<studio::MirraStartModule>().ToValue(start);

    // Without a context the start module is missing.
    Manager().MarkSceneLoadingWillStart(studio::MirraSceneID::Map);
    EXPECT_EQ(CountOf("GoogleAptManager.StartRecordingSceneLoading(MainScene)"), 0);

    studio::MirraRoot::set_Context(context.get());
    // Activity has no row in the table, so nothing is recorded; the empty journal also confirms
    // that the earlier call without a context left nothing behind.
    Manager().MarkSceneLoadingWillStart(studio::MirraSceneID::Activity);
    EXPECT_EQ(Journal(), Calls{});
    Manager().MarkSceneLoadingWillStart(studio::MirraSceneID::Map);
    Manager().MarkSceneLoadingEnded();
    // The recording carries the name from the row, MainScene, and not the enumerator's name Map.
    const Calls expected = {"GoogleAptManager.StartRecordingSceneLoading(MainScene)",
                            "GoogleAptManager.StopRecordingSceneLoading"};
    EXPECT_EQ(Journal(), expected);
}

// One opening: the skip setting, the initializer's requesting flag, and the scene name before and
// after the correction.
struct OpeningCase {
    bool skip;
    bool requesting;
    std::string opening;
    std::string expected;
};

TEST_F(GameModuleManagerTest, ASkippedStartPageOpensTheCoverPageOnlyWhenTheInitializerWouldOpenTheStartPage) {
    // The first row alone meets the three conditions: skip set, no requesting flag, and StartPage
    // as the opening. Each further row breaks one of them and must leave the scene as it was.
    const std::vector<OpeningCase> cases = {
        {true, false, "StartPage", "CoverPage"},
        {false, false, "StartPage", "StartPage"},
        {true, true, "StartPage", "StartPage"},
        {true, false, "MainMenu", "MainMenu"},
    };
    for (const auto& c : cases) {
        online::StartPageUtil::set_SkipStartPage(c.skip);
        // Inactive: the kernel is not started here, only its opening scene is read and corrected.
        auto* go = engine::GameObject::Create("Init");
        go->SetActive(false);
        auto* initializer = go->AddComponent<fw::GameInitializer>();
        initializer->openingScene = c.opening;
        initializer->openingSceneIsRequesting = c.requesting;
        fw::GameApplication::set_RequestingScene(c.opening);

        game::GameModulePreInitializer::CorrectOpeningScene(initializer);

        EXPECT_EQ(initializer->openingScene, c.expected) << c.opening << " skip " << c.skip;
        EXPECT_EQ(fw::GameApplication::RequestingScene(), c.expected) << c.opening << " skip " << c.skip;
        engine::Object::Destroy(go);
    }
    // The requesting scene is static and would otherwise outlive this test.
    fw::GameApplication::set_RequestingScene("");
    StepFrames(1);
}

TEST_F(GameModuleManagerTest, ThePreInitializerRunsPreInitReportsDoneAndEndsTheInitSceneStepWhenDestroyed) {
    auto* pre = engine::GameObject::Create("PreInit")->AddComponent<game::GameModulePreInitializer>();
    int done = 0;
    // Adds 1 for a success and 100 for a failure, so a sum of 1 means exactly one success: two
    // would give 2, and a failure at least 100.
    pre->Done().Subscribe([&done](bool ok) { done += ok ? 1 : 100; });
    // The component's Init runs the manager's PreInit and stops there; the manager's own Init is
    // left for later, as the flags below show.
    pre->Init();

    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Manager().IsPreInitialized());
    EXPECT_FALSE(Manager().IsInitialized());
    EXPECT_EQ(tracked, (std::vector<std::string>{"2_SwitchInitScene"}));
    // The step 3_InInitScene is sent when the component is destroyed and not by its Init, so the
    // list is read again only after a frame has run.
    engine::Object::Destroy(pre->gameObject());
    StepFrames(1);
    EXPECT_EQ(tracked, (std::vector<std::string>{"2_SwitchInitScene", "3_InInitScene"}));
}

} // namespace
