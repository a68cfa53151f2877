#pragma once
// The stable scene's world for tests: the building world (goods, building states, missions) with
// the global data bound, design rows for both stable activities (fixed draw counts a test can set),
// the "general" table the experience bar and satisfaction read, the stable built and idle, the
// record's first horse, the experience bar and the satisfaction manager, and the analytics mission
// events recorded. StartStable puts the whole scene (manager and content) on stage.

#include "analytics/MirraFlurry.h"
#include "game/care/StableProgressFile.h"
#include "game/care/StableSceneContent.h"
#include "game/care/StableSceneManager.h"
#include "game/core/GameGlobalData.h"
#include "game/map/tests/BuildingTestSupport.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/ui/ComPopupManager.h"
#include "game/progress/hud/UiXpControl.h"
#include "runtime/engine/io/File.h"
#include "studio/core/data/MirraGlobalData.h"

#include <any>
#include <string>
#include <vector>

namespace stabletest {

inline const char* kStableGeneral = "Starting coins,100\n"
                                    "Level,XP\n"
                                    "1,1000\n2+,2000\n"
                                    "\n"
                                    "Satisfaction Bar\n"
                                    "Green,40\nYellow,30\nRed,30\nAuto reduce (min),60\nDecrease,5\nIncrease,10\n"
                                    "Default,50\n";

// The stable's activity rows: hooves and empty slots drawn between the given counts; 12 experience
// for the horseshoes and 20 for the wheat packs at stable level 1.
inline std::string StableActivities(int fewestHooves, int mostHooves, int fewestSlots, int mostSlots) {
    // The building world's rows without its one-row cleaning section, which this one replaces.
    std::string rows = buildingtest::kActivities;
    const std::string plain = "Stable Cleaning Activity Request List\nRequest,Wheat\n1,3\n\n";
    if (const auto at = rows.find(plain); at != std::string::npos) {
        rows.erase(at, plain.size());
    }
    return rows +
           "\n"
           "Stable Horseshoe Activity Request List\n"
           "Player level,Min,Max,XP\n"
           "1+," + std::to_string(fewestHooves) + "," + std::to_string(mostHooves) + ",12\n"
           "\n"
           "Stable Cleaning Activity Request List\n"
           "Request,Wheat\n"
           "1,3\n"
           "Player level,Min,Max,XP\n"
           "1+," + std::to_string(fewestSlots) + "," + std::to_string(mostSlots) + ",20\n";
}

struct StableMissionEvent {
    std::string name;
    std::string missionId;
};

class StableWorldTest : public buildingtest::BuildingWorldTest {
protected:
    void SetUp() override {
        BuildingWorldTest::SetUp();
        // The UI camera, its canvas and the event system: the scene's tools are pressed by a finger.
        game::ComPopupManager::Instance();
        // Replaces the building world's activities with one that also has the stable's rows.
        SetActivityRows(4, 4, 4, 4);
        game::GameAssetsControl::InitGLD("general", kStableGeneral, "");
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        State(game::BuildingType::Stable).Level = 1;
        State(game::BuildingType::Smith).Level = 1;
        game::RoleData horse;
        horse.roleType = game::RoleType::Horse_0;
        record().set_horse0(horse);
        record().set_level(1);
        record().set_xp(0);
        record().SaveState();
        // The mission control reads the player's missions from the record.
        missions_->recordStateModel = binder().GetInstance<game::GameRecordStateModel>();
        SetGoods("Horseshoe", 10);
        SetGoods("Wheat", 100);
        xpBar_ = engine::GameObject::Create("XpBar")->AddComponent<game::UiXpControl>();
        xpBar_->set_canShowLvPop(false);
        satisfaction_ = engine::GameObject::Create("Satisfaction")->AddComponent<game::SatisfactionManager>();
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
                if (name.rfind("mission", 0) != 0) {
                    return;
                }
                std::string id;
                if (auto it = parameters.find("missionID"); it != parameters.end()) {
                    if (const auto* text = std::any_cast<std::string>(&it->second)) {
                        id = *text;
                    }
                }
                missionEvents_.push_back({name, id});
            });
        StepFrames(1);
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        engine::File::Delete(game::StableProgressFile::PathOf(game::StableProgressFile::kHorseShoesFile));
        engine::File::Delete(game::StableProgressFile::PathOf(game::StableProgressFile::kStackFile));
        BuildingWorldTest::TearDown();
    }

    void SetActivityRows(int fewestHooves, int mostHooves, int fewestSlots, int mostSlots) {
        const std::string rows = StableActivities(fewestHooves, mostHooves, fewestSlots, mostSlots);
        game::GameAssetsControl::InitGLD("activities", rows, "");
    }
    void SetGoods(const std::string& name, int count) {
        goods_->GetGoods()[name].count = count;
        record().SaveState();
    }
    int Goods(const std::string& name) {
        game::GameGoodsEntry* entry = goods_->GetGoodsByName(name);
        return entry != nullptr ? entry->count : 0;
    }

    // The scene manager with its content, after its start (1 s of frames).
    game::StableSceneManager& StartStable() {
        auto* root = engine::GameObject::Create("StableScene");
        stable_ = root->AddComponent<game::StableSceneManager>();
        root->AddComponent<game::StableSceneContent>();
        StepSeconds(1.0f);
        return *stable_;
    }

    static void WriteFile(const char* file, const std::string& text) {
        ASSERT_TRUE(engine::File::WriteAllText(game::StableProgressFile::PathOf(file), text));
    }
    static std::string ReadFile(const char* file) {
        return engine::File::ReadAllText(game::StableProgressFile::PathOf(file)).value_or("<missing>");
    }

    std::vector<std::string> MissionEventsOf(const std::string& id) const {
        std::vector<std::string> names;
        for (const auto& event : missionEvents_) {
            if (event.missionId == id) {
                names.push_back(event.name);
            }
        }
        return names;
    }

    std::shared_ptr<game::GameGlobalData> global_;
    game::UiXpControl* xpBar_ = nullptr;
    game::SatisfactionManager* satisfaction_ = nullptr;
    game::StableSceneManager* stable_ = nullptr;
    std::vector<StableMissionEvent> missionEvents_;
};

} // namespace stabletest
