// The kicker screen against the local game server: the prepared account holds both simulated
// devices (the links land before the devices authenticate, even when the server is slow to link),
// a listening device is told when the other logs in, and a device that stopped listening, or that
// shares the other's suffix, is told nothing. Device ids reach the log only masked.

#include "debug/examples/KickerExamplesUI.h"
#include "debug/examples/tests/BaaSExamplesScreenFixture.h"
#include "online/client/tests/AuthServerSupport.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using debug::KickerExamplesUI;
using gameserver::local::IdentityKind;
using online::BaaSManager;
using online::SignMode;

class KickerExamplesUITest : public examplestest::BaaSExamplesScreenFixture<KickerExamplesUI> {
protected:
    void SetUp() override {
        baastest::LocalServerFixture::SetUp();
        studio::DebugSettings::Instance()->set_IsEnabled(true);
        // The device signed in before: its session is the one saved on the device.
        auto* manager = BaaSManager::Instance();
        manager->RegisterSigner(SignMode::PersistentAnonymous);
        auto sign = Await(manager->SignInAsync(SignMode::PersistentAnonymous, true));
        account = Await(manager->AuthenticateAsync(sign, true));
        ASSERT_TRUE(account->IsAuthenticated()) << account->Message();
        manager->set_PreferredAuthInfo(account);
    }

    void Build(const std::string& suffix1, const std::string& suffix2) {
        root = engine::GameObject::Create("KickerExamples");
        screen = root->AddComponent<KickerExamplesUI>();
        screen->outputText = Control<engine::Text>("Output");
        screen->serverNameField = Control<engine::InputField>("ServerName");
        screen->setupButton = Control<engine::Button>("Setup");
        Panel(screen->userUI1, suffix1);
        Panel(screen->userUI2, suffix2);
        StepFrames(1);
        screen->serverNameField->set_text("local");
    }

    void Panel(KickerExamplesUI::UserUI& ui, const std::string& suffix) {
        ui.deviceSuffix = suffix;
        ui.labelText = Control<engine::Text>("Label" + suffix);
        ui.startListenButton = Control<engine::Button>("Listen" + suffix);
        ui.stopListenButton = Control<engine::Button>("Unlisten" + suffix);
        ui.loginSelfButton = Control<engine::Button>("Login" + suffix);
    }

    bool SetUpDevices() {
        auto setup = screen->InitConnectors();
        return Await(setup);
    }

    // Presses start listening on each panel and waits until both devices joined the account's room.
    void ListenBoth() {
        screen->userUI1.startListenButton->onClick().Invoke();
        screen->userUI2.startListenButton->onClick().Invoke();
        ASSERT_TRUE(StepUntil([&] { return server->Rooms().Members(account->UserId()).size() == 2; }));
    }

    // Logs device 2 in and waits until the server holds its kick info as the status.
    void LoginDevice2() {
        screen->userUI2.loginSelfButton->onClick().Invoke();
        const std::string device2 = DeviceId(screen->userUI2.deviceSuffix);
        ASSERT_TRUE(StepUntil([&] {
            for (const auto& presence : server->Presences().OnlineSessions(account->UserId())) {
                if (presence.status.find(device2) != std::string::npos) return true;
            }
            return false;
        }));
        StepFrames(5);
    }

    static std::string DeviceId(const std::string& suffix) {
        return engine::SystemInfo::deviceUniqueIdentifier() + suffix;
    }

    std::shared_ptr<online::IServerAuthInfo> account;
};

TEST_F(KickerExamplesUITest, BothDevicesAuthenticateIntoThePreparedAccountOnlyAfterTheLinks) {
    // A slow link: a device that authenticated before it landed would get an account of its own.
    server->Faults().DelayRoute("POST /v2/account/link/device", std::chrono::milliseconds(300));
    Build("-tablet", "-phone");
    ASSERT_TRUE(SetUpDevices());
    EXPECT_EQ(screen->AuthInfo1()->UserId(), account->UserId());
    EXPECT_EQ(screen->AuthInfo2()->UserId(), account->UserId());
    const auto stored = server->Store().GetAccount(account->UserId());
    EXPECT_EQ(stored.displayName, "kicker test");
    for (const char* suffix : {"-tablet", "-phone"}) {
        EXPECT_EQ(server->Store().Authenticate(IdentityKind::Device, DeviceId(suffix), false, "").account.id,
                  account->UserId()) << suffix;
    }
    EXPECT_EQ(screen->userUI1.labelText->text(), "-tablet");
    EXPECT_EQ(screen->userUI2.labelText->text(), "-phone");
}

TEST_F(KickerExamplesUITest, AListeningDeviceIsToldOfTheOtherDevicesLogin) {
    Build("-tablet", "-phone");
    ASSERT_TRUE(SetUpDevices());
    ListenBoth();
    LoginDevice2();
    ASSERT_TRUE(StepUntil([&] { return !Output().empty(); }));
    EXPECT_EQ(Output(), "device [-tablet]: user login on other device [" + DeviceId("-phone") + "]");
    StepFrames(5);
    EXPECT_EQ(Output().find("device [-phone]"), std::string::npos) << "device 2 ignores its own login";
    // The log carries the masked device id only.
    EXPECT_FALSE(handler->With("user login on other device [" + engine::SystemInfo::MaskSecret(DeviceId("-phone"))).empty());
    EXPECT_TRUE(handler->With(DeviceId("-phone")).empty());
}

TEST_F(KickerExamplesUITest, NoDeviceIsToldWhenItStoppedListeningOrSharesTheSuffix) {
    struct Case {
        const char* name;
        std::string suffix1;
        std::string suffix2;
        bool stopDevice1;
    };
    const Case cases[] = {
        {"stopped listening", "-tablet", "-phone", true},
        {"same suffix", "-twin", "-twin", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.suffix1, c.suffix2);
        ASSERT_TRUE(SetUpDevices());
        ListenBoth();
        if (c.stopDevice1) {
            screen->userUI1.stopListenButton->onClick().Invoke();
            ASSERT_TRUE(StepUntil([&] { return server->Rooms().Members(account->UserId()).size() == 1; }));
        }
        LoginDevice2();
        EXPECT_EQ(Output(), "");
        engine::Object::Destroy(root);
        StepFrames(2);
    }
}

TEST_F(KickerExamplesUITest, AServerNameWithoutEntryMakesNoKicker) {
    Build("-tablet", "-phone");
    screen->serverNameField->set_text("nowhere");
    EXPECT_FALSE(SetUpDevices());
    EXPECT_EQ(screen->userUI1.labelText->text(), "");
    EXPECT_FALSE(handler->With("KickerExamplesUI->AuthenticateDevice: the server has no authenticator").empty());
}

TEST_F(KickerExamplesUITest, WithTheDebugSwitchTurnedOffNeitherSetUpNorKickerActs) {
    Build("-tablet", "-phone");
    ASSERT_TRUE(SetUpDevices());
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    screen->userUI1.startListenButton->onClick().Invoke();
    screen->setupButton->onClick().Invoke();
    StepFrames(10);
    EXPECT_TRUE(server->Rooms().Members(account->UserId()).empty());
    EXPECT_FALSE(Await(screen->InitConnectors()));
}

} // namespace
