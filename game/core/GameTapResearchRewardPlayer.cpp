/*
 * Pays out survey rewards once per transaction id. OnReceiveRewardCollection drops ids already
 * granted, adds the remaining rewards up by currency, and commits the payout with the updated id
 * list through a PlayerAction. The ids live in the game record under kGrantedKey, with the survey
 * control's own list as the source until that key exists. Analytics are sent only after the commit
 * has succeeded.
 */
#include "game/core/GameTapResearchRewardPlayer.h"

#include "game/core/analytics/GameDDNATransactionData.h"
#include "framework/data/GameElementData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameRewardData.h"
#include "game/core/PlayerAction.h"
#include "platform/services/GameTapResearchControl.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/Value.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

// Accepts the game's reward key or the plural lower-case form and returns the key that rewardDic
// uses. Anything else gives an empty string, which the caller treats as not payable.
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

namespace {

// Prefers the record the goods control works on, so that the reward and the granted ids change the
// same object. The lookup through MirraRoot serves when there is no control or it has no record
// yet, and may itself yield null.
std::shared_ptr<game::GameRecordStateModel> Record() {
    if (game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
        goods && goods->recordStateModel) {
        return goods->recordStateModel;
    }
    return studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
}

// The granted ids the record keeps; the preferences' list when the record keeps none yet.
std::vector<std::string> GrantedIds(game::GameRecordStateModel& record) {
    // The first StoreGrantedIds creates the key, carrying the older list over; from then on the
    // record alone decides.
    if (!record.HasKey(GameTapResearchRewardPlayer::kGrantedKey)) {
        return platform::GameTapResearchControl::GrantedTransactions();
    }
    if (auto ids = platform::GameTapResearchControl::ReadIdList(record.GetString(GameTapResearchRewardPlayer::kGrantedKey))) {
        return *ids;
    }
    engine::Debug::LogError(
        "GameTapResearchRewardPlayer: the record's granted survey transactions are no list; "
        "they read as none");
    return {};
}

void StoreGrantedIds(game::GameRecordStateModel& record, std::vector<std::string> ids) {
    // Ids are appended at the end, so trimming the front drops the oldest: with a limit of 3, a,
    // b, c, d becomes b, c, d. The size test also keeps the iterator arithmetic from going before
    // begin().
    if (ids.size() > platform::GameTapResearchControl::kGrantedTransactionsKept) {
        ids.erase(ids.begin(),
                  ids.end() - static_cast<std::ptrdiff_t>(platform::GameTapResearchControl::kGrantedTransactionsKept));
    }
    json::Value::Array items;
    for (const std::string& id : ids) {
        items.emplace_back(id);
    }
    record.SetData(GameTapResearchRewardPlayer::kGrantedKey, json::Value(std::move(items)).ToJson());
}

} // namespace

bool GameTapResearchRewardPlayer::IsGranted(const std::string& transactionIdentifier) {
    auto record = Record();
    // A reward without an id cannot be tracked, so it is reported as not granted.
    if (!record || transactionIdentifier.empty()) {
        return false;
    }
    const std::vector<std::string> ids = GrantedIds(*record);
    return std::find(ids.begin(), ids.end(), transactionIdentifier) != ids.end();
}

void GameTapResearchRewardPlayer::OnReceiveRewardCollection(const std::vector<sdk::SurveyReward>& rewards) {
    if (rewards.empty()) {
        return;
    }
    platform::GameTapResearchControl* control = platform::GameTapResearchControl::Instance();
    std::shared_ptr<game::GameRecordStateModel> record = Record();
    std::vector<std::string> granted = record ? GrantedIds(*record) : std::vector<std::string>{};
    // Remembered to tell later whether this batch brought new ids, even if none of its rewards was
    // payable.
    const size_t before = granted.size();
    game::GameRewardData reward;
    for (const sdk::SurveyReward& r : rewards) {
        // Rewards without an id skip the duplicate check and are counted each time they arrive.
        if (!r.transactionIdentifier.empty()) {
            if (std::find(granted.begin(), granted.end(), r.transactionIdentifier) != granted.end()) {
                continue; // paid already
            }
            // Added to the working list at once, so the same id twice in one batch is paid once.
            // Nothing is stored until the commit below.
            granted.push_back(r.transactionIdentifier);
        }
        const std::string goods =
            GetCurrencyName(control ? control->GetCurrencyName(r.placementIdentifier) : std::string());
        if (goods.empty()) {
            continue;
        }
        // Rewards in the same currency merge into one entry: Gem 5 and Gem 7 give Gem 12.
        reward.rewardDic[goods] =
            fw::GameElementData::SaturatedSum(reward.rewardDic[goods], r.rewardAmount, goods);
    }
    // A batch made up only of known ids ends here, without a commit.
    if (reward.rewardDic.empty() && granted.size() == before) {
        return;
    }
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    // Neither rewards nor ids have been stored at this point, so the same transactions can still
    // be paid if they are delivered again.
    if (goods == nullptr || !record) {
        engine::Debug::LogError("GameTapResearchRewardPlayer->OnReceiveRewardCollection: no goods control; "
                                "the survey rewards are not granted");
        return;
    }
    // The reward and the ids that say it was paid reach the file in one commit.
    game::PlayerAction action("survey reward", record);
    const bool stored = action.Commit([&] {
        // With no payable reward the commit still runs, to store the new ids.
        if (!reward.rewardDic.empty()) {
            goods->SaveRewardData(reward);
        }
        StoreGrantedIds(*record, granted);
        return record->SaveState();
    });
    // A failed commit must not be reported as income, and a batch of ids alone has nothing to
    // report.
    if (!stored || reward.rewardDic.empty()) {
        return;
    }
    // The button id is shared state that labels the transaction event. The old value is copied,
    // not referenced, because the next assignment overwrites it; it is put back after sending so
    // later purchases keep their own label.
    std::string& button = game::GameDDNATransactionData::shopButtonID();
    const std::string previous = button;
    button = "TapResearch";
    goods->SendDDNAByRewardData(reward);
    game::GameDDNATransactionData::shopButtonID() = previous;
}

} // namespace game
