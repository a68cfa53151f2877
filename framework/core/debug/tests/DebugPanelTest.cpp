// The debug panel, its button and its canvas: the log view (trimmed to its newest lines, fed from
// any thread through the main thread, one logger however often it is switched), the switches, the
// masked report to the build's address, and the three-step button.
#include "debug/panel/DebugPanel.h"
#include "studio/core/debug/CommonDebugData.h"
#include "debug/tools/TestSuiteView.h"
#include "framework/core/debug/DebugButton.h"
#include "framework/core/debug/DebugCanvas.h"
#include "framework/core/debug/DebugHooks.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/ConfigurationService.h"
#include "framework/services/KernelServices.h"
#include "framework/services/NullServices.h"
#include "framework/services/platform/LpxSignals.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/Toggle.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/inject/Context.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

#include <thread>

namespace debugtest {

class FakeClock : public fw::IDebugTimeSkip {
public:
    base::DateTime GetLocalTime() override { return now; }
    void SkipTimeForDebug(base::TimeSpan span) override { now = now + span; }
    base::DateTime now = base::DateTime(2026, 3, 1, 10, 0, 0);
};

class FakePlayer : public fw::IDebugPlayerSwitch {
public:
    std::string PlayerId() const override { return id; }
    void SwitchUser(const std::string& playerId) override { switchedTo.push_back(playerId); }
    std::string id = "player-7f3a9c21e4";
    std::vector<std::string> switchedTo;
};

class FakeSocial : public fw::NullSocialProvider {
public:
    void ResetAllAchievements() override { ++resets; }
    int resets = 0;
};

class DebugPanelTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        context = std::make_unique<inject::Context>(engine::GameObject::Create("MainRoot"));
        auto& b = context->injectionBinder();
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<fw::SettingsStateModel>().ToSingleton();
        b.Bind<fw::ConfigurationService>().ToSingleton();
        b.Bind<fw::ISocialService>().ToValue(social);
        b.Bind<fw::LpxRestartAppSignal>().ToSingleton();
        b.Bind<fw::StartSignal>().ToSingleton();
        b.Bind<fw::StartSceneSignal>().ToSingleton();
        b.Bind<fw::GameStateModel>().ToSingleton();
        b.Bind<fw::IDebugTimeSkip>().ToValue(clock);
        b.Bind<fw::IDebugPlayerSwitch>().ToValue(player);
        panel = MakePanel();
    }
    void TearDown() override {
        for (auto* go : created) {
            engine::Object::DestroyImmediate(go);
        }
        created.clear();
        context.reset();
        fw::BuildSettings::Reset();
        GameDbTest::TearDown();
    }

    template <class T> T* Add(const char* name, engine::Transform* parent) {
        auto* go = engine::GameObject::Create(name, parent);
        return go->AddComponent<T>();
    }

    debugtools::DebugPanel* MakePanel() {
        auto* go = engine::GameObject::Create("DebugPanel");
        go->SetActive(false); // references first, then registration
        created.push_back(go);
        auto* p = go->AddComponent<debugtools::DebugPanel>();
        p->localTime = Add<engine::Text>("LocalTime", go->transform());
        p->serverAddress = Add<engine::Text>("Server", go->transform());
        p->playerId = Add<engine::Text>("PlayerId", go->transform());
        p->playerIdToSwitch = Add<engine::InputField>("SwitchTo", go->transform());
        auto* details = engine::GameObject::Create("Details", go->transform());
        details->SetActive(false);
        details->SetActive(true);
        auto* hidden = engine::GameObject::Create("Hidden", details->transform());
        hidden->AddComponent<engine::Text>();
        hidden->SetActive(false);
        logText = Add<engine::Text>("LogText", details->transform());
        details->SetActive(false);
        p->detailsView = details;
        p->noAdsToggle = Add<engine::Toggle>("NoAds", go->transform());
        p->fakeNoNetworkToggle = Add<engine::Toggle>("FakeNoNetwork", go->transform());
        p->scrollRect = Add<engine::ScrollRect>("Scroll", go->transform());
        p->scrollRect->gameObject()->AddComponent<engine::Image>();
        p->debugViewBackground = Add<engine::Image>("Background", go->transform());
        p->ClearLogBttn = Add<engine::Button>("Clear", go->transform());
        p->SendEmailBttn = Add<engine::Button>("Send", go->transform());
        go->SetActive(true);
        StepFrames(1);
        return p;
    }

    std::unique_ptr<inject::Context> context;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    std::shared_ptr<FakeSocial> social = std::make_shared<FakeSocial>();
    debugtools::DebugPanel* panel = nullptr;
    engine::Text* logText = nullptr;
    std::vector<engine::GameObject*> created;
};

