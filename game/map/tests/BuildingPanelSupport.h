/*
 * Sets up the world that building panel tests run in. SetUp loads the upgrade tables, makes the
 * map the current scene and registers a small panel template; Building() then stores a building's
 * state, creates its tag and steps frames until the tag has its panel. The static helpers read
 * which of the panel's objects are switched on. The order in which the template's children are
 * created matters, because ChildShows finds them by index.
 */
#pragma once
// The world of the building panel tests: the goods world with a few upgrade tables, the map as the
// current scene, and a panel template carrying the objects the panel switches. Building() places a
// building in a given state with its tag and started panel.
#include "game/core/GameGlobalData.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/MainSceneBuildingBar.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

#include <optional>

namespace maptest {

using Status = game::BuildingState::Status;

namespace panelsupport {

// Silo: five levels; Truck and GreenHouse: one level; CleaningCenter: three.
inline const char* kPanelUpgrades =
    "Silo Building,Construct,1\n"
    "Level,Player level,Coins,Time (min),XP,Stone,Wood,Nail\n"
    "0,1,0,0,25,0,0,0\n1,4,600,10,50,2,3,0\n2,7,1350,40,75,4,6,2\n"
    "3,10,2400,90,100,6,9,4\n4,13,3750,160,125,8,12,6\n5+,16,5400,250,150,10,15,8\n"
    "\n"
    "Truck Building,Construct,1\n"
    "Level,Player level,Coins,Time (min),XP,Stone,Wood,Nail\n"
    "0,1,0,0,25,0,0,0\n1+,1,0,0,0,0,0,0\n"
    "\n"
    "GreenHouse Building,Construct,1\n"
    "Level,Player level,Coins,Time (min),XP,Stone,Wood,Nail\n"
    "0,1,0,0,25,0,0,0\n1+,1,0,0,0,0,0,0\n"
    "\n"
    "CleaningCenter Building,Construct,1\n"
    "Level,Player level,Coins,Time (min),XP,Stone,Wood,Nail\n"
    "0,1,0,30,25,0,0,0\n1,1,100,10,50,0,0,0\n2,5,200,20,75,0,0,0\n3+,9,300,30,100,0,0,0\n";

// Passing false to SetParent keeps the child's local transform as created instead of preserving
// its world position. Children are appended, so the order of calls gives their index.
inline engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// The panel template with the objects the panel switches.
inline engine::GameObject* PanelTemplate() {
    // The root has the name under which SetUp registers the template. The panel's references are
    // filled in here by hand, as a scene would do, and the tests reach the objects through them.
    auto* root = engine::GameObject::Create("ComBuildingUiPrefab");
    auto* panel = root->AddComponent<game::MainSceneBuildingUiInfo>();
    auto* normal = Child(root, "Normal");
    panel->normalUiParent = engine::Ref<engine::GameObject>(normal);
    auto* enter = Child(normal, "Enter");
    // Free is child 0 of Enter and Busy is child 1; NormalLook and GreyLook are 0 and 1 under
    // Upgrade. Tests ask ChildShows by these numbers, so a child added in front would shift them.
    Child(enter, "Free");
    Child(enter, "Busy");
    panel->enterBtn = engine::Ref<engine::GameObject>(enter);
    auto* group = Child(normal, "UpgradeGroup");
    auto* holder = Child(group, "UpgradeHolder");
    auto* upgrade = Child(holder, "Upgrade");
    Child(upgrade, "NormalLook");
    Child(upgrade, "GreyLook");
    panel->upgradeBtn = engine::Ref<engine::GameObject>(upgrade);
    panel->enterBtn_canotUpgrade = engine::Ref<engine::GameObject>(Child(normal, "EnterOnly"));
    panel->enterBtn_canotEnter = engine::Ref<engine::GameObject>(Child(normal, "CannotEnter"));
    panel->workFinishUiParent = engine::Ref<engine::GameObject>(Child(root, "WorkFinish"));
    panel->activeTipUiParent = engine::Ref<engine::GameObject>(Child(root, "Tip"));
    auto* bar = Child(root, "WorkBar")->AddComponent<game::MainSceneBuildingBar>();
    panel->workBarNormal = engine::Ref<game::MainSceneBuildingBar>(bar);
    auto* upBar = Child(root, "UpgradeBar")->AddComponent<game::MainSceneBuildingBar>();
    // Only the upgrade bar gets a rush text; the work bar's stays empty, so code run on it in
    // these tests has to cope with that.
    upBar->rushText =
        engine::Ref<engine::Text>(Child(upBar->gameObject(), "Rush")->AddComponent<engine::Text>());
    panel->upgradeBarNormal = engine::Ref<game::MainSceneBuildingBar>(upBar);
    auto* silo = Child(root, "SiloSlider");
    panel->siloSlider = engine::Ref<engine::Slider>(silo->AddComponent<engine::Slider>());
    panel->siloText = engine::Ref<engine::Text>(Child(silo, "SiloText")->AddComponent<engine::Text>());
    return root;
}

} // namespace panelsupport

// Base for the panel tests. A derived fixture that overrides SetUp or TearDown has to call these
// as well, its own setup after and its own cleanup before them.
class BuildingPanelWorld : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        // Replaces the upgrade table that the goods world brings, before StartGoods runs. The
        // global data and the panel template are put in place before it for the same reason.
        game::GameAssetsControl::InitGLD("upgraded", panelsupport::kPanelUpgrades, "");
        global_ = std::make_shared<game::GameGlobalData>(binder().GetInstance<game::GameRecordStateModel>());
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        global_->set_CurSceneID(studio::MirraSceneID::Map);
        // The shipped panel comes back when the test ends (its own templates ride on top of it).
        panelTemplate_.emplace("ComBuildingUiPrefab", [] { return panelsupport::PanelTemplate(); });
        StartGoods();
        // Player level 3 lies under the 4 in the silo's row for level 1 and above the 1 in the
        // cleaning centre's, so the tables offer both a building the player is too low for and one
        // he is not.
        record().set_level(3);
    }
    void TearDown() override {
        // The template goes first, while the world it was registered in is still up.
        panelTemplate_.reset();
        GoodsWorldTest::TearDown();
    }
    // Optional, because the template may only be registered during SetUp and must be gone before
    // the base's TearDown, not when the fixture is destroyed.
    std::optional<hftest::ScopedTemplate> panelTemplate_;
    // A building in that state with its tag and panel started.
    game::MainSceneBuildingUiInfo* Building(game::BuildingType type, int level, Status work = Status::Idle,
                                            Status upgrade = Status::Idle) {
        game::BuildingStateStruct state;
        state.Type_ = type;
        state.Level = level;
        state.NormalState.State = work;
        // A running timer gets 600 seconds, enough to stay in Progress over the frames a test
        // steps. Any other status gets an end 60 seconds in the past, so a Finish looks like a
        // timer that has really run out.
        state.NormalState.CountDownEndTime =
            record().nowTime().AddSeconds(work == Status::Progress ? 600 : -60);
        state.UpgradeState.State = upgrade;
        state.UpgradeState.CountDownEndTime =
            record().nowTime().AddSeconds(upgrade == Status::Progress ? 600 : -60);
        // The state is set before the tag exists, and the type before any frame runs, so that tag
        // and panel start with the building the test asked for.
        buildings_->SetBuildingStateStruct(state);
        auto* tag = engine::GameObject::Create("Tag")->AddComponent<game::MainSceneBuildingTag>();
        tag->buildingType = type;
        // The tag and its panel are started by the frames; without them uiInfo could not be relied
        // on in the next line. The engine owns the returned panel.
        StepFrames(2);
        return tag->uiInfo.get();
    }
    // An empty reference counts as not shown. ChildShows and BarShows follow theirs unchecked and
    // need one that is set. All three read the object's own switch, so a hidden parent does not
    // change the answer.
    static bool Shows(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static bool ChildShows(const engine::Ref<engine::GameObject>& object, int child) {
        return object->transform()->GetChild(child)->gameObject()->activeSelf();
    }
    static bool BarShows(const engine::Ref<game::MainSceneBuildingBar>& bar) {
        return bar->gameObject()->activeSelf();
    }

    // Shared with the binder, so a test that changes it changes what the game code sees.
    std::shared_ptr<game::GameGlobalData> global_;
};

} // namespace maptest
