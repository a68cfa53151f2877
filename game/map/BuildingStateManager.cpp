#include "game/map/BuildingStateManager.h"

#include "runtime/engine/core/ComponentType.h"

namespace game {

const std::vector<BuildingType>& BuildingStateManager::initTypes() {
    static const std::vector<BuildingType> types = {
        BuildingType::FeedingHouse,   BuildingType::RiderHouse, BuildingType::HorseHouse,
        BuildingType::CleaningCenter, BuildingType::HorseRing,  BuildingType::Stable,
        BuildingType::RidingCenter,   BuildingType::Silo,       BuildingType::Truck,
        BuildingType::GreenHouse,     BuildingType::WaterPump,  BuildingType::FoodMill,
        BuildingType::Picnic,         BuildingType::Smith,      BuildingType::TrailRiding,
    };
    return types;
}

BuildingStateStruct* BuildingStateManager::GetBuildingStateStruct(BuildingType type) {
    auto it = _states.find(type);
    return it == _states.end() ? nullptr : &it->second;
}

void BuildingStateManager::SetBuildingStateStruct(const BuildingStateStruct& state) {
    _states[state.Type_] = state;
}

void BuildingStateManager::DoUpgradeRecover(BuildingType type) {
    BuildingStateStruct* state = GetBuildingStateStruct(type);
    if (state == nullptr) {
        return;
    }
    if (state->IsInUpgrade()) {
        ++state->Level;
    }
    state->DoUpgradeRecoverNormal();
    BuildingUpgradeStateChageSignal.Dispatch(type, BuildingState::Status::Finish,
                                              BuildingState::Status::Idle);
    SaveData();
}

void BuildingStateManager::DoStartUpgrade(BuildingType type, int upgradeSeconds) {
    BuildingStateStruct* state = GetBuildingStateStruct(type);
    if (state == nullptr) {
        return;
    }
    state->UpgradeState.State = BuildingState::Status::Progress;
    state->UpgradeState.CountDownEndTime = base::DateTime::Now().AddSeconds(upgradeSeconds);
    BuildingUpgradeStateChageSignal.Dispatch(type, BuildingState::Status::Idle, BuildingState::Status::Progress);
    SaveData();
}

void BuildingStateManager::DoUpgradeComplete(BuildingType type) {
    BuildingStateStruct* state = GetBuildingStateStruct(type);
    if (state == nullptr) {
        return;
    }
    ++state->Level;
    state->UpgradeState.State = BuildingState::Status::Finish;
    UpgradeCompleteSignal.Dispatch(type);
    BuildingUpgradeStateChageSignal.Dispatch(type, BuildingState::Status::Progress, BuildingState::Status::Finish);
    SaveData();
}

ProduceQueData* BuildingStateManager::GetQueData(BuildingType type) {
    auto it = _queues.find(type);
    return it == _queues.end() ? nullptr : &it->second;
}

void BuildingStateManager::SaveData() {
    ++_saveCount;
}

} // namespace game

HF_REGISTER_COMPONENT(game::BuildingStateManager)
