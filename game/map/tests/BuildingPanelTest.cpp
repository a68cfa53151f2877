// The building information panel: taps toggle it and close the others, a finished upgrade is
// collected instead of opening, the open panel's buttons and markers follow the state record per
// building type (one-level buildings, free first builds, cooling buildings' rest, the care tip,
// the silo fill), and the list of buildings with news.
#include "game/core/GameGlobalData.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/MainSceneBuildingBar.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace maptest {

namespace {

using Status = game::BuildingState::Status;

// Silo: five levels; Truck and GreenHouse: one level; CleaningCenter: three.
const char* kPanelUpgrades =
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

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// The panel template with the objects the panel switches.
engine::GameObject* PanelTemplate() {
    auto* root = engine::GameObject::Create("ComBuildingUiPrefab");
    auto* panel = root->AddComponent<game::MainSceneBuildingUiInfo>();
    auto* normal = Child(root, "Normal");
    panel->normalUiParent = engine::Ref<engine::GameObject>(normal);
    auto* enter = Child(normal, "Enter");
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
    upBar->rushText =
        engine::Ref<engine::Text>(Child(upBar->gameObject(), "Rush")->AddComponent<engine::Text>());
    panel->upgradeBarNormal = engine::Ref<game::MainSceneBuildingBar>(upBar);
    auto* silo = Child(root, "SiloSlider");
    panel->siloSlider = engine::Ref<engine::Slider>(silo->AddComponent<engine::Slider>());
    panel->siloText = engine::Ref<engine::Text>(Child(silo, "SiloText")->AddComponent<engine::Text>());
    return root;
}

} // namespace

class BuildingPanelTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("upgraded", kPanelUpgrades, "");
        global_ = std::make_shared<game::GameGlobalData>(binder().GetInstance<game::GameRecordStateModel>());
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        global_->set_CurSceneID(studio::MirraSceneID::Map);
        engine::Templates::Register("ComBuildingUiPrefab", [] { return PanelTemplate(); });
        StartGoods();
        record().set_level(3);
    }
    void TearDown() override {
        engine::Templates::Unregister("ComBuildingUiPrefab");
        GoodsWorldTest::TearDown();
    }
    // A building in that state with its tag and panel started.
    game::MainSceneBuildingUiInfo* Building(game::BuildingType type, int level, Status work = Status::Idle,
                                            Status upgrade = Status::Idle) {
        game::BuildingStateStruct state;
        state.Type_ = type;
        state.Level = level;
        state.NormalState.State = work;
        state.NormalState.CountDownEndTime =
            record().nowTime().AddSeconds(work == Status::Progress ? 600 : -60);
        state.UpgradeState.State = upgrade;
        state.UpgradeState.CountDownEndTime =
            record().nowTime().AddSeconds(upgrade == Status::Progress ? 600 : -60);
        buildings_->SetBuildingStateStruct(state);
        auto* tag = engine::GameObject::Create("Tag")->AddComponent<game::MainSceneBuildingTag>();
        tag->buildingType = type;
        StepFrames(2);
        return tag->uiInfo.get();
    }
    static bool Shows(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static bool ChildShows(const engine::Ref<engine::GameObject>& object, int child) {
        return object->transform()->GetChild(child)->gameObject()->activeSelf();
    }
    static bool BarShows(const engine::Ref<game::MainSceneBuildingBar>& bar) {
        return bar->gameObject()->activeSelf();
    }

    std::shared_ptr<game::GameGlobalData> global_;
};

TEST_F(BuildingPanelTest, TapsToggleThePanelAndOpeningOneClosesTheOthers) {
    auto* silo = Building(game::BuildingType::Silo, 2);
    auto* truck = Building(game::BuildingType::Truck, 1);
    ASSERT_TRUE(silo != nullptr && truck != nullptr);
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(silo->buildingTag.get());
    EXPECT_TRUE(silo->isShowUi());
    EXPECT_TRUE(Shows(silo->normalUiParent));
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(truck->buildingTag.get());
    EXPECT_FALSE(silo->isShowUi());
    EXPECT_FALSE(Shows(silo->normalUiParent));
    EXPECT_TRUE(truck->isShowUi());
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(truck->buildingTag.get());
    EXPECT_FALSE(truck->isShowUi()) << "a second tap closes it";
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(silo->buildingTag.get());
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(nullptr);
    EXPECT_FALSE(silo->isShowUi()) << "a tap on nothing closes every panel";
}

TEST_F(BuildingPanelTest, AFinishedUpgradeIsCollectedByATapInsteadOfOpening) {
    auto* silo = Building(game::BuildingType::Silo, 3, Status::Idle, Status::Finish);
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(silo->buildingTag.get());
    EXPECT_FALSE(silo->isShowUi());
    EXPECT_EQ(silo->buildingState()->UpgradeState.State, Status::Idle);
    EXPECT_EQ(silo->buildingState()->Level, 3);
}

