// The link unit's flows: what happens when the player presses a sign mode's button. Each flow talks
// to the player through the adapter's selection popups, changes the server links and keeps the
// linked-sign record in step; the flows keep no state of their own.

#include "online/client/BaaSManager.h"
#include "online/client/IServerAccountInfo.h"
#include "online/client/ISignAuthInfo.h"
#include "online/client/ISignUserInfo.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveSettings.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "online/save/module/KickUnit.h"
#include "online/save/module/LinkUnit.h"
#include "online/save/module/PopupShowOptions.h"
#include "online/save/module/PopupUtil.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"

#include <exception>

namespace online {

namespace {

// Every flow here shows and hides the busy indicator under this one key, so a nested flow can take
// down what SwitchSignLinkStatusAsync put up before it opens a popup, and put it back afterwards.
constexpr const char* kLink = PopupUtil::INDICATOR_KEY_LINK;

// Dereferences the instance without a check, so the flows may run only while the save manager
// exists.
BaaSSaveManager& LinkUnitFlowsManager() { return *BaaSSaveManager::Instance(); }

// May be null. Callers test it, and they fetch it again after a wait instead of relying on an
// earlier pointer.
IBaaSSaveAdapter* LinkUnitFlowsAdapter() { return LinkUnitFlowsManager().Adapter(); }

bool IsKickingOut() { return LinkUnitFlowsManager().KickUnit().IsKickingOut(); }

// Takes the extra info before the options, the reverse of PopupUtil's order, because most calls
// here pass no options. The task yields the player's answer as a number.
async::Task<int> ShowPopup(PopupType type, std::shared_ptr<IPopupExtraInfo> extra = nullptr,
                           std::shared_ptr<PopupShowOptions> options = nullptr) {
    return PopupUtil::ShowSelectionPopupAsync(type, std::move(options), std::move(extra));
}

// The mode travels inside a std::any, so whoever reads it back must cast to exactly SignMode.
std::shared_ptr<IPopupExtraInfo> ModeInfo(SignMode mode) { return std::make_shared<PopupExtraInfo>(std::any(mode)); }

// For log text only. The switch has no default, so a value outside the three names falls through
// to its number, e.g. 7 gives "7".
std::string ReachabilityName(engine::NetworkReachability reachability) {
    switch (reachability) {
    case engine::NetworkReachability::NotReachable: return "NotReachable";
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return std::to_string(static_cast<int>(reachability));
}

} // namespace

// Picks the flow from the status stored by the last refresh, runs it under the busy indicator,
// then stores the outcome and refreshes the other modes. A mode that no refresh has covered starts
// as NoSigned and so goes through LinkFromNoSignAsync. Exceptions from the flow reach the caller.
async::Task<LinkStatus> LinkUnit::SwitchSignLinkStatusAsync(SignMode signMode, LinkFromSource source) {
    const engine::NetworkReachability network = engine::Application::internetReachability();
    const LinkInfo from = GetLinkInfo(signMode);
    // The flows wait on the player and the server: each stops after a wait once the unit is gone.
    const UnitLifetime::Watch life = _lifetime.Take();
    BaaSManager::Instance()->Logger().LogVerbose(
        base::Format("{0}->{1}: sign mode: {2}, from link info {3}, network: {4}", "LinkUnit",
                     "SwitchSignLinkStatusAsync", SignModeName(signMode), from.ToString(), ReachabilityName(network)));
    // Tested before the indicator goes up, so this exit has nothing to hide. The player has
    // already seen the NoInternet popup, so the LinkFail popup is not shown as well.
    if (network == engine::NetworkReachability::NotReachable) {
        async::Task<int> shown = ShowPopup(PopupType::NoInternet);
        co_await shown;
        co_return LinkStatus::Unknown;
    }
    PopupUtil::ShowProgressIndicator(kLink);
    // Stays empty only when the starting status is Unknown and no flow ran. That differs from a
    // flow that ran and ended in Unknown: the first ends silently, the second shows the LinkFail
    // popup.
    std::optional<LinkInfo> result;
    try {
        switch (from.status) {
        case LinkStatus::NoSigned: {
            async::Task<LinkInfo> flow = LinkFromNoSignAsync(from, source);
            result = co_await flow;
            break;
        }
        case LinkStatus::NoLinked: {
            async::Task<LinkInfo> flow = LinkFromNoLinkAsync(from);
            result = co_await flow;
            break;
        }
        case LinkStatus::LinkSelf: {
            async::Task<LinkInfo> flow = UnlinkFromSelfLinkAsync(from);
            result = co_await flow;
            break;
        }
        case LinkStatus::LinkOther: {
            async::Task<LinkInfo> flow = LinkFromOtherLinkAsync(from);
            result = co_await flow;
            break;
        }
        case LinkStatus::Unknown: break;
        }
    } catch (...) {
        // The failure goes to the caller; the busy indicator must not stay up over the game.
        PopupUtil::HideProgressIndicator(kLink);
        throw;
    }
    // Hidden before the lifetime test, so the indicator comes down even when the unit went during
    // the flow. The call touches no member of the unit.
    PopupUtil::HideProgressIndicator(kLink);
    if (life.IsGone()) {
        co_return LinkStatus::Unknown;
    }
    BaaSManager::Instance()->Logger().LogVerbose(base::Format("{0}->{1}: to link info: {2}", "LinkUnit",
                                                              "SwitchSignLinkStatusAsync",
                                                              result ? result->ToString() : std::string("null")));
    if (!result) {
        co_return LinkStatus::Unknown;
    }
    if (result->status == LinkStatus::Unknown) {
        async::Task<int> shown = ShowPopup(PopupType::LinkFail);
        co_await shown;
        co_return LinkStatus::Unknown;
    }
    // Only a known outcome is stored. After a failure the previous link info stays, so the next
    // press starts from the same status again.
    SetLinkInfo(*result);
    // The switched mode is left out so that the refresh does not work over the result just stored.
    // With Facebook, Apple and Google linkable and Apple pressed, only Facebook and Google are
    // refreshed.
    std::vector<SignMode> others;
    for (SignMode mode : LinkUnitFlowsManager().LinkableSignModes()) {
        if (mode != signMode) {
            others.push_back(mode);
        }
    }
    async::Task<void> refresh = RefreshLinkedSignStatusAsync(std::move(others), false, false, source);
    co_await refresh;
    if (life.IsGone()) {
        co_return LinkStatus::Unknown;
    }
    co_return result->status;
}

// Starts with an explicit refresh of this one mode, then reads the stored link info again, because
// the linkInfo passed in still holds the old status. The new status picks the next flow: a refresh
// that ends in NoLinked, for example, goes on to LinkFromNoLinkAsync, which can end in LinkSelf.
async::Task<LinkInfo> LinkUnit::LinkFromNoSignAsync(LinkInfo linkInfo, LinkFromSource source) {
    const SignMode mode = linkInfo.signMode;
    const UnitLifetime::Watch life = _lifetime.Take();
    async::Task<void> refresh = RefreshLinkedSignStatusAsync({mode}, true, false, source);
    co_await refresh;
    if (life.IsGone()) {
        co_return LinkInfo(mode);
    }
    LinkInfo refreshed = GetLinkInfo(mode);
    // The login result is reported only when the refresh left a sign identity, and before any link
    // is changed.
    if (refreshed.signInfo != nullptr) {
        OnSocialLoginResult(refreshed.signInfo, source);
    }
    switch (refreshed.status) {
    case LinkStatus::NoLinked: {
        async::Task<LinkInfo> flow = LinkFromNoLinkAsync(refreshed);
        co_return co_await flow;
    }
    case LinkStatus::LinkSelf: {
        async::Task<LinkInfo> flow = LinkFromSelfLinkAsync(refreshed);
        co_return co_await flow;
    }
    case LinkStatus::LinkOther: {
        async::Task<LinkInfo> flow = LinkFromOtherLinkAsync(refreshed);
        co_return co_await flow;
    }
    // NoSigned or Unknown is passed back as it is. SwitchSignLinkStatusAsync stores the first
    // without a popup and answers the second with LinkFail.
    default: co_return refreshed;
    }
}

// Links a signed-in identity that belongs to no account to the current one, then updates the
// record, settles the one-time reward and shows the result. The result becomes LinkSelf only after
// the server link succeeded; the earlier exits leave the status as the LinkInfo constructor set
// it.
async::Task<LinkInfo> LinkUnit::LinkFromNoLinkAsync(LinkInfo fromLinkInfo) {
    const SignMode mode = fromLinkInfo.signMode;
    LinkInfo result(mode);
    result.signInfo = fromLinkInfo.signInfo;
    const UnitLifetime::Watch life = _lifetime.Take();
    // The second argument is the account the identity leaves and the third the one it joins. Null
    // as the second means that there is nothing to leave; UnlinkFromSelfLinkAsync passes null as
    // the third instead.
    async::Task<bool> link =
        BaaSSaveUtil::SwitchLinkAsync(fromLinkInfo.signInfo, nullptr, BaaSManager::Instance()->PreferredAuthInfo());
    const bool linked = co_await link;
    if (life.IsGone()) {
        co_return result;
    }
    // Leaves before the record and the reward are touched, so a failed link can be tried again
    // with the reward still open.
    if (!linked) {
        Log(LogLevel::Warning, "LinkFromNoLinkAsync", "link to self failed");
        co_return result;
    }
    async::Task<std::shared_ptr<ISignUserInfo>> update = UpdateLinkedSignModeAsync(mode, fromLinkInfo.signInfo);
    std::shared_ptr<ISignUserInfo> userInfo = co_await update;
    PopupUtil::HideProgressIndicator(kLink);
    if (life.IsGone()) {
        co_return result;
    }

    online::DataUnit& data = LinkUnitFlowsManager().DataUnit();
    // Must be read before MarkEverLinked, which stores that the account has been linked. The local
    // copy then decides the grant, the popup type and the effect alike.
    const bool shouldReward = data.ShouldGrantLinkReward();
    IBaaSSaveAdapter* adapter = LinkUnitFlowsAdapter();
    std::shared_ptr<ILinkRewardContent> content = adapter != nullptr ? adapter->GenerateLinkRewardContent() : nullptr;
    Log(LogLevel::Verbose, "LinkFromNoLinkAsync", base::Format("should reward: {0}", shouldReward));
    // Stored (and saved) before the grant: a kill between the two must not grant a second time.
    data.MarkEverLinked(shouldReward);
    if (shouldReward && adapter != nullptr) {
        adapter->GrantLinkRewardContentDirectly(content);
        adapter->OnLinkRewardContentGranted(mode, content);
    }
    result.status = LinkStatus::LinkSelf;
    // From here on the link exists on the server and the reward is settled, so a kick-out only
    // skips the popup and the effect. The status returned is still LinkSelf.
    if (IsKickingOut()) {
        co_return result;
    }
    Log(LogLevel::Verbose, "LinkFromNoLinkAsync", "show link result");
    async::Task<int> shown = ShowPopup(shouldReward ? PopupType::LinkReward : PopupType::LinkBack,
                                       std::make_shared<PopupExtraInfo>(std::any(mode), std::any(userInfo)));
    co_await shown;
    if (life.IsGone() || IsKickingOut()) {
        co_return result;
    }
    // The adapter is fetched again because the popup may have been open for a long time. The
    // content object is the one already granted; this step only shows it.
    if (shouldReward && (adapter = LinkUnitFlowsAdapter()) != nullptr) {
        async::TaskCompletionSource<void> effect;
        // The flow stays suspended until the adapter calls back, so an adapter must call back even
        // when it plays no effect. Otherwise SwitchSignLinkStatusAsync never reaches its own hide
        // and refresh.
        adapter->ShowGrantLinkRewardContentEffect(content, [effect]() mutable { effect.TrySetResult(); });
        async::Task<void> played = effect.Task();
        co_await played;
    }
    co_return result;
}

// Used when signing in shows that the identity already belongs to this account. No server link
// changes and no reward is considered: the record is updated and the player sees the LinkBack
// popup.
async::Task<LinkInfo> LinkUnit::LinkFromSelfLinkAsync(LinkInfo fromLinkInfo) {
    const SignMode mode = fromLinkInfo.signMode;
    LinkInfo result(mode);
    result.signInfo = fromLinkInfo.signInfo;
    const UnitLifetime::Watch life = _lifetime.Take();
    async::Task<std::shared_ptr<ISignUserInfo>> update = UpdateLinkedSignModeAsync(mode, fromLinkInfo.signInfo);
    std::shared_ptr<ISignUserInfo> userInfo = co_await update;
    PopupUtil::HideProgressIndicator(kLink);
    if (life.IsGone()) {
        co_return result;
    }
    async::Task<int> shown =
        ShowPopup(PopupType::LinkBack, std::make_shared<PopupExtraInfo>(std::any(mode), std::any(userInfo)));
    co_await shown;
    result.status = LinkStatus::LinkSelf;
    co_return result;
}

// Asks first, then undoes the link in a fixed order: server link, deletion flag, local sign-out,
// record entry. Each step runs only while the unit still exists.
async::Task<LinkInfo> LinkUnit::UnlinkFromSelfLinkAsync(LinkInfo fromLinkInfo) {
    const SignMode mode = fromLinkInfo.signMode;
    PopupUtil::HideProgressIndicator(kLink);
    const UnitLifetime::Watch life = _lifetime.Take();
    async::Task<int> confirm = ShowPopup(PopupType::UnlinkConfirm, ModeInfo(mode));
    const int confirmed = co_await confirm;
    if (life.IsGone()) {
        co_return LinkInfo(mode);
    }
    // Only answer 0 confirms. Any other answer returns a copy of the starting info with LinkSelf,
    // so the caller stores the same state again and nothing is unlinked.
    if (confirmed != 0) {
        LinkInfo kept = fromLinkInfo.Clone();
        kept.status = LinkStatus::LinkSelf;
        co_return kept;
    }
    LinkInfo result(mode);
    PopupUtil::ShowProgressIndicator(kLink);
    async::Task<bool> unlink =
        BaaSSaveUtil::SwitchLinkAsync(fromLinkInfo.signInfo, BaaSManager::Instance()->PreferredAuthInfo(), nullptr);
    const bool unlinked = co_await unlink;
    // When the server refuses, the player stays signed in and the record keeps its entry, so both
    // still match the link that remains.
    if (life.IsGone() || !unlinked) {
        co_return result;
    }
    // Without sign info the id passed is empty. Whether a flag was found makes no difference here:
    // the unlink goes on either way.
    async::Task<bool> deletion =
        CheckLinkSignDeletionAsync(mode, fromLinkInfo.signInfo ? fromLinkInfo.signInfo->Id() : std::string());
    co_await deletion;
    if (life.IsGone()) {
        co_return result;
    }
    BaaSManager::Instance()->SignOut(mode);
    async::Task<void> removed = RemoveLinkedSignModeAsync(mode);
    co_await removed;
    if (life.IsGone()) {
        co_return result;
    }
    // Hands over the current game level, as the link prompt does after each popup, so that the
    // prompt level is counted anew from the unlink.
    if (IBaaSSaveAdapter* adapter = LinkUnitFlowsAdapter()) {
        LinkUnitFlowsManager().DataUnit().UpdateLinkPromptLevel(adapter->GameCurrLevel());
    }
    result.status = LinkStatus::NoSigned;
    co_return result;
}

// Moves this device from its current account to the one the social identity is linked to. Checks
// and the player's choice come first, while nothing on the server has changed. Then the anonymous
// identity is moved, the login switched, the save data chosen and the record updated. Refusals
// before the move sign the social identity out and yield NoSigned.
async::Task<LinkInfo> LinkUnit::LinkFromOtherLinkAsync(LinkInfo fromLinkInfo) {
    const SignMode mode = fromLinkInfo.signMode;
    const SignMode last = LastLinkedSignMode();
    // Taken at the start because later steps rewrite the record. For mode Google, a last mode of
    // Facebook gives true, while None or Google gives false.
    const bool hasAnotherLink = last != SignMode::None && last != mode;
    LinkInfo result(mode);
    BaaSManager* client = BaaSManager::Instance();
    const UnitLifetime::Watch life = _lifetime.Take();
    // The dereferences of otherSummaryInfo and its mainDataJson further down rely on this test, so
    // it must stay ahead of them.
    if (!IsOtherSummaryInfoValid(fromLinkInfo)) {
        Log(LogLevel::Warning, "LinkFromOtherLinkAsync", "can NOT sync because other summary info is invalid");
        client->SignOut(mode);
        result.status = LinkStatus::NoSigned;
        co_return result;
    }
    if (!AllowCrossLink(fromLinkInfo)) {
        Log(LogLevel::Warning, "LinkFromOtherLinkAsync", "can NOT sync because cross link NOT be allowed");
        PopupUtil::HideProgressIndicator(kLink);
        async::Task<int> shown = ShowPopup(PopupType::LinkForbidden, ModeInfo(mode));
        co_await shown;
        if (life.IsGone()) {
            co_return result;
        }
        PopupUtil::ShowProgressIndicator(kLink);
        client->SignOut(mode);
        result.status = LinkStatus::NoSigned;
        co_return result;
    }
    // An account with another social link is about to be left, so the player must choose before
    // the move. The back button is disabled to force an answer, and only 0 goes on.
    if (hasAnotherLink) {
        Log(LogLevel::Verbose, "LinkFromOtherLinkAsync", "sync because has another link in current account");
        PopupUtil::HideProgressIndicator(kLink);
        auto options = std::make_shared<PopupShowOptions>();
        options->autoShow = true;
        options->hideOther = true;
        options->disableBackButton = true;
        async::Task<int> select = ShowPopup(
            PopupType::AccountSelect,
            std::make_shared<PopupExtraInfo>(std::any(mode), std::any(*fromLinkInfo.otherSummaryInfo->mainDataJson)),
            options);
        const int answer = co_await select;
        if (life.IsGone()) {
            co_return result;
        }
        PopupUtil::ShowProgressIndicator(kLink);
        if (answer != 0) {
            client->SignOut(mode);
            result.status = LinkStatus::NoSigned;
            co_return result;
        }
    }
    result.signInfo = fromLinkInfo.signInfo;
    // The device's persistent anonymous identity is what gets moved, so that later anonymous
    // sign-ins lead to the other account. The social identity is already linked there and needs no
    // change.
    async::Task<std::shared_ptr<ISignAuthInfo>> sign = client->SignInAsync(SignMode::PersistentAnonymous, true);
    std::shared_ptr<ISignAuthInfo> anonymous = co_await sign;
    if (life.IsGone()) {
        co_return result;
    }
    if (anonymous == nullptr || anonymous->Status() != ResultStatus::Completed) {
        Log(LogLevel::Warning, "LinkFromOtherLinkAsync",
            base::Format("anonymous sign failed: {0}",
                         anonymous ? ResultStatusName(anonymous->Status()) : std::string("null")));
        co_return result;
    }
    // Worked out from the account info fetched before the move. It decides below whether the
    // linked-sign record is cleared.
    const bool onlyAnonymousSign =
        fromLinkInfo.accountInfo != nullptr && fromLinkInfo.accountInfo->IsLastLinkedSign(anonymous);
    async::Task<bool> move =
        BaaSSaveUtil::SwitchLinkAsync(anonymous, client->PreferredAuthInfo(), fromLinkInfo.otherAuthInfo);
    const bool moved = co_await move;
    if (life.IsGone()) {
        co_return result;
    }
    if (!moved) {
        Log(LogLevel::Warning, "LinkFromOtherLinkAsync", "link to other failed");
        co_return result;
    }
    if (onlyAnonymousSign) {
        async::Task<void> cleared = ClearLinkedSignModeAsync();
        co_await cleared;
        if (life.IsGone()) {
            co_return result;
        }
    }
    // Comes after the move on the server has succeeded. The summary and the pending cloud data
    // used below belong to the account switched to.
    async::Task<void> switched = LinkUnitFlowsManager().SwitchAuthAsync(fromLinkInfo.otherAuthInfo, true);
    co_await switched;
    if (life.IsGone()) {
        co_return result;
    }
    LinkUnitFlowsManager().DataUnit().UpdateSummaryInfo(*fromLinkInfo.otherSummaryInfo);

    IBaaSSaveAdapter* adapter = LinkUnitFlowsAdapter();
    // Without an adapter the local data counts as original, so the cloud data is applied without a
    // question.
    const bool original = adapter == nullptr || adapter->IsLocalDataOriginal();
    // The sync question appears only if the player has not already chosen in AccountSelect and the
    // local data is worth keeping. With hasAnotherLink false and original false it is asked; every
    // other combination applies the cloud data.
    if (!hasAnotherLink && !original) {
        Log(LogLevel::Verbose, "LinkFromOtherLinkAsync", "show sync popup link info: " + fromLinkInfo.ToString());
        PopupUtil::HideProgressIndicator(kLink);
        async::Task<int> select = ShowPopup(
            PopupType::SyncSelect,
            std::make_shared<PopupExtraInfo>(std::any(mode), std::any(LinkUnitFlowsManager().PendingCloudDataJson())));
        const int answer = co_await select;
        if (life.IsGone()) {
            co_return result;
        }
        PopupUtil::ShowProgressIndicator(kLink);
        if (answer != 0 && answer != 1) {
            co_return result;
        }
        // True takes the cloud data, as in the branch below. Answer 0 therefore passes true and
        // answer 1 passes false, which keeps the local data.
        LinkUnitFlowsManager().ApplySyncSelection(answer == 0, true);
        Log(LogLevel::Verbose, "LinkFromOtherLinkAsync", "link success");
    } else {
        Log(LogLevel::Verbose, "LinkFromOtherLinkAsync",
            base::Format("apply remote data because: has another link: {0}, or local is original: {1}", hasAnotherLink,
                         original));
        LinkUnitFlowsManager().ApplySyncSelection(true, true);
    }
    // Must follow the optional clearing and the login switch, so that the new entry survives and
    // is recorded for the account now in use.
    async::Task<std::shared_ptr<ISignUserInfo>> update = UpdateLinkedSignModeAsync(mode, fromLinkInfo.signInfo);
    co_await update;
    if (life.IsGone()) {
        co_return result;
    }
    result.status = LinkStatus::LinkSelf;
    co_return result;
}

// The tests run left to right, so each dereference is guarded by the one before it. An empty JSON
// string counts as no cloud save.
bool LinkUnit::IsOtherSummaryInfoValid(const LinkInfo& linkInfo) {
    const std::optional<SummaryInfo>& summary = linkInfo.otherSummaryInfo;
    return summary && summary->activeInfo && summary->mainDataJson && !summary->mainDataJson->empty();
}

bool LinkUnit::AllowCrossLink(const LinkInfo& linkInfo) {
    switch (BaaSSaveSettings::CrossLinkMode()) {
    case CrossLinkMode::NoCross: return false;
    case CrossLinkMode::CrossPlatform: return true;
    // The adapter decides from the platform id in the other account's active info, which is empty
    // when that info is absent. Without an adapter the link is refused.
    case CrossLinkMode::CrossDevice: {
        IBaaSSaveAdapter* adapter = LinkUnitFlowsAdapter();
        const std::optional<SummaryInfo>& summary = linkInfo.otherSummaryInfo;
        const std::string platformId =
            summary && summary->activeInfo ? summary->activeInfo->platformId : std::string();
        return adapter != nullptr && adapter->CanLinkToPlatform(platformId, linkInfo.signMode);
    }
    }
    // Reached only by a mode value outside the enum, which is refused.
    return false;
}

} // namespace online
