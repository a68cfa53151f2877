// Where a task's go button leads: the scene entered from elsewhere, and the map's camera, buttons,
// tips and scene entries when the map shows.
#include "game/core/GameGlobalData.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/ComBuildingBusyPopup.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/progress/missions/ComMissionPopup.h"

#include <gtest/gtest.h>

namespace {

using game::BuildingType;
using game::MissionData;
using game::MissionType;
using game::TaskData;
using studio::MirraSceneID;

// The activity and building stay None unless given, so a case that passes only a type shows what
// the routing derives from the type alone.
TaskData GoTask(MissionType type, game::ActivityType activity = game::ActivityType::None,
                BuildingType building = BuildingType::None) {
    TaskData t;
    t.id = "go";
    t.missionType = type;
    t.activity = activity;
    t.buildingType = building;
    return t;
}

// Presses the go button through Go and watches two outlets. Scene requests made through the
// context callback land in entered_, while the map's camera, enter, buttons and tip events land in
// events_ as text. A test states where a press leads by comparing those lists whole, so an extra
// or misplaced reaction fails it too.
class MissionGoRoutingTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        global_ = std::make_shared<game::GameGlobalData>(binder().GetInstance<game::GameRecordStateModel>());
        // These buildings start out built because a level of 0 turns a direct scene entry into a
        // trip through the map, as the HarvestPlant test below shows.
        for (BuildingType type : {BuildingType::GreenHouse, BuildingType::HorseHouse,
                                  BuildingType::RiderHouse, BuildingType::Stable, BuildingType::HorseRing}) {
            Built(type, 1);
        }
        Built(BuildingType::Silo, 2);
        // All four handlers append to the same list, so it keeps the order across different
        // events, such as the camera centring before the building is entered. The scoped
        // subscriptions are stored because they have to outlive SetUp.
        subscriptions_.push_back(game::MainSceneBuildingTag::centerCameraEvent().SubscribeScoped(
            [this](BuildingType b) { events_.push_back("centre " + Name(b)); }));
        subscriptions_.push_back(game::MainSceneBuildingTag::enterSceneEvent().SubscribeScoped(
            [this](BuildingType b) { events_.push_back("enter " + Name(b)); }));
        subscriptions_.push_back(game::MainSceneBuildingTag::showUiEvent().SubscribeScoped(
            [this](BuildingType b, bool) { events_.push_back("buttons " + Name(b)); }));
        subscriptions_.push_back(game::MainSceneBuildingTag::showTipEvent().SubscribeScoped(
            [this](BuildingType b, const MissionData*) { events_.push_back("tip " + Name(b)); }));
    }
    void TearDown() override {
        // The handlers capture this and write to events_, so they are dropped first, before the
        // global data and the base world go.
        subscriptions_.clear();
        global_.reset();
        GoodsWorldTest::TearDown();
    }
    // The enum's number serves as a label. Expectations build their strings with the same
    // function, so no test depends on the actual values.
    static std::string Name(BuildingType b) { return std::to_string(static_cast<int>(b)); }
    // Level 0 stands for a building that is not built. Calling this again for the same type lets a
    // test override what SetUp stored.
    void Built(BuildingType type, int level) {
        game::BuildingStateStruct state;
        state.Type_ = type;
        state.Level = level;
        buildings_->SetBuildingStateStruct(state);
    }
    // Sets the current scene before the press, since the same task routes differently on the map
    // and away from it. The callback only records the requested id and leaves the current scene
    // alone, so each call must name the scene it starts from.
    void Go(MirraSceneID scene, const TaskData& task, const std::string& missionId = "N1") {
        global_->set_CurSceneID(scene);
        MissionData mission;
        mission.id = missionId;
        mission.taskList.push_back(task);
        game::MissionGoContext context;
        context.globalData = global_;
        context.buildings = engine::Ref<game::BuildingStateManager>(buildings_);
        context.enterScene = [this](MirraSceneID id) { entered_.push_back(id); };
        game::ComMissionPopup::ProcessGoBtn(mission, task, context);
    }
    std::shared_ptr<game::GameGlobalData> global_;
    std::vector<base::Subscription> subscriptions_;
    std::vector<std::string> events_;
    std::vector<MirraSceneID> entered_;
};

