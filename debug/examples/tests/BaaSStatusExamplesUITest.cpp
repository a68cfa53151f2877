// The status presence screen against the local game server: two users of one device get accounts of
// their own, a follow answers the other user's presence, a status change reaches the follower with
// its joins before its leaves, and the output from another thread waits for the dispatcher's frame.

#include "debug/examples/BaaSStatusExamplesUI.h"
#include "debug/examples/tests/BaaSExamplesScreenFixture.h"
#include "online/client/tests/AuthServerSupport.h"
#include "online/client/AnonymousSignSettings.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using debug::BaaSStatusExamplesUI;
using online::BaaSManager;
using online::ResultStatus;

// The screen holds two user panels that act as two devices. The tests press one user's buttons and
// look for the effect in the other's output, in the server's own records or in the log.
class BaaSStatusExamplesUITest : public examplestest::BaaSExamplesScreenFixture<BaaSStatusExamplesUI> {
protected:
    void SetUp() override {
        baastest::LocalServerFixture::SetUp();
        studio::DebugSettings::Instance()->set_IsEnabled(true);
        root = engine::GameObject::Create("StatusExamples");
        screen = root->AddComponent<BaaSStatusExamplesUI>();
        screen->outputText = Control<engine::Text>("Output");
        screen->serverNameField = Control<engine::InputField>("ServerName");
        screen->setupButton = Control<engine::Button>("Setup");
        // The suffix is what separates the users: it is added to the one device id, which gives
        // two anonymous identities and so two accounts.
        Panel(screen->userUI1, "rider", "-phone-a");
        Panel(screen->userUI2, "groom", "-phone-b");
        StepFrames(1);
    }

    // Takes the panel by reference, because it is a part of the screen and must be filled in
    // place. The key also serves as the user's name in the label, the output and the log.
    void Panel(BaaSStatusExamplesUI::UserUI& ui, const std::string& key, const std::string& suffix) {
        ui.userKey = key;
        ui.deviceSuffix = suffix;
        ui.labelText = Control<engine::Text>(key + "Label");
        ui.connectButton = Control<engine::Button>(key + "Connect");
        ui.disconnectButton = Control<engine::Button>(key + "Disconnect");
        ui.statusField = Control<engine::InputField>(key + "Status");
        ui.updateStatusButton = Control<engine::Button>(key + "UpdateStatus");
        ui.followUserIdField = Control<engine::InputField>(key + "FollowId");
        ui.followButton = Control<engine::Button>(key + "Follow");
        ui.unfollowButton = Control<engine::Button>(key + "Unfollow");
    }

    // Later steps need both users set up, so the wait is on the second user's label and the first
    // user's label must be there by then. A failed ASSERT leaves only this helper; the calling
    // test carries on.
    void SetUpUsers() {
        screen->serverNameField->set_text("local");
        screen->setupButton->onClick().Invoke();
        ASSERT_TRUE(StepUntil([&] { return screen->userUI2.labelText->text() == "groom"; }));
        EXPECT_EQ(screen->userUI1.labelText->text(), "rider");
    }

    // The account of the device's anonymous id with this suffix, found without creating one.
    std::shared_ptr<online::IServerAuthInfo> AccountOf(const std::string& suffix) {
        BaaSManager::Instance()->RegisterSigner(online::SignMode::PersistentAnonymous);
        // Builds the id the way the screen does, device id first and then the suffix: a device id
        // of "abc" would give "abc-phone-a".
        auto sign = BaaSManager::Instance()->MakeAnonymousAuthInfo(engine::SystemInfo::deviceUniqueIdentifier() + suffix);
        // Because nothing is created here, the check below also proves that the screen's set-up
        // made the account.
        auto auth = Await(BaaSManager::Instance()->AuthenticateAsync(sign, false));
        EXPECT_TRUE(auth->IsAuthenticated()) << auth->Message();
        return auth;
    }

};

TEST_F(BaaSStatusExamplesUITest, EachUserHasAnAccountOfItsOwnNamedWithoutItsId) {
    SetUpUsers();
    auto rider = AccountOf("-phone-a");
    auto groom = AccountOf("-phone-b");
    EXPECT_NE(rider->UserId(), groom->UserId());
    const std::string riderId = engine::SystemInfo::deviceUniqueIdentifier() + "-phone-a";
    const auto riderAccount = server->Store().GetAccount(rider->UserId());
    // The display name is the masked id. The next checks make sure that it does not contain the
    // full device id and that the two users' names still differ.
    EXPECT_EQ(riderAccount.displayName, engine::SystemInfo::MaskSecret(riderId));
    EXPECT_EQ(riderAccount.displayName.find(engine::SystemInfo::deviceUniqueIdentifier()), std::string::npos);
    EXPECT_NE(server->Store().GetAccount(groom->UserId()).displayName, riderAccount.displayName);
    // The client's shared suffixes are back to empty after each sign-in.
    EXPECT_EQ(online::AnonymousSignSettings::SignIdSuffix(), "");
    // The suffixes are shared settings, so one left over from the second user would carry into the
    // next anonymous sign-in.
    EXPECT_EQ(online::AnonymousSignSettings::SignPrefsKeySuffix(), "");
}

