#pragma once
// The building state manager's world for tests: the goods world (database, record, goods, silo)
// with the building record model bound, the mission control listening for reports and design
// tables holding every timer, recipe and capacity the cases read: feeding 5 min at level 1 and
// 10 min from level 2, picnic 10, grooming 5 (20 water), stable 10, truck 30, pump 10 min for 15
// water, silo capacities 50 / 75 / 100 / 150, mill recipes "Plain Wheat Bag" (10 min, 2 Wheat,
// level 1) and "Grain Mix" (20 min, Wheat and Grass, level 2), smith "Horseshoe" (15 min, 1 Stone
// and 2 Nail, level 1).

#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/BuildingRecordStateModel.h"
#include "game/progress/missions/UiMissionControl.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/json/JsonMapper.h"

#include <optional>
#include <string>

namespace buildingtest {

inline const char* kResource = "Name,Type,Start,Sell,Buy\n"
                               "string,string,int,int,int\n"
                               "Wheat,Plants,5,2,5\n"
                               "Grass,Plants,4,2,5\n"
                               "Stone,Special Materials,3,10,20\n"
                               "Nail,Special Materials,2,12,24\n"
                               "Plain Wheat Bag,FoodMill,0,15,30\n"
                               "Grain Mix,FoodMill,0,20,40\n"
                               "Horseshoe,Smith,0,5,10\n"
                               "Water,Water,0,1,2\n";

inline const char* kActivities = "Special Material Delivery Activity\n"
                                 "Player level,Minutes\n"
                                 "1,30\n"
                                 "\n"
                                 "Silo Activity\n"
                                 "Silo level,Capacity\n"
                                 "0,50\n1,75\n2,100\n3+,150\n"
                                 "\n"
                                 "Horse feeding Activity\n"
                                 "Building level,XP,Energy,Minutes\n"
                                 "1,10,5,5\n2+,15,6,10\n"
                                 "\n"
                                 "Picnic Activity\n"
                                 "Building level,XP,Energy,Minutes\n"
                                 "1+,15,6,10\n"
                                 "\n"
                                 "Grooming Activity\n"
                                 "Building level,XP,Energy,Minutes,Cost\n"
                                 "1+,12,4,5,20\n"
                                 "\n"
                                 "Pump Water Activity\n"
                                 "Player level,Minutes,Water\n"
                                 "1+,10,15\n"
                                 "\n"
                                 "Stable Activity\n"
                                 "Building level,Minutes\n"
                                 "1+,10\n"
                                 "\n"
                                 "Stable Cleaning Activity Request List\n"
                                 "Request,Wheat\n"
                                 "1,3\n"
                                 "\n"
                                 "Food Mill Activity\n"
                                 "Plain Wheat Bag,10,Wheat:2,1\n"
                                 "Grain Mix,20,Wheat;Grass,2\n"
                                 "\n"
                                 "Smith Activity\n"
                                 "Product,Minutes,Stone,Nail,Unlock level\n"
                                 "Horseshoe,15,1,2,1\n";

class BuildingWorldTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        LoadTables(kResource, kActivities);
        binder().Bind<game::BuildingRecordStateModel>().ToSingleton();
        missions_ = engine::GameObject::Create("Missions")->AddComponent<game::UiMissionControl>();
        StartGoods();
        StepFrames(1); // the manager starts: it loads the (empty) building record
        ClearLog();
    }

    game::BuildingStateStruct& State(game::BuildingType type) {
        game::BuildingStateStruct* state = buildings_->GetBuildingStateStruct(type);
        EXPECT_NE(state, nullptr);
        static game::BuildingStateStruct none;
        return state != nullptr ? *state : none;
    }
    void Advance(double seconds) { wallClock().Advance(base::TimeSpan::FromSeconds(seconds)); }

    std::string StoredBuildings() {
        return fw::testdata::QueryText(dbFile,
                                       "SELECT state_data FROM state WHERE state_id = 'BuildingRecordState'");
    }
    // The building record as the next start reads it.
    game::BuildingRecordData StoredRecord() {
        auto read = json::FromJson<game::BuildingRecordData>(StoredBuildings());
        EXPECT_TRUE(read.ok()) << StoredBuildings();
        return read.ok() ? read.value() : game::BuildingRecordData{};
    }
    // Copies: the record is usually a temporary.
    static std::optional<game::BuildingStateStruct> Find(const game::BuildingRecordData& record,
                                                         game::BuildingType type) {
        for (const auto& state : record.states) {
            if (state.Type_ == type) {
                return state;
            }
        }
        return std::nullopt;
    }
    static std::optional<game::ProduceQueData> FindQueue(const game::BuildingRecordData& record,
                                                         game::BuildingType type) {
        for (const auto& queue : record.queues) {
            if (queue.Type == type) {
                return queue;
            }
        }
        return std::nullopt;
    }

    game::UiMissionControl* missions_ = nullptr;
};

} // namespace buildingtest
