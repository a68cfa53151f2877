/*
 * Answers the cloud save's questions from game state and passes its notices on to BaaSSaveBridge,
 * GamePopupUtil and the privacy settings. Level, name and gem calls go through the cached game
 * record and have a fixed answer while there is none: level 0, an empty name, no change. The level
 * in turn decides when the account may be made and when the link prompt is due. Reward content is
 * made here from the settings and comes back later to be granted or shown.
 */
#include "online/save/game/BaaSSaveAdapter.h"

#include "framework/data/GameElementData.h"

#include "game/core/GameGoodsDefine.h"
#include "game/core/GameModuleManager.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComUiBarBase.h"
#include "online/client/BaaSManager.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/game/FCLeaderBoardData.h"
#include "online/contest/game/IFashionContestModule.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GameGLDtoCDP.h"
#include "online/save/GamePopupUtil.h"
#include "online/save/game/BaaSSaveBridgeSettings.h"
#include "online/save/game/LinkRewardContent.h"
#include "online/save/game/PopupParts.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/RpcResponse.h"
#include "platform/LMKPrivacySettings.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace online {

std::shared_ptr<game::GameRecordStateModel> BaaSSaveAdapter::RecordStateModel() {
    // Only a found model is cached: while there is none, each call looks again. Once found it is
    // kept, and shared ownership holds it alive as long as this adapter.
    if (_recordStateModel == nullptr) {
        _recordStateModel = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    }
    return _recordStateModel;
}

void BaaSSaveAdapter::ApplySyncSelection(bool cloud, std::function<void()> endAction) {
    // Everything after this depends on the blob having been applied: the sync event, the restart
    // or leaderboard refresh, and endAction, in that order.
    const bool applied = GameGLDtoCDP::Instance()->ApplyReceiveData(cloud);
    if (!applied) {
        return;
    }
    BaaSSaveBridge::SendServerActionSyncEvent(cloud);
    if (cloud) {
        // On the local choice play goes on without a restart. The leaderboard refresh is skipped
        // when no contest module is running or it has no leaderboard data.
        BaaSSaveBridge::RestartGameplay();
    } else if (IFashionContestModule* contest = IFashionContestModule::Running()) {
        // The kept progress has its own closet: what the server ranks may be the other save's.
        if (FCLeaderBoardData* leaderboard = contest->LeaderBoardData()) {
            leaderboard->Clear();
            leaderboard->SyncWardrobeLeaderboard();
        }
    }
    if (endAction) {
        endAction();
    }
}

bool BaaSSaveAdapter::IsLocalDataOriginal() { return BaaSSaveBridge::IsLocalDataOriginal(); }

bool BaaSSaveAdapter::IsAuthStartPointReached() {
    // The level is checked first, so the iCloud state does not matter below the start level.
    // Without a game record the level is 0, which fails for any start level above 0.
    if (GameCurrLevel() < BaaSSaveBridgeSettings::StartUpLevel()) {
        return false;
    }
    // With iCloud sync enabled the account must also wait until the sync check is done; otherwise
    // the level alone decides.
    if (GameGLDtoCDP::Instance()->IsICloudSyncEnabled()) {
        return BaaSSaveBridge::IsSyncChecked();
    }
    return true;
}

void BaaSSaveAdapter::OnAuthenticationChanged(SignMode signMode, std::shared_ptr<IServerAuthInfo> authInfo, bool login,
                                              bool isInitiator) {
    BaaSSaveBridge::SendServerActionEvent(signMode, authInfo, login, isInitiator);
}

void BaaSSaveAdapter::OnStartupFinished(StartUpStatus startUpStatus, SummaryStatus dataStatus, float startupTime) {
    BaaSSaveBridge::SendStartupResultEvent(startUpStatus, dataStatus, startupTime);
}

bool BaaSSaveAdapter::IsLinkPromptPointReached(int lastPromptLevel) {
    const int level = GameCurrLevel();
    if (level < BaaSSaveBridgeSettings::LinkPromptStartLevel()) {
        return false;
    }
    // A last prompt level below 1 means no earlier prompt to keep a distance from. Otherwise the
    // full interval must have passed: with an interval of 5 and a last prompt at 10, level 14
    // gives 4 and is too early, while 15 is due. The 64-bit subtraction cannot overflow, and a
    // level below the last prompt gives a negative distance.
    return lastPromptLevel < 1 ||
           static_cast<long long>(level) - lastPromptLevel >= BaaSSaveBridgeSettings::LinkPromptIntervalLevel();
}

