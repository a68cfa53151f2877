/*
 * Makes link flows repeatable by answering sign-ins and popups inside the call that asks for them,
 * which leaves the manager and the server as the only parts a test waits for. The fixture connects
 * the signer and the adapter to the managers, runs start-up and keeps the resulting account. A
 * test then sets the identity and queues statuses and popup answers, calls Switch, and compares
 * the adapter's records with the accounts on the server. Queues are consumed from the front, so
 * they must be filled before the call that uses them.
 */
#pragma once
// Test helpers for the link flows: a games-platform signer whose sign-ins a test scripts, an
// adapter that answers each popup type from a script and records what the game was asked, and a
// fixture whose manager has run its start-up against the local game server with Google linkable.

#include "online/client/BaaSManager.h"
#include "online/client/GoogleAuthInfo.h"
#include "online/client/GoogleUserInfo.h"
#include "online/client/IServerAccountInfo.h"
#include "online/client/IServerAccountLinkInfo.h"
#include "online/client/ISigner.h"
#include "online/client/tests/StorageServerSupport.h"
#include "online/save/module/BaaSSaveConfiguration.h"
#include "online/save/module/ActiveInfo.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "online/save/module/PopupShowOptions.h"
#include "online/save/module/tests/S2AuthAdapterSupport.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/engine/app/SystemInfo.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace s7test {

using online::PopupType;
using online::ResultStatus;
using online::SignMode;

// Signs in as `identity` (its token is the identity, as the local server takes it) with the
// scripted status; a completed sign-in leaves the player signed in until SignOut.
class ScriptedGoogleSigner : public online::ISigner, public std::enable_shared_from_this<ScriptedGoogleSigner> {
public:
    // Change this before a switch to sign in as someone else, for example "g-other" after
    // OtherAccountWithGoogle has linked that identity to another account.
    std::string identity = "g-player";
    // One status is used up by each sign-in, and an empty queue means Completed. With {Cancelled}
    // the first sign-in is cancelled and the second succeeds.
    std::deque<ResultStatus> nextStatuses;
    bool signedIn = false;
    // When true, a failed sign-in leaves an earlier one standing; it never turns a signed-out
    // player into a signed-in one.
    bool keepSignedInOnFault = false;
    std::string avatarUrl = "https://images.example/g-player.png";
    int signIns = 0;

    bool IsSupported() override { return true; }
    bool IsSignedIn() override { return signedIn; }
    // Does not look at signedIn: even after SignOut it describes the identity as Completed, so the
    // signed-in state has to be read from IsSignedIn.
    std::shared_ptr<online::ISignAuthInfo> AuthInfo() override { return Make(ResultStatus::Completed); }
    void SignIn(bool, AuthAction endAction) override {
        ++signIns;
        ResultStatus status = ResultStatus::Completed;
        if (!nextStatuses.empty()) {
            status = nextStatuses.front();
            nextStatuses.pop_front();
        }
        // Set before the callback runs, so code called from it already sees the new state. A
        // Cancelled status with keepSignedInOnFault false signs out a player who was signed in.
        signedIn = status == ResultStatus::Completed || (signedIn && keepSignedInOnFault);
        endAction(Make(status));
    }
    // SignIn calls back before it returns, so the task is already completed when the caller
    // receives it.
    async::Task<std::shared_ptr<online::ISignAuthInfo>> SignInAsync(bool explicitly) override {
        async::TaskCompletionSource<std::shared_ptr<online::ISignAuthInfo>> done;
        SignIn(explicitly, [done](std::shared_ptr<online::ISignAuthInfo> info) mutable { done.TrySetResult(info); });
        return done.Task();
    }
    // Leaves the identity and the queued statuses alone, so a later sign-in carries on with the
    // same script.
    void SignOut() override { signedIn = false; }
    online::SignUserInfoType UserInfoType() const override { return {"GoogleUserInfo", true}; }
    // Skips the partial callback and delivers the full info at once, whether or not the player is
    // signed in.
    void RequestUserInfo(UserAction, UserAction endAction) override {
        auto info = std::make_shared<online::GoogleUserInfo>();
        info->set_Id(identity);
        info->set_Name("Rider " + identity);
        info->set_AvatarUrl(avatarUrl);
        endAction(info);
    }
    async::Task<std::shared_ptr<online::ISignUserInfo>> RequestUserInfoAsync(UserAction partAction) override {
        async::TaskCompletionSource<std::shared_ptr<online::ISignUserInfo>> done;
        RequestUserInfo(std::move(partAction),
                        [done](std::shared_ptr<online::ISignUserInfo> info) mutable { done.TrySetResult(info); });
        return done.Task();
    }
    std::string TypeName() const override { return "ScriptedGoogleSigner"; }

