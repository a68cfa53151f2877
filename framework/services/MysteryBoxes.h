#pragma once
// Mystery boxes: an inventory item of type Reward whose item type key names a MysteryBox reward.
// Opening one (OpenMysteryBoxSignal -> CollectMysteryBoxCommand) checks the player owns a box,
// draws one reward item by weight, grants it, uses up the box and announces the result; a draw that
// yields nothing keeps the box. Doubling up (DoubleUpMysteryBoxSignal -> DoubleUpMysteryBoxCommand)
// grants the last opening's result once more, and only that result, only once; the pending result
// lives in MysteryBoxDoubleUps. Both grants are all or nothing: a prize that cannot be granted whole
// grants nothing, keeps the box (an opening) or stays pending (a doubling). The signals and MysteryBoxDoubleUps are cross-context singletons;
// the commands are created per dispatch.

#include "framework/data/CollectGameElementsSignal.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ItemConfigData.h"
#include "framework/services/RewardService.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

struct MysteryBoxData {
    std::vector<GameElementData> rewards;
    std::string rewardItemId;

    MysteryBoxData() = default;
    MysteryBoxData(std::vector<GameElementData> rewards_, std::string rewardItemId_)
        : rewards(std::move(rewards_)), rewardItemId(std::move(rewardItemId_)) {}
    // Same item and the same elements with the same values.
    bool SameResult(const MysteryBoxData& other) const;
};

class OpenMysteryBoxSignal : public inject::Signal<ItemConfigData> {};
class MysteryBoxOpenedSignal : public inject::Signal<MysteryBoxData> {};
class DoubleUpMysteryBoxSignal : public inject::Signal<MysteryBoxData> {};

// The result of the last opening that may still be doubled.
class MysteryBoxDoubleUps {
public:
    void SetPending(MysteryBoxData result) { pending_ = std::move(result); }
    // The pending result when it is the given one; it is no longer pending afterwards.
    std::optional<MysteryBoxData> Take(const MysteryBoxData& result);

private:
    std::optional<MysteryBoxData> pending_;
};

class CollectMysteryBoxCommand : public inject::Command {
    HF_INJECTABLE(CollectMysteryBoxCommand);

public:
    static constexpr const char* Tag = "CollectMysteryBoxCommand";

    HF_INJECT(ItemConfigData, mysteryBoxItem);
    HF_INJECT(std::shared_ptr<RewardService>, rewardService);
    HF_INJECT(std::shared_ptr<RewardConfigModel>, rewardConfigModel);
    HF_INJECT(std::shared_ptr<RewardItemConfigModel>, rewardItemConfigModel);
    HF_INJECT(std::shared_ptr<InventoryStateModel>, inventoryStateModel);
    HF_INJECT(std::shared_ptr<MysteryBoxOpenedSignal>, mysteryBoxOpenedSignal);
    HF_INJECT(std::shared_ptr<MysteryBoxDoubleUps>, doubleUps);

    void Execute() override;

private:
    bool SetupAndValidateRewardData();

    std::string _rewardConfigId;
    std::optional<RewardConfigData> _rewardConfigData;
};

class DoubleUpMysteryBoxCommand : public inject::Command {
    HF_INJECTABLE(DoubleUpMysteryBoxCommand);

public:
    static constexpr const char* Tag = "DoubleUpMysteryBoxCommand";

    HF_INJECT(MysteryBoxData, mbData);
    HF_INJECT(std::shared_ptr<CollectGameElementsSignal>, collectGameElementsSignal);
    HF_INJECT(std::shared_ptr<MysteryBoxDoubleUps>, doubleUps);

    void Execute() override;
};

} // namespace fw