// Returns a content object in every case, so unusable settings cost the player the gems but not
// the link flow. Only the gem count is carried over from the settings; 0 is accepted, and a
// negative count or unreadable text is logged and leaves the default.
std::shared_ptr<ILinkRewardContent> BaaSSaveAdapter::GenerateLinkRewardContent() {
    auto content = std::make_shared<LinkRewardContent>();
    auto read = json::FromJson<LinkRewardContent>(BaaSSaveBridgeSettings::LinkRewardContent());
    if (read.ok() && read.value().gems >= 0) {
        content->gems = read.value().gems;
    } else if (read.ok()) {
        // A reward never takes gems.
        BaaSManager::Instance()->Logger().LogError(
            "BaaSSaveAdapter->GenerateLinkRewardContent: the reward settings give " +
            std::to_string(read.value().gems) + " gems; the reward is 0 gems");
    } else {
        BaaSManager::Instance()->Logger().LogError("BaaSSaveAdapter->GenerateLinkRewardContent: unreadable reward "
                                                   "settings, no gems");
    }
    return content;
}

void BaaSSaveAdapter::GrantLinkRewardContentDirectly(std::shared_ptr<ILinkRewardContent> rewardContent) {
    // Null, or content of another type than GenerateLinkRewardContent makes, grants nothing.
    auto reward = std::dynamic_pointer_cast<LinkRewardContent>(rewardContent);
    if (reward == nullptr) {
        return;
    }
    // The reward takes exactly one of the two ways: through the gem bar when there is one, else
    // straight into the game record.
    if (game::ComUiBarBase* bar = game::ComUiBarBase::BarOfFlyType(game::GameGoodsDefine::GOODS_GEM)) {
        bar->AddValueForSave(reward->gems);
    } else {
        AddGameGems(reward->gems);
    }
}

void BaaSSaveAdapter::ShowGrantLinkRewardContentEffect(std::shared_ptr<ILinkRewardContent> rewardContent,
                                                       std::function<void()> endAction) {
    GamePopupUtil::ShowGrantLinkRewardEffectPopup(std::move(rewardContent), std::move(endAction));
}

// Two exceptions come before the plain match of ids. On PLATFORM_ID_GP an empty platform id is
// accepted for any sign mode; on PLATFORM_ID_IOS the Apple mode is accepted whatever the id. In
// all other cases the id must equal the current one, so an empty id with the Google mode is
// refused on iOS.
bool BaaSSaveAdapter::CanLinkToPlatform(const std::string& platformId, SignMode signMode) {
    const std::string current = BaaSSaveBridge::CurrentPlatformId();
    if (current == BaaSSaveBridge::PLATFORM_ID_GP && platformId.empty()) {
        return true;
    }
    if (current == BaaSSaveBridge::PLATFORM_ID_IOS && signMode == SignMode::Apple) {
        return true;
    }
    return platformId == current;
}

void BaaSSaveAdapter::OnSocialLoginResult(SignMode signMode, ResultStatus resultStatus,
                                          const std::string& resultMessage, LinkFromSource source) {
    BaaSSaveBridge::SendSocialLoginEvent(signMode, resultStatus, resultMessage, source);
}

void BaaSSaveAdapter::OnLinkRewardContentGranted(SignMode signMode,
                                                 std::shared_ptr<ILinkRewardContent> rewardContent) {
    BaaSSaveBridge::SendRewardTransactionEvent(signMode, rewardContent);
}

void BaaSSaveAdapter::OnLinkedSignInfoChanged() { BaaSSaveBridge::RefreshLinkedSignAvatar(); }

void BaaSSaveAdapter::OnSocialAuthenticateResult(SignMode signMode, bool explicitly, LinkFromSource source,
                                                 std::shared_ptr<IResultInfo> resultInfo) {
    BaaSSaveBridge::SendSocialAuthenticateEvent(signMode, explicitly, source, resultInfo);
}

void BaaSSaveAdapter::OnGameReset(bool resetProgress) { BaaSSaveBridge::ResetGame(resetProgress); }

