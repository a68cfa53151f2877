#pragma once
// RewardedAdResultHandlerCommand: the answer to RewardedAdResultSignal that pays a rewarded video.
// A video watched to the end adds its currency or item reward to the player's wallet or inventory;
// a video that was skipped, refused or failed pays nothing. Rewards of type State are unlocked by
// the game's ads control, never here. One command per result.
#include "framework/data/GameElementData.h"
#include "framework/kernel/injection/GameView.h"

#include <memory>

namespace fw {
class CurrencyStateModel;
class InventoryStateModel;
} // namespace fw

namespace fw {

class RewardedAdResultHandlerCommand : public fw::GameCommand {
    HF_INJECTABLE(RewardedAdResultHandlerCommand, fw::GameCommand);

public:
    HF_INJECT(bool, rewardedAdWatched);
    HF_INJECT(fw::GameElementData, reward);
    HF_INJECT(std::shared_ptr<fw::InventoryStateModel>, inventoryStateModel);
    HF_INJECT(std::shared_ptr<fw::CurrencyStateModel>, currencyStateModel);

    void Execute() override;
};

} // namespace fw
