#include "framework/services/publishing/RewardedAdResultHandlerCommand.h"

#include "framework/data/CurrencyStateModel.h"
#include "framework/data/InventoryStateModel.h"

namespace fw {

void RewardedAdResultHandlerCommand::Execute() {
    Log(std::string("RewardedAdResultHandlerCommand.Execute - watched ad result:") +
        (rewardedAdWatched ? "True" : "False"));
    if (!rewardedAdWatched) {
        return;
    }
    switch (reward.type) {
    case fw::GameElementType::Currency:
        if (currencyStateModel) {
            currencyStateModel->IncreaseCurrency(reward);
        }
        break;
    case fw::GameElementType::Item:
        if (inventoryStateModel) {
            inventoryStateModel->IncreaseQuantity(reward.key, reward.value);
        }
        break;
    case fw::GameElementType::State:
        break;
    }
}

} // namespace fw