TEST_F(DebugPanelTest, RegistersWithTheMainContextAndShowsTheServerPlayerAndTime) {
    ASSERT_TRUE(panel->registeredWithContext());
    EXPECT_EQ(panel->serverAddress->text(), "Server:N/A");
    EXPECT_EQ(panel->playerId->text(), "player-7f3a9c21e4");
    EXPECT_EQ(panel->localTime->text(), base::DateTime(2026, 3, 1, 10, 0, 0).ToString());
    panel->playerIdToSwitch->onEndEdit().Invoke("42");
    EXPECT_EQ(player->switchedTo, std::vector<std::string>{"42"});
}

TEST_F(DebugPanelTest, SkipTimeMovesTheClockAndIgnoresUnknownNames) {
    struct Case {
        std::string name;
        double minutes;
    };
    const std::vector<Case> cases = {{"Hour", 60}, {"Day", 24 * 60}, {"Minute", 1},
                                     {"hour", 0},  {"Week", 0},      {"", 0}};
    for (const Case& c : cases) {
        const base::DateTime before = clock->now;
        ClearLog();
        EXPECT_NO_THROW(panel->OnSkipTime(c.name)) << c.name;
        EXPECT_EQ((clock->now - before).TotalMinutes(), c.minutes) << c.name;
        EXPECT_EQ(LogContains("unknown skip type"), c.minutes == 0) << c.name;
    }
    StepFrames(1);
    EXPECT_EQ(panel->localTime->text(), clock->now.ToString());
}

TEST_F(DebugPanelTest, TheLogViewKeepsTheNewestLinesAndCutsOnlyAboveTheLimit) {
    struct Case {
        std::size_t filled; // characters in the buffers before the next line
        bool cut;
    };
    for (const Case& c : {Case{15000, false}, Case{15001, true}, Case{20000, true}}) {
        panel->ClearLog();
        // One line of filled - 1 characters plus its line break, ending in a marker.
        std::string first(c.filled - 1, 'a');
        first.replace(first.size() - 4, 4, "TAIL");
        panel->UpdateLogView(engine::LogType::Log, nullptr, first);
        ASSERT_EQ(panel->logData().size(), c.filled);
        panel->UpdateLogView(engine::LogType::Log, nullptr, "next");
        const std::size_t expected = (c.cut ? debugtools::DebugPanel::kLogKeep : c.filled) + 5;
        EXPECT_EQ(panel->logData().size(), expected) << c.filled;
        EXPECT_EQ(panel->debugData(), panel->logData());
        // The newest text survives the cut.
        EXPECT_NE(panel->logData().find("TAIL\nnext\n"), std::string::npos) << c.filled;
    }
}

