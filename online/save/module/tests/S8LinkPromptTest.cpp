// The link prompts against the local game server: when the invitation to link is due and whether
// it offers the reward, the invitation coming back until a link to this account or a close, the
// change notes after a refresh; and a silent refresh that cannot learn a link's state keeping the
// recorded identity.

#include "online/client/BaaSManager.h"
#include "online/client/IServerAccountLinkInfo.h"
#include "online/client/IServerAccountUnlinkInfo.h"
#include "online/save/module/ActiveInfo.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/LinkInfo.h"
#include "online/save/module/LinkUnit.h"
#include "online/save/module/PopupShowOptions.h"
#include "online/save/module/tests/S7LinkSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace {

using online::LinkChangeType;
using online::LinkFromSource;
using online::LinkStatus;
using online::PopupType;
using online::SignMode;

class S8LinkPromptTest : public s7test::LinkFlowFixture {
protected:
    online::LinkUnit& Links() { return manager.get()->LinkUnit(); }

    void RefreshSilently() {
        Await(manager.get()->RefreshAllSignLinkStatusesAsync(false, LinkFromSource::RefreshStatus));
    }

    void LinkGoogle() {
        ASSERT_EQ(Switch(), LinkStatus::LinkSelf);
        adapter->shown.clear();
    }
};

TEST_F(S8LinkPromptTest, WhetherThePromptIsDueAndWhetherItOffersTheReward) {
    bool withReward = true;
    // Before any refresh there is nothing to link.
    EXPECT_FALSE(manager.get()->ShouldShowLinkPrompt(withReward));
    EXPECT_TRUE(withReward);

    RefreshSilently();
    ASSERT_EQ(manager.get()->GetSignLinkStatus(SignMode::Google), LinkStatus::NoLinked);
    EXPECT_TRUE(manager.get()->ShouldShowLinkPrompt(withReward));
    EXPECT_TRUE(withReward);

    adapter->promptPointReached = false;
    EXPECT_FALSE(manager.get()->ShouldShowLinkPrompt(withReward));
    adapter->promptPointReached = true;

    // A reward granted on another device (granted, never linked here) is not offered again.
    online::ActiveInfo cloud;
    cloud.rewardInfo.granted = true;
    manager.get()->DataUnit().UpdateLocalActiveInfo(cloud);
    EXPECT_TRUE(manager.get()->ShouldShowLinkPrompt(withReward));
    EXPECT_FALSE(withReward);
}

TEST_F(S8LinkPromptTest, AnAccountHoldingAnotherGoogleIdentityIsPromptedWithoutReward) {
    // The account got its Google identity on another device; here another Google player signs in.
    auto linked = Await(online::BaaSManager::Instance()->LinkAccountAsync(
        signer->Make(online::ResultStatus::Completed), self));
    ASSERT_EQ(linked->Status(), online::ResultStatus::Completed);
    signer->identity = "g-second";
    RefreshSilently();
    ASSERT_EQ(manager.get()->GetSignLinkStatus(SignMode::Google), LinkStatus::NoLinked);
    bool withReward = true;
    EXPECT_TRUE(manager.get()->ShouldShowLinkPrompt(withReward));
    EXPECT_FALSE(withReward);
}

TEST_F(S8LinkPromptTest, ALinkToThisAccountEndsThePromptingAndTheSocialFeatureOffNeverPrompts) {
    LinkGoogle();
    bool withReward = true;
    EXPECT_FALSE(manager.get()->ShouldShowLinkPrompt(withReward));

    online::BaaSSaveConfiguration configuration;
    configuration.features = std::vector<online::BaaSSaveFeature>{online::BaaSSaveFeature::Authentication};
    manager.get()->InitSettings("gp", configuration);
    withReward = true;
    EXPECT_FALSE(manager.get()->ShouldShowLinkPrompt(withReward));
    EXPECT_FALSE(withReward);
}

TEST_F(S8LinkPromptTest, ThePromptComesBackUntilTheChosenModeIsLinked) {
    signer->nextStatuses = {online::ResultStatus::Cancelled};
    // Google (2) cancelled, then Google again, linked.
    adapter->Answer(PopupType::LinkPromptWithReward, {2, 2});
    adapter->level = 9;
    bool ended = false;
    manager.get()->ShowLinkPromptFlow(true, [&] { ended = true; });
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    EXPECT_EQ(adapter->Types(), (std::vector<PopupType>{PopupType::LinkPromptWithReward,
                                                       PopupType::LinkPromptWithReward, PopupType::LinkReward}));
    const auto& options = adapter->shown[0].options;
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->autoShow && options->forceOnTop);
    EXPECT_FALSE(options->hideOther);
    EXPECT_EQ(manager.get()->GetSignLinkStatus(SignMode::Google), LinkStatus::LinkSelf);
    EXPECT_EQ(adapter->grants, 1);
    EXPECT_EQ(manager.get()->DataUnit().LinkRewardInfo().lastPromptLevel, 9);
}

TEST_F(S8LinkPromptTest, ClosingThePromptStoresTheLevelAndLinksNothing) {
    adapter->level = 4;
    EXPECT_FALSE(Await(Links().ShowLinkPromptFlowAsync(false)));
    EXPECT_EQ(adapter->Types(), std::vector<PopupType>{PopupType::LinkPrompt});
    EXPECT_EQ(manager.get()->DataUnit().LinkRewardInfo().lastPromptLevel, 4);
    EXPECT_EQ(signer->signIns, 0);
}

