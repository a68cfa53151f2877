// The staging sign-in test against a local game server: the device-id check on the "staging"
// entry, and Save refusing to store an id that has not passed it.
#include "debug/tools/StagingNakamaTestPopup.h"
#include "debug/DebugLayer2.h"
#include "debug/ProductionModeSwitch.h"
#include "debug/tools/StagingNakamaTestButton.h"
#include "debug/tools/tests/ScreenTapSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/client/tests/RpcServerSupport.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/debug/StagingNakamaSaveData.h"

namespace {

// Runs the staging device-id check, and the popup built around it, against the server of the base
// fixture. Most tests sign in with the id that counts as known, add a "staging" entry that points
// at that server, and then either await Verify or click through the popup. In the popup a passed
// check opens the way to Save, a changed id closes it again, and Save leads through a reset to a
// quit request. The last two tests open the popup from its menu button instead.
class StagingNakamaTestPopupTest : public rpctest::LocalServerFixture {
protected:
    // The local server speaks plain http, which only a development build reaches.
    void SetUp() override {
        // Set before the base SetUp, so it already holds while the server fixture starts; TearDown
        // resets it last for the same reason.
        fw::BuildSettings::set_DevelopmentBuild(true);
        rpctest::LocalServerFixture::SetUp();
    }
    void TearDown() override {
        rpctest::LocalServerFixture::TearDown();
        fw::BuildSettings::Reset();
    }

    // Takes host and port from the running server, so it works only after SetUp. It appends
    // without looking for an existing "staging" entry, so call it once per test.
    void AddStagingEntry() {
        online::NakamaServerEntry entry;
        entry.serverName = "staging";
        entry.scheme = "http";
        entry.host = server->Host();
        entry.port = server->Port();
        entry.serverKey = kServerKey;
        online::NakamaSettings::Editable()->servers.push_back(entry);
    }

