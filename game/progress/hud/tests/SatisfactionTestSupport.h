#pragma once
// The satisfaction world for tests: the goods world with a "general" table whose "Satisfaction
// Bar" section gives bands of 40/30/30 (green, yellow, red), a 60-minute decay interval, 5 points
// per ride, 10 per care and a default of 50; a scene record the popups read, the first-time flow
// done, and a manager made on demand.

#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "studio/core/scenes/tests/FixedSceneIds.h"

#include <memory>

namespace satisfactiontest {

inline const char* kGeneral = "Satisfaction Bar\n"
                              "Green,40\nYellow,30\nRed,30\nAuto reduce (min),60\nDecrease,5\nIncrease,10\n"
                              "Default,50\n";

class SceneIds : public studiotest::FixedSceneIds {
public:
    SceneIds() {
        cur = studio::MirraSceneID::Map;
    }
};

class SatisfactionWorldTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("general", kGeneral, "");
        scenes_ = std::make_shared<SceneIds>();
        binder().Bind<studio::IMirraSceneGlobalData>().ToValue(scenes_);
        record().set_FlowStep(7);
        record().SaveState();
    }
    game::SatisfactionManager* MakeManager() {
        manager_ = engine::GameObject::Create("Satisfaction")->AddComponent<game::SatisfactionManager>();
        return manager_;
    }
    // The manager with the feature on and the value set.
    game::SatisfactionManager* EnabledManager(int value) {
        auto* manager = MakeManager();
        manager->set_FunctionEnable(true);
        manager->DoChange(value - manager->Value());
        manager->ResetRecord();
        return manager;
    }

    std::shared_ptr<SceneIds> scenes_;
    game::SatisfactionManager* manager_ = nullptr;
};

} // namespace satisfactiontest
