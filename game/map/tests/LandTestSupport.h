#pragma once
// The land model's world for tests: the building world with the game save bound, a greenhouse
// record and a crop table: Wheat 10 min, Corn 4 min, Berry 8 min, Apple 10 min; 3 harvests until a
// cell dries out, 5 water per dry plot; usable cells 4 at greenhouse level 1, 8 at level 2, 16
// from level 3. The land manager starts on the first step after StartLand.

#include "game/core/GameSaveModule.h"
#include "game/map/LandDataManager.h"
#include "game/map/tests/BuildingTestSupport.h"

#include <string>
#include <utility>
#include <vector>

namespace landtest {

inline std::string Activities() {
    return std::string(buildingtest::kActivities) +
           "\n"
           "Green House Planting\n"
           "Crop,Seed,Minutes,Harvest,XP,Unlock level\n"
           "Wheat,1,10,2,1,1\n"
           "Corn,1,4,2,1,1\n"
           "Berry,3,8,2,2,2\n"
           "Apple,3,10,2,3,3\n"
           "\n"
           "Harvesting Times\n"
           "Field,Harvests\n"
           "1,3\n"
           "\n"
           "Watering Field\n"
           "Field,Water\n"
           "1,5\n"
           "\n"
           "Green House Activity\n"
           "Building level,Cells\n"
           "1,4\n2,8\n3+,16\n";
}

class LandWorldTest : public buildingtest::BuildingWorldTest {
protected:
    void SetUp() override {
        BuildingWorldTest::SetUp();
        const std::string activities = Activities();
        LoadTables(buildingtest::kResource, activities.c_str());
        binder().Bind<game::GameSaveModule>().ToSingleton();
        binder().GetInstance<game::GameSaveModule>()->InitData();
        game::LandDataManager::foceLandWater() = false;
    }
    void TearDown() override {
        game::LandDataManager::foceLandWater() = false;
        BuildingWorldTest::TearDown();
    }

    void SetGreenHouse(int level) {
        game::BuildingStateStruct state;
        state.Type_ = game::BuildingType::GreenHouse;
        state.Level = level;
        state.UpgradeState.CountDownEndTime = record().nowTime().AddYears(-1);
        buildings_->SetBuildingStateStruct(state);
    }
    game::LandDataManager& StartLand(int greenHouseLevel) {
        SetGreenHouse(greenHouseLevel);
        land_ = engine::GameObject::Create("Land")->AddComponent<game::LandDataManager>();
        binder().Bind<game::LandDataManager>().ToValue(land_);
        StepFrames(1);
        signals_.clear();
        land_->LandStructStateChangeSignal.AddListener(
            [this](const game::LandStruct& plot, const game::LandState& last) {
                signals_.push_back({plot.LandKey(), last});
            });
        return *land_;
    }
    // One timer check.
    void Check() { StepFrames(game::LandDataManager::Interal); }

    game::GameSaveModule& save() { return *binder().GetInstance<game::GameSaveModule>(); }
    // The land record as the next start reads it.
    game::LandSaveData StoredLand() {
        binder().Unbind<game::GameSaveModule>();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        std::string why;
        auto read = game::LandSaveData::Read(save().LandSaveData(), &why);
        EXPECT_TRUE(read.has_value()) << why;
        return read.value_or(game::LandSaveData{});
    }
    game::LandStruct& Plot(const std::string& key) {
        game::LandStruct* plot = land_->GetLand(key);
        EXPECT_NE(plot, nullptr) << key;
        static game::LandStruct none;
        return plot != nullptr ? *plot : none;
    }
    static game::LandState StoredState(const game::LandSaveData& data, const std::string& key) {
        for (const auto& plot : data.LandStructList) {
            if (plot.LandKey() == key) {
                return plot.State;
            }
        }
        return game::LandState::None;
    }
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const auto& plot : land_->LandDatas()) {
            keys.push_back(plot.LandKey());
        }
        return keys;
    }
    // (crop, mission type) of the plant reports the missions were given.
    std::vector<std::pair<std::string, game::MissionType>> PlantReports() {
        std::vector<std::pair<std::string, game::MissionType>> reports;
        for (const auto& task : missions_->triedTasks()) {
            if (task.missionType == game::MissionType::GrowPlant || task.missionType == game::MissionType::HarvestPlant ||
                task.missionType == game::MissionType::WaterPlant) {
                reports.push_back({task.propType, task.missionType});
            }
        }
        return reports;
    }

    game::LandDataManager* land_ = nullptr;
    std::vector<std::pair<std::string, game::LandState>> signals_;
};

} // namespace landtest
