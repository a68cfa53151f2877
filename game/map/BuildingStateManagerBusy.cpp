// Which buildings keep the horse and the rider busy, and which care activities can be done now.
#include "game/map/BuildingStateManager.h"

#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingTypeExtensions.h"
#include "game/map/WaterPumpGLDData.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <exception>

namespace game {

namespace {

// A missing goods control and a name it has no entry for both count as 0, so the comparisons below
// need no null checks of their own.
int GoodsCount(GameGoodsControl* goods, const std::string& name) {
    const GameGoodsEntry* entry = goods != nullptr ? goods->GetGoodsByName(name) : nullptr;
    return entry != nullptr ? entry->count : 0;
}

// The order counts: HorseWorkBuilding returns the first match, so a working feeding house is found
// before a working horse ring.
const std::vector<BuildingType>& HorseGroup() {
    static const std::vector<BuildingType> group = {BuildingType::FeedingHouse, BuildingType::CleaningCenter,
                                                    BuildingType::HorseHouse, BuildingType::HorseRing,
                                                    BuildingType::Stable};
    return group;
}

// Shares no type with HorseGroup, so a building keeps either the horse or the rider busy, not
// both, and GetRelativeWorkingBuilding may test the groups in either order.
const std::vector<BuildingType>& RiderGroup() {
    static const std::vector<BuildingType> group = {BuildingType::RidingCenter, BuildingType::RiderHouse,
                                                    BuildingType::Picnic};
    return group;
}

bool InGroup(const std::vector<BuildingType>& group, BuildingType type) {
    return std::find(group.begin(), group.end(), type) != group.end();
}

} // namespace

std::vector<BuildingType> BuildingStateManager::GetAvailableSatisfyScenes() {
    std::vector<BuildingType> scenes;
    GameGoodsControl* goods = GameGoodsControl::Instance();
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    // A building without a state record is not ready, the same as one whose record refuses work.
    auto ready = [&](BuildingType type) {
        const BuildingStateStruct* state = GetBuildingStateStruct(type);
        return state != nullptr && state->WorkEnable();
    };
    // Gives 0 when the table is absent, not loaded or throws while being read, so a bad table
    // entry costs one log line and not the whole answer. Each caller must decide what 0 means for
    // it.
    auto tableValue = [&](auto read) {
        try {
            return activities != nullptr && activities->isLoaded() ? read() : 0;
        } catch (...) {
            engine::Debug::LogError("BuildingStateManager->GetAvailableSatisfyScenes: " +
                                    base::ExceptionText(std::current_exception()));
            return 0;
        }
    };
    if (ready(BuildingType::CleaningCenter) && goods != nullptr) {
        // A cost of 0 from a table that cannot be read lets the centre through with an empty tank.
        // With a cost of 5, a stock of 5 is enough and 4 is not.
        const int water = tableValue([&] { return activities->GetWashingCost(); });
        if (GoodsCount(goods, WaterPumpGLDData::WaterName) >= water) {
            scenes.push_back(BuildingType::CleaningCenter);
        }
    }
    if (ready(BuildingType::FeedingHouse) && goods != nullptr) {
        // Starts true, so an empty feeding plan or no game record counts as stocked; one entry
        // short of its needCount turns it false for good.
        bool stocked = true;
        if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
            for (const json::Tree& entry : record->FeedPlanList()) {
                const std::string name =
                    entry.is_object() ? entry.value("name", std::string()) : std::string();
                // An entry that is no object, or whose needCount is missing or not an integer,
                // needs 0 and so does not hold the feeding house back.
                const int need =
                    entry.is_object() && entry.contains("needCount") && entry["needCount"].is_number_integer()
                        ? entry["needCount"].get<int>()
                        : 0;
                stocked = stocked && GoodsCount(goods, name) >= need;
            }
        }
        if (stocked) {
            scenes.push_back(BuildingType::FeedingHouse);
        }
    }
    if (ready(BuildingType::Stable) && goods != nullptr) {
        // The floor of 1 keeps an unreadable table from offering the stable for nothing: 0 becomes
        // 1, and a stock of 0 wheat then fails the test below.
        const int wheat = std::max(1, tableValue([&] { return activities->GetStableNeedWheat(); }));
        // Either is enough: one horseshoe makes the stable available however little wheat there
        // is.
        if (GoodsCount(goods, "Horseshoe") > 0 || GoodsCount(goods, "Wheat") >= wheat) {
            scenes.push_back(BuildingType::Stable);
        }
    }
    // The fallback asks neither for water nor for an idle centre, so a caller that gets only the
    // cleaning centre cannot conclude that cleaning can start now.
    if (scenes.empty()) {
        scenes.push_back(BuildingType::CleaningCenter);
    }
    return scenes;
}

BuildingStateStruct* BuildingStateManager::HorseWorkBuilding() {
    for (BuildingType type : HorseGroup()) {
        BuildingStateStruct* state = GetBuildingStateStruct(type);
        // Cooling types are passed over even while their timer runs: that time does not occupy the
        // horse.
        if (state != nullptr && state->IsInWorking() && !BuildingTypeExtensions::IsCoolingType(type)) {
            return state;
        }
    }
    return nullptr;
}

BuildingStateStruct* BuildingStateManager::GirlWorkBuilding() {
    for (BuildingType type : RiderGroup()) {
        BuildingStateStruct* state = GetBuildingStateStruct(type);
        if (state != nullptr && state->IsInWorking() && !BuildingTypeExtensions::IsCoolingType(type)) {
            return state;
        }
    }
    return nullptr;
}

// Looks at one building per group instead of searching the whole group: FeedingHouse asks for
// HorseRing, Picnic asks for RidingCenter. The other members of the group are not reported, even
// when they work.
BuildingStateStruct* BuildingStateManager::GetRelativeWorkingBuilding(BuildingType type) {
    BuildingType busy = BuildingType::None;
    if (InGroup(HorseGroup(), type)) {
        busy = BuildingType::HorseRing;
    } else if (InGroup(RiderGroup(), type)) {
        busy = BuildingType::RidingCenter;
    }
    // None means the type is in neither group; busy equals type when the horse ring or the riding
    // centre asks about itself, which is no conflict.
    if (busy == BuildingType::None || busy == type) {
        return nullptr;
    }
    BuildingStateStruct* state = GetBuildingStateStruct(busy);
    return state != nullptr && state->IsInWorking() ? state : nullptr;
}

} // namespace game
