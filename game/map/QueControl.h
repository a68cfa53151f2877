#pragma once
// QueControl: the production queues of the producing buildings (food mill, smith, water pump). A
// queue holds up to three slots; queuing a slot pays its recipe at once, and the slot runs after
// the one before it (start = the later of now and the last slot's end, end = start + the recipe's
// minutes). A slot that is done delivers its goods when the silo has room for them, reports its
// mission and leaves the queue; while they do not fit it stays at the head and waits.
// The building state manager owns the one instance and saves the queues with the building states.

#include "game/core/ActivityType.h"
#include "game/core/BuildingType.h"
#include "game/map/FodderGLDData.h"
#include "game/map/ProduceQueData.h"
#include "runtime/base/DateTime.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace game {

class QueControl {
public:
    enum class AddResult { Added, NoQueue, UnknownProduct, Locked, QueueFull, NotEnoughGoods, NoInventory };

    std::map<BuildingType, ProduceQueData> BuildQueDic;

    // The buildings that produce through a queue.
    static const std::vector<BuildingType>& QueTypes();
    static bool IsQueBuilding(BuildingType type);
    // The recipe of the activity in that building (the pump's by player level), or none.
    static std::optional<FodderData> GetRecipe(BuildingType type, ActivityType activity, int playerLevel);

    // Adds the missing queues; true when it added one.
    bool Init();
    // The building's queue, or null.
    ProduceQueData* GetQueData(BuildingType type);

    // Queues one slot of the activity's product: refuses (nothing changed) without a queue, for an
    // unknown or locked recipe, with three slots queued, or when the recipe's goods are short;
    // otherwise takes the goods and appends the slot.
    AddResult AddProduce(BuildingType type, ActivityType activity, int buildingLevel, int playerLevel,
                         base::DateTime now);
    // True when UpdateQue would change a queue at `now` (a slot done, or a state to set).
    bool HasDue(base::DateTime now) const;
    // Delivers the slots done by `now`, head first, while the silo has room; true when a queue
    // changed.
    bool UpdateQue(base::DateTime now);

private:
    bool Deliver(BuildingType type, const ProduceData& slot);
    // Buildings whose held head slot was logged already (once per slot, not at every check).
    std::set<BuildingType> _heldLogged;
};

} // namespace game
