/*
 * Opens mystery boxes and lets an opened result be doubled once. The collect command validates the
 * box, draws a reward, takes one box from the inventory and leaves the result pending in the
 * shared double-up store. The double-up command takes that result out and grants its rewards
 * again, so it works only after a successful opening.
 */
#include "framework/services/MysteryBoxes.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

namespace {
void Log(const char* tag, const std::string& text) {
    engine::Debug::Log(std::string("[") + tag + "] " + text);
}
void LogError(const char* tag, const std::string& text) {
    engine::Debug::LogError(std::string("[") + tag + "] " + text);
}
} // namespace

bool MysteryBoxData::SameResult(const MysteryBoxData& other) const {
    if (rewardItemId != other.rewardItemId || rewards.size() != other.rewards.size()) {
        return false;
    }
    // Rewards are compared by position, so the same rewards in another order do not match.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (!(rewards[i] == other.rewards[i]) || rewards[i].value != other.rewards[i].value) {
            return false;
        }
    }
    return true;
}

std::optional<MysteryBoxData> MysteryBoxDoubleUps::Take(const MysteryBoxData& result) {
    // A mismatch leaves the pending result in place, so it can still be claimed with the right
    // data.
    if (!pending_ || !pending_->SameResult(result)) {
        return std::nullopt;
    }
    std::optional<MysteryBoxData> taken = std::move(pending_);
    // Moving from an optional leaves it engaged; without the reset a second Take would still find
    // a value here.
    pending_.reset();
    return taken;
}

bool CollectMysteryBoxCommand::SetupAndValidateRewardData() {
    _rewardConfigId = mysteryBoxItem.itemTypeKey;
    _rewardConfigData = rewardConfigModel->GetById(_rewardConfigId);
    if (mysteryBoxItem.itemType != ItemType::Reward) {
        LogError(Tag, "CollectMysteryBox - input item is not of reward type : " + mysteryBoxItem.id);
        return false;
    }
    if (!_rewardConfigData) {
        LogError(Tag, "Cannot find reward with id : " + mysteryBoxItem.itemTypeKey);
        return false;
    }
    if (_rewardConfigData->rewardType != RewardType::MysteryBox) {
        LogError(Tag, "Attempted to collect mystery box using a reward of a different type. Reward Id: " +
                          _rewardConfigId);
        return false;
    }
    // Ownership is checked before the draw because the box is deducted only afterwards.
    if (inventoryStateModel->GetQuantity(mysteryBoxItem.id) < 1) {
        LogError(Tag, "CollectMysteryBox - the player owns no mystery box " + mysteryBoxItem.id);
        return false;
    }
    return true;
}

void CollectMysteryBoxCommand::Execute() {
    Log(Tag, "Execute");
    if (!SetupAndValidateRewardData()) {
        return;
    }
    std::vector<std::string> subset;
    for (const auto& item : rewardItemConfigModel->GetRewards(_rewardConfigId)) {
        subset.push_back(item.id);
    }
    const RewardData result = rewardService->CollectRandomReward(_rewardConfigId, subset, true);
    MysteryBoxData opened(result.rewards.value_or(std::vector<GameElementData>{}),
                          result.rewardItemId.value_or(""));
    // The box is spent only when an item was drawn; otherwise the count and any earlier pending
    // result stay unchanged.
    if (result.rewardItemId) {
        inventoryStateModel->DecreaseQuantity(mysteryBoxItem.id, 1);
        if (doubleUps) {
            doubleUps->SetPending(opened);
        }
    } else {
        Log(Tag, "Nothing was drawn from " + _rewardConfigId + "; the box " + mysteryBoxItem.id + " is kept");
    }
    // Sent even after an empty draw, so listeners must accept a result with an empty item id.
    if (mysteryBoxOpenedSignal) {
        mysteryBoxOpenedSignal->Dispatch(opened);
    }
}

void DoubleUpMysteryBoxCommand::Execute() {
    Log(Tag, "Doubling up mystery box prizes");
    // Taking the result before granting means a repeated command finds nothing pending and cannot
    // grant it twice.
    const auto pending = doubleUps ? doubleUps->Take(mbData) : std::nullopt;
    if (!pending || pending->rewards.empty()) {
        LogError(Tag, "No opened mystery box result " + mbData.rewardItemId + " is waiting to be doubled");
        return;
    }
    if (collectGameElementsSignal) {
        // The stored amounts go out unchanged: a reward of 50 sends 50 more, not 100.
        const auto result = collectGameElementsSignal->DispatchGrant(pending->rewards);
        if (result.outcome == GameElementsGrant::Outcome::NothingGranted) {
            LogError(Tag, "Doubling up " + pending->rewardItemId + " failed: " + result.failure +
                              "; nothing was granted and it may be doubled again");
            // Restored only when nothing at all was granted; after any other outcome the double-up
            // stays used.
            doubleUps->SetPending(*pending);
        }
    }
}

} // namespace fw
