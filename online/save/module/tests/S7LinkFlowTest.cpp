// The link flows against the local game server with scripted popup answers: the one-time reward
// (stored before it is granted), unlinking and linking back, moving this installation onto the
// account a Google identity already belongs to (with the player's data choice), the refusals, and
// switching while offline.

#include "online/client/BaaSManager.h"
#include "online/client/IServerAccountInfo.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveSettings.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/LinkUnit.h"
#include "online/save/module/PopupShowOptions.h"
#include "online/save/module/tests/S7LinkSupport.h"
#include "runtime/engine/app/Application.h"
#include "testing/engine/EscapedExceptions.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using online::LinkFromSource;
using online::LinkStatus;
using online::PopupType;
using online::SignMode;

class S7LinkFlowTest : public s7test::LinkFlowFixture {};

TEST_F(S7LinkFlowTest, TheFirstLinkGrantsTheRewardOnceAndLinkingBackGrantsNothing) {
    adapter->onGrant = [] {};
    EXPECT_EQ(Switch(), LinkStatus::LinkSelf);
    EXPECT_EQ(adapter->Types(), std::vector<PopupType>{PopupType::LinkReward});
    EXPECT_EQ(adapter->grants, 1);
    EXPECT_EQ(adapter->effects, 1);
    // The reward state was stored (and saved) before the game granted the reward.
    ASSERT_EQ(adapter->rewardStoredAtGrant.size(), 1u);
    EXPECT_NE(adapter->rewardStoredAtGrant[0].find("\"everLinked\":true"), std::string::npos)
        << adapter->rewardStoredAtGrant[0];
    EXPECT_NE(adapter->rewardStoredAtGrant[0].find("\"granted\":true"), std::string::npos);
    EXPECT_TRUE(Account(self)->IsLinkedSign(SignMode::Google));
    ASSERT_TRUE(manager.get()->GetLinkedSignRecordInfo(SignMode::Google).has_value());
    EXPECT_EQ(manager.get()->GetLinkedSignRecordInfo(SignMode::Google)->id, "g-player");
    EXPECT_EQ(manager.get()->LastLinkedSignMode(), SignMode::Google);
    EXPECT_EQ(manager.get()->GetSignLinkStatus(SignMode::Google), LinkStatus::LinkSelf);

    // Unlinking answered with anything but 0 keeps everything.
    adapter->shown.clear();
    adapter->Answer(PopupType::UnlinkConfirm, {1});
    EXPECT_EQ(Switch(), LinkStatus::LinkSelf);
    EXPECT_EQ(adapter->Types(), std::vector<PopupType>{PopupType::UnlinkConfirm});
    EXPECT_TRUE(Account(self)->IsLinkedSign(SignMode::Google));

    // Confirmed, the server link, the record entry and the sign-in go; the prompt waits again.
    adapter->Answer(PopupType::UnlinkConfirm, {0});
    adapter->level = 6;
    EXPECT_EQ(Switch(), LinkStatus::NoSigned);
    EXPECT_FALSE(Account(self)->IsLinkedSign(SignMode::Google));
    EXPECT_FALSE(manager.get()->GetLinkedSignRecordInfo(SignMode::Google).has_value());
    EXPECT_EQ(manager.get()->LastLinkedSignMode(), SignMode::None);
    EXPECT_FALSE(signer->signedIn);
    EXPECT_EQ(manager.get()->DataUnit().LinkRewardInfo().lastPromptLevel, 6);

    // Linking again thanks the player without a second reward.
    adapter->shown.clear();
    EXPECT_EQ(Switch(), LinkStatus::LinkSelf);
    EXPECT_EQ(adapter->Types(), std::vector<PopupType>{PopupType::LinkBack});
    EXPECT_EQ(adapter->grants, 1);
    EXPECT_TRUE(Account(self)->IsLinkedSign(SignMode::Google));
}