bool BaaSSaveAdapter::IsPrivacyReady() {
    game::GameModuleManager* modules = game::GameModuleManager::Instance();
    // Before the module manager exists the answer is no, so a caller that waits for readiness
    // keeps waiting.
    return modules != nullptr && modules->IsUserPrivacyReady();
}

bool BaaSSaveAdapter::IsPrivacyConsent() {
    game::GameModuleManager* modules = game::GameModuleManager::Instance();
    // A missing module manager counts as no consent, not as consent still unknown.
    return modules != nullptr && modules->IsUserPrivacyConsent();
}

std::shared_ptr<RpcRequest> BaaSSaveAdapter::PrivacyForgetMeDeleteAccountRpcRequest() {
    auto request = std::make_shared<RpcRequest>();
    // The RPC id is the version followed by a fixed suffix, so a change of RPCVersion() changes
    // which server function is called.
    request->RpcId = BaasMPServerUtil::RPCVersion() + "_mp_delete_account";
    json::Tree payload = json::Tree::object();
    payload["game_name"] = BaasMPServerUtil::GameName();
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    // Without a manager the field is still sent, with an empty name, so the payload keeps its
    // shape.
    payload["server_name"] = manager != nullptr ? manager->ServerName() : std::string();
    request->PayloadJson = payload.dump();
    return request;
}

std::vector<std::shared_ptr<RpcRequest>> BaaSSaveAdapter::PrivacyForgetMeAdditionalRpcRequests() {
    // Only the id is set; the payload keeps the request's default.
    auto request = std::make_shared<RpcRequest>();
    request->RpcId = BaasMPServerUtil::RPCVersion() + "_collect_helpshift_forget_me_user";
    return {request};
}

void BaaSSaveAdapter::WantToChangePrivacySettings() { platform::LMKPrivacySettings::ShowPrivacySettings({}); }

void BaaSSaveAdapter::ShowSelectionPopup(PopupType popupType, std::shared_ptr<PopupShowOptions> showOptions,
                                         std::shared_ptr<IPopupExtraInfo> extraInfo,
                                         std::function<void(int)> endAction) {
    GamePopupUtil::ShowSelectionPopup(popupType, std::move(showOptions), std::move(extraInfo), std::move(endAction));
}

void BaaSSaveAdapter::ShowProcessIndicator(const std::string& key, bool grayBg) {
    // The earlier indicator is hidden before its reference is replaced; afterwards this adapter
    // could no longer reach it to hide it.
    GamePopupUtil::HideProcessIndicator(_indicator.get());
    _indicator = engine::Ref<PopupProcessIndicator>(GamePopupUtil::ShowProcessIndicator(key, grayBg));
}

// Any key: one indicator at a time is shown through the adapter.
void BaaSSaveAdapter::HideProcessIndicator(const std::string&) {
    GamePopupUtil::HideProcessIndicator(_indicator.get());
    // Cleared so that a second hide does not pass on the same indicator again.
    _indicator = engine::Ref<PopupProcessIndicator>();
}

std::string BaaSSaveAdapter::GameRoleName() {
    auto record = RecordStateModel();
    // Both the record and its girl0 entry may be missing; either way the name is empty.
    if (record == nullptr || !record->girl0()) {
        return "";
    }
    return record->girl0()->name;
}

int BaaSSaveAdapter::GameCurrLevel() {
    auto record = RecordStateModel();
    // Level 0 stands for "no record yet" and keeps both level checks above closed while their
    // start levels are above 0.
    return record != nullptr ? record->level() : 0;
}

void BaaSSaveAdapter::UpdateGameRoleName(const std::string& displayName) {
    // The record serves only as a condition here; the bridge applies the name.
    if (RecordStateModel() == nullptr) {
        return;
    }
    BaaSSaveBridge::ApplyRoleName(displayName);
}

void BaaSSaveAdapter::AddGameGems(int gems) {
    auto record = RecordStateModel();
    if (record == nullptr) {
        return;
    }
    // A negative amount counts as 0, so this call cannot take gems away: from 100 gems, adding 30
    // gives 130 and adding -5 leaves 100.
    record->set_diamond(fw::GameElementData::SaturatedSum(record->diamond(), std::max(0, gems), "Gem"));
    // Saved at once, so the new gem count does not depend on a later save.
    record->SaveState();
}

} // namespace online
