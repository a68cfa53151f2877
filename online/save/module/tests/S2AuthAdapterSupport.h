/*
 * Records what the authentication unit tells the game, with callbacks that carry an end action
 * answered on the spot. Results, popups and indicators go into public lists that a test reads
 * after stepping frames, and the remaining calls give fixed answers. The class shares its name
 * with the adapter of the start-up tests, and its own namespace keeps the two definitions apart.
 */
#pragma once
// A cloud-save adapter for the module's tests that records what the units tell the game.

#include "online/save/module/IBaaSSaveAdapter.h"
#include "online/save/module/PopupShowOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace s2test {

using online::ResultStatus;

// Records the authentication results, popups and indicators the units ask for; every other call is
// a no-op.
class RecordingSaveAdapter : public online::IBaaSSaveAdapter {
public:
    // Keeps the session pointers themselves, so a test can check that the reported object is the
    // one a task returned.
    std::vector<std::shared_ptr<online::IServerAuthInfo>> events;
    std::vector<online::PopupType> popups;
    // These two hold just the latest popup's arguments, while `popups` keeps the type of each one
    // in order.
    std::shared_ptr<online::PopupShowOptions> lastOptions;
    std::shared_ptr<online::IPopupExtraInfo> lastExtra;
    // The choice given to each popup; set it before the call that opens one, since the answer is
    // immediate.
    int popupAnswer = -1;
    std::vector<std::string> indicators;

    void OnAuthenticationChanged(online::SignMode, std::shared_ptr<online::IServerAuthInfo> authInfo, bool login,
                                 bool isInitiator) override {
        // These checks run inside the callback, so a report that is not a login, or that names
        // this side as initiator, fails whichever test caused it.
        EXPECT_TRUE(login);
        EXPECT_FALSE(isInitiator);
        events.push_back(std::move(authInfo));
    }
    // Finishes at once, so nothing waits for the game; a test that needs the time in between has
    // to use an adapter that stores the action.
    void ApplySyncSelection(bool, std::function<void()> endAction) override { endAction(); }
    bool IsLocalDataOriginal() override { return true; }
    bool IsAuthStartPointReached() override { return true; }
    void OnStartupFinished(online::StartUpStatus, online::SummaryStatus, float) override {}
    bool IsLinkPromptPointReached(int) override { return false; }
    std::shared_ptr<online::ILinkRewardContent> GenerateLinkRewardContent() override { return nullptr; }
    void GrantLinkRewardContentDirectly(std::shared_ptr<online::ILinkRewardContent>) override {}
    void ShowGrantLinkRewardContentEffect(std::shared_ptr<online::ILinkRewardContent>,
                                          std::function<void()> endAction) override {
        endAction();
    }
    bool CanLinkToPlatform(const std::string&, online::SignMode) override { return false; }
    void OnSocialLoginResult(online::SignMode, ResultStatus, const std::string&, online::LinkFromSource) override {}
    void OnLinkRewardContentGranted(online::SignMode, std::shared_ptr<online::ILinkRewardContent>) override {}
    void OnLinkedSignInfoChanged() override {}
    void OnSocialAuthenticateResult(online::SignMode, bool, online::LinkFromSource,
                                    std::shared_ptr<online::IResultInfo>) override {}
    void OnGameReset(bool) override {}
    bool IsPrivacyReady() override { return true; }
    bool IsPrivacyConsent() override { return true; }
    std::shared_ptr<online::RpcRequest> PrivacyForgetMeDeleteAccountRpcRequest() override { return nullptr; }
    std::vector<std::shared_ptr<online::RpcRequest>> PrivacyForgetMeAdditionalRpcRequests() override { return {}; }
    void WantToChangePrivacySettings() override {}
    void ShowSelectionPopup(online::PopupType popupType, std::shared_ptr<online::PopupShowOptions> showOptions,
                            std::shared_ptr<online::IPopupExtraInfo> extraInfo,
                            std::function<void(int)> endAction) override {
        popups.push_back(popupType);
        lastOptions = std::move(showOptions);
        lastExtra = std::move(extraInfo);
        // Runs last, after the arguments are stored. The action may lead straight to another
        // popup, and storing afterwards would overwrite that popup's options with the older ones.
        endAction(popupAnswer);
    }
    void ShowProcessIndicator(const std::string& key, bool grayBg) override {
        // Key "wait" with a grey background becomes "show wait grey", and without it "show wait".
        // Hiding adds "hide wait" to the same list, so the order of showing and hiding can be
        // checked.
        indicators.push_back("show " + key + (grayBg ? " grey" : ""));
    }
    void HideProcessIndicator(const std::string& key) override { indicators.push_back("hide " + key); }
    std::string GameRoleName() override { return {}; }
    int GameCurrLevel() override { return 1; }
    void UpdateGameRoleName(const std::string&) override {}
};

} // namespace s2test
