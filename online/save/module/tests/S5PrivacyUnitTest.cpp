// The privacy unit against the local game server: a forget-me deletes the caller's own data only,
// tells the player, keeps the service off and is remembered by the next start until consent comes
// back; a forget-me without a usable session sends nothing; no consent and the service check.

#include "online/client/BaaSManager.h"
#include "online/client/BufferSettings.h"
#include "online/client/INakamaResultInfo.h"
#include "online/client/IServerRpcInfo.h"
#include "online/client/WriteBufferedStorage.h"
#include "online/client/tests/StorageServerSupport.h"
#include "online/save/module/BaaSSaveConfiguration.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/PrivacyUnit.h"
#include "online/save/module/tests/S2AuthAdapterSupport.h"
#include "runtime/engine/app/SystemInfo.h"

#include <gtest/gtest.h>

#include <chrono>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using online::PopupType;
using online::PrivacyUnit;

constexpr const char* kS5Prefix = "hf";

class S5PrivacyAdapter : public s2test::RecordingSaveAdapter {
public:
    bool ready = true;
    bool consent = true;
    int settingsOpened = 0;
    std::vector<bool> resets;
    std::string deletePayload = R"({"user_id":"somebody-else"})";

    void OnAuthenticationChanged(online::SignMode, std::shared_ptr<online::IServerAuthInfo>, bool, bool) override {}
    bool IsPrivacyReady() override { return ready; }
    bool IsPrivacyConsent() override { return consent; }
    void WantToChangePrivacySettings() override { ++settingsOpened; }
    void OnGameReset(bool resetProgress) override { resets.push_back(resetProgress); }
    std::shared_ptr<online::RpcRequest> PrivacyForgetMeDeleteAccountRpcRequest() override {
        auto request = std::make_shared<online::RpcRequest>();
        request->RpcId = std::string(kS5Prefix) + "_mp_delete_account";
        request->PayloadJson = deletePayload;
        return request;
    }
    std::vector<std::shared_ptr<online::RpcRequest>> PrivacyForgetMeAdditionalRpcRequests() override {
        auto request = std::make_shared<online::RpcRequest>();
        request->RpcId = std::string(kS5Prefix) + "_collect_helpshift_forget_me_user";
        return {request};
    }
};

class S5PrivacyUnitTest : public storagetest::StorageServerFixture {
protected:
    void SetUp() override {
        storagetest::StorageServerFixture::SetUp();
        server->RegisterPrivacyRpcs(kS5Prefix);
        engine::SystemInfo::set_deviceUniqueIdentifier("s5-privacy-installation");
        manager = online::BaaSSaveManager::Instance();
        manager.get()->set_Adapter(adapter);
        Initialize();
    }

    void Initialize() {
        online::BaaSSaveConfiguration configuration;
        configuration.features = std::vector<online::BaaSSaveFeature>{online::BaaSSaveFeature::Authentication,
                                                                      online::BaaSSaveFeature::DataSync};
        AwaitEnd(manager.get()->Initialize("local", "gp", configuration));
    }

    void AwaitEnd(const async::Task<void>& task) { ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); })); }

    int RpcCalls() const { return server->Faults().CallCount("POST /v2/rpc/*"); }

    std::shared_ptr<S5PrivacyAdapter> adapter = std::make_shared<S5PrivacyAdapter>();
    engine::Ref<online::BaaSSaveManager> manager;
};

