// The account-switch screen against the local game server: switch link moves a social identity from
// the account that owns it to the current one, switch auth moves the device onto the account that
// owns it; neither account is left without an identity, and the operations that stop early say why.

#include "debug/examples/BaaSSyncExamplesUI.h"
#include "debug/examples/tests/BaaSExamplesScreenFixture.h"
#include "online/client/tests/AuthServerSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/sdk/SocialNetworkSdk.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/servers/gameserver/StandInSocialTokens.h"

#include <gtest/gtest.h>

namespace {

using debug::BaaSSyncExamplesUI;
using online::BaaSManager;
using online::ResultStatus;
using online::SignMode;

// The tests need two accounts: the device's own, made through the screen, and a social one, made
// through the manager. A switch button is then pressed, and both accounts are read back to see
// which identities each one holds.
class BaaSSyncExamplesUITest : public examplestest::BaaSExamplesScreenFixture<BaaSSyncExamplesUI> {
protected:
    void SetUp() override {
        baastest::LocalServerFixture::SetUp();
        // A server that checks the social network's tokens with the SDK stand-in.
        gameserver::local::LocalGameServerOptions options(kServerKey);
        // The server turns a social token into an account through this resolver, so the Facebook
        // sign-ins below depend on it. It has to be in the options before the server starts.
        options.resolveSocialToken = tokens->Resolver();
        StartServer(options);
        // Runs after the server start, so that the manager is set up for the server with these
        // options.
        SetUpManager();
        sdk::SocialNetworkSdk::Current().SetInitialized(true);
        studio::DebugSettings::Instance()->set_IsEnabled(true);

        root = engine::GameObject::Create("SyncExamples");
        screen = root->AddComponent<BaaSSyncExamplesUI>();
        screen->outputText = Control<engine::Text>("Output");
        screen->serverNameInputField = Control<engine::InputField>("ServerName");
        screen->setupAsyncButton = Control<engine::Button>("Setup");
        screen->authModeDropdown = Control<engine::Dropdown>("AuthMode");
        screen->authExplicitlyToggle = Control<engine::Toggle>("AuthExplicitly");
        screen->authSignAsyncButton = Control<engine::Button>("Auth");
        screen->linkSignModeDropdown = Control<engine::Dropdown>("LinkMode");
        screen->linkSignExplicitlyToggle = Control<engine::Toggle>("LinkExplicitly");
        screen->switchLinkButton = Control<engine::Button>("SwitchLink");
        screen->switchAuthButton = Control<engine::Button>("SwitchAuth");
        StepFrames(1);
    }

    // Presses the button and waits for the handler's line.
    std::string Press(engine::Button& button, const std::string& handler) {
        // Cleared first, so that a line left by an earlier press of the same button cannot end the
        // wait. The string parameter hides the fixture's log handler inside this method.
        screen->outputText->set_text("");
        button.onClick().Invoke();
        // A timeout is recorded but does not stop the test; the caller then gets whatever text is
        // there, and its own checks report that.
        EXPECT_TRUE(StepUntil([&] { return Output().find(handler) != std::string::npos; })) << handler;
        return Output();
    }

    // The device's own account, made current through the screen.
    std::shared_ptr<online::IServerAuthInfo> SetUpDeviceAccount() {
        screen->serverNameInputField->set_text("local");
        // The set-up comes before the sign-in. Press waits only for the handler's line, whatever
        // its result, so a set-up that finds no saved session does not stop the method.
        Press(*screen->setupAsyncButton, "SetupByUIAsync");
        // The mode drop-down is left at its starting choice, which signs in with the device's
        // persistent anonymous identity; the switch tests find that identity on this account.
        Press(*screen->authSignAsyncButton, "SignInAndAuthByUIAsync");
        auto current = BaaSManager::Instance()->PreferredAuthInfo();
        EXPECT_TRUE(current && current->IsAuthenticated()) << Output();
        return current;
    }

    // Another account whose only identity is the social network's account, not made current.
    std::shared_ptr<online::IServerAuthInfo> MakeSocialAccount(const std::string& socialId) {
        // Set before the sign-in, which takes its identity from the SDK's current account. It
        // stays set afterwards, so the screen's own Facebook sign-in later meets the same
        // identity.
        sdk::SocialNetworkSdk::Current().SetAccount({socialId, "Fern", ""});
        auto sign = Await(BaaSManager::Instance()->SignInAsync(SignMode::Facebook, true));
        EXPECT_EQ(sign->Status(), ResultStatus::Completed) << sign->Message();
        // Authenticating through the manager leaves the preferred session alone, unlike the
        // driver's combined sign-in. That is how the device's account stays current while this one
        // is created.
        auto auth = Await(BaaSManager::Instance()->AuthenticateAsync(sign, true));
        EXPECT_TRUE(auth->IsAuthenticated()) << auth->Message();
        return auth;
    }

