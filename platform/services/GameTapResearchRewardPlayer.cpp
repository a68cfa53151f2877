/*
 * Turns a batch of survey rewards into one sum per game currency, grants the sums in a single
 * save, then sends one analytics transaction. The currency comes from the reward's placement,
 * looked up in GameTapResearchControl and narrowed by GetCurrencyName to the spelling the goods
 * use. The shop button text is shared state, borrowed for the send.
 */
#include "platform/services/GameTapResearchRewardPlayer.h"

#include "analytics/GameDDNATransactionData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRewardData.h"
#include "platform/services/GameTapResearchControl.h"
#include "runtime/engine/core/Debug.h"

namespace platform {

std::string GameTapResearchRewardPlayer::GetCurrencyName(const std::string& currencyName) {
    if (currencyName == "Gem" || currencyName == "gems") {
        return "Gem";
    }
    if (currencyName == "Energy" || currencyName == "energies") {
        return "Energy";
    }
    if (currencyName == "Coin" || currencyName == "coins") {
        return "Coin";
    }
    return {};
}

void GameTapResearchRewardPlayer::OnReceiveRewardCollection(const std::vector<sdk::SurveyReward>& rewards) {
    if (rewards.empty()) {
        return;
    }
    GameTapResearchControl* control = GameTapResearchControl::Instance();
    game::GameRewardData reward;
    for (const sdk::SurveyReward& r : rewards) {
        // Without a control instance the name is empty, so the reward is skipped like one of an
        // unknown currency.
        const std::string goods =
            GetCurrencyName(control ? control->GetCurrencyName(r.placementIdentifier) : std::string());
        if (goods.empty()) {
            continue;
        }
        // Both spellings share one entry: 5 "gems" and 3 "Gem" give "Gem" 8.
        reward.rewardDic[goods] += r.rewardAmount;
    }
    if (reward.rewardDic.empty()) {
        return;
    }
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    if (goods == nullptr) {
        engine::Debug::LogError("GameTapResearchRewardPlayer->OnReceiveRewardCollection: no goods control; "
                                "the survey rewards are not granted");
        return;
    }
    goods->SaveRewardData(reward);
    std::string& button = analytics::GameDDNATransactionData::shopButtonID();
    const std::string previous = button;
    // Put back after the send, so that later transactions don't carry this label.
    button = "TapResearch";
    goods->SendDDNAByRewardData(reward);
    analytics::GameDDNATransactionData::shopButtonID() = previous;
}

} // namespace platform
