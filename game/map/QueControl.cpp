/*
 * Keeps each queue as a chain of fixed start and end times, so no timer runs: AddProduce checks,
 * takes the goods and stamps a new slot, and UpdateQue later compares the head's end with the time
 * passed in. Init has to create the queues before AddProduce can find one. HasDue is the read-only
 * check that goes with UpdateQue. Deliver hands over one slot, and its result decides whether
 * UpdateQue removes that slot or leaves it waiting.
 */
#include "game/map/QueControl.h"

#include "game/core/GameGoodsControl.h"
#include "game/core/SiloModule.h"
#include "game/map/SmithGLDData.h"
#include "game/map/WaterPumpGLDData.h"
#include "runtime/base/ElapsedTime.h"
#include "game/progress/missions/UiMissionControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cstdint>

namespace game {

const std::vector<BuildingType>& QueControl::QueTypes() {
    static const std::vector<BuildingType> types = {BuildingType::WaterPump, BuildingType::FoodMill,
                                                    BuildingType::Smith};
    return types;
}

bool QueControl::IsQueBuilding(BuildingType type) {
    const auto& types = QueTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The mill and the smith look the recipe up by activity and ignore the player level; the pump
// accepts only the Pump activity and picks its recipe by level.
std::optional<FodderData> QueControl::GetRecipe(BuildingType type, ActivityType activity, int playerLevel) {
    switch (type) {
    case BuildingType::FoodMill:
        return FodderGLDData::GetInstance()->GetFodderData(activity);
    case BuildingType::Smith:
        return SmithGLDData::GetInstance()->GetFodderData(activity);
    case BuildingType::WaterPump:
        if (activity != ActivityType::Pump) {
            return std::nullopt;
        }
        return WaterPumpGLDData::GetInstance()->GetFodderData(playerLevel);
    default:
        return std::nullopt;
    }
}

bool QueControl::Init() {
    bool added = false;
    for (BuildingType type : QueTypes()) {
        // A queue that already exists keeps its slots and state, so calling this again is harmless
        // to them.
        if (BuildQueDic.find(type) == BuildQueDic.end()) {
            ProduceQueData queue;
            queue.Type = type;
            BuildQueDic.emplace(type, std::move(queue));
            added = true;
        }
    }
    return added;
}

// The pointer leads to the record in the map itself, so a change made through it changes the
// queue.
ProduceQueData* QueControl::GetQueData(BuildingType type) {
    auto it = BuildQueDic.find(type);
    return it == BuildQueDic.end() ? nullptr : &it->second;
}

QueControl::AddResult QueControl::AddProduce(BuildingType type, ActivityType activity, int buildingLevel,
                                             int playerLevel, base::DateTime now) {
    ProduceQueData* queue = GetQueData(type);
    if (queue == nullptr) {
        engine::Debug::LogError(base::Format("QueControl->AddProduce: building {0} has no production queue",
                                             static_cast<int>(type)));
        return AddResult::NoQueue;
    }
    std::optional<FodderData> recipe = GetRecipe(type, activity, playerLevel);
    if (!recipe) {
        engine::Debug::LogError(base::Format("QueControl->AddProduce: building {0} has no recipe for activity {1}",
                                             static_cast<int>(type), static_cast<int>(activity)));
        return AddResult::UnknownProduct;
    }
    // Equal levels pass: a recipe with unlock level 3 is accepted in a level 3 building.
    if (recipe->UnlockLevel > buildingLevel) {
        return AddResult::Locked;
    }
    if (static_cast<int>(queue->slots.size()) >= ProduceQueData::MaxSlots) {
        return AddResult::QueueFull;
    }
    // A recipe that needs no goods is queued even when there is no inventory.
    if (!recipe->needGoods.empty()) {
        GameGoodsControl* goods = GameGoodsControl::Instance();
        if (goods == nullptr) {
            engine::Debug::LogError("QueControl->AddProduce: no goods inventory; nothing is queued");
            return AddResult::NoInventory;
        }
        if (!goods->HasEnoughCount(recipe->needGoods)) {
            return AddResult::NotEnoughGoods;
        }
        // Goods are taken only after the last possible refusal, so a refused call costs nothing.
        goods->ReduceGoods(recipe->needGoods);
    }
    ProduceData slot;
    slot.activity = recipe->activity;
    slot.product = recipe->name;
    slot.count = recipe->count;
    const ProduceData* last = queue->LastData();
    // With the last slot ending at 10:20 and now 10:05, a 15 minute recipe runs from 10:20 to
    // 10:35. If the last slot ended at 10:00 and still waits for silo room, the new one starts at
    // 10:05.
    slot.startTime = last != nullptr && last->endTime > now ? last->endTime : now;
    // CostTime is in minutes; widening it to 64 bits before the multiplication keeps a large value
    // from overflowing int.
    slot.endTime = base::AfterElapsed(
        slot.startTime, base::TimeSpan::FromSeconds(static_cast<double>(static_cast<std::int64_t>(recipe->CostTime) * 60)));
    queue->slots.push_back(std::move(slot));
    queue->State = ProduceState::Progress;
    return AddResult::Added;
}

// Returns false before anything is handed over, so the slot can be tried again at a later update;
// true means the goods are in and the caller must remove the slot.
bool QueControl::Deliver(BuildingType type, const ProduceData& slot) {
    GameGoodsControl* goods = GameGoodsControl::Instance();
    if (goods == nullptr) {
        return false;
    }
    // The insert succeeds only when the building has no mark yet, so the first failed try logs and
    // later ones stay silent.
    const bool logHeld = _heldLogged.insert(type).second;
    if (goods->GetGoodsByName(slot.product) == nullptr) {
        if (logHeld) {
            engine::Debug::LogError("QueControl->UpdateQue: the inventory holds no goods [" + slot.product +
                                    "]; the slot waits");
        }
        return false;
    }
    SiloModule* silo = goods->siloModule.get();
    // Holds the module alive while the raw silo pointer is in use, for the case where the
    // inventory has no silo bound and it is looked up instead.
    std::shared_ptr<SiloModule> bound;
    if (silo == nullptr) {
        bound = studio::MirraRoot::TryGetInstance<SiloModule>();
        silo = bound.get();
    }
    if (silo == nullptr) {
        if (logHeld) {
            engine::Debug::LogError("QueControl->UpdateQue: no silo module; the slot waits");
        }
        return false;
    }
    // Filling the silo exactly is allowed: with capacity 50, 45 in stock plus 5 fits, while 46
    // plus 5 waits. A slot is delivered whole or not at all.
    if (static_cast<std::int64_t>(silo->curCapacity) + slot.count > silo->GetMaxCapacity()) {
        if (logHeld) {
            engine::Debug::LogWarning(base::Format("QueControl->UpdateQue: the silo has no room for {0} [{1}]; the "
                                                   "slot waits at the head of its queue",
                                                   slot.count, slot.product));
        }
        return false;
    }
    goods->IncreaceGoodsWithOutCapacity({GameGoodsData(slot.product, slot.count)});
    // Clears the mark so that the next slot held back in this building is logged again.
    _heldLogged.erase(type);
    // Without a mission controller the delivery still counts as done; only the mission report is
    // skipped.
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        if (type == BuildingType::WaterPump) {
            missions->CompleteWaterPumpMission(MissionType::WaterPump, slot.count);
        } else {
            missions->CompleteMillMission(type == BuildingType::Smith ? MissionType::Smith : MissionType::FoodMill,
                                          slot.product, slot.count);
        }
    }
    return true;
}

// A finished head counts even while the silo has no room for it, so this can stay true although
// UpdateQue then changes nothing.
bool QueControl::HasDue(base::DateTime now) const {
    for (const auto& [type, queue] : BuildQueDic) {
        const bool done = !queue.slots.empty() && queue.slots.front().endTime <= now;
        const ProduceState state = queue.slots.empty() ? ProduceState::Idle : ProduceState::Progress;
        if (done || queue.State != state) {
            return true;
        }
    }
    return false;
}

bool QueControl::UpdateQue(base::DateTime now) {
    bool changed = false;
    for (auto& [type, queue] : BuildQueDic) {
        // One call can deliver several slots: with ends at 10:10, 10:20 and 10:40 and now 10:25,
        // the first two go out and the third stays.
        while (!queue.slots.empty() && queue.slots.front().endTime <= now) {
            if (!Deliver(type, queue.slots.front())) {
                // Leaves only this building's loop. Its later slots stay behind the held head, and
                // the other buildings are still served.
                break;
            }
            // Deliver reads the slot by reference, so the slot may be erased only after it
            // returns.
            queue.slots.erase(queue.slots.begin());
            changed = true;
        }
        // The state is derived from the slots each time, which also corrects a state that does not
        // match them.
        const ProduceState state = queue.slots.empty() ? ProduceState::Idle : ProduceState::Progress;
        if (queue.State != state) {
            queue.State = state;
            changed = true;
        }
    }
    return changed;
}

} // namespace game
