// Account linking and account info against the local game server, signing in through the SDK
// stand-ins: links of every kind, another account's identity, the last identity's unlink, the
// linked-identity rules of the account record, and profile updates that keep absent fields.

#include "online/client/BaaSManager.h"
#include "online/client/BufferSettings.h"
#include "online/client/GoogleSigner.h"
#include "online/client/NakamaAccountInfo.h"
#include "online/client/NakamaAccountLinkInfo.h"
#include "online/client/NakamaAccountUnlinkInfo.h"
#include "online/client/NakamaAccountUpdateContent.h"
#include "online/client/NakamaSettings.h"
#include "online/client/UnsupportedSignAuthInfo.h"
#include "online/client/tests/BaasTestSupport.h"
#include "platform/GoogleSignInManager.h"
#include "platform/SDKGoogleSignInService.h"
#include "runtime/sdk/GamesServiceSdk.h"
#include "runtime/sdk/SocialNetworkSdk.h"
#include "testing/engine/EngineFixture.h"
#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/StandInSocialTokens.h"

#include <gtest/gtest.h>

namespace {

using online::BaaSManager;
using online::ResultStatus;
using online::SignMode;

constexpr const char* kSignAccountKey = "sign-account-key";

// Setup is left to the tests, since one of them needs the manager before it has run. The server
// entry is already registered, so a test can simply ask for "local".
class SignAccountTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // The token store has to exist before the options take its resolver, and the options have
        // to be complete before the server starts with them.
        tokens = std::make_shared<gameserver::local::StandInSocialTokens>();
        gameserver::local::LocalGameServerOptions options(kSignAccountKey);
        options.resolveSocialToken = tokens->Resolver();
        server = gameserver::local::LocalGameServer::Start(options);
        handler = std::make_shared<baastest::RecordingLogHandler>();
        BaaSManager::Instance()->Logger().set_LogHandler(handler);
        BaaSManager::Instance()->Logger().set_FilterLevel(online::LogLevel::Verbose);

        online::NakamaServerEntry entry;
        entry.serverName = "local";
        entry.host = server->Host();
        entry.port = server->Port();
        entry.serverKey = kSignAccountKey;
        online::NakamaSettings::Editable()->servers.push_back(entry);
        online::BufferSettings::set_StorageBufferMode(online::StorageBufferMode::None);
        // Google sign-in goes through the SDK service, so a player set on the games SDK in a test
        // is the one who signs in.
        platform::GoogleSignInManager::Instance()->set_Service(
            std::make_shared<platform::SDKGoogleSignInService>());
        sdk::SocialNetworkSdk::Current().SetInitialized(true);
    }

    void TearDown() override {
        // The server goes first, while the engine is still up, so it doesn't outlive the fixture
        // that serves it.
        server.reset();
        hftest::EngineFixture::TearDown();
    }

    // Steps the engine until the task ends, within a bound, because replies are delivered while it
    // runs. The result is read on this thread.
    template <class T> T Wait(async::Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
        return task.Result();
    }

    // Signs in on the device with the id and makes its session the preferred one.
    std::shared_ptr<online::IServerAuthInfo> SignInDevice(const std::string& deviceId) {
        auto signInfo = BaaSManager::Instance()->MakeAnonymousAuthInfo(deviceId);
        auto auth = Wait(BaaSManager::Instance()->AuthenticateAsync(signInfo));
        EXPECT_EQ(auth->Status(), ResultStatus::Completed) << auth->Message();
        // A later sign-in replaces the preferred session, so after several calls the last device's
        // account is the one that gets linked, unlinked or read.
        BaaSManager::Instance()->set_PreferredAuthInfo(auth);
        return auth;
    }

    // Gives the platform's identity, not a server session: the preferred auth info stays as it
    // was, so the identity can be linked to the account already signed in.
    std::shared_ptr<online::ISignAuthInfo> SignIn(SignMode mode) {
        auto task = BaaSManager::Instance()->SignInAsync(mode, true);
        return Wait(task);
    }

    // Fetches a new record on each call. Tests call it again after linking or updating, because a
    // record fetched earlier describes the account as it was then.
    std::shared_ptr<online::NakamaAccountInfo> Account() {
        auto info = Wait(BaaSManager::Instance()->GetAccountInfoAsync());
        EXPECT_EQ(info->Status(), ResultStatus::Completed) << info->Message();
        return std::dynamic_pointer_cast<online::NakamaAccountInfo>(info);
    }

    std::shared_ptr<gameserver::local::StandInSocialTokens> tokens;
    std::unique_ptr<gameserver::local::LocalGameServer> server;
    std::shared_ptr<baastest::RecordingLogHandler> handler;
};

