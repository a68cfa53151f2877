/*
 * Goods go into an in-memory list of stacks, and changes are announced through signals so that a
 * view can follow them. InitBagData must run before goods are added, since it derives the slot
 * count and stack size from the saved level; until then the bag has no slots. AddGoods tops up one
 * open stack, then opens new ones through DoAddNewCollection. DoBagUpgrade pays and saves in one
 * action, then runs InitBagData again, which leaves the stacks as they are.
 */
#include "game/training/PackManager.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/PlayerAction.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/training/FreeRideGLDData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <fmt/format.h>

HF_REGISTER_COMPONENT(game::PackManager)

namespace game {

void PackManager::Start() {
    PackItemList.clear();
    gameSaveModule = studio::MirraRoot::TryGetInstance<GameSaveModule>();
    InitBagData();
}

void PackManager::InitBagData() {
    // A negative saved level counts as 0, and so does a missing save module.
    BagLevel = gameSaveModule ? std::max(0, gameSaveModule->PackLevel()) : 0;
    const FreeRideGLDData& data = FreeRideGLDData::Instance();
    if (const BagData* row = data.GetBagData(BagLevel)) {
        bagData = *row;
    } else {
        engine::Debug::LogError(fmt::format("PackManager: no saddle-bag row for level {}", BagLevel));
        bagData = BagData{};
        bagData.BagLevel = BagLevel;
    }
    PackSize = bagData.Slots;
    // A stack size below 1 would never take anything and fill slots forever.
    Aggregated = std::max(1, bagData.Aggregated);
    // Cleared first because this also runs after an upgrade: at the top level the old next row
    // must not remain, as DoBagUpgrade takes its presence as permission to buy.
    NextLevelBagData.reset();
    if (bagData.CanUpgrade()) {
        if (const BagData* next = data.GetBagData(BagLevel + 1)) {
            NextLevelBagData = *next;
        }
    }
}

PackManager::Stack PackManager::GetItemData(const std::string& name) const {
    for (const Stack& stack : PackItemList) {
        if (stack->name == name && stack->count < Aggregated) {
            return stack;
        }
    }
    return nullptr;
}

int PackManager::DoAddNewCollection(const std::string& name, int count) {
    // With a stack size of 20 and two free slots, 50 goods become two stacks of 20, and 10 are
    // returned.
    while (count > 0 && static_cast<int>(PackItemList.size()) < PackSize) {
        auto stack = std::make_shared<GameGoodsData>(name, std::min(count, Aggregated));
        PackItemList.push_back(stack);
        AddNewCollection.Dispatch(stack);
        count -= stack->count;
    }
    return count;
}

bool PackManager::AddGoods(const std::string& name, int count, int& residue) {
    OnPickCollection.Dispatch();
    residue = count;
    if (Stack stack = GetItemData(name)) {
        // With a stack size of 20, a stack at 15 and 8 goods, room is 5: the stack fills up and 3
        // goods go on to new stacks.
        const int room = Aggregated - stack->count;
        stack->count += std::min(count, room);
        UpdateCollection.Dispatch(stack);
        if (room >= count) {
            residue = 0;
            return true;
        }
        count -= room;
    }
    // What fitted stays in the bag even when the call returns false, so a caller must keep only
    // the residue, not the whole count.
    residue = DoAddNewCollection(name, count);
    if (residue <= 0) {
        return true;
    }
    UpdateCollection.Dispatch(nullptr);
    OnBagIsFull.Dispatch();
    return false;
}

void PackManager::ReduceGoods(const Stack& stack) {
    if (!stack) {
        return;
    }
    // Found by pointer, not by name, so of two stacks of one kind only the given one goes.
    auto it = std::find(PackItemList.begin(), PackItemList.end(), stack);
    if (it == PackItemList.end()) {
        return;
    }
    PackItemList.erase(it);
    ReduceCollection.Dispatch(stack);
}

// The spending goes out with the free-ride mission the player is on, else as free play (the scene
// set the free-play mission), under the bag's upgrade button.
void PackManager::SendUpgradeTransaction(const std::string& currency, int cost) {
    analytics::Products spent;
    spent.AddVirtualCurrency(currency, cost);
    std::string& button = game::GameDDNATransactionData::shopButtonID();
    const std::string previous = button;
    // The id is shared state, so it is replaced only around the sends and then put back.
    button = kUpgradeButtonId;
    if (game::GameDDNAManager* manager = game::GameDDNAManager::Instance()) {
        manager->FindRelatedMissionByTask([&spent](const MissionData* mission, const TaskData* task) {
            game::GameDDNATransactionData::LunchDDNA(nullptr, &spent, false, mission, task);
        });
    } else {
        game::GameDDNATransactionData::LunchDDNA(nullptr, &spent, false);
    }
    game::GameDDNATransactionData::shopButtonID() = previous;
}

bool PackManager::DoBagUpgrade() {
    if (!NextLevelBagData || !gameSaveModule) {
        return false;
    }
    // Price and currency come from the current row, because a row holds the cost of leaving its
    // level.
    const std::string currency = bagData.CurrencyType();
    const int cost = bagData.Cost();
    PayCurrency paid = PayCurrency::Coin;
    ComUiBarBase* bar = nullptr;
    if (currency == "Gem") {
        paid = PayCurrency::Diamond;
        bar = UiDiamondControl::instance();
    } else if (currency == "Coin") {
        bar = UiCoinControl::instance();
    } else {
        return false;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return false;
    }
    // The bar checks (and offers the store); without one a short wallet buys nothing.
    if (bar != nullptr ? !bar->CheckHaveEnoughValue(cost, false)
                       : (currency == "Gem" ? record->diamond() : record->coinNum()) < cost) {
        return false;
    }
    // The price and the bag's new level reach the file together.
    PlayerAction action("bag upgrade", record);
    action.TakePart(gameSaveModule);
    const bool upgraded = action.Commit([&] {
        if (!action.Pay({paid, cost})) {
            return false;
        }
        gameSaveModule->set_PackLevel(BagLevel + 1);
        return gameSaveModule->SaveState();
    });
    // Runs after a failure too, so the fields here match whatever level the save module now holds.
    InitBagData();
    if (!upgraded) {
        return false;
    }
    // The currency and cost were copied earlier because InitBagData has just replaced bagData.
    SendUpgradeTransaction(currency, cost);
    OnBagUpgrade.Dispatch();
    return true;
}

GameRewardData PackManager::GetResultRewardData(int experience) const {
    GameRewardData reward;
    for (const Stack& stack : PackItemList) {
        // Several stacks can share a name: stacks of 20 and 5 give one entry of 25.
        if (int* sum = reward.rewardDic.get(stack->name)) {
            *sum += stack->count;
        } else {
            reward.rewardDic.insert({stack->name, stack->count});
        }
    }
    reward.rewardDic.insert({"XP", experience});
    return reward;
}

} // namespace game
