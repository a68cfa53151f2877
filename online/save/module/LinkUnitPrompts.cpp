// The link unit's two unasked prompts: the invitation to link a social account (with the one-time
// reward while the account was never linked) and the note that a recorded identity is no longer,
// or no longer the same, linked to the account.

#include "online/client/BaaSManager.h"
#include "online/client/IServerAccountInfo.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "online/save/module/LinkUnit.h"
#include "online/save/module/PopupShowOptions.h"
#include "online/save/module/PopupUtil.h"
#include "runtime/base/Format.h"

namespace online {

namespace {

// Maps the prompt's button index to a sign mode. Any number other than 0, 1 or 2 gives None; the
// flow handles negative answers itself before calling this.
SignMode PromptAnswerMode(int answer) {
    switch (answer) {
    case 0: return SignMode::Facebook;
    case 1: return SignMode::Apple;
    case 2: return SignMode::Google;
    default: return SignMode::None;
    }
}

} // namespace

// Works only from link infos already in memory and starts no refresh. The data unit first proposes
// withReward, and the loop can only lower it to false.
bool LinkUnit::ShouldShowLinkPrompt(bool& withReward) {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    Logger& log = BaaSManager::Instance()->Logger();
    if (manager == nullptr || !manager->IsSocialSignEnabled()) {
        log.LogVerbose("LinkUnit->ShouldShowLinkPrompt: social sign feature NOT enabled");
        withReward = false;
        return false;
    }
    if (!manager->DataUnit().IsReachedPromptLevel(withReward)) {
        log.LogVerbose("LinkUnit->ShouldShowLinkPrompt: not reached prompt level");
        return false;
    }
    bool counted = false;
    for (SignMode mode : manager->LinkableSignModes()) {
        auto it = _linkInfos.find(mode);
        // Looks in the map directly, because GetLinkInfo would answer NoSigned for a mode that no
        // refresh has covered, and that mode would then be counted.
        if (it == _linkInfos.end()) {
            continue;
        }
        const LinkInfo& info = it->second;
        log.LogVerbose(base::Format("{0}->{1}: link info: {2}", "LinkUnit", "ShouldShowLinkPrompt", info.ToString()));
        // One self link settles the question for all modes: with Facebook NoSigned and Apple
        // LinkSelf there is no prompt.
        if (info.status == LinkStatus::LinkSelf) {
            log.LogVerbose("LinkUnit->ShouldShowLinkPrompt: already linked to self");
            return false;
        }
        // An identity that is already linked somewhere earns no reward, but the prompt may still
        // appear. The loop goes on because a later mode may be LinkSelf.
        if ((info.accountInfo != nullptr && info.accountInfo->IsLinkedSign(mode)) ||
            info.status == LinkStatus::LinkOther) {
            log.LogVerbose("LinkUnit->ShouldShowLinkPrompt: already linked to other, no reward");
            withReward = false;
        }
        counted = true;
    }
    // No linkable mode has link info yet, so the account's state is unknown and the prompt waits
    // for a refresh.
    if (!counted) {
        log.LogVerbose("LinkUnit->ShouldShowLinkPrompt: no linkable sign modes");
        return false;
    }
    log.LogVerbose(
        base::Format("{0}->{1}: should show, with reward {2}", "LinkUnit", "ShouldShowLinkPrompt", withReward));
    return true;
}

// Repeats the prompt until a link succeeds or the player closes it. A sign-in that ends in
// NoSigned or a failed link, for example, brings the prompt back with the same withReward.
async::Task<bool> LinkUnit::ShowLinkPromptFlowAsync(bool withReward) {
    const UnitLifetime::Watch life = _lifetime.Take();
    while (true) {
        BaaSSaveManager* manager = BaaSSaveManager::Instance();
        IBaaSSaveAdapter* adapter = manager != nullptr ? manager->Adapter() : nullptr;
        auto options = std::make_shared<PopupShowOptions>();
        options->autoShow = true;
        options->forceOnTop = true;
        std::shared_ptr<IPopupExtraInfo> extra;
        // The reward content is generated again for each round and only for display; the grant
        // happens in LinkFromNoLinkAsync.
        if (withReward && adapter != nullptr) {
            extra = std::make_shared<PopupExtraInfo>(std::any(adapter->GenerateLinkRewardContent()));
        }
        async::Task<int> prompt = PopupUtil::ShowSelectionPopupAsync(
            withReward ? PopupType::LinkPromptWithReward : PopupType::LinkPrompt, options, extra);
        const int answer = co_await prompt;
        if (life.IsGone()) {
            co_return false;
        }
        // Both pointers are fetched again after the wait. The level is stored for every answer,
        // including a closed prompt, so that declining also counts as having been asked.
        manager = BaaSSaveManager::Instance();
        adapter = manager != nullptr ? manager->Adapter() : nullptr;
        if (adapter != nullptr) {
            manager->DataUnit().UpdateLinkPromptLevel(adapter->GameCurrLevel());
        }
        if (answer < 0) {
            co_return false;
        }
        async::Task<LinkStatus> link = SwitchSignLinkStatusAsync(PromptAnswerMode(answer), LinkFromSource::ConnectPopup);
        const LinkStatus linked = co_await link;
        // The lifetime test must end the loop, since another round would use the unit. The value
        // returned still tells whether the link was made.
        if (life.IsGone() || linked == LinkStatus::LinkSelf) {
            co_return linked == LinkStatus::LinkSelf;
        }
    }
}

async::Task<bool> LinkUnit::ShowLinkChangePromptAsync() {
    // Iterates over a copy, because a refresh may add to the member while a popup is open, which
    // would invalidate the loop's iterators.
    const std::vector<std::pair<SignMode, LinkChangeType>> changes = _linkedSignChangeTypes;
    const UnitLifetime::Watch life = _lifetime.Take();
    bool shown = false;
    for (const auto& [mode, type] : changes) {
        BaaSManager::Instance()->Logger().LogVerbose(base::Format("{0}->{1}: {2} -> {3}", "LinkUnit",
                                                                  "ShowLinkChangePromptAsync", SignModeName(mode),
                                                                  static_cast<int>(type)));
        // A None entry shows no popup and does not count, so a list holding only None entries
        // yields false.
        if (type == LinkChangeType::None) {
            continue;
        }
        auto options = std::make_shared<PopupShowOptions>();
        options->autoShow = true;
        options->hideOther = true;
        async::Task<int> popup = PopupUtil::ShowSelectionPopupAsync(
            PopupType::LinkChange, options, std::make_shared<PopupExtraInfo>(std::any(mode), std::any(type)));
        co_await popup;
        // Returns before the member list is touched. The answer is true because a popup has just
        // been shown.
        if (life.IsGone()) {
            co_return true;
        }
        shown = true;
    }
    _linkedSignChangeTypes.clear();
    co_return shown;
}

} // namespace online