TEST_F(S5PrivacyUnitTest, AForgetMeDeletesOnlyTheCallersDataAndHoldsTheServiceOffUntilConsent) {
    // The client starts read-only until a start-up settles the summary; the saves are seeded here.
    online::BaaSManager::Instance()->EnableStorageAccess(online::ServerStorageAccess::Write);
    auto other = SignIn("s5-other-device");
    ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":2})", other, true)));
    auto self = SignIn("s5-self-device");
    ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":8})", self, true)));

    auto response = Await(manager.get()->ForgetMeAsync());
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->Status(), online::ResultStatus::Completed);
    EXPECT_EQ(adapter->popups, std::vector<PopupType>{PopupType::PrivacyForgetMe});
    EXPECT_TRUE(adapter->lastOptions->autoShow && adapter->lastOptions->forceOnTop && adapter->lastOptions->dontDestroy);
    EXPECT_FALSE(adapter->lastOptions->disableBackButton);
    EXPECT_EQ(adapter->resets, std::vector<bool>{false});
    EXPECT_TRUE(online::BaaSSaveManager::IsForgetMe());
    EXPECT_TRUE(manager.get()->IsServiceDisabled());
    EXPECT_TRUE(PrivacyUnit::IsForgetMeStored());

    // The caller's save is gone; the account the payload named is untouched.
    EXPECT_FALSE(Await(online::BaaSSaveUtil::ReadMainDataAsync(self, true)).Data.has_value());
    EXPECT_EQ(Await(online::BaaSSaveUtil::ReadMainDataAsync(other, true)).Data.value_or(""), R"({"level":2})");

    // A later start reads the stored request: nothing is created until consent comes back.
    online::BaaSSaveManager::set_IsForgetMe(false);
    manager.get()->ResumeService();
    Initialize();
    EXPECT_TRUE(manager.get()->IsServiceDisabled());
    EXPECT_TRUE(online::BaaSSaveManager::IsForgetMe());
    EXPECT_FALSE(Await(manager.get()->StartUpAndCheckAuthChangeAsync()));

    AwaitEnd(manager.get()->UpdatePrivacyConsentAsync(true));
    EXPECT_FALSE(manager.get()->IsServiceDisabled());
    EXPECT_FALSE(PrivacyUnit::IsForgetMeStored());
}

TEST_F(S5PrivacyUnitTest, WithoutAUsableSessionNothingIsSentButTheGameIsStillDisabled) {
    online::BaaSManager::Instance()->set_PreferredAuthInfo(nullptr);
    server->Faults().FailNext("POST /v2/account/authenticate/device", 400, 3);
    auto response = Await(manager.get()->ForgetMeAsync());
    EXPECT_FALSE(response.has_value());
    EXPECT_EQ(RpcCalls(), 0);
    EXPECT_TRUE(adapter->popups.empty());
    EXPECT_TRUE(online::BaaSSaveManager::IsForgetMe());
    EXPECT_TRUE(manager.get()->IsServiceDisabled());
}

TEST_F(S5PrivacyUnitTest, NoConsentSwitchesOffAndOffersTheSettingsButNotDuringAForgetMe) {
    adapter->popupAnswer = 1;
    AwaitEnd(manager.get()->UpdatePrivacyConsentAsync(false));
    EXPECT_TRUE(manager.get()->IsServiceDisabled());
    EXPECT_EQ(adapter->popups, std::vector<PopupType>{PopupType::PrivacyNoConsent});
    EXPECT_EQ(adapter->settingsOpened, 1);
    auto* extra = dynamic_cast<online::PopupExtraInfo*>(adapter->lastExtra.get());
    ASSERT_NE(extra, nullptr);
    auto features = std::any_cast<std::set<online::BaaSSaveFeature>>(extra->content);
    EXPECT_EQ(features.count(online::BaaSSaveFeature::DataSync), 1u);

    // While a forget-me waits on its popup, a no-consent change only logs.
    SignIn("s5-busy-device");
    adapter->popupAnswer = 0;
    adapter->popups.clear();
    struct HoldingAdapter : S5PrivacyAdapter {
        std::function<void(int)> open;
        void ShowSelectionPopup(PopupType type, std::shared_ptr<online::PopupShowOptions>,
                                std::shared_ptr<online::IPopupExtraInfo>, std::function<void(int)> end) override {
            popups.push_back(type);
            open = std::move(end);
        }
    };
    auto holding = std::make_shared<HoldingAdapter>();
    manager.get()->set_Adapter(holding);
    manager.get()->ResumeService();
    async::Task<std::optional<online::RpcResponse>> forget = manager.get()->ForgetMeAsync();
    ASSERT_TRUE(StepUntil([&] { return !holding->popups.empty(); }));
    AwaitEnd(manager.get()->UpdatePrivacyConsentAsync(false));
    EXPECT_EQ(holding->popups.size(), 1u);
    EXPECT_FALSE(handler->With("PrivacyUnit->ChangeToNoConsentAsync: skip because inn forgetting me").empty());
    holding->open(0);
    EXPECT_TRUE(StepUntil([&] { return forget.IsCompleted(); }));
}

