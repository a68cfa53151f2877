#pragma once
// BaaSSaveAdapter: the game's answers to the cloud save. It applies the player's choice between
// cloud and local progress through the progress blob, tells the cloud save the player's level and
// name, decides when the account may be made and the link prompt shown, grants the link reward,
// shows the cloud-save popups and builds the privacy requests. Made by BaaSSaveBridge::Initialize
// and owned by BaaSSaveManager for the process; main thread only.

#include "online/save/module/IBaaSSaveAdapter.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace game {
class GameRecordStateModel;
}

namespace online {

class PopupProcessIndicator;

class BaaSSaveAdapter : public IBaaSSaveAdapter {
public:
    // A cloud choice whose blob could not be applied keeps the local progress (restored), sends no
    // "sync_cloud" and does not restart play; endAction is not called, as nothing was applied.
    void ApplySyncSelection(bool cloud, std::function<void()> endAction) override;
    bool IsLocalDataOriginal() override;
    bool IsAuthStartPointReached() override;
    void OnAuthenticationChanged(SignMode signMode, std::shared_ptr<IServerAuthInfo> authInfo, bool login,
                                 bool isInitiator) override;
    void OnStartupFinished(StartUpStatus startUpStatus, SummaryStatus dataStatus, float startupTime) override;
    bool IsLinkPromptPointReached(int lastPromptLevel) override;
    std::shared_ptr<ILinkRewardContent> GenerateLinkRewardContent() override;
    void GrantLinkRewardContentDirectly(std::shared_ptr<ILinkRewardContent> rewardContent) override;
    void ShowGrantLinkRewardContentEffect(std::shared_ptr<ILinkRewardContent> rewardContent,
                                          std::function<void()> endAction) override;
    bool CanLinkToPlatform(const std::string& platformId, SignMode signMode) override;
    void OnSocialLoginResult(SignMode signMode, ResultStatus resultStatus, const std::string& resultMessage,
                             LinkFromSource source) override;
    void OnLinkRewardContentGranted(SignMode signMode, std::shared_ptr<ILinkRewardContent> rewardContent) override;
    void OnLinkedSignInfoChanged() override;
    void OnSocialAuthenticateResult(SignMode signMode, bool explicitly, LinkFromSource source,
                                    std::shared_ptr<IResultInfo> resultInfo) override;
    void OnGameReset(bool resetProgress) override;
    bool IsPrivacyReady() override;
    bool IsPrivacyConsent() override;
    std::shared_ptr<RpcRequest> PrivacyForgetMeDeleteAccountRpcRequest() override;
    std::vector<std::shared_ptr<RpcRequest>> PrivacyForgetMeAdditionalRpcRequests() override;
    void WantToChangePrivacySettings() override;
    void ShowSelectionPopup(PopupType popupType, std::shared_ptr<PopupShowOptions> showOptions,
                            std::shared_ptr<IPopupExtraInfo> extraInfo, std::function<void(int)> endAction) override;
    void ShowProcessIndicator(const std::string& key, bool grayBg) override;
    void HideProcessIndicator(const std::string& key) override;
    std::string GameRoleName() override;
    int GameCurrLevel() override;
    void UpdateGameRoleName(const std::string& displayName) override;

    // Adds gems to the game record and saves it.
    void AddGameGems(int gems);

private:
    // Null without a game record.
    std::shared_ptr<game::GameRecordStateModel> RecordStateModel();

    std::shared_ptr<game::GameRecordStateModel> _recordStateModel;
    // The busy indicator shown through this adapter; one at a time.
    engine::Ref<PopupProcessIndicator> _indicator;
};

} // namespace online
