#pragma once
// BuildingStateManager: the state records of the map's buildings (level, work and upgrade timers).
// One component on the start module's object, bound as a value in the game context: callers reach
// it with studio::MirraRoot::TryGetInstance<game::BuildingStateManager>() and use the answer within
// the current call. The engine owns the component; the manager owns the records.

#include "game/map/BuildingStateStruct.h"
#include "game/map/ProduceQueData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Signal.h"

#include <map>
#include <vector>

namespace game {

class BuildingStateManager : public engine::MonoBehaviour {
    HF_COMPONENT(BuildingStateManager, "game::BuildingStateManager")
public:
    BuildingStateManager() = default;
    BuildingStateManager(const BuildingStateManager& other)
        : engine::MonoBehaviour(other), _states(other._states) {}

    // The building types the manager keeps states for.
    static const std::vector<BuildingType>& initTypes();

    // The state record of the building (the record itself), or null when it has none.
    BuildingStateStruct* GetBuildingStateStruct(BuildingType type);
    // Adds the record, or replaces the one of its building type.
    void SetBuildingStateStruct(const BuildingStateStruct& state);

    // Finishes the building's upgrade at once: a running upgrade brings the building to its next
    // level; the upgrade timer goes back to idle, the upgrade state change (Finish to Idle) is raised
    // and the states are saved. Nothing for a building without a state record.
    void DoUpgradeRecover(BuildingType type);

    // Starts the building's upgrade timer: upgrade state Progress, its end the game clock plus the
    // seconds; raises the upgrade state change (Idle to Progress) and saves. Nothing for a building
    // without a state record.
    void DoStartUpgrade(BuildingType type, int upgradeSeconds);
    // Completes the building's upgrade now: level + 1, upgrade state Finish, UpgradeCompleteSignal,
    // upgrade state change (Progress to Finish), save.
    void DoUpgradeComplete(BuildingType type);
    // The building's production queue, or null when it has none.
    ProduceQueData* GetQueData(BuildingType type);

    // Saves all building states.
    void SaveData();
    // How many times the states were saved (tools and tests).
    int saveCount() const { return _saveCount; }

    // (building, from state, to state) of an upgrade timer.
    inject::Signal<BuildingType, BuildingState::Status, BuildingState::Status>
        BuildingUpgradeStateChageSignal;
    // (building) when its upgrade completed.
    inject::Signal<BuildingType> UpgradeCompleteSignal;

private:
    std::map<BuildingType, BuildingStateStruct> _states;
    std::map<BuildingType, ProduceQueData> _queues;
    int _saveCount = 0;
};

} // namespace game