TEST_F(S5PrivacyUnitTest, TheServiceCheckAnswersFalseWithThePopupOnlyWhileOff) {
    EXPECT_TRUE(Await(manager.get()->CheckServiceAvailableAsync()));
    EXPECT_TRUE(adapter->popups.empty());
    manager.get()->DisableService();
    for (int answer : {0, 1}) {
        adapter->popupAnswer = answer;
        EXPECT_FALSE(Await(manager.get()->CheckServiceAvailableAsync()));
    }
    EXPECT_EQ(adapter->popups, (std::vector<PopupType>{PopupType::PrivacyUnavailable, PopupType::PrivacyUnavailable}));
    EXPECT_EQ(adapter->settingsOpened, 1);
}


// The forget-me popup holds the flow after the deletion: the game may save meanwhile, and the write
// buffer keeps its own upload loop. Here the client buffers its writes as the game does.
class S5ForgetMeBufferedTest : public S5PrivacyUnitTest {
protected:
    void SetUp() override {
        S5PrivacyUnitTest::SetUp();
        online::BufferSettings::Editable()->uploadInterval = 10.0f;
        online::BufferSettings::Editable()->retryInterval = 10.0f;
        online::BufferSettings::set_StorageBufferMode(online::StorageBufferMode::Write);
        online::BaaSManager::Instance()->Setup("local");
    }

    // More frame time than the buffer's upload and retry intervals, with its retries let through.
    void LetTheBufferRun() {
        for (int i = 0; i < 60; ++i) {
            StepFrames(1, 0.5f);
            retryClock->Advance(5.0);
        }
        StepUntil([] {
            auto* buffered = online::WriteBufferedStorage::Instance();
            return buffered == nullptr || !buffered->IsBufferUploading();
        });
    }

    struct HoldingPopups : S5PrivacyAdapter {
        std::function<void(int)> open;
        void ShowSelectionPopup(PopupType type, std::shared_ptr<online::PopupShowOptions>,
                                std::shared_ptr<online::IPopupExtraInfo>, std::function<void(int)> end) override {
            popups.push_back(type);
            open = std::move(end);
        }
    };
};

TEST_F(S5ForgetMeBufferedTest, NothingSavedDuringTheForgetMePopupBringsTheDeletedDataBack) {
    online::BaaSManager::Instance()->EnableStorageAccess(online::ServerStorageAccess::Write);
    auto self = SignIn("s5-forget-buffered");
    ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":8})", self, true)));
    // A save the buffer still holds when the player asks to be forgotten.
    ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":8,"queued":true})", self, false)));

    auto holding = std::make_shared<HoldingPopups>();
    manager.get()->set_Adapter(holding);
    async::Task<std::optional<online::RpcResponse>> forget = manager.get()->ForgetMeAsync();
    ASSERT_TRUE(StepUntil([&] { return holding->open != nullptr; }));
    EXPECT_EQ(holding->popups, std::vector<PopupType>{PopupType::PrivacyForgetMe});
    EXPECT_FALSE(Await(online::BaaSSaveUtil::ReadMainDataAsync(self, true)).Data.has_value());

    // The game saves while the popup is open, directly and through the buffer, and the buffer's
    // upload loop gets its time.
    EXPECT_FALSE(Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":9})", self, true)));
    Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":9,"buffered":true})", self, false));
    LetTheBufferRun();
    EXPECT_FALSE(Await(online::BaaSSaveUtil::ReadMainDataAsync(self, true)).Data.has_value())
        << "the deleted save came back during the popup";

    holding->open(0);
    ASSERT_TRUE(StepUntil([&] { return forget.IsCompleted(); }));
    LetTheBufferRun();
    EXPECT_FALSE(Await(online::BaaSSaveUtil::ReadMainDataAsync(self, true)).Data.has_value())
        << "the deleted save came back after the forget-me";
    EXPECT_TRUE(manager.get()->IsServiceDisabled());

    // Consent in the same process: the service writes again.
    manager.get()->set_Adapter(adapter);
    AwaitEnd(manager.get()->UpdatePrivacyConsentAsync(true));
    EXPECT_FALSE(manager.get()->IsServiceDisabled());
    EXPECT_TRUE(online::BaaSManager::Instance()->IsAccessAllowed(online::ServerStorageAccess::Write));
}

