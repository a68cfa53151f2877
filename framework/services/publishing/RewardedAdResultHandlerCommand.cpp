/*
 * Pays out a rewarded ad's result by routing the reward to the state model that matches its type.
 * A single granted flag collects the outcome, so a reward that could not be stored is logged.
 */
#include "framework/services/publishing/RewardedAdResultHandlerCommand.h"

#include "framework/data/CurrencyStateModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/SaveRecordTogether.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

void RewardedAdResultHandlerCommand::Execute() {
    Log(std::string("RewardedAdResultHandlerCommand.Execute - watched ad result:") +
        (rewardedAdWatched ? "True" : "False"));
    if (!rewardedAdWatched) {
        return;
    }
    bool granted = true;
    switch (reward.type) {
    case fw::GameElementType::Currency:
        // The increase runs inside SaveRecordTogether, whose result decides whether the error
        // below is logged.
        granted = SaveRecordTogether(currencyStateModel,
                                     [this] { return currencyStateModel->IncreaseCurrency(reward); });
        break;
    case fw::GameElementType::Item:
        granted = SaveRecordTogether(inventoryStateModel, [this] {
            return inventoryStateModel->IncreaseQuantity(reward.key, reward.value);
        });
        break;
    // Nothing is attempted here, so granted keeps its initial true and no error is logged.
    case fw::GameElementType::State:
        break;
    }
    if (!granted) {
        engine::Debug::LogError(Tag() + ": the reward " + reward.ToString() + " could not be stored");
    }
}

} // namespace fw