TEST_F(SignAccountTest, CallsBeforeSetupAnswerNotInitialized) {
    auto* manager = BaaSManager::Instance();
    std::shared_ptr<online::IServerAccountLinkInfo> link;
    manager->LinkAccount(baastest::AnonymousSignInfo("device-before-setup"), [&](auto r) { link = r; });
    // Nothing has stepped the engine, so the callback must have run inside the call.
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Message(), "client is NOT initialized");
    auto unlink = manager->UnlinkAccountAsync(baastest::AnonymousSignInfo("device-before-setup"));
    ASSERT_TRUE(unlink.IsCompleted());
    EXPECT_EQ(unlink.Result()->Status(), ResultStatus::Faulted);
    auto account = manager->GetAccountInfoAsync();
    ASSERT_TRUE(account.IsCompleted());
    // A faulted account record holds no identities, so the question is answered with false.
    EXPECT_FALSE(account.Result()->IsLinkedSign(SignMode::PersistentAnonymous));
    auto update = manager->UpdateAccountInfoAsync(std::make_shared<online::NakamaAccountUpdateContent>());
    ASSERT_TRUE(update.IsCompleted());
    EXPECT_EQ(update.Result()->Message(), "client is NOT initialized");
    EXPECT_EQ(manager->MakeLinkFault("x")->Status(), ResultStatus::Faulted);
    EXPECT_EQ(manager->MakeUnlinkFault("y")->Message(), "y");
}