TEST_F(S5ForgetMeBufferedTest, AForgetMeRefusesBufferedWritesAndDeletesOnlyAfterAPassOnItsWay) {
    online::BaaSManager::Instance()->EnableStorageAccess(online::ServerStorageAccess::Write);
    auto self = SignIn("s5-forget-pass");
    ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":7})", self, true)));
    // A buffered save whose pass is on its way, slowly, when the player asks to be forgotten.
    ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":8,"pass":true})", self, false)));
    server->Faults().DelayRoute("PUT /v2/storage", std::chrono::milliseconds(400), 1);
    ASSERT_TRUE(StepUntil([&] {
        StepFrames(1, 0.5f);
        auto* buffered = online::WriteBufferedStorage::Instance();
        return buffered != nullptr && buffered->IsBufferUploading();
    }));

    auto holding = std::make_shared<HoldingPopups>();
    manager.get()->set_Adapter(holding);
    async::Task<std::optional<online::RpcResponse>> forget = manager.get()->ForgetMeAsync();
    ASSERT_TRUE(StepUntil([&] { return holding->open != nullptr; }));
    EXPECT_FALSE(Await(online::BaaSSaveUtil::ReadMainDataAsync(self, true)).Data.has_value())
        << "the pass on its way landed after the delete";

    // A save while the popup is open is refused, not buffered for the account's next session.
    EXPECT_FALSE(
        Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":9,"duringPopup":true})", self, false)));
    LetTheBufferRun();
    holding->open(0);
    ASSERT_TRUE(StepUntil([&] { return forget.IsCompleted(); }));
    // Consent and the next session of the same installation: nothing of the forgotten account goes up.
    manager.get()->set_Adapter(adapter);
    AwaitEnd(manager.get()->UpdatePrivacyConsentAsync(true));
    auto again = SignIn("s5-forget-pass");
    LetTheBufferRun();
    EXPECT_FALSE(Await(online::BaaSSaveUtil::ReadMainDataAsync(again, true)).Data.has_value());
    EXPECT_FALSE(Await(online::BaaSSaveUtil::ReadMainDataAsync(self, true)).Data.has_value());
}

// Two installations of one account: the first asks to be forgotten. The second, which goes on
// playing, cannot write the forgotten account's save back, and the first's old session is refused
// everywhere, its votes among them.
TEST_F(S5ForgetMeBufferedTest, AForgetMeOnOneInstallationEndsTheAccountsSessionsOnTheOther) {
    server->RegisterContestRpcs(kS5Prefix);
    online::BaaSManager::Instance()->EnableStorageAccess(online::ServerStorageAccess::Write);
    auto first = SignIn("s5-two-devices-first");
    const std::string userId = first->UserId();
    server->Store().Link(userId, gameserver::local::IdentityKind::Device, "s5-two-devices-second");
    auto second = Await(online::BaaSManager::Instance()->AuthenticateAsync(
        baastest::AnonymousSignInfo("s5-two-devices-second")));
    ASSERT_EQ(second->Status(), online::ResultStatus::Completed);
    ASSERT_EQ(second->UserId(), userId);
    ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":8})", first, true)));

    auto response = Await(manager.get()->ForgetMeAsync());
    ASSERT_TRUE(response.has_value());
    ASSERT_EQ(response->Status(), online::ResultStatus::Completed);

    // The process now plays the second installation, whose session is still in hand.
    online::BaaSManager::Instance()->set_PreferredAuthInfo(second);
    online::BaaSManager::Instance()->EnableStorageAccess(online::ServerStorageAccess::Write);
    const int writes = server->Faults().CallCount("PUT /v2/storage");
    EXPECT_TRUE(
        Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":9,"second":true})", second, false)));
    LetTheBufferRun();
    EXPECT_GT(server->Faults().CallCount("PUT /v2/storage"), writes) << "the buffer's pass sent the save";
    EXPECT_FALSE(handler->With("write failed").empty());
    EXPECT_FALSE(server->Store().HasAccount(userId));
    EXPECT_TRUE(server->Store().ReadObjects(userId, {{"savedata", "main", userId, ""}}, true).empty())
        << "the forgotten account's save came back";

    auto vote =
        Await(online::BaaSManager::Instance()->RpcAsync(std::string(kS5Prefix) + "_mp_vote", "{}", first));
    ASSERT_NE(vote, nullptr);
    EXPECT_EQ(vote->Status(), online::ResultStatus::Faulted);
    const auto* codes = dynamic_cast<const online::INakamaResultInfo*>(vote.get());
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(codes->StatusCode(), 401);
    EXPECT_EQ(codes->GrpcStatusCode(),
              static_cast<std::int32_t>(online::ServerGrpcStatusCode::Unauthenticated));
}

