#pragma once
// A game database, the game record model and a mission control on a fresh engine, with the mission
// tables a test writes (18 columns a row) loaded as the design data loads them.

#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/progress/missions/UiMissionControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/inject/InjectionBinder.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

namespace missionstest {

// One table line of the 18 mission columns; cells not given stay empty.
inline std::string Line(std::initializer_list<std::pair<int, const char*>> cells) {
    std::vector<std::string> row(18);
    for (const auto& [col, text] : cells) {
        row[static_cast<std::size_t>(col)] = text;
    }
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const bool quoted = row[i].find(',') != std::string::npos;
        line += (i ? "," : "") + (quoted ? "\"" + row[i] + "\"" : row[i]);
    }
    return line + "\n";
}

inline std::string Table(std::initializer_list<std::string> lines) {
    std::string text = "lv,cluster,id,ddna,task,title,type,building,activity,clv,medal,clothes,skill,time,"
                       "prop,amount,count,reward\n";
    for (const auto& line : lines) {
        text += line;
    }
    return text;
}

class MissionWorldTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        game::GameAssetsControl::ResetForTests();
        game::GameAssetsControl::InitGLD("general",
                                         "Level,XP\n1,10\n2,20\n3,30\n4,40\n5+,50\n\n"
                                         "Next Daily Mission Time,hours\n,24\n\n"
                                         "Daily Mission Refresh,gems\n,5\n",
                                         "");
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<game::GameRecordStateModel>().ToSingleton();
        model = binder.GetInstance<game::GameRecordStateModel>();
    }
    void TearDown() override {
        model.reset();
        binder.Unbind<game::GameRecordStateModel>();
        game::GameAssetsControl::ResetForTests();
        GameDbTest::TearDown();
    }
    // Ships the mission table in the test's own resources folder.
    void LoadTable(const char* name, const std::string& content) {
        const auto folder = tempRoot() / "Resources" / "GLD";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (std::string(name) + ".csv"), std::ios::binary) << content;
        engine::Resources::set_root((tempRoot() / "Resources").string());
    }
    // A control over the record; draws always take the lowest value unless a test sets randomRange.
    game::UiMissionControl* MakeControl() {
        auto* control = engine::GameObject::Create("Missions")->AddComponent<game::UiMissionControl>();
        control->recordStateModel = model;
        control->randomRange = [](int lo, int) { return lo; };
        return control;
    }
    // The building states the offers read; each pair is a building and its level.
    game::BuildingStateManager*
    MakeBuildings(std::initializer_list<std::pair<game::BuildingType, int>> levels) {
        auto* buildings = engine::GameObject::Create("Buildings")->AddComponent<game::BuildingStateManager>();
        for (const auto& [type, level] : levels) {
            game::BuildingStateStruct state;
            state.Type_ = type;
            state.Level = level;
            buildings->SetBuildingStateStruct(state);
        }
        return buildings;
    }
    // Drops the model and reads the record back from the database, as the next start does.
    game::GameRecordStateModel& Reload() {
        model.reset();
        binder.Unbind<game::GameRecordStateModel>();
        binder.Bind<game::GameRecordStateModel>().ToSingleton();
        model = binder.GetInstance<game::GameRecordStateModel>();
        return *model;
    }
    std::vector<std::string> Ids(game::GameRecordStateModel& record, int typeIndex) {
        std::vector<std::string> ids;
        for (const auto& mission : record.missionDatas()) {
            if (mission.typeIndex == typeIndex) {
                ids.push_back(mission.id);
            }
        }
        return ids;
    }
    inject::InjectionBinder binder;
    std::shared_ptr<game::GameRecordStateModel> model;
};

} // namespace missionstest