TEST_F(S7LinkFlowTest, AKillWhileTheRewardIsGrantedCannotGrantItAgainAtTheNextStart) {
    hftest::ExpectEscapedExceptions(); // a kill stood in for by a throw, on purpose
    adapter->onGrant = [] { throw std::runtime_error("process killed"); };
    auto link = manager.get()->SwitchSignLinkStatusAsync(SignMode::Google, LinkFromSource::SettingPopup);
    ASSERT_TRUE(StepUntil([&] { return link.IsCompleted(); }));
    EXPECT_FALSE(link.IsCompletedSuccessfully());
    EXPECT_EQ(adapter->grants, 1);

    // The next process reads the stored state: the account counts as linked, the reward as granted.
    online::DataUnit nextStart;
    EXPECT_FALSE(nextStart.ShouldGrantLinkReward());
    EXPECT_TRUE(nextStart.LinkRewardInfo().everLinked);
    EXPECT_TRUE(nextStart.LinkRewardInfo().granted);
}

TEST_F(S7LinkFlowTest, SwitchingWhileOfflineOnlySaysSo) {
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    const LinkStatus status = Switch();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(status, LinkStatus::Unknown);
    EXPECT_EQ(adapter->Types(), std::vector<PopupType>{PopupType::NoInternet});
    EXPECT_EQ(signer->signIns, 0);
    EXPECT_FALSE(manager.get()->GetLinkedSignRecordInfo(SignMode::Google).has_value());
    EXPECT_EQ(manager.get()->GetSignLinkStatus(SignMode::Google), LinkStatus::NoSigned);
}

TEST_F(S7LinkFlowTest, ACancelledLoginIsStoredWithoutAFailurePopup) {
    signer->nextStatuses = {online::ResultStatus::Cancelled};
    EXPECT_EQ(Switch(), LinkStatus::NoSigned);
    EXPECT_TRUE(adapter->Types().empty());
    EXPECT_FALSE(Account(self)->IsLinkedSign(SignMode::Google));
}

// --- moving onto the account the identity belongs to

struct MoveCase {
    const char* name;
    bool localOriginal;
    std::vector<int> syncAnswers;
    LinkStatus status;
    std::vector<PopupType> popups;
    // -1: no data choice applied; 0 local; 1 cloud.
    int applied;
};

class S7MoveToOtherAccountTest : public s7test::LinkFlowFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(S7MoveToOtherAccountTest, TheInstallationMovesAndTheDataChoiceFollowsTheLocalProgress) {
    const MoveCase& c = GetParam();
    auto other = OtherAccountWithGoogle("g-other", true);
    signer->identity = "g-other";
    adapter->localOriginal = c.localOriginal;
    adapter->Answer(PopupType::SyncSelect, c.syncAnswers);

    EXPECT_EQ(Switch(), c.status);
    EXPECT_EQ(adapter->Types(), c.popups);
    // The installation's own identity now belongs to the other account, whatever the data choice.
    auto device = Await(online::BaaSManager::Instance()->SignInAsync(SignMode::PersistentAnonymous, true));
    auto moved = Await(online::BaaSManager::Instance()->AuthenticateAsync(device, false));
    EXPECT_EQ(moved->UserId(), other->UserId());
    EXPECT_EQ(manager.get()->AccountUserId().value_or(""), other->UserId());
    // The old account had no other identity: it is marked inactive and the record starts empty.
    EXPECT_EQ(Account(self)->DisplayName().rfind("[inactive] ", 0), 0u) << Account(self)->DisplayName();

    if (c.applied < 0) {
        EXPECT_TRUE(adapter->applies.empty());
        EXPECT_TRUE(manager.get()->IsCloudDataPending());
        return;
    }
    ASSERT_EQ(adapter->applies.size(), 1u);
    EXPECT_EQ(adapter->applies[0].cloud, c.applied == 1);
    if (c.applied == 1) {
        EXPECT_EQ(adapter->applies[0].pendingRead.value_or(""), R"({"level":7})");
    }
    EXPECT_FALSE(manager.get()->IsCloudDataPending());
    EXPECT_EQ(manager.get()->LastLinkedSignMode(), SignMode::Google);
    EXPECT_EQ(adapter->grants, 0);
}