TEST_F(MissionGoRoutingTest, AwayFromTheMapTheTaskEntersItsSceneOrTheMap) {
    using A = game::ActivityType;
    // The ChangeHorseshoe task names no building and no scene, so the Stables result expected for
    // it rests on this entry.
    global_->buildingSceneDic[BuildingType::Stable] = MirraSceneID::Stables;
    struct Case {
        const char* what;
        MirraSceneID from;
        TaskData task;
        std::vector<MirraSceneID> entered;
        // Whether curMission is set after the press. In this table only the detour through the map
        // sets it; direct entries and presses that lead nowhere leave it empty.
        bool storesPair;
    };
    const std::vector<Case> cases = {
        {"growing from the dress scene",
         MirraSceneID::Dress,
         GoTask(MissionType::GrowPlant),
         {MirraSceneID::GreenHouse},
         false},
        {"selling goes by the map",
         MirraSceneID::GreenHouse,
         GoTask(MissionType::SellProps),
         {MirraSceneID::Map},
         true},
        {"a care activity enters its building's scene",
         MirraSceneID::Dress,
         GoTask(MissionType::CompleteScene, A::ChangeHorseshoe),
         {MirraSceneID::Stables},
         false},
        {"already in the scene", MirraSceneID::GreenHouse, GoTask(MissionType::WaterPlant), {}, false},
        {"an office task goes nowhere", MirraSceneID::Dress, GoTask(MissionType::Office), {}, false},
        {"a competition",
         MirraSceneID::Dress,
         GoTask(MissionType::Competition),
         {MirraSceneID::Competition},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both results outlive a pass of the loop. Without the reset, the mission stored by the
        // selling case would still be there when the care activity case expects none.
        entered_.clear();
        global_->curMission.reset();
        Go(c.from, c.task);
        EXPECT_EQ(entered_, c.entered);
        EXPECT_EQ(global_->curMission.has_value(), c.storesPair);
    }
}

// Being in the right scene is not enough here, because the Dress scene serves both roles and
// curActivityType tells which one is dressed. The first press finds DressGirl, switches to
// DressHorse and requests Dress again; the second relies on that new value and requests nothing.
TEST_F(MissionGoRoutingTest, TheDressTaskSwitchesTheDressedRole) {
    global_->curActivityType = game::ActivityType::DressGirl;
    Go(MirraSceneID::Dress, GoTask(MissionType::DressHorse));
    EXPECT_EQ(entered_, std::vector<MirraSceneID>{MirraSceneID::Dress}) << "entered again to switch";
    EXPECT_EQ(global_->curActivityType, game::ActivityType::DressHorse);
    entered_.clear();
    Go(MirraSceneID::Dress, GoTask(MissionType::BuyHorseClothes));
    EXPECT_TRUE(entered_.empty()) << "the horse is dressed already";
}

TEST_F(MissionGoRoutingTest, ABuildingNotBuiltOrBusyIsReachedThroughTheMap) {
    // Replaces the level 1 from SetUp. With the greenhouse at 0, a harvest task requests the map,
    // and curTask keeps the task.
    Built(BuildingType::GreenHouse, 0);
    Go(MirraSceneID::Dress, GoTask(MissionType::HarvestPlant));
    EXPECT_EQ(entered_, std::vector<MirraSceneID>{MirraSceneID::Map});
    ASSERT_TRUE(global_->curTask.has_value());
    EXPECT_EQ(global_->curTask->missionType, MissionType::HarvestPlant);
}

// On the map, going into a building is announced by an event and not by the scene callback. Each
// block clears events_ first, so its list holds the reactions to one press.
TEST_F(MissionGoRoutingTest, OnTheMapTheCameraCentresAndTheBuildingOpens) {
    const std::string greenhouse = Name(BuildingType::GreenHouse);
    const std::string silo = Name(BuildingType::Silo);
    Go(MirraSceneID::Map, GoTask(MissionType::GrowPlant));
    EXPECT_EQ(events_, (std::vector<std::string>{"centre " + greenhouse, "enter " + greenhouse}));

    events_.clear();
    Go(MirraSceneID::Map, GoTask(MissionType::SellProps));
    // Checked before time moves, to show that the silo is entered after a delay, unlike the
    // greenhouse, which is entered within the press itself.
    EXPECT_EQ(events_, std::vector<std::string>{"centre " + silo});
    StepSeconds(1.1f);
    EXPECT_EQ(events_, (std::vector<std::string>{"centre " + silo, "enter " + silo})) << "a second later";

    events_.clear();
    Go(MirraSceneID::Map, GoTask(MissionType::UpgradeBuilding, game::ActivityType::None, BuildingType::Silo));
    EXPECT_EQ(events_, (std::vector<std::string>{"centre " + silo, "buttons " + silo, "tip " + silo}))
        << "an upgrade shows the building's buttons and tip, never enters";

    events_.clear();
    // The same GrowPlant task entered the greenhouse under mission N1. Under N4 it shows the
    // buttons and the tip, so the mission's id takes part in the choice.
    Go(MirraSceneID::Map, GoTask(MissionType::GrowPlant), "N4");
    EXPECT_EQ(events_, (std::vector<std::string>{"centre " + greenhouse, "buttons " + greenhouse,
                                                 "tip " + greenhouse}));
    // The list is not cleared anywhere in this test, so this covers all four presses.
    EXPECT_TRUE(entered_.empty());
}

TEST(MissionGoDestinationTest, EachTaskTypeHasItsBuildingAndScene) {
    using B = BuildingType;
    struct Case {
        TaskData task;
        B building;
        MirraSceneID scene;
        // Expected routedOnMap, which does not follow from the other two columns: dressing the
        // girl has neither building nor scene yet is routed, while a competition has both and is
        // not.
        bool routed;
    };
    const std::vector<Case> cases = {
        {GoTask(MissionType::BuildBuilding, game::ActivityType::None, B::Smith), B::Smith, MirraSceneID::Map,
         true},
        {GoTask(MissionType::SendCar), B::Truck, MirraSceneID::Map, true},
        {GoTask(MissionType::FashionGirl), B::RiderHouse, MirraSceneID::Dress, true},
        {GoTask(MissionType::Competition), B::Competition, MirraSceneID::Competition, false},
        {GoTask(MissionType::FoodMill), B::FoodMill, MirraSceneID::Map, true},
        {GoTask(MissionType::CompleteScene, game::ActivityType::DressGirl), B::None, MirraSceneID::None,
         true},
        {GoTask(MissionType::Office), B::None, MirraSceneID::None, false},
    };
    for (const Case& c : cases) {
        const auto d = game::ComMissionPopup::GoDestination(c.task, nullptr);
        // The type's number is printed because the rows carry no label to tell which one failed.
        EXPECT_EQ(d.building, c.building) << static_cast<int>(c.task.missionType);
        EXPECT_EQ(d.scene, c.scene) << static_cast<int>(c.task.missionType);
        EXPECT_EQ(d.routedOnMap, c.routed) << static_cast<int>(c.task.missionType);
    }
    // A competition has a building but no camera target, so the two fields must not be taken for
    // one another.
    EXPECT_EQ(game::ComMissionPopup::GoDestination(GoTask(MissionType::Competition), nullptr).cameraBuilding,
              B::None);
}

} // namespace