TEST_F(S8LinkPromptTest, ALinkRemovedOnTheServerIsNotedOnceByTheChangePrompt) {
    LinkGoogle();
    // Another device unlinked the identity from this account.
    auto unlinked = Await(online::BaaSManager::Instance()->UnlinkAccountAsync(
        signer->Make(online::ResultStatus::Completed), self));
    ASSERT_EQ(unlinked->Status(), online::ResultStatus::Completed);
    RefreshSilently();
    EXPECT_FALSE(manager.get()->GetLinkedSignRecordInfo(SignMode::Google).has_value());

    EXPECT_TRUE(Await(Links().ShowLinkChangePromptAsync()));
    ASSERT_EQ(adapter->Types(), std::vector<PopupType>{PopupType::LinkChange});
    const auto* extra = dynamic_cast<const online::PopupExtraInfo*>(adapter->shown[0].extra.get());
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(std::any_cast<SignMode>(extra->content1), SignMode::Google);
    EXPECT_EQ(std::any_cast<LinkChangeType>(extra->content2), LinkChangeType::Logout);
    EXPECT_TRUE(adapter->shown[0].options->autoShow && adapter->shown[0].options->hideOther);

    EXPECT_FALSE(Await(Links().ShowLinkChangePromptAsync()));
    EXPECT_EQ(adapter->shown.size(), 1u);
}

TEST_F(S8LinkPromptTest, ASilentRefreshThatCannotReachTheLinkKeepsTheRecordedIdentity) {
    LinkGoogle();
    // The account cannot be read and the identity cannot be checked (the server is out of reach).
    server->Faults().FailNext("GET /v2/account", 400, 1);
    server->Faults().FailNext("POST /v2/account/authenticate/google", 400, 1);
    RefreshSilently();
    ASSERT_TRUE(manager.get()->GetLinkedSignRecordInfo(SignMode::Google).has_value());
    EXPECT_EQ(manager.get()->GetLinkedSignRecordInfo(SignMode::Google)->id, "g-player");

    // Out of reach again, and the sign-in fails while the network still has the player signed in
    // (a time-out).
    server->Faults().FailNext("GET /v2/account", 400, 1);
    signer->keepSignedInOnFault = true;
    signer->nextStatuses = {online::ResultStatus::Faulted};
    RefreshSilently();
    EXPECT_TRUE(manager.get()->GetLinkedSignRecordInfo(SignMode::Google).has_value());

    // Signed out of the network: the entry goes; the server link itself stays.
    server->Faults().FailNext("GET /v2/account", 400, 1);
    signer->keepSignedInOnFault = false;
    signer->nextStatuses = {online::ResultStatus::Faulted};
    RefreshSilently();
    EXPECT_FALSE(manager.get()->GetLinkedSignRecordInfo(SignMode::Google).has_value());
    EXPECT_TRUE(Account(self)->IsLinkedSign(SignMode::Google));
}


TEST_F(S8LinkPromptTest, AnIdentityCheckThatFailsForAPassingReasonKeepsTheLinkForTheNextRefresh) {
    // The account no longer holds the recorded identity (another device unlinked it), so the
    // refresh asks the server whether the identity has an account of its own, and the server
    // cannot answer for now.
    const struct {
        const char* name;
        std::function<void()> fault;
    } cases[] = {
        {"service unavailable",
         [&] { server->Faults().FailNext("POST /v2/account/authenticate/google", 503, 20); }},
        {"connection dropped",
         [&] { server->Faults().DropNext("POST /v2/account/authenticate/google", 20); }},
        {"request timed out",
         [&] { server->Faults().FailNext("POST /v2/account/authenticate/google", 408, 20); }},
        {"rate limited", [&] { server->Faults().FailNext("POST /v2/account/authenticate/google", 429, 20); }},
    };
    LinkGoogle();
    auto unlinked = Await(online::BaaSManager::Instance()->UnlinkAccountAsync(
        signer->Make(online::ResultStatus::Completed), self));
    ASSERT_EQ(unlinked->Status(), online::ResultStatus::Completed);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fault();
        auto refresh = manager.get()->RefreshAllSignLinkStatusesAsync(false, LinkFromSource::RefreshStatus);
        ASSERT_TRUE(StepUntil([&] {
            retryClock->Advance(5.0);
            return refresh.IsCompleted();
        }));
        server->Faults().Clear();
        ASSERT_EQ(manager.get()->GetSignLinkStatus(SignMode::Google), LinkStatus::NoLinked);
        ASSERT_TRUE(manager.get()->GetLinkedSignRecordInfo(SignMode::Google).has_value());
        EXPECT_EQ(manager.get()->GetLinkedSignRecordInfo(SignMode::Google)->id, "g-player");
        EXPECT_TRUE(online::BaaSManager::Instance()->IsSignedIn(SignMode::Google)) << "not signed out";
        EXPECT_FALSE(Await(Links().ShowLinkChangePromptAsync())) << "no change to note";
        EXPECT_TRUE(adapter->shown.empty());
    }

    // The next refresh the server answers: the identity is linked nowhere, which is noted once and
    // signed out.
    RefreshSilently();
    EXPECT_FALSE(manager.get()->GetLinkedSignRecordInfo(SignMode::Google).has_value());
    EXPECT_TRUE(Await(Links().ShowLinkChangePromptAsync()));
    ASSERT_EQ(adapter->Types(), std::vector<PopupType>{PopupType::LinkChange});
    const auto* extra = dynamic_cast<const online::PopupExtraInfo*>(adapter->shown[0].extra.get());
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(std::any_cast<LinkChangeType>(extra->content2), LinkChangeType::Logout);
    EXPECT_FALSE(online::BaaSManager::Instance()->IsSignedIn(SignMode::Google));
}

} // namespace