// A player with progress of their own (a new player who bought something counts: the adapter does
// not call that fresh) is asked; only a fresh game takes the cloud unasked.
INSTANTIATE_TEST_SUITE_P(
    Choices, S7MoveToOtherAccountTest,
    ::testing::Values(MoveCase{"FreshTakesTheCloud", true, {}, LinkStatus::LinkSelf, {}, 1},
                      MoveCase{"ProgressChoosesCloud", false, {0}, LinkStatus::LinkSelf, {PopupType::SyncSelect}, 1},
                      MoveCase{"ProgressKeepsLocal", false, {1}, LinkStatus::LinkSelf, {PopupType::SyncSelect}, 0},
                      MoveCase{"ProgressClosesTheChoice", false, {-1}, LinkStatus::Unknown,
                               {PopupType::SyncSelect, PopupType::LinkFail}, -1}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    bool withMainData;
    online::CrossLinkMode crossLink;
    bool anotherLinkHere;
    std::vector<PopupType> popups;
};

class S7RefusedMoveTest : public s7test::LinkFlowFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(S7RefusedMoveTest, ARefusedMoveSignsOutOfTheModeAndKeepsTheAccount) {
    const RefusalCase& c = GetParam();
    online::BaaSSaveSettings::Editable()->crossLink = c.crossLink;
    OtherAccountWithGoogle("g-other", c.withMainData);
    signer->identity = "g-other";
    if (c.anotherLinkHere) {
        manager.get()->LinkUnit().UpdateLinkedSignInfo(SignMode::Facebook, nullptr, nullptr, true, false);
        adapter->Answer(PopupType::AccountSelect, {1});
    }

    EXPECT_EQ(Switch(), LinkStatus::NoSigned);
    online::BaaSSaveSettings::Editable()->crossLink = online::CrossLinkMode::CrossDevice;
    EXPECT_EQ(adapter->Types(), c.popups);
    EXPECT_FALSE(signer->signedIn);
    EXPECT_EQ(manager.get()->AccountUserId().value_or(""), self->UserId());
    EXPECT_TRUE(adapter->applies.empty());
    EXPECT_FALSE(manager.get()->GetLinkedSignRecordInfo(SignMode::Google).has_value());
    if (c.anotherLinkHere) {
        const auto& options = adapter->shown[0].options;
        ASSERT_NE(options, nullptr);
        EXPECT_TRUE(options->autoShow && options->hideOther && options->disableBackButton);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, S7RefusedMoveTest,
    ::testing::Values(RefusalCase{"NoCloudSave", false, online::CrossLinkMode::CrossPlatform, false, {}},
                      RefusalCase{"NoCrossLink", true, online::CrossLinkMode::NoCross, false,
                                  {PopupType::LinkForbidden}},
                      RefusalCase{"AnotherLinkCancelled", true, online::CrossLinkMode::CrossPlatform, true,
                                  {PopupType::AccountSelect}}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(S7LinkFlowTest, CrossDeviceLinkingAsksTheGameAboutTheOtherPlatform) {
    OtherAccountWithGoogle("g-other", true, "ios");
    signer->identity = "g-other";
    adapter->canLinkToPlatform = false;
    EXPECT_EQ(Switch(), LinkStatus::NoSigned);
    EXPECT_EQ(adapter->Types(), std::vector<PopupType>{PopupType::LinkForbidden});
    const auto* extra = dynamic_cast<const online::PopupExtraInfo*>(adapter->shown[0].extra.get());
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(std::any_cast<SignMode>(extra->content), SignMode::Google);
}

} // namespace
