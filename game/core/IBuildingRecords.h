#pragma once
// IBuildingRecords: the map's building records as the game's base reads them (the silo's level and
// room, the buildings a level unlocks, the build tips) and the two things it asks of them (collect
// an upgrade, offer to finish one). The map fills the slot once (game/map/MapHooks.cpp) with a view
// of the building state manager bound in the game context at the time of the call, so a context
// rebound later (a test's, a restart's) is the one read. BuildingRecords() answers for an empty slot
// (a build without the map) as for a context without records: none ready, none found, nothing done.

#include "game/core/BuildingStateStruct.h"
#include "game/core/BuildingType.h"
#include "runtime/base/Provided.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class BuildingStateManager;

class IBuildingRecords {
public:
    virtual ~IBuildingRecords() = default;

    // The map's building records are in play (the building state manager is bound).
    virtual bool BuildingStatesReady() = 0;
    // The building's state record, or null when it has none or no records are in play.
    virtual BuildingStateStruct* FindBuildingState(BuildingType type) = 0;
    // The building types that have state records.
    virtual std::vector<BuildingType> KeptBuildingTypes() = 0;
    // Collects the building's upgrade (finishing it first when it still runs); nothing without records.
    virtual void RecoverBuildingUpgrade(BuildingType type) = 0;
    // Offers to finish the upgrade of the building; done gets whether it finished.
    virtual void ShowBuildingUpgradePopup(const BuildingStateStruct& state,
                                          std::function<void(bool finished)> done) = 0;
    // The bound building state manager, for the scenes; none without records.
    virtual std::shared_ptr<BuildingStateManager> FindBuildingStateManager() = 0;
    // The building state manager in play, looked up again once the one found before is gone; null
    // without records.
    virtual BuildingStateManager* BuildingStateManagerInPlay() = 0;
};

inline const base::Provided<IBuildingRecords>::Listing kBuildingRecordsSlot{"game::IBuildingRecords"};

namespace detail {
class NoBuildingRecords final : public IBuildingRecords {
public:
    bool BuildingStatesReady() override { return false; }
    BuildingStateStruct* FindBuildingState(BuildingType) override { return nullptr; }
    std::vector<BuildingType> KeptBuildingTypes() override { return {}; }
    void RecoverBuildingUpgrade(BuildingType) override {}
    void ShowBuildingUpgradePopup(const BuildingStateStruct&, std::function<void(bool)>) override {}
    std::shared_ptr<BuildingStateManager> FindBuildingStateManager() override { return nullptr; }
    BuildingStateManager* BuildingStateManagerInPlay() override { return nullptr; }
};
} // namespace detail

// The map's records, or the answers of a build without the map.
inline IBuildingRecords& BuildingRecords() {
    static detail::NoBuildingRecords none;
    IBuildingRecords* provided = base::Provided<IBuildingRecords>::Get();
    return provided != nullptr ? *provided : none;
}

} // namespace game