    debugtools::StagingNakamaTestPopup* MakePopup() {
        auto* go = engine::GameObject::Create("StagingNakamaTestPopup");
        // The object stays inactive while its controls are assigned, so the popup does not start
        // with unset fields.
        go->SetActive(false);
        auto* popup = go->AddComponent<debugtools::StagingNakamaTestPopup>();
        const auto child = [go](const char* name) { return engine::GameObject::Create(name, go->transform()); };
        popup->m_LocalID = child("LocalID")->AddComponent<engine::Text>();
        popup->m_InputField = child("Input")->AddComponent<engine::InputField>();
        popup->m_ButtonCheck = child("Check")->AddComponent<engine::Button>();
        popup->m_ButtonSave = child("Save")->AddComponent<engine::Button>();
        popup->m_ButtonReset = child("Reset")->AddComponent<engine::Button>();
        popup->m_ButtonClose = child("Close")->AddComponent<engine::Button>();
        popup->m_TipInfo = child("Tip")->AddComponent<engine::Text>();
        // The tests read the id label right after MakePopup without stepping a frame, so the
        // popup's set-up has to run during this activation.
        go->SetActive(true);
        return popup;
    }
};

TEST_F(StagingNakamaTestPopupTest, OnlyAKnownStagingDeviceIdPassesTheCheck) {
    SignIn("staging-known-device");
    AddStagingEntry();
    struct Case {
        const char* name;
        std::string deviceId;
        bool passes;
        const char* message;
    };
    const Case cases[] = {
        {"a known account", "staging-known-device", true, "check success"},
        {"an unknown device id", "staging-unknown-device", false, "check error : "},
        {"an empty id", "", false, "check error : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string last;
        // Messages arrive while the check runs, so the callback is a local that outlives the
        // Await. Each message replaces the one before, which leaves the final one to compare.
        std::function<void(const std::string&)> onMessage = [&last](const std::string& m) { last = m; };
        EXPECT_EQ(Await(debugtools::StagingNakamaTestPopup::Verify(c.deviceId, onMessage)), c.passes);
        // rfind with position 0 finds the text only at the very start, so this is a "starts with"
        // test; whatever follows "check error : " is not compared.
        EXPECT_EQ(last.rfind(c.message, 0), 0u) << last;
    }
    // The check made no account for the unknown id.
    std::string last;
    std::function<void(const std::string&)> onMessage = [&last](const std::string& m) { last = m; };
    // Asks for the same unknown id a second time: had the first check created an account for it,
    // this one would pass.
    EXPECT_FALSE(Await(debugtools::StagingNakamaTestPopup::Verify("staging-unknown-device", onMessage)));
}

TEST_F(StagingNakamaTestPopupTest, AStoreBuildRefusesAPlainHttpStagingEntryAsTheGamesClientDoes) {
    SignIn("staging-known-device");
    AddStagingEntry();
    // Switched only after SignIn, which itself needs the plain http server. The id and the entry
    // are those that pass in a development build, so the build kind alone causes the refusal.
    fw::BuildSettings::set_DevelopmentBuild(false);
    std::string last;
    std::function<void(const std::string&)> onMessage = [&last](const std::string& m) { last = m; };
    EXPECT_FALSE(Await(debugtools::StagingNakamaTestPopup::Verify("staging-known-device", onMessage)));
    EXPECT_EQ(last, "check error : plain http is NOT allowed in release builds");
    EXPECT_FALSE(LogContains("check success"));
}

TEST_F(StagingNakamaTestPopupTest, WithoutAStagingEntryTheCheckFails) {
    std::string last;
    std::function<void(const std::string&)> onMessage = [&last](const std::string& m) { last = m; };
    // This id passes elsewhere once a staging entry exists; here none is added, so Verify has to
    // report an error and return false.
    EXPECT_FALSE(Await(debugtools::StagingNakamaTestPopup::Verify("staging-known-device", onMessage)));
    EXPECT_EQ(last.rfind("check error : ", 0), 0u) << last;
}

TEST_F(StagingNakamaTestPopupTest, APassedCheckShowsSaveAndTypingWithdrawsIt) {
    SignIn("staging-known-device");
    AddStagingEntry();
    auto* popup = MakePopup();
    EXPECT_FALSE(popup->m_ButtonSave->gameObject()->activeSelf());
    EXPECT_EQ(popup->m_LocalID->text(), Manager().AnonymousDeviceId());

    popup->m_InputField->set_text("staging-known-device");
    popup->m_ButtonCheck->onClick().Invoke();
    // The click returns while the check is still pending, so this tip is read before any frame is
    // stepped.
    EXPECT_EQ(popup->m_TipInfo->text(), "checking...");
    ASSERT_TRUE(StepUntil([&] { return !popup->inCheck(); }));
    EXPECT_TRUE(popup->checkSuccess());
    EXPECT_TRUE(popup->m_ButtonSave->gameObject()->activeSelf());
    EXPECT_EQ(popup->m_TipInfo->text(), "check success");

    // A changed id must be checked again before it can be saved.
    popup->m_InputField->set_text("staging-other-device");
    // Invoking the event reaches the handler even if the button is hidden, so Save's own refusal
    // is tested: it stores nothing and starts no reset.
    popup->m_ButtonSave->onClick().Invoke();
    EXPECT_EQ(popup->m_TipInfo->text(), "save failed - need check first");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(studio::StagingNakamaSaveData::kPrefsKey));
    EXPECT_FALSE(popup->inReset());
}

TEST_F(StagingNakamaTestPopupTest, SavingACheckedIdResetsTheGameStoresTheIdAndQuits) {
    SignIn("staging-known-device");
    AddStagingEntry();
    auto* popup = MakePopup();
    popup->m_InputField->set_text("staging-known-device");
    popup->m_ButtonCheck->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return !popup->inCheck(); }));
    popup->m_ButtonSave->onClick().Invoke();
    EXPECT_EQ(popup->m_TipInfo->text().rfind("save success- ", 0), 0u);
    EXPECT_TRUE(popup->inReset());
    // Close waits while the reset runs.
    popup->m_ButtonClose->onClick().Invoke();
    ASSERT_TRUE(StepUntil([] { return engine::Application::quitRequested(); }));
    // The popup is still there after the Close click made during the reset, so that click was
    // ignored.
    EXPECT_NE(engine::Object::FindObjectOfType<debugtools::StagingNakamaTestPopup>(), nullptr);
    // Read after the quit request, so the id has to be in the saved data once the reset is over,
    // not just right after the click.
    EXPECT_EQ(studio::StagingNakamaSaveData::Load().stagingDeviceId, "staging-known-device");
    // The request is application-wide; left set, it would end a later wait for a quit at once.
    engine::Application::ClearQuitRequest();
}

