#pragma once
// IBaaSSaveAdapter: everything the cloud save asks of the game. The game's cloud-save bridge
// installs its implementation on BaaSSaveManager before initialising it; the module itself knows no
// game code. Every call comes on the main thread; callbacks are called there once.

#include "online/client/IResultInfo.h"
#include "online/client/IServerAuthInfo.h"
#include "online/client/SignMode.h"
#include "online/save/module/BaaSSaveEnums.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace online {

class RpcRequest;
class PopupShowOptions;
class IPopupExtraInfo;

// The one-time link reward; only the adapter creates and reads it.
class ILinkRewardContent {
public:
    virtual ~ILinkRewardContent() = default;
};

class IBaaSSaveAdapter {
public:
    virtual ~IBaaSSaveAdapter() = default;

    // cloud: take PendingCloudDataJson (read before returning); else push the local save through
    // WriteMainData. endAction once when done.
    virtual void ApplySyncSelection(bool cloud, std::function<void()> endAction) = 0;
    virtual bool IsLocalDataOriginal() = 0;
    virtual bool IsAuthStartPointReached() = 0;
    virtual void OnAuthenticationChanged(SignMode signMode, std::shared_ptr<IServerAuthInfo> authInfo, bool login,
                                         bool isInitiator) = 0;
    virtual void OnStartupFinished(StartUpStatus startUpStatus, SummaryStatus dataStatus, float startupTime) = 0;
    virtual bool IsLinkPromptPointReached(int lastPromptLevel) = 0;
    virtual std::shared_ptr<ILinkRewardContent> GenerateLinkRewardContent() = 0;
    virtual void GrantLinkRewardContentDirectly(std::shared_ptr<ILinkRewardContent> rewardContent) = 0;
    virtual void ShowGrantLinkRewardContentEffect(std::shared_ptr<ILinkRewardContent> rewardContent,
                                                  std::function<void()> endAction) = 0;
    virtual bool CanLinkToPlatform(const std::string& platformId, SignMode signMode) = 0;
    virtual void OnSocialLoginResult(SignMode signMode, ResultStatus resultStatus, const std::string& resultMessage,
                                     LinkFromSource source) = 0;
    virtual void OnLinkRewardContentGranted(SignMode signMode, std::shared_ptr<ILinkRewardContent> rewardContent) = 0;
    virtual void OnLinkedSignInfoChanged() = 0;
    virtual void OnSocialAuthenticateResult(SignMode signMode, bool explicitly, LinkFromSource source,
                                            std::shared_ptr<IResultInfo> resultInfo) = 0;
    virtual void OnGameReset(bool resetProgress) = 0;
    virtual bool IsPrivacyReady() = 0;
    virtual bool IsPrivacyConsent() = 0;
    virtual std::shared_ptr<RpcRequest> PrivacyForgetMeDeleteAccountRpcRequest() = 0;
    // May be empty.
    virtual std::vector<std::shared_ptr<RpcRequest>> PrivacyForgetMeAdditionalRpcRequests() = 0;
    virtual void WantToChangePrivacySettings() = 0;
    // endAction exactly once: the chosen button's index (0 first), or -1 when it cannot be shown.
    virtual void ShowSelectionPopup(PopupType popupType, std::shared_ptr<PopupShowOptions> showOptions,
                                    std::shared_ptr<IPopupExtraInfo> extraInfo,
                                    std::function<void(int)> endAction) = 0;
    virtual void ShowProcessIndicator(const std::string& key, bool grayBg) = 0;
    virtual void HideProcessIndicator(const std::string& key) = 0;
    virtual std::string GameRoleName() = 0;
    virtual int GameCurrLevel() = 0;
    virtual void UpdateGameRoleName(const std::string& displayName) = 0;
};

} // namespace online