// One installation: a forget-me, then consent in the same process, then the installation signs in
// again. With the deletion refused the account is still there and the same; with it answered the
// sign-in makes a new account. The consent's own start-up makes none. Either way a save the buffer
// holds reaches the server afterwards.
TEST_F(S5ForgetMeBufferedTest, AfterAForgetMeAndConsentTheInstallationsNextSessionSavesAgain) {
    struct Case {
        const char* name;
        bool deleteFails;
    };
    for (const Case c : {Case{"the deletion refused", true}, Case{"the deletion answered", false}}) {
        SCOPED_TRACE(c.name);
        const std::string device = std::string("s5-one-device-") + (c.deleteFails ? "kept" : "gone");
        online::BaaSManager::Instance()->EnableStorageAccess(online::ServerStorageAccess::Write);
        auto before = SignIn(device);
        const std::string oldId = before->UserId();
        ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":3})", before, true)));
        if (c.deleteFails) {
            server->Faults().FailNext(std::string("POST /v2/rpc/") + kS5Prefix + "_mp_delete_account", 500,
                                      10);
        }

        // The refused deletion is retried on the retry clock before it gives up.
        async::Task<std::optional<online::RpcResponse>> forget = manager.get()->ForgetMeAsync();
        ASSERT_TRUE(StepUntil([&] {
            retryClock->Advance(5.0);
            return forget.IsCompleted();
        }));
        const std::optional<online::RpcResponse> response = forget.Result();
        ASSERT_TRUE(response.has_value());
        EXPECT_EQ(response->Status() == online::ResultStatus::Completed, !c.deleteFails);
        EXPECT_EQ(server->Store().HasAccount(oldId), c.deleteFails);
        server->Faults().Clear();

        const auto deviceHasAccount = [&] {
            try {
                server->Store().Authenticate(gameserver::local::IdentityKind::Device, device, false, "");
                return true;
            } catch (const std::exception&) {
                return false;
            }
        };
        AwaitEnd(manager.get()->UpdatePrivacyConsentAsync(true));
        EXPECT_FALSE(manager.get()->IsServiceDisabled());
        EXPECT_EQ(deviceHasAccount(), c.deleteFails) << "the consent's own start-up made an account";

        auto again = SignIn(device);
        EXPECT_EQ(again->UserId() == oldId, c.deleteFails);
        online::BaaSManager::Instance()->EnableStorageAccess(online::ServerStorageAccess::Write);
        const std::string save =
            std::string(R"({"level":4,"case":")") + (c.deleteFails ? "kept" : "gone") + "\"}";
        EXPECT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(save, again, false)));
        LetTheBufferRun();
        EXPECT_EQ(Await(online::BaaSSaveUtil::ReadMainDataAsync(again, true)).Data.value_or(""), save)
            << "the buffered save of the next session never reached the server";
    }
}

} // namespace