    // Any status but Completed gets an empty id and token, so a failed sign-in carries no identity
    // that could be linked. It changes no state, which lets the fixture use it to build an auth
    // info without a sign-in.
    std::shared_ptr<online::GoogleAuthInfo> Make(ResultStatus status) const {
        auto info = std::make_shared<online::GoogleAuthInfo>();
        info->set_Status(status);
        info->set_Id(status == ResultStatus::Completed ? identity : "");
        info->set_Token(status == ResultStatus::Completed ? identity : "");
        return info;
    }
};

// Answers each popup type from its queue (-1 when the queue is empty, as a popup that cannot be
// shown) and records the popups, grants and data choices.
class ScriptedLinkAdapter : public s2test::RecordingSaveAdapter {
public:
    // Holds shared pointers, so a test can still inspect the options and the extra info after the
    // flow has ended.
    struct Popup {
        PopupType type;
        std::shared_ptr<online::PopupShowOptions> options;
        std::shared_ptr<online::IPopupExtraInfo> extra;
    };
    // pendingRead is the cloud data the manager held at the moment of the choice. It has to be
    // taken then, because nothing is pending any more once the flow is done.
    struct Apply {
        bool cloud;
        std::optional<std::string> pendingRead;
    };

    std::map<PopupType, std::deque<int>> answers;
    std::vector<Popup> shown;
    std::vector<Apply> applies;
    // False stands for a player with progress, who is asked which data to keep; true stands for a
    // fresh game, which takes the cloud data unasked.
    bool localOriginal = false;
    bool canLinkToPlatform = true;
    bool promptPointReached = true;
    int level = 3;
    int grants = 0;
    int effects = 0;
    // What the stored reward state said when the reward was granted.
    std::vector<std::string> rewardStoredAtGrant;
    // Runs after the grant has been counted and the stored state copied, so a test can throw here
    // to stand for a kill and still check both.
    std::function<void()> onGrant;

    // Appends to what is left in the queue: {1} now and {0} later answer two popups of that type
    // in turn.
    void Answer(PopupType type, std::vector<int> indices) {
        answers[type].insert(answers[type].end(), indices.begin(), indices.end());
    }
    std::vector<PopupType> Types() const {
        std::vector<PopupType> types;
        for (const auto& popup : shown) {
            types.push_back(popup.type);
        }
        return types;
    }

    void OnAuthenticationChanged(SignMode, std::shared_ptr<online::IServerAuthInfo>, bool, bool) override {}
    void ApplySyncSelection(bool cloud, std::function<void()> endAction) override {
        // The pending data is read before endAction, since the flow continues inside that call and
        // may clear it.
        applies.push_back({cloud, online::BaaSSaveManager::Instance()->PendingCloudDataJson()});
        endAction();
    }
    bool IsLocalDataOriginal() override { return localOriginal; }
    bool IsLinkPromptPointReached(int) override { return promptPointReached; }
    std::shared_ptr<online::ILinkRewardContent> GenerateLinkRewardContent() override {
        return std::make_shared<online::ILinkRewardContent>();
    }
    void GrantLinkRewardContentDirectly(std::shared_ptr<online::ILinkRewardContent>) override {
        ++grants;
        // Copies the prefs text as it stands during the grant; reading it after the flow could not
        // show that the state was stored first.
        rewardStoredAtGrant.push_back(
            online::BaaSManager::Instance()->Prefs().GetString(online::DataUnit::PREFS_KEY_LINK_REWARD, ""));
        if (onGrant) {
            onGrant();
        }
    }
    void ShowGrantLinkRewardContentEffect(std::shared_ptr<online::ILinkRewardContent>,
                                          std::function<void()> endAction) override {
        ++effects;
        endAction();
    }
    bool CanLinkToPlatform(const std::string&, SignMode) override { return canLinkToPlatform; }
    void ShowSelectionPopup(PopupType popupType, std::shared_ptr<online::PopupShowOptions> showOptions,
                            std::shared_ptr<online::IPopupExtraInfo> extraInfo,
                            std::function<void(int)> endAction) override {
        shown.push_back({popupType, showOptions, extraInfo});
        int answer = -1;
        // A type without a script gets an empty queue here and so the answer -1. With {0} queued,
        // the first popup gets 0 and the second -1.
        auto& queue = answers[popupType];
        if (!queue.empty()) {
            answer = queue.front();
            // Removed before endAction runs, so a popup of the same type opened from the callback
            // takes the next answer and not this one again.
            queue.pop_front();
        }
        endAction(answer);
    }
    int GameCurrLevel() override { return level; }
};