TEST_F(BaaSStatusExamplesUITest, AFollowerSeesTheOtherUsersPresenceAndStatusChanges) {
    SetUpUsers();
    // Looked up before either user connects; the id is needed both to ask the server about groom
    // and to fill rider's follow field.
    const std::string groomId = AccountOf("-phone-b")->UserId();
    auto& rider = screen->userUI1;
    auto& groom = screen->userUI2;
    rider.connectButton->onClick().Invoke();
    groom.connectButton->onClick().Invoke();
    // Following answers with the presence of a user who is online, so groom must be known to the
    // server first. Rider's own connection is then checked on the client side, as the follow is
    // sent over it.
    ASSERT_TRUE(StepUntil([&] { return !server->Presences().OnlineSessions(groomId).empty(); }));
    ASSERT_TRUE(StepUntil([&] { return screen->Server1()->Connector()->IsConnected(); }));

    rider.followUserIdField->set_text(groomId);
    rider.followButton->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Output().rfind("rider follow user status:\n", 0) == 0; })) << Output();
    EXPECT_NE(Output().find("follows: user: ApiObject: "), std::string::npos) << Output();
    EXPECT_NE(Output().find(groomId), std::string::npos) << Output();

    groom.statusField->set_text("grooming Bella");
    groom.updateStatusButton->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Output().find("grooming Bella") != std::string::npos; })) << Output();
    // One copy is taken so that the checks below all read the same text, even if a later message
    // replaces the output.
    const std::string shown = Output();
    EXPECT_EQ(shown.rfind("rider received status:\njoined: user: ", 0), 0u) << shown;
    // A status change arrives as a join with the new status and a leave of the old presence. The
    // position found here is compared with that of the new text to prove their order.
    const auto left = shown.find("left: user: ");
    ASSERT_NE(left, std::string::npos) << "a status change leaves the old presence";
    EXPECT_LT(shown.find("grooming Bella"), left) << "joins come before leaves";
    EXPECT_FALSE(handler->With("groom update status: grooming Bella").empty());
}

TEST_F(BaaSStatusExamplesUITest, AServerNameWithoutEntryBindsNoButton) {
    screen->serverNameField->set_text("nowhere");
    screen->setupButton->onClick().Invoke();
    // The label cannot signal the end here because it stays empty. The second server object is
    // waited for instead, and the first must exist by then, as it is read next.
    ASSERT_TRUE(StepUntil([&] { return screen->Server2() != nullptr; }));
    EXPECT_EQ(screen->Server1()->Connector(), nullptr);
    EXPECT_EQ(screen->userUI1.labelText->text(), "");
    screen->userUI1.connectButton->onClick().Invoke(); // nothing is bound
    EXPECT_TRUE(handler->With("rider connect").empty());
    EXPECT_FALSE(handler->With("rider has no connection to server [nowhere]").empty());
}

TEST_F(BaaSStatusExamplesUITest, OutputFromAnotherThreadWaitsForTheDispatchersFrame) {
    // A separate output object is used with the screen's dispatcher, so the test can watch each
    // message through its own callback and detach it when it likes.
    auto output = std::make_shared<debug::BaaSExamplesThreadOutput>();
    auto* dispatcher = root->GetComponent<studio::VexaThreadUpdateDispatcher>();
    ASSERT_NE(dispatcher, nullptr) << "the screen adds its per-frame dispatcher";
    std::string shown;
    output->Attach(dispatcher, [&](const std::string& message) { shown = message; });

    // On the main thread the callback runs within the call; no frame is stepped before the check.
    output->Output("on the main thread");
    EXPECT_EQ(shown, "on the main thread");

    std::thread socket([&] { output->Output("from the socket"); });
    // Joining makes sure that the message has been handed over before the next check and that the
    // other thread is done. The text is still the old one, so only the frame can deliver the new
    // one.
    socket.join();
    EXPECT_EQ(shown, "on the main thread");
    StepFrames(1);
    EXPECT_EQ(shown, "from the socket");
    EXPECT_FALSE(handler->With("output will run on vexa thread").empty());

    // Once detached (the screen went), queued and later messages are dropped.
    std::thread late([&] { output->Output("too late"); });
    // Joined before Detach, so the message is already waiting when the output is detached. The
    // frame after that would show it if it had been kept.
    late.join();
    output->Detach();
    StepFrames(1);
    EXPECT_EQ(shown, "from the socket");
}

TEST_F(BaaSStatusExamplesUITest, WithTheDebugSwitchTurnedOffNoUserIsSetUpOrConnected) {
    // Set up with the switch still on, so the buttons are bound and a connector exists. The clicks
    // that follow therefore test the switch at the time of the click.
    SetUpUsers();
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    screen->userUI1.connectButton->onClick().Invoke();
    // Emptied so that a second set-up would give itself away by writing "rider" again.
    screen->userUI1.labelText->set_text("");
    screen->setupButton->onClick().Invoke();
    // Several frames give any work that was started by mistake time to show before the checks.
    StepFrames(10);
    EXPECT_FALSE(screen->Server1()->Connector()->IsConnected());
    EXPECT_EQ(screen->userUI1.labelText->text(), "");
    EXPECT_TRUE(handler->With("rider connect").empty());
}

} // namespace