TEST_F(BuildingPanelTest, ButtonsFollowTheStateRecordByBuildingType) {
    struct Case {
        const char* what;
        game::BuildingType type;
        int level;
        Status work, upgrade;
        bool enter, upgradeBtn, enterOnly, cannotEnter, finishMarker, opens;
    };
    const Case cases[] = {
        {"built silo", game::BuildingType::Silo, 2, Status::Idle, Status::Idle, true, true, false, false,
         false, true},
        {"one-level truck", game::BuildingType::Truck, 1, Status::Idle, Status::Idle, false, false, true,
         false, false, true},
        {"silo being built", game::BuildingType::Silo, 0, Status::Idle, Status::Progress, false, false, false,
         true, false, true},
        {"silo not built", game::BuildingType::Silo, 0, Status::Idle, Status::Idle, false, false, false, true,
         false, false},
        {"finished delivery", game::BuildingType::Truck, 1, Status::Finish, Status::Idle, false, false, true,
         false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* panel = Building(c.type, c.level, c.work, c.upgrade);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shows(panel->enterBtn), c.enter);
        EXPECT_EQ(Shows(panel->upgradeBtn), c.upgradeBtn);
        EXPECT_EQ(Shows(panel->enterBtn_canotUpgrade), c.enterOnly);
        EXPECT_EQ(Shows(panel->enterBtn_canotEnter), c.cannotEnter);
        EXPECT_EQ(Shows(panel->workFinishUiParent), c.finishMarker);
        panel->ShowUiInfo();
        EXPECT_EQ(panel->isShowUi(), c.opens);
        engine::Object::DestroyImmediate(panel->buildingTag->gameObject());
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(BuildingPanelTest, TheFirstBuildOfTheCleaningCentreIsFreeAndItsUpgradeBarShowsWhileOpen) {
    record().set_diamond(0);
    auto* centre = Building(game::BuildingType::CleaningCenter, 0, Status::Idle, Status::Progress);
    EXPECT_TRUE(centre->upgradeBarNormal->forceFree);
    EXPECT_EQ(centre->upgradeBarNormal->rushText->text(), "txt_com_btn_rush  <color=#FFFFFF>0</color>");
    EXPECT_FALSE(BarShows(centre->upgradeBarNormal));
    centre->ShowUiInfo();
    EXPECT_TRUE(BarShows(centre->upgradeBarNormal));
    EXPECT_TRUE(ChildShows(centre->enterBtn, 1)) << "the busy look while it is built";
}

TEST_F(BuildingPanelTest, ACoolingBuildingsEndedRestReturnsToIdleWithoutAMarkerAndShowsItsTip) {
    auto* greenhouse = Building(game::BuildingType::GreenHouse, 1, Status::Finish);
    EXPECT_EQ(greenhouse->buildingState()->NormalState.State, Status::Idle);
    EXPECT_FALSE(Shows(greenhouse->workFinishUiParent));
    EXPECT_TRUE(Shows(greenhouse->activeTipUiParent)) << "the greenhouse always asks for care when idle";
    greenhouse->ShowUiInfo();
    EXPECT_FALSE(Shows(greenhouse->activeTipUiParent));
    EXPECT_TRUE(Shows(greenhouse->enterBtn_canotUpgrade));
}

TEST_F(BuildingPanelTest, TheSiloShowsItsFillOnlyWhileItsSliderIsVisible) {
    auto* silo = Building(game::BuildingType::Silo, 2);
    silo->ShowUiInfo();
    StepFrames(1);
    EXPECT_EQ(silo->siloText->text(),
              std::to_string(silo_->curCapacity) + "/" + std::to_string(silo_->GetMaxCapacity()));
    silo->HideUiInfo();
    silo->siloText->set_text("");
    StepFrames(1);
    EXPECT_FALSE(silo->siloSlider->gameObject()->activeSelf());
}

TEST_F(BuildingPanelTest, FinishedBuildingsJoinTheNewsListOnce) {
    auto* truck = Building(game::BuildingType::Truck, 1, Status::Finish);
    truck->SetTipStatus();
    truck->SetTipStatus();
    EXPECT_EQ(Reloaded().tipBuildings, std::vector<int>{static_cast<int>(game::BuildingType::Truck)});
    auto* silo = Building(game::BuildingType::Silo, 2);
    silo->SetTipStatus();
    EXPECT_EQ(Reloaded().tipBuildings.size(), 1u) << "an idle silo has no news";
}

} // namespace maptest
