#pragma once
// The washing scene's world for tests: the building world (its design tables give grooming at
// level 1: 12 experience, 4 energy, 5 minutes, 20 water) with satisfaction on (10 points a care),
// the global data bound, a record past the first-time flow with its own horse, the cleaning
// centre built, and helpers that put the scene on stage, drag the brush over the horse and record
// the mission events.

#include "analytics/MirraFlurry.h"
#include "game/care/CleanSceneManager.h"
#include "game/care/CleaningSceneContent.h"
#include "game/care/ShowerItemControl.h"
#include "game/core/GameGlobalData.h"
#include "game/map/tests/BuildingTestSupport.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/EventData.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/scenes/tests/FixedSceneIds.h"

#include <string>
#include <vector>

namespace washtest {

inline const char* kWashGeneral = "Satisfaction Bar\n"
                                  "Green,40\nYellow,30\nRed,30\nAuto reduce (min),60\nDecrease,5\nIncrease,10\n"
                                  "Default,50\n";

class WashSceneIds : public studiotest::FixedSceneIds {
public:
    WashSceneIds() {
        front = studio::MirraSceneID::Map;
    }
};

struct WashEvent {
    std::string name;
    std::string missionId;
};

class WashWorldTest : public buildingtest::BuildingWorldTest {
protected:
    void SetUp() override {
        BuildingWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("general", kWashGeneral, "");
        scenes_ = std::make_shared<WashSceneIds>();
        binder().Bind<studio::IMirraSceneGlobalData>().ToValue(scenes_);
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        record().set_FlowStep(7);
        record().set_horse0(game::GameRoleControl::CreateSuperHorseData());
        SetLevel(game::BuildingType::CleaningCenter, 1);
        satisfaction_ = engine::GameObject::Create("Satisfaction")->AddComponent<game::SatisfactionManager>();
        satisfaction_->set_FunctionEnable(true);
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
                if (name == "transaction") {
                    transactions_.push_back(parameters);
                    return;
                }
                if (name.rfind("mission", 0) != 0) {
                    return;
                }
                WashEvent e{name, {}};
                if (auto it = parameters.find("missionID"); it != parameters.end()) {
                    if (const auto* id = std::any_cast<std::string>(&it->second)) {
                        e.missionId = *id;
                    }
                }
                events_.push_back(e);
            });
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        BuildingWorldTest::TearDown();
    }

    void SetLevel(game::BuildingType type, int level) {
        game::BuildingStateStruct state;
        state.Type_ = type;
        state.Level = level;
        buildings_->SetBuildingStateStruct(state);
    }
    void SetWater(int count) { goods_->GetGoods()["Water"].count = count; }
    int Water() { return goods_->GetGoods()["Water"].count; }

    // The washing scene on stage, loaded (its hints started).
    game::CleanSceneManager& StartWash() {
        scenes_->cur = studio::MirraSceneID::None;
        manager_ = engine::GameObject::Create("SceneManager")->AddComponent<game::CleanSceneManager>();
        engine::GameObject::Create("CleaningScene")->AddComponent<game::CleaningSceneContent>();
        StepFrames(3);
        return *manager_;
    }
    game::ShowerItemControl& Brush() { return *manager_->brushControl.get(); }

    // The screen point of the horse's middle, shifted sideways by dx pixels.
    engine::Vector2 OnHorse(float dx = 0.0f) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({0.0f, 1.0f, 0.0f});
        return {p.x + dx, p.y};
    }
    engine::Vector2 OffHorse() { return {5.0f, 5.0f}; }

    void Press(engine::Vector2 at) {
        pointer_.set_position(at);
        Brush().OnBeginDrag(pointer_);
    }
    void Move(engine::Vector2 to) {
        pointer_.set_position(to);
        Brush().OnDrag(pointer_);
        StepFrames(1);
    }
    void Release() {
        Brush().OnEndDrag(pointer_);
        StepFrames(1);
    }
    // Scrubs back and forth over the horse, one move a frame, for about `seconds`.
    void Scrub(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            Move(OnHorse(i % 2 == 0 ? 40.0f : -40.0f));
        }
    }

    std::vector<std::string> MissionEvents(const std::string& id) const {
        std::vector<std::string> names;
        for (const WashEvent& e : events_) {
            if (e.missionId == id) {
                names.push_back(e.name);
            }
        }
        return names;
    }

    std::shared_ptr<WashSceneIds> scenes_;
    std::shared_ptr<game::GameGlobalData> global_;
    game::SatisfactionManager* satisfaction_ = nullptr;
    game::CleanSceneManager* manager_ = nullptr;
    engine::PointerEventData pointer_;
    std::vector<WashEvent> events_;
    std::vector<analytics::MirraFlurry::Parameters> transactions_;
};

// The string under a key of an event, or empty.
inline std::string WashParam(const analytics::MirraFlurry::Parameters& parameters, const std::string& key) {
    auto it = parameters.find(key);
    if (it == parameters.end()) {
        return {};
    }
    const auto* text = std::any_cast<std::string>(&it->second);
    return text != nullptr ? *text : std::string{};
}

} // namespace washtest