TEST_F(SignAccountTest, LinkedIdentitiesOfEveryKind) {
    auto* manager = BaaSManager::Instance();
    manager->Setup("local");
    manager->RegisterSigner(SignMode::PersistentAnonymous);
    manager->RegisterSigner(SignMode::Facebook);
    manager->RegisterSigner(SignMode::Google);
    SignInDevice("device-link-0001");

    auto account = Account();
    EXPECT_TRUE(account->IsLinkedSign(SignMode::PersistentAnonymous));
    EXPECT_FALSE(account->IsLinkedSign(SignMode::DynamicAnonymous));
    // Last means that the account has no other identity and that this is the one it has. A
    // different device id therefore gives false, even on an account with a single link.
    EXPECT_TRUE(account->IsLastLinkedSign(manager->MakeAnonymousAuthInfo("device-link-0001")));
    EXPECT_FALSE(account->IsLastLinkedSign(manager->MakeAnonymousAuthInfo("device-link-0002")));

    // A dynamic device, the games platform and the social network join the account.
    auto dynamic = manager->MakeAnonymousAuthInfo("device-link-0001[2024-03-03-14-05-09]inactive");
    EXPECT_EQ(Wait(manager->LinkAccountAsync(dynamic))->Status(), ResultStatus::Completed);
    // The player must be set before signing in, as the sign-in takes its id from there.
    sdk::GamesServiceSdk::Current().SetPlayer({"g-3003", "Gwen", ""});
    auto google = SignIn(SignMode::Google);
    ASSERT_EQ(google->Status(), ResultStatus::Completed) << google->Message();
    auto googleLink = std::dynamic_pointer_cast<online::ISignAuthLinkInfo>(google);
    ASSERT_TRUE(googleLink);
    EXPECT_EQ(Wait(manager->LinkAccountAsync(google))->Status(), ResultStatus::Completed);
    // The link id is read from the sign info that was passed to the link call, not from the call's
    // result.
    EXPECT_EQ(googleLink->LinkId(), "g-3003") << "the server's id of the platform account";
    sdk::SocialNetworkSdk::Current().SetAccount({"fb-3003", "Fern", ""});
    auto facebook = SignIn(SignMode::Facebook);
    std::shared_ptr<online::IServerAccountLinkInfo> fbLink;
    manager->LinkAccount(facebook, [&](auto r) { fbLink = r; });
    ASSERT_TRUE(StepUntil([&] { return fbLink != nullptr; }));
    EXPECT_EQ(fbLink->Status(), ResultStatus::Completed) << fbLink->Message();

    account = Account();
    EXPECT_TRUE(account->IsLinkedSign(SignMode::DynamicAnonymous));
    EXPECT_TRUE(account->IsLinkedSign(SignMode::Google));
    EXPECT_TRUE(account->IsLinkedSign(SignMode::Facebook));
    EXPECT_FALSE(account->IsLinkedSign(SignMode::Apple));
    EXPECT_FALSE(account->IsLinkedSign(SignMode::None));
    EXPECT_TRUE(account->IsLinkedSign(google));
    EXPECT_TRUE(account->IsLinkedSign(facebook));
    // Google is linked, but so are two devices and Facebook, so it is not the last identity.
    EXPECT_FALSE(account->IsLastLinkedSign(google));
    // A games-platform sign info without link id is compared by its id.
    baastest::TestGoogleSignInfo byId(SignMode::Google, "g-3003", "");
    EXPECT_TRUE(account->IsLinkedSign(std::make_shared<baastest::TestGoogleSignInfo>(byId)));
    baastest::TestGoogleSignInfo other(SignMode::Google, "g-9999", "");
    EXPECT_FALSE(account->IsLinkedSign(std::make_shared<baastest::TestGoogleSignInfo>(other)));
    // Device ids never reach the record's text form.
    EXPECT_EQ(account->ToString().find("device-link-0001"), std::string::npos);

    // The same identities authenticate into this account from now on.
    auto again = Wait(manager->AuthenticateAsync(google, false));
    EXPECT_EQ(again->Status(), ResultStatus::Completed);
    // The same user id shows that the linked identity leads to this account and did not open a new
    // one.
    EXPECT_EQ(again->UserId(), account->Id());

    // Unlinking them leaves the first device.
    EXPECT_EQ(Wait(manager->UnlinkAccountAsync(facebook))->Status(), ResultStatus::Completed);
    EXPECT_EQ(Wait(manager->UnlinkAccountAsync(google))->Status(), ResultStatus::Completed);
    EXPECT_EQ(Wait(manager->UnlinkAccountAsync(dynamic))->Status(), ResultStatus::Completed);
    account = Account();
    EXPECT_FALSE(account->IsLinkedSign(SignMode::Google));
    EXPECT_FALSE(account->IsLinkedSign(SignMode::Facebook));
    // This was false for Google while four identities were linked; with one left, the device is
    // the last again.
    EXPECT_TRUE(account->IsLastLinkedSign(manager->MakeAnonymousAuthInfo("device-link-0001")));
}