TEST_F(DebugPanelTest, SwitchingTheViewOnAndOffKeepsOneLoggerAndEachMessageOnce) {
    const auto original = engine::Debug::logHandler();
    panel->OnTestLogging();
    ASSERT_TRUE(panel->detailsView->activeSelf());
    const auto logger = panel->debugPanelLogger();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(engine::Debug::logHandler(), logger);
    EXPECT_EQ(logger->defaultLogHandler(), original);

    engine::Debug::Log("first message");
    EXPECT_NE(panel->logData().find("first message\n"), std::string::npos);
    ExpectLogContains("first message"); // the previous handler still sees it

    panel->OnTestLogging(); // off
    engine::Debug::Log("while off");
    panel->OnTestLogging(); // on again
    panel->OnTestLogging(); // off
    panel->OnTestLogging(); // on again
    EXPECT_EQ(panel->debugPanelLogger(), logger);
    EXPECT_EQ(engine::Debug::logHandler(), logger);
    EXPECT_EQ(logger->OnLogEvent.Count(), 1u);
    engine::Debug::Log("second message");
    const std::string& data = panel->logData();
    EXPECT_EQ(data.find("while off"), std::string::npos);
    const auto at = data.find("second message\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(data.find("second message", at + 1), std::string::npos);

    StepFrames(1);
    EXPECT_EQ(logText->text(), panel->logData()); // the first active text under the details view

    // The panel going away puts the engine's handler back.
    engine::Object::DestroyImmediate(panel->gameObject());
    created.clear();
    EXPECT_EQ(engine::Debug::logHandler(), original);
}

TEST_F(DebugPanelTest, MessagesFromOtherThreadsReachTheViewOnTheMainThread) {
    panel->OnTestLogging();
    std::thread worker([] { engine::Debug::Log("from a worker"); });
    worker.join();
    EXPECT_EQ(panel->logData().find("from a worker"), std::string::npos);
    StepFrames(1);
    EXPECT_NE(panel->logData().find("from a worker\n"), std::string::npos);
}

TEST_F(DebugPanelTest, NoAdsTransparencyAchievementsAndRestart) {
    EXPECT_FALSE(panel->noAdsToggle->isOn());
    panel->ToggleNoAds();
    EXPECT_TRUE(panel->noAdsToggle->isOn());
    EXPECT_FALSE(context->injectionBinder().GetInstance<fw::SettingsStateModel>()->ShowingAds());
    panel->ToggleNoAds();
    EXPECT_FALSE(panel->noAdsToggle->isOn());

    panel->TransparencyToggle();
    EXPECT_FALSE(panel->SendEmailBttn->interactable());
    EXPECT_FALSE(panel->ClearLogBttn->interactable());
    EXPECT_FALSE(panel->scrollRect->gameObject()->GetComponent<engine::Image>()->raycastTarget());
    EXPECT_EQ(panel->debugViewBackground->color().a, 0.0f);
    panel->TransparencyToggle();
    EXPECT_TRUE(panel->SendEmailBttn->interactable());
    EXPECT_EQ(panel->debugViewBackground->color().a, 1.0f);

    panel->ResetAchievements();
    EXPECT_EQ(social->resets, 1);
    int restarts = 0;
    context->injectionBinder().GetInstance<fw::LpxRestartAppSignal>()->AddListener([&] { ++restarts; });
    panel->RestartApp();
    EXPECT_EQ(restarts, 1);
}

TEST_F(DebugPanelTest, TheReportGoesToTheBuildsAddressWithTokensAndIdsMasked) {
    fw::BuildSettings::set_SupportEmail("help@studio.example");
    engine::SystemInfo::set_deviceUniqueIdentifier("DEV-0123456789abcdef");
    panel->UpdateLogView(engine::LogType::Log, nullptr, "login token=abcdefghijklmnop ok");
    panel->UpdateLogView(engine::LogType::Log, nullptr, "session for player-7f3a9c21e4 started");
    panel->UpdateLogView(engine::LogType::Log, nullptr, "{\"userId\":\"u-998877665544\",\"valid\":true}");
    panel->UpdateLogView(engine::LogType::Log, nullptr, "device DEV-0123456789abcdef");
    panel->ReportLog();
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    const std::string url = engine::Application::openedURLs().back();
    EXPECT_EQ(url.rfind("mailto:help@studio.example?subject=", 0), 0u) << url;
    const std::string body = engine::WebRequest::UnEscapeURL(url.substr(url.find("&body=") + 6));
    for (const char* secret :
         {"abcdefghijklmnop", "player-7f3a9c21e4", "u-998877665544", "DEV-0123456789abcdef"}) {
        EXPECT_EQ(body.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(LogContains(secret)) << secret;
    }
    EXPECT_NE(body.find("token=abcd...mnop"), std::string::npos) << body;
    EXPECT_NE(body.find("\"valid\":true"), std::string::npos) << body;
    EXPECT_NE(body.find("Device log: \n\n------------------"), std::string::npos);
    ExpectLogContains("DebugPanel: Email sent to help@studio.example body: ");
    engine::SystemInfo::set_deviceUniqueIdentifier("");
}

TEST(DebugPanelEscapeTest, BlanksBecomePercentTwentyAndPlusItsOwnCode) {
    EXPECT_EQ(debugtools::DebugPanel::MyEscapeURL("a b"), "a%20b");
    EXPECT_EQ(debugtools::DebugPanel::MyEscapeURL("1+1"), "1%2b1");
    EXPECT_EQ(debugtools::DebugPanel::MyEscapeURL("a\nb"), "a%0ab");
}

class DebugButtonTest : public hftest::EngineFixture {
protected:
    void TearDown() override {
        engine::Templates::Unregister("Debug/GameDebugCanvas");
        context.reset();
        hftest::EngineFixture::TearDown();
    }
    std::unique_ptr<inject::Context> context;
};

TEST_F(DebugButtonTest, ThreeClicksWithAGameCanvasGoGameThenPanelThenClosed) {
    engine::Templates::Register("Debug/GameDebugCanvas",
                                [] { return engine::GameObject::Create("GameDebug"); });
    context = std::make_unique<inject::Context>(engine::GameObject::Create("MainRoot"));
    context->injectionBinder().Bind<fw::StartSignal>().ToSingleton();
    context->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton();
    context->injectionBinder().Bind<fw::GameStateModel>().ToSingleton();
    auto* go = engine::GameObject::Create("DebugButton");
    go->SetActive(false);
    auto* button = go->AddComponent<fw::DebugButton>();
    auto* panelObject = engine::GameObject::Create("Panel");
    panelObject->SetActive(false);
    button->debugPanel = panelObject;
    go->SetActive(true);
    StepFrames(1);
    engine::GameObject* game = button->gameDebugView();
    ASSERT_NE(game, nullptr);
    ExpectLogContains("DebugButton: Loaded game debug canvas...");
    game->SetActive(false);
    struct Step {
        bool game;
        bool panel;
    };
    for (const Step& s : {Step{true, false}, Step{false, true}, Step{false, false}}) {
        button->ToggleOnClick();
        EXPECT_EQ(game->activeSelf(), s.game);
        EXPECT_EQ(panelObject->activeSelf(), s.panel);
    }
}

TEST_F(DebugButtonTest, TheCanvasHidesItsPanelAndTrimsThePlayerId) {
    auto* go = engine::GameObject::Create("DebugCanvas");
    go->SetActive(false);
    auto* canvas = go->AddComponent<fw::DebugCanvas>();
    canvas->set_requiresContext(false);
    auto* panelObject = engine::GameObject::Create("Panel", go->transform());
    auto* field = engine::GameObject::Create("Id", go->transform())->AddComponent<engine::InputField>();
    canvas->debugPanel = panelObject;
    canvas->playerIdInput = field;
    go->SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(panelObject->activeSelf());
    canvas->ToggleDebugPanel();
    EXPECT_TRUE(panelObject->activeSelf());
    field->set_text(" 42 ");
    canvas->SelectPlayerId();
    EXPECT_EQ(field->text(), "42");
    ExpectLogContains("Debug - set player ID to 42");
}

} // namespace debugtest

namespace debugtest {

TEST_F(DebugPanelTest, TheCanvasTemplateWiresItsButtonsToThePanel) {
    auto* canvas = engine::Object::Instantiate(engine::Templates::Load("Debug/DebugCanvas"));
    ASSERT_NE(canvas, nullptr);
    created.push_back(canvas);
    StepFrames(1);
    auto* live = canvas->GetComponentInChildren<debugtools::DebugPanel>(true);
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->registeredWithContext());
    EXPECT_FALSE(live->gameObject()->activeSelf()); // hidden until the button opens it
    auto click = [&](const char* name) {
        auto* t = live->transform()->Find(name);
        ASSERT_NE(t, nullptr) << name;
        t->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    };
    canvas->transform()
        ->Find("DebugButton")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick()
        .Invoke();
    EXPECT_TRUE(live->gameObject()->activeSelf());
    const base::DateTime before = clock->now;
    click("SkipHour");
    EXPECT_EQ((clock->now - before).TotalMinutes(), 60.0);
    click("LogButton");
    EXPECT_TRUE(live->detailsView->activeSelf());
    engine::Debug::Log("through the template");
    EXPECT_NE(live->logData().find("through the template\n"), std::string::npos);
    click("NoAdsButton");
    EXPECT_TRUE(live->noAdsToggle->isOn());
    live->RunOperation("Explode", "");
    ExpectLogContains("DebugPanel: no operation \"Explode\"");
}

TEST_F(DebugPanelTest, TheTemplatesTestButtonsReachTheirSuitesOnlyWithTheDebugSettingsOn) {
    studio::DebugSettings* debug = studio::DebugSettings::Instance();
    ASSERT_NE(debug, nullptr);
    if (studio::CommonDebugData::SettingsInstance() == nullptr) {
        debug->AddModule(std::make_unique<studio::CommonDebugData>());
    }
    fw::BuildSettings::set_DevelopmentBuild(true);
    auto* canvas = engine::Object::Instantiate(engine::Templates::Load("Debug/DebugCanvas"));
    ASSERT_NE(canvas, nullptr);
    created.push_back(canvas);
    StepFrames(1);
    auto* live = canvas->GetComponentInChildren<debugtools::DebugPanel>(true);
    ASSERT_NE(live, nullptr);
    // This world binds none of the suites' services except the social one's platform service: each
    // button either opens its suite or says which service is missing, and none is left unwired.
    struct Case {
        const char* button;
        const char* missing;
    };
    const Case cases[] = {{"TestRequests", "RequestsManager"},   {"TestEvents", "EventSystemService"},
                          {"TestEnergy", "EnergySystemService"}, {"TestTeams", "RegionalService"},
                          {"TestPublishing", "IRewardedAds"},    {"TestSocial", "NetworkCheck"},
                          {"TestStore", "IStoreManager"}};
    for (bool on : {false, true}) {
        debug->set_IsEnabled(on);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + (on ? " on" : " off"));
            ClearLog();
            auto* t = live->transform()->Find(c.button);
            ASSERT_NE(t, nullptr);
            t->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
            EXPECT_FALSE(LogContains("no operation"));
            EXPECT_EQ(LogContains("test suites open only in a development build with the debug settings on"),
                      !on);
            EXPECT_EQ(LogContains("the test suite cannot be made") && LogContains(c.missing), on);
            EXPECT_EQ(canvas->GetComponentInChildren<debugtools::TestSuiteView>(true), nullptr);
        }
    }
    debug->set_IsEnabled(false);
}

} // namespace debugtest