TEST_F(StagingNakamaTestPopupTest, TheMenuButtonOpensThePopupAndCloseRemovesIt) {
    auto* go = engine::GameObject::Create("layer2_nakama");
    go->AddComponent<engine::Button>();
    // The click follows with no frame between, so this component has to hook the plain button as
    // it is added; that button must exist first.
    go->AddComponent<debugtools::StagingNakamaTestButton>();
    go->GetComponent<engine::Button>()->onClick().Invoke();
    auto* popup = engine::Object::FindObjectOfType<debugtools::StagingNakamaTestPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_LocalID->text(), Manager().AnonymousDeviceId());
    EXPECT_FALSE(popup->m_ButtonSave->gameObject()->activeSelf());
    popup->m_ButtonClose->onClick().Invoke();
    StepFrames(1);
    EXPECT_EQ(engine::Object::FindObjectOfType<debugtools::StagingNakamaTestPopup>(), nullptr);
}

TEST_F(StagingNakamaTestPopupTest, OnTheStagingServerTheMenuHoldsTheTestRowWhoseButtonOpensThePopup) {
    // The hidden switch chose the staging server; the contest server starts on it.
    debugtools::ProductionModeSwitch::set_ModeName("staging");
    online::BaasMPServerUtil::set_ServerName("staging");
    // Emptied before registering, so the menu's configuration starts without layers from
    // elsewhere.
    debugtools::DebugLayer2::Config::Clear();
    online::BaasMPServerUtil::RegisterStagingTest();
    debugtools::DebugLayer2* menu = screentap::OpenMenuOnCanvas();
    ASSERT_NE(menu, nullptr);
    // OpenMenuOnCanvas returns a menu that has not started; its rows exist only after it has had
    // frames to build them.
    StepFrames(3);
    engine::GameObject* row = screentap::MenuItem(menu, online::BaasMPServerUtil::STAGING_DEBUG_LAYER);
    ASSERT_NE(row, nullptr) << "the staging row is in the menu";
    ASSERT_NE(row->GetComponentInChildren<debugtools::StagingNakamaTestButton>(), nullptr);
    // No popup may exist yet, so the one found later can only come from the tap.
    EXPECT_EQ(engine::Object::FindObjectOfType<debugtools::StagingNakamaTestPopup>(), nullptr);

    // Unlike invoking the event, a tap also needs the button laid out on the canvas and open to
    // touches. A wrong path fails inside ScreenCentreOf.
    engine::InputSimulator::Tap(screentap::ScreenCentreOf(row, "ButtonRoot/StagingNakamaTestButton"));
    StepFrames(3);
    auto* popup = engine::Object::FindObjectOfType<debugtools::StagingNakamaTestPopup>();
    ASSERT_NE(popup, nullptr) << "a tap on the row's button opens the test";
    EXPECT_EQ(popup->m_LocalID->text(), Manager().AnonymousDeviceId());
    // The popup is used after the menu is gone, so this order relies on it not being part of the
    // menu.
    debugtools::DebugLayer2::DestroyIfOpen();
    popup->m_ButtonClose->onClick().Invoke();
    StepFrames(1);
}

} // namespace