TEST_F(SignAccountTest, RefusedLinksAndUnlinksNameTheirReason) {
    auto* manager = BaaSManager::Instance();
    manager->Setup("local");
    manager->RegisterSigner(SignMode::PersistentAnonymous);
    SignInDevice("device-owner-b001"); // another account holds this device
    // Signing in second makes account a the preferred one, so the link below tries to add b's
    // device to a.
    SignInDevice("device-owner-a001");

    auto taken = Wait(manager->LinkAccountAsync(manager->MakeAnonymousAuthInfo("device-owner-b001")));
    EXPECT_EQ(taken->Status(), ResultStatus::Faulted);
    // The reason is what lets a caller tell an identity held by another account from other faults.
    EXPECT_EQ(taken->FaultReason(), online::ServerLinkFaultReason::AlreadyLinkOther);

    // Account a has this one device, and removing it would leave no way to sign in, so the server
    // refuses.
    auto last = Wait(manager->UnlinkAccountAsync(manager->MakeAnonymousAuthInfo("device-owner-a001")));
    EXPECT_EQ(last->Status(), ResultStatus::Faulted);
    EXPECT_EQ(last->FaultReason(), online::ServerUnlinkFaultReason::NoOrLastLink);
    EXPECT_TRUE(Account()->IsLinkedSign(SignMode::PersistentAnonymous)) << "the last identity stays";

    auto unsupported =
        Wait(manager->LinkAccountAsync(std::make_shared<online::UnsupportedSignAuthInfo>(SignMode::Apple)));
    EXPECT_EQ(unsupported->Status(), ResultStatus::Faulted);
    EXPECT_EQ(unsupported->Message(), "NOT supported sign type online::UnsupportedSignAuthInfo");

    // A refused session: unlink is Unauthenticated.
    server->ExpireSessions();
    auto refused = Wait(manager->UnlinkAccountAsync(manager->MakeAnonymousAuthInfo("device-owner-a001")));
    EXPECT_EQ(refused->FaultReason(), online::ServerUnlinkFaultReason::Unauthenticated);

    // Fault reasons by code, first match wins.
    struct UnlinkCase {
        int grpc;
        long status;
        online::ServerUnlinkFaultReason reason;
    };
    // The gRPC code is looked at first: 7 with status 401 gives NoOrLastLink, and 16 with 403
    // gives Unauthenticated, although each HTTP status alone would say the opposite. With gRPC
    // code 0 the HTTP status decides, and 3 with 400 matches neither.
    const UnlinkCase cases[] = {{7, 401, online::ServerUnlinkFaultReason::NoOrLastLink},
                                {16, 403, online::ServerUnlinkFaultReason::Unauthenticated},
                                {0, 401, online::ServerUnlinkFaultReason::Unauthenticated},
                                {0, 403, online::ServerUnlinkFaultReason::NoOrLastLink},
                                {3, 400, online::ServerUnlinkFaultReason::Unknown}};
    for (const auto& c : cases) {
        // A new record per case keeps the codes of one row out of the next.
        online::NakamaAccountUnlinkInfo info;
        info.set_GrpcStatusCode(c.grpc);
        info.set_StatusCode(c.status);
        EXPECT_EQ(info.FaultReason(), c.reason) << c.grpc << "/" << c.status;
    }
}

TEST_F(SignAccountTest, UpdateKeepsAbsentFieldsAndClearsEmptyOnes) {
    auto* manager = BaaSManager::Instance();
    manager->Setup("local");
    manager->RegisterSigner(SignMode::PersistentAnonymous);
    SignInDevice("device-update-001");

    auto first = std::make_shared<online::NakamaAccountUpdateContent>();
    first->set_DisplayName("Rider");
    first->set_Location("Oslo");
    first->set_Timezone("Europe/Oslo");
    EXPECT_EQ(Wait(manager->UpdateAccountInfoAsync(first))->Status(), ResultStatus::Completed);

    // Display name and timezone are not set here, so they must survive from the first update.
    // Location is set to empty text, which is a value and replaces "Oslo".
    auto second = std::make_shared<online::NakamaAccountUpdateContent>();
    second->set_Location(""); // cleared
    second->set_LangTag("nb");
    std::shared_ptr<online::IServerAccountUpdateInfo> updated;
    manager->UpdateAccountInfo(second, [&](auto r) { updated = r; });
    ASSERT_TRUE(StepUntil([&] { return updated != nullptr; }));
    EXPECT_EQ(updated->Status(), ResultStatus::Completed) << updated->Message();

    auto account = Account();
    EXPECT_EQ(account->DisplayName(), "Rider");
    EXPECT_EQ(account->Timezone(), "Europe/Oslo");
    EXPECT_EQ(account->LangTag(), "nb");
    EXPECT_EQ(account->Location(), "");
    // The text form shows an absent field and an empty one alike: Location was set to "" and
    // UserName was never set. It can't be used to tell which fields an update will change.
    EXPECT_EQ(second->ToString(),
              "UserName: , DisplayName: , AvatarUrl: , LangTag: nb, Location: , Timezone: ");

    auto none = Wait(manager->UpdateAccountInfoAsync(nullptr));
    EXPECT_EQ(none->Status(), ResultStatus::Faulted);
    EXPECT_EQ(none->Message(), "empty update content");
    // The refusal is expected in the log exactly once, so the reason isn't reported again on its
    // way to the caller.
    EXPECT_EQ(handler->With("NakamaAuthenticator->UpdateAccountInfoAsync: empty update content").size(), 1u);
}

} // namespace