class LinkFlowFixture : public storagetest::StorageServerFixture {
protected:
    // Differs from the "s7-other-device" used for the other account, so the two installations do
    // not share an identity.
    static constexpr const char* kDevice = "s7-link-device";

    void SetUp() override {
        storagetest::StorageServerFixture::SetUp();
        engine::SystemInfo::set_deviceUniqueIdentifier(kDevice);
        // The device id, the signer and the adapter are all in place before Initialize and
        // StartUpAsync, so start-up already works with the scripted ones.
        online::BaaSManager::Instance()->RegisterSigner(SignMode::Google, signer, true);
        manager = online::BaaSSaveManager::Instance();
        manager.get()->set_Adapter(adapter);
        online::BaaSSaveConfiguration configuration;
        configuration.features = std::vector<online::BaaSSaveFeature>{online::BaaSSaveFeature::Authentication,
                                                                      online::BaaSSaveFeature::DataSync,
                                                                      online::BaaSSaveFeature::SocialSign};
        configuration.signModes = std::vector<SignMode>{SignMode::Google};
        auto init = manager.get()->Initialize("local", "gp", configuration);
        // Start-up is only begun once initialization has finished. A failed ASSERT here leaves
        // SetUp, and GoogleTest then skips the test body.
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }));
        auto start = manager.get()->StartUpAsync(true, false);
        ASSERT_TRUE(StepUntil([&] { return start.IsCompleted(); }));
        ASSERT_EQ(manager.get()->StartUpStatus(), online::StartUpStatus::Completed);
        // Taken once, after start-up. When a flow moves the installation to another account, this
        // still refers to the old one, so a test can check what became of it.
        self = online::BaaSManager::Instance()->PreferredAuthInfo();
        // Drops data choices made during start-up, so a test that expects exactly one counts only
        // its own.
        adapter->applies.clear();
    }

    online::LinkStatus Switch(online::LinkFromSource source = online::LinkFromSource::SettingPopup) {
        return Await(manager.get()->SwitchSignLinkStatusAsync(SignMode::Google, source));
    }

    // Another installation's account that holds the Google identity and, when asked, a cloud save.
    std::shared_ptr<online::IServerAuthInfo> OtherAccountWithGoogle(const std::string& google, bool withMainData,
                                                                    const std::string& platformId = "gp") {
        auto* client = online::BaaSManager::Instance();
        auto other = Await(client->AuthenticateAsync(baastest::AnonymousSignInfo("s7-other-device")));
        // EXPECT is used because ASSERT needs a function that returns void; a failure is reported,
        // but the remaining steps still run.
        EXPECT_EQ(other->Status(), ResultStatus::Completed);
        // A separate signer keeps the fixture's own identity, signed-in state and sign-in count
        // untouched.
        ScriptedGoogleSigner seed;
        seed.identity = google;
        auto linked = Await(client->LinkAccountAsync(seed.Make(ResultStatus::Completed), other));
        EXPECT_EQ(linked->Status(), ResultStatus::Completed);
        online::ActiveInfo active;
        active.activeId = "s7-other-active";
        // The default "gp" matches the platform the manager was initialized with. Another value,
        // such as "ios", makes a cross-device link depend on the adapter's CanLinkToPlatform.
        active.platformId = platformId;
        EXPECT_TRUE(Await(online::BaaSSaveUtil::WriteActiveInfoAsync(active, other)));
        // Without main data the other account has the identity but no cloud save, and the flow
        // then refuses the move without a popup.
        if (withMainData) {
            EXPECT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(R"({"level":7})", other, true)));
        }
        return other;
    }

    // Asks again on each call, so the same auth info can be used to compare an account before and
    // after a switch.
    std::shared_ptr<online::IServerAccountInfo> Account(std::shared_ptr<online::IServerAuthInfo> auth) {
        return Await(online::BaaSManager::Instance()->GetAccountInfoAsync(std::move(auth)));
    }

    std::shared_ptr<ScriptedGoogleSigner> signer = std::make_shared<ScriptedGoogleSigner>();
    std::shared_ptr<ScriptedLinkAdapter> adapter = std::make_shared<ScriptedLinkAdapter>();
    engine::Ref<online::BaaSSaveManager> manager;
    std::shared_ptr<online::IServerAuthInfo> self;
};

} // namespace s7test