namespace {

TEST_F(MissionGoRoutingTest, ACompetitionWhileTheHorseWorksAsksToFinishThatWorkFirst) {
    game::BuildingStateStruct ring;
    ring.Type_ = BuildingType::HorseRing;
    ring.Level = 1;
    ring.NormalState.State = game::BuildingState::Status::Progress;
    // Ends 600 seconds from the record's present time, so the ring is still at work after the
    // single frame stepped below.
    ring.NormalState.CountDownEndTime = record().nowTime().AddSeconds(600);
    buildings_->SetBuildingStateStruct(ring);

    Go(MirraSceneID::Dress, GoTask(MissionType::Competition));
    StepFrames(1);
    EXPECT_TRUE(entered_.empty());
    // The cast gives null both when no popup is open and when it is of another type, so the
    // assertion covers either case.
    auto* busy = dynamic_cast<game::ComBuildingBusyPopup*>(
        game::ComPopupManager::Instance()->GetExistPopBase(game::ComBuildingBusyPopup::kTemplatePath));
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->buildingState.Type_, BuildingType::HorseRing);

    // The ring must be idle in the manager before the event fires, because the event runs the
    // routing again and that reads the stored state. Changing the local struct alone would have no
    // effect.
    ring.NormalState.State = game::BuildingState::Status::Idle;
    buildings_->SetBuildingStateStruct(ring);
    busy->speedUpEvent.Invoke(true);
    EXPECT_EQ(entered_, std::vector<MirraSceneID>{MirraSceneID::Competition}) << "the routing ran again";
}

} // namespace