    // Without a session the current account is read. Passing one reads another account without
    // making it current.
    std::shared_ptr<online::IServerAccountInfo> Account(std::shared_ptr<online::IServerAuthInfo> auth = nullptr) {
        auto info = Await(BaaSManager::Instance()->GetAccountInfoAsync(std::move(auth)));
        EXPECT_EQ(info->Status(), ResultStatus::Completed) << info->Message();
        return info;
    }

    // Made together with the fixture object and so before SetUp runs, which asks it for the
    // resolver.
    std::shared_ptr<gameserver::local::StandInSocialTokens> tokens =
        std::make_shared<gameserver::local::StandInSocialTokens>();
};

// The Facebook identity is the only one the other account has, so moving it away would leave that
// account with none. This is why a new anonymous identity must turn up there.
TEST_F(BaaSSyncExamplesUITest, SwitchLinkMovesTheIdentityAndLeavesTheOtherAccountAFreshOne) {
    auto current = SetUpDeviceAccount();
    auto other = MakeSocialAccount("fb-7001");
    // With a single account there would be nothing to move, so the test stops here if both
    // sign-ins reached the same one.
    ASSERT_NE(other->UserId(), current->UserId());

    // The link mode is left at the screen's starting choice, Facebook, as the expected line
    // confirms.
    const std::string line = Press(*screen->switchLinkButton, "SwitchLinkByUIAsync");
    EXPECT_EQ(line.rfind("BaaSSyncExamplesUI->SwitchLinkByUIAsync: link result: sign mode: Facebook, link info: ", 0),
              0u) << line;
    EXPECT_NE(line.find("Completed"), std::string::npos) << line;

    auto mine = Account();
    EXPECT_TRUE(mine->IsLinkedSign(SignMode::Facebook));
    EXPECT_TRUE(mine->IsLinkedSign(SignMode::PersistentAnonymous));
    auto theirs = Account(other);
    EXPECT_FALSE(theirs->IsLinkedSign(SignMode::Facebook));
    // IsLinkedSign accepts a mode or one particular sign info. Asking with the info the client
    // holds proves that this very identity was linked, not just some identity of the same mode.
    auto fresh = BaaSManager::Instance()->GetSignInfo(SignMode::DynamicAnonymous);
    EXPECT_TRUE(theirs->IsLinkedSign(fresh)) << "the other account keeps a fresh identity";
    EXPECT_EQ(BaaSManager::Instance()->PreferredAuthInfo()->UserId(), current->UserId());
}

// The reverse of the switch link: the social identity stays where it is, and the device's
// anonymous identity moves over to it. The current account changes as a result.
TEST_F(BaaSSyncExamplesUITest, SwitchAuthMovesTheDeviceToTheAccountThatOwnsTheIdentity) {
    auto first = SetUpDeviceAccount();
    auto other = MakeSocialAccount("fb-7002");

    const std::string line = Press(*screen->switchAuthButton, "SwitchAuthByUIAsync");
    EXPECT_EQ(line.rfind("BaaSSyncExamplesUI->SwitchAuthByUIAsync: link anonymous sign mode result: sign info: ", 0),
              0u) << line;
    EXPECT_NE(line.find("Completed"), std::string::npos) << line;

    // The device now works on the other account, which holds both identities; the first account
    // kept a fresh anonymous identity in place of the device.
    ASSERT_EQ(BaaSManager::Instance()->PreferredAuthInfo()->UserId(), other->UserId());
    auto now = Account();
    EXPECT_TRUE(now->IsLinkedSign(SignMode::Facebook));
    EXPECT_TRUE(now->IsLinkedSign(SignMode::PersistentAnonymous));
    auto* manager = BaaSManager::Instance();
    // The device's own sign info is taken once and checked against both accounts: it must be on
    // the new one and gone from the first. Checking by mode alone would not show that it is this
    // device's identity.
    auto device = manager->GetSignInfo(SignMode::PersistentAnonymous);
    EXPECT_TRUE(now->IsLinkedSign(device));
    auto left = Account(first);
    EXPECT_FALSE(left->IsLinkedSign(device));
    // The first account gave up the device's identity, and the fresh one keeps it from being left
    // with none.
    EXPECT_TRUE(left->IsLinkedSign(manager->GetSignInfo(SignMode::DynamicAnonymous)));

    // The saved session is the other account's: a new set-up uses it.
    BaaSManager::Instance()->Setup("local");
    EXPECT_EQ(BaaSManager::Instance()->PreferredAuthInfo()->UserId(), other->UserId());
    // The set-up line contains the user id of the session it ended with, so finding the other
    // account's id shows which one was used.
    const std::string setup = Press(*screen->setupAsyncButton, "SetupByUIAsync");
    EXPECT_NE(setup.find(other->UserId()), std::string::npos) << setup;
}

TEST_F(BaaSSyncExamplesUITest, SwitchesThatCannotGoOnSayWhyAndChangeNothing) {
    auto current = SetUpDeviceAccount();
    struct Case {
        std::string name;
        std::string socialId;  // empty: no social account exists
        bool linkFirst;        // the identity already belongs to the current account
        std::string linkMode;
        std::string line;      // the output's beginning after the head
    };
    // Each case stops one step later: Google cannot sign in, fb-7003 signs in but no account owns
    // it, and fb-7004 already belongs to the current account. The linked case stands last, so the
    // others run while the current account has no Facebook identity.
    const Case cases[] = {
        {"unsupported mode", "", false, "Google", "sign mode: Google, sign in failed: "},
        {"nobody holds it", "fb-7003", false, "Facebook", "auth other account failed: sign mode: Facebook, auth info: "},
        {"already linked", "fb-7004", true, "Facebook",
         "already linked with current account: sign mode: Facebook, account info: "},
    };
    for (const auto& c : cases) {
        for (const char* handler : {"SwitchLinkByUIAsync", "SwitchAuthByUIAsync"}) {
            SCOPED_TRACE(c.name + " " + handler);
            // Set again in every pass, so that the sign-in below and the screen's own use this
            // case's identity.
            sdk::SocialNetworkSdk::Current().SetAccount({c.socialId, "Fern", ""});
            if (c.linkFirst) {
                auto sign = Await(BaaSManager::Instance()->SignInAsync(SignMode::Facebook, true));
                // The linked case runs once for each handler, so the second pass links an identity
                // the account already holds, and that has to complete as well.
                ASSERT_EQ(Await(BaaSManager::Instance()->LinkAccountAsync(sign))->Status(), ResultStatus::Completed);
            }
            // A caption that is not offered would leave the earlier selection in place. The
            // expected line names the mode, so the check further down would catch that.
            auto& dropdown = *screen->linkSignModeDropdown;
            for (std::size_t i = 0; i < dropdown.options().size(); ++i) {
                if (dropdown.options()[i].text == c.linkMode) dropdown.set_value(static_cast<int>(i));
            }
            // The name is turned into a std::string because comparing two char pointers would
            // compare addresses and not text.
            auto& button = std::string(handler) == "SwitchLinkByUIAsync" ? *screen->switchLinkButton
                                                                           : *screen->switchAuthButton;
            const std::string line = Press(button, handler);
            // The expected start is put together from the handler and the case: Google with the
            // link button gives "BaaSSyncExamplesUI->SwitchLinkByUIAsync: sign mode: Google, sign
            // in failed: ". What follows it is left open.
            EXPECT_EQ(line.rfind("BaaSSyncExamplesUI->" + std::string(handler) + ": " + c.line, 0), 0u) << line;
            EXPECT_EQ(BaaSManager::Instance()->PreferredAuthInfo()->UserId(), current->UserId());
            // Besides the current account being the same, it must still hold the device's
            // identity, so a switch that stopped halfway would be noticed.
            EXPECT_TRUE(Account()->IsLinkedSign(SignMode::PersistentAnonymous));
        }
    }
}

TEST_F(BaaSSyncExamplesUITest, AnInvalidLinkModeCaptionCallsNothing) {
    screen->linkSignModeDropdown->AddOptions(std::vector<std::string>{"Bogus"});
    // New options go to the end, so the last index selects the caption just added.
    screen->linkSignModeDropdown->set_value(static_cast<int>(screen->linkSignModeDropdown->options().size()) - 1);
    screen->switchAuthButton->onClick().Invoke();
    // No frame is stepped, so the line has to be written within the click. It is compared whole,
    // which also shows that nothing else replaced it.
    EXPECT_EQ(Output(), "BaaSSyncExamplesUI->TryGetLinkSignParametersByUI: sign mode Bogus is invalid");
}

TEST_F(BaaSSyncExamplesUITest, WithTheDebugSwitchTurnedOffNoButtonActs) {
    // Turned off after SetUp has started the screen, so the handlers have to check the switch on
    // each click and not just at the start.
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    screen->serverNameInputField->set_text("local");
    for (auto* button : {screen->setupAsyncButton.get(), screen->authSignAsyncButton.get(),
                         screen->switchLinkButton.get(), screen->switchAuthButton.get()}) {
        button->onClick().Invoke();
    }
    // A few frames let any call that was started after all produce its output before the checks.
    StepFrames(5);
    EXPECT_EQ(Output(), "");
    EXPECT_TRUE(handler->With("BaaSExamples->").empty());
    // No test step has signed in, so the manager must still hold an unauthenticated session; a
    // sign-in that slipped through would change that.
    EXPECT_FALSE(BaaSManager::Instance()->PreferredAuthInfo()->IsAuthenticated());
}

} // namespace
