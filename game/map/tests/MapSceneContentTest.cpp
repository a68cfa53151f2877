// The map scene's own content: one model with one tag per building the game keeps, the camera rig
// the map drives, the touch area, the avatar camera and the girl's and horse's anchors, all handed
// to the map before it starts, and nothing doubled when built again.
#include "game/core/GameAssetsControl.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/GameBuildingEffectBaseView.h"
#include "game/map/GameBuildingEffectCarView.h"
#include "game/map/GameCarSendPopup.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/map/MainSceneContent.h"
#include "game/map/MainSceneTrainingGirl.h"
#include "game/map/RoleAiBehavior.h"
#include "game/map/tests/MapFlowSupport.h"
#include "game/store/wheels/GameSpinWheelUIButtonControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/EventTrigger.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace mapflowtest {

// Starts a map together with its content component and checks what came of it: tags, effect views,
// panels, buttons, cameras, roles and the touch area. The fixture makes the map manager first,
// then a farm object carrying the content, and steps a second so that the start-up has run before
// a test looks. Tests then read objects through map_ or the farm, or send a touch to a screen
// position and look at the building's state afterwards. A test that needs a certain building level
// or scene id sets it before StartMapWithContent.
class MapSceneContentTest : public MapWorldTest {
protected:
    // The flow step is written to the record before the manager exists, so the start-up already
    // sees it. The farm is returned because tests look up HUD objects by paths that begin below
    // it.
    engine::GameObject* StartMapWithContent(int flowStep, bool withHud = false) {
        record().set_FlowStep(flowStep);
        map_ = engine::GameObject::Create("SceneManager")->AddComponent<game::MainSceneManager>();
        auto* farm = engine::GameObject::Create("Farm");
        if (withHud) {
            // The HUD hangs under the farm before the content component is added, so both go
            // through the same start-up second.
            game::MainSceneContent::BuildHud(farm);
        }
        farm->AddComponent<game::MainSceneContent>();
        StepSeconds(1.0f);
        return farm;
    }
    // Returns a vector and not a set, so a building that got two tags shows up as a larger size.
    std::vector<game::BuildingType> TagTypes() {
        std::vector<game::BuildingType> types;
        for (game::MainSceneBuildingTag* tag :
             engine::Object::FindObjectsOfType<game::MainSceneBuildingTag>(true)) {
            types.push_back(tag->buildingType);
        }
        return types;
    }
};

TEST_F(MapSceneContentTest, EveryBuildingGetsOneModelAndOneTag) {
    engine::GameObject* farm = StartMapWithContent(13);
    const std::vector<game::BuildingType>& shipped = game::BuildingStateManager::initTypes();
    std::vector<game::BuildingType> tags = TagTypes();
    // Size and set are needed together. A doubled tag leaves the set unchanged but raises the
    // size; one type doubled and another missing keeps the size but changes the set.
    EXPECT_EQ(tags.size(), shipped.size());
    EXPECT_EQ(std::set<game::BuildingType>(tags.begin(), tags.end()),
              std::set<game::BuildingType>(shipped.begin(), shipped.end()));
    EXPECT_EQ(map_->allBuildingTags.size(), shipped.size()) << "the map found every tag";
    // Asking count first, with an assertion that ends the test, keeps the indexing below from
    // reaching for an entry that is not there.
    ASSERT_TRUE(map_->allBuildingTags.count(game::BuildingType::RidingCenter));
    EXPECT_NE(map_->allBuildingTags[game::BuildingType::RidingCenter]
                  ->GetComponentInChildren<game::MainSceneTrainingGirl>(true),
              nullptr);

    // The content component already built once on this farm, so this is a second build with the
    // same farm and the same map.
    game::MainSceneContent::Build(farm, map_);
    EXPECT_EQ(TagTypes().size(), shipped.size()) << "building again doubles nothing";
}

TEST_F(MapSceneContentTest, EachBuildingsEffectViewSitsBesideItsTagAndFollowsItsBuilding) {
    StartMapWithContent(13);
    for (game::MainSceneBuildingTag* tag : engine::Object::FindObjectsOfType<game::MainSceneBuildingTag>(true)) {
        // Names the building type in a failure message, since all rounds of the loop fail on the
        // same source lines.
        SCOPED_TRACE(static_cast<int>(tag->buildingType));
        auto* effect = tag->GetComponent<game::GameBuildingEffectBaseView>();
        ASSERT_NE(effect, nullptr) << "no effect view on the tag's object";
        EXPECT_EQ(effect->buildingType, tag->buildingType) << "the tag prepared it when it started";
        // Both sides are booleans, so the check works in two directions: the truck must have the
        // car view (true equals true) and every other building must not have it (the greenhouse
        // gives false equals false).
        EXPECT_EQ(dynamic_cast<game::GameBuildingEffectCarView*>(effect) != nullptr,
                  tag->buildingType == game::BuildingType::Truck);
    }
}

// A finger on the map reaches a building where the map's camera shows it: each building's box
// stands on the screen under the map's touch area, a tap at its centre hands the map that building,
// and a tap above the rows hands it none.
TEST_F(MapSceneContentTest, ATapWhereABuildingStandsOnTheScreenTapsThatBuilding) {
    ASSERT_NE(game::ComPopupManager::Instance(), nullptr); // the UI camera, canvas and event system
    StartMapWithContent(13);
    std::vector<game::MainSceneBuildingTag*> tapped;
    // The event belongs to the class and not to one tag, and the handler holds tapped by
    // reference. The token is kept so that the handler can be taken off before the vector goes out
    // of scope.
    const base::EventToken token = game::MainSceneBuildingTag::tapBuildingEvent().Subscribe(
        [&tapped](game::MainSceneBuildingTag* tag) { tapped.push_back(tag); });
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // One complete tap: forget earlier results, check what lies under the point, tap, let frames
    // pass, then close whatever the tap opened. Without the closing, a popup from one building
    // could cover the next one and the following tap would not land on the touch area.
    const auto tapAt = [&](engine::Vector2 at) {
        tapped.clear();
        // Checked before the tap is sent, so a covered building is reported with the path of the
        // object covering it and not only as a tap that did not arrive.
        engine::GameObject* top = game::ScreenTouch::TopHit(at);
        EXPECT_TRUE(top != nullptr && top->name() == "TouchArea")
            << "the touch at " << at.ToString() << " lands on " << game::ScreenTouch::PathOf(top);
        engine::InputSimulator::Tap(at);
        StepFrames(3);
        for (game::ComPopupBase* open : game::ComPopupManager::Instance()->OpenPopups()) {
            open->CloseWithoutAnimation();
        }
        StepFrames(2);
    };
    const std::vector<game::MainSceneBuildingTag*> tags =
        engine::Object::FindObjectsOfType<game::MainSceneBuildingTag>(true);
    // With an empty list the loop below would pass without checking a building, so the count is
    // settled first.
    ASSERT_EQ(tags.size(), game::BuildingStateManager::initTypes().size());
    for (game::MainSceneBuildingTag* tag : tags) {
        SCOPED_TRACE(game::BuildingTypeName(static_cast<int>(tag->buildingType)));
        const auto* box = tag->GetComponent<engine::Collider>();
        ASSERT_NE(box, nullptr) << "no box a touch's ray hits";
        // The centre of the box is projected from the world to the screen. Its z tells on which
        // side of the camera the point lies, and x and y are only worth tapping when z is above
        // zero.
        const engine::Vector3 screen = cam->WorldToScreenPoint(box->bounds().center());
        ASSERT_GT(screen.z, 0.0f) << "behind the map's camera";
        const engine::Vector2 at(screen.x, screen.y);
        // OnScreen takes a rectangle, so the point becomes a square of side 1 around itself: a
        // centre at (400, 300) gives a corner at (399.5, 299.5).
        EXPECT_TRUE(game::ScreenTouch::OnScreen(engine::Rect(at.x - 0.5f, at.y - 0.5f, 1.0f, 1.0f))) << at.ToString();
        tapAt(at);
        // One tap must raise the event exactly once. The assertion also guards front(), which may
        // not be called on an empty vector.
        ASSERT_EQ(tapped.size(), 1u);
        EXPECT_EQ(tapped.front(), tag);
    }
    // Half the width and 97% of the height, so a screen of 1000 by 2000 is tapped at (500, 1940).
    // The event is still raised here, with a null tag: the list holds one entry, not zero. A
    // handler of this event therefore has to expect null.
    tapAt({0.5f * static_cast<float>(engine::Screen::width()), 0.97f * static_cast<float>(engine::Screen::height())});
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped.front(), nullptr) << "above the rows no building is reached";
    game::MainSceneBuildingTag::tapBuildingEvent().Unsubscribe(token);
}

// The greenhouse's level rows: its upgrade from level 1 to 2 is worth 20 experience.
const char* kGreenHouseUpgrades = "GreenHouse Building,Construct,0\n"
                                  "Level,Player level,Coins,Time (min),XP,Stone,Wood,Nail\n"
                                  "0,1,0,0,10,0,0,0\n1,1,0,5,20,0,0,0\n2+,10,0,0,40,0,0,0\n";

TEST_F(MapSceneContentTest, CollectingAFinishedUpgradeOnTheMapGrantsItsExperience) {
    // The upgrade table has to be in place before the map and its panels start. The level 1 row
    // reads 1,1,0,5,20,0,0,0: no coins, stone, wood or nails, so the test stocks nothing first.
    game::GameAssetsControl::InitGLD("upgraded", kGreenHouseUpgrades, "");
    game::BuildingStateStruct greenHouse;
    greenHouse.Type_ = game::BuildingType::GreenHouse;
    greenHouse.Level = 1;
    buildings_->SetBuildingStateStruct(greenHouse);
    global_->set_CurSceneID(studio::MirraSceneID::Map);
    StartMapWithContent(13, true);
    // Read after the start-up, so anything the start-up itself might change in the record does not
    // count towards the difference checked at the end.
    const int xpBefore = record().xp();
    const int levelBefore = record().level();

    // Starting and completing back to back skips the five minutes of the level 1 row. The level is
    // already 2 while the state is Finish; the state returns to Idle only with the collect below.
    buildings_->DoStartUpgrade(game::BuildingType::GreenHouse, 0);
    buildings_->DoUpgradeComplete(game::BuildingType::GreenHouse);
    ASSERT_EQ(State(game::BuildingType::GreenHouse).UpgradeState.State, game::BuildingState::Status::Finish);
    ASSERT_EQ(State(game::BuildingType::GreenHouse).Level, 2);
    game::MainSceneBuildingUiInfo* panel = nullptr;
    for (game::MainSceneBuildingUiInfo* info :
         engine::Object::FindObjectsOfType<game::MainSceneBuildingUiInfo>(true)) {
        if (info->buildingType() == game::BuildingType::GreenHouse) {
            panel = info;
        }
    }
    ASSERT_NE(panel, nullptr) << "the greenhouse has no panel on the map";
    // The button is pressed by its name and not by a touch, so this test does not depend on where
    // the panel stands on the screen.
    panel->ClickChildBtn("upFinishBtn");
    StepSeconds(4.0f);

    EXPECT_EQ(State(game::BuildingType::GreenHouse).UpgradeState.State, game::BuildingState::Status::Idle);
    // With the level unchanged, the experience compared on the next line cannot be mixed up with
    // the effect of a level-up.
    EXPECT_EQ(record().level(), levelBefore);
    EXPECT_EQ(record().xp(), xpBefore + 20) << "the collect granted the upgrade's experience";
}

// A building's panel stands over its building: opened by a tap on the building, its buttons have
// rectangles on the screen above the building, and a tap on the upgrade button starts the upgrade.
TEST_F(MapSceneContentTest, ABuildingsPanelStandsOverItAndATapOnItsUpgradeButtonStartsTheUpgrade) {
    ASSERT_NE(game::ComPopupManager::Instance(), nullptr);
    // The tests that press buttons by a screen touch bind this signal before the map starts; those
    // that tap only the touch area or press by name do without it.
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    game::GameAssetsControl::InitGLD("upgraded", kGreenHouseUpgrades, "");
    game::BuildingStateStruct greenHouse;
    greenHouse.Type_ = game::BuildingType::GreenHouse;
    greenHouse.Level = 1;
    buildings_->SetBuildingStateStruct(greenHouse);
    global_->set_CurSceneID(studio::MirraSceneID::Map);
    StartMapWithContent(13);
    game::MainSceneBuildingTag* tag = map_->allBuildingTags[game::BuildingType::GreenHouse].get();
    ASSERT_NE(tag, nullptr);
    ASSERT_TRUE(tag->uiInfo);
    // This one point serves twice: it is where the building is tapped, and it is what the upgrade
    // button's position is measured against further down.
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(
        tag->GetComponent<engine::Collider>()->bounds().center());
    engine::InputSimulator::Tap({screen.x, screen.y});
    StepFrames(5);
    ASSERT_TRUE(tag->uiInfo->isShowUi()) << "the tap opened the panel";
    engine::GameObject* upgrade =
        game::ScreenTouch::Find(tag->uiInfo->transform(), "Normal/UpgradeGroup/UpgradeHolder/upBtn");
    ASSERT_NE(upgrade, nullptr);
    const auto rect = game::ScreenTouch::ScreenRect(upgrade);
    // ScreenRect returns an optional, and reading through an empty one is undefined, so the test
    // stops here if the button has no rectangle.
    ASSERT_TRUE(rect.has_value());
    // Screen y grows upwards. The button's lower edge must lie above the centre of the building's
    // box: with the centre at y 400, a lower edge at 450 passes and one at 390 does not.
    EXPECT_GT(rect->yMin(), screen.y) << "above the building: " << rect->ToString() << " over " << screen.y;
    // The button may sit to one side of the panel's middle, hence the wide margin: a building at x
    // 500 allows a button centre from 350 to 650.
    EXPECT_NEAR(rect->center().x, screen.x, 150.0f) << rect->ToString();
    std::string why;
    // The message is streamed only after Tap has run, so why already holds the reason when the
    // assertion prints it.
    ASSERT_TRUE(game::ScreenTouch::Tap(upgrade, &why)) << why;
    StepFrames(3);
    // The table gives this upgrade five minutes and only a few frames have passed, so the state is
    // Progress and not yet Finish.
    EXPECT_EQ(State(game::BuildingType::GreenHouse).UpgradeState.State, game::BuildingState::Status::Progress);
}

// The truck's panel hears its building: back from its run, the truck shows its collect button where
// a tap reaches it, and the tap collects the run.
TEST_F(MapSceneContentTest, BackFromItsRunTheTruckShowsItsCollectButtonAndATapCollects) {
    ASSERT_NE(game::ComPopupManager::Instance(), nullptr);
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    game::BuildingStateStruct truck;
    truck.Type_ = game::BuildingType::Truck;
    truck.Level = 1;
    buildings_->SetBuildingStateStruct(truck);
    global_->set_CurSceneID(studio::MirraSceneID::Map);
    StartMapWithContent(13);
    game::MainSceneBuildingTag* tag = map_->allBuildingTags[game::BuildingType::Truck].get();
    ASSERT_NE(tag, nullptr);
    ASSERT_TRUE(tag->uiInfo);
    // Taken before the run starts, so the check at the end counts this run alone.
    const int runs = record().truckTimes();

    // The run is kept in NormalState, apart from the UpgradeState that the greenhouse tests read.
    buildings_->DoStartMiniGame(game::ActivityType::Car);
    StepSeconds(1.0f);
    ASSERT_EQ(State(game::BuildingType::Truck).NormalState.State, game::BuildingState::Status::Progress);
    // The same lookup must give nothing now and a button after the run, which ties the button to
    // the truck's return and not merely to the panel being there.
    EXPECT_EQ(game::ScreenTouch::Find(tag->uiInfo->transform(), "WorkFinish/workFinishBtn"), nullptr)
        << "no collect button while the truck is away";
    // The record's clock moves forward by 24 * 3600 = 86,400 seconds. The amount is added to the
    // present offset and does not replace it. DoCheckBuildingState then makes the buildings look
    // at the new time.
    record().set_timeOffset(record().timeOffset() + 24 * 3600);
    buildings_->DoCheckBuildingState();
    StepSeconds(1.0f);
    ASSERT_EQ(State(game::BuildingType::Truck).NormalState.State, game::BuildingState::Status::Finish);

    engine::GameObject* collect = game::ScreenTouch::Find(tag->uiInfo->transform(), "WorkFinish/workFinishBtn");
    ASSERT_NE(collect, nullptr) << "the panel shows the truck's collect button";
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Tap(collect, &why)) << why;
    StepFrames(3);
    EXPECT_EQ(State(game::BuildingType::Truck).NormalState.State, game::BuildingState::Status::Idle);
    EXPECT_EQ(record().truckTimes(), runs + 1);
}

// The map's cup button sits in a corner of the screen: its competition entries rest under it, a tap
// on it raises them above it where a tap reaches them, and a second tap lowers them again.
TEST_F(MapSceneContentTest, ATapOnTheCupRaisesItsEntriesWhereATapReachesThem) {
    ASSERT_NE(game::ComPopupManager::Instance(), nullptr);
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    global_->set_CurSceneID(studio::MirraSceneID::Map);
    // The HUD flag stays off: HudCanvas with the cup is there without BuildHud, unlike the Hud
    // object the wheel test asks for.
    engine::GameObject* farm = StartMapWithContent(13);
    engine::GameObject* cup = game::ScreenTouch::Find(farm->transform(), "HudCanvas/CupBtn");
    ASSERT_NE(cup, nullptr);
    const auto cupRect = game::ScreenTouch::ScreenRect(cup);
    ASSERT_TRUE(cupRect.has_value());
    EXPECT_TRUE(game::ScreenTouch::OnScreen(*cupRect)) << cupRect->ToString();
    ASSERT_EQ(map_->competitionUis.size(), 2u) << "the map lifts both entries";
    // Looks the entries up anew at each call. Their order matters: the loop after the first tap
    // expects the second entry to stand above the first.
    const auto entries = [&] {
        return std::vector<engine::GameObject*>{
            game::ScreenTouch::Find(farm->transform(), "HudCanvas/CupButtons/CupBtn_com"),
            game::ScreenTouch::Find(farm->transform(), "HudCanvas/CupButtons/CupBtn_du")};
    };
    for (engine::GameObject* entry : entries()) {
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(game::ScreenTouch::Pressable(entry)) << "at rest the cup covers it";
    }
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Tap(cup, &why)) << why;
    // Half a second of frames lets the entries finish rising, since their rectangles are compared
    // at the end position.
    StepSeconds(0.5f);
    EXPECT_TRUE(map_->competitionUiShowed);
    // The edge climbs with the loop, with one unit of slack. If the cup ends at y 100, the first
    // entry must begin at 99 or higher; if that entry ends at 180, the second must begin at 179 or
    // higher.
    float below = cupRect->yMax();
    for (engine::GameObject* entry : entries()) {
        const auto rect = game::ScreenTouch::ScreenRect(entry);
        ASSERT_TRUE(rect.has_value());
        EXPECT_GE(rect->yMin(), below - 1.0f) << "above the cup and the entry before: " << rect->ToString();
        below = rect->yMax();
        EXPECT_TRUE(game::ScreenTouch::Pressable(entry, &why)) << why;
    }
    ASSERT_TRUE(game::ScreenTouch::Tap(cup, &why)) << why;
    StepSeconds(0.5f);
    EXPECT_FALSE(map_->competitionUiShowed);
    for (engine::GameObject* entry : entries()) {
        EXPECT_FALSE(game::ScreenTouch::Pressable(entry)) << "lowered under the cup again";
    }
}

TEST_F(MapSceneContentTest, TheMapDrivesTheBuiltCameraTouchAreaAndRoles) {
    StartMapWithContent(13);
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(map_->mainCam.get(), main);
    ASSERT_NE(main->transform()->parent(), nullptr) << "the camera hangs on the rig the map moves";
    EXPECT_TRUE(map_->enableLerp);

    ASSERT_TRUE(map_->touchArea);
    EXPECT_EQ(map_->touchArea->triggers().size(), 4u) << "drag begin, drag, drag end and click";
    // The drag is handed straight to the trigger, without a touch or an event system, so only the
    // link from the listener to the map's flag is checked.
    engine::PointerEventData data(nullptr);
    map_->touchArea->OnBeginDrag(data);
    EXPECT_TRUE(map_->draggedScreen);

    ASSERT_TRUE(map_->avatarCam);
    // The avatar camera must be a different camera from the main one and start disabled, so that
    // it does not render along with the map's view.
    EXPECT_NE(map_->avatarCam.get(), main);
    EXPECT_FALSE(map_->avatarCam->enabled());
    ASSERT_TRUE(map_->girl0Controler);
    ASSERT_TRUE(map_->horseBehavior);
    EXPECT_TRUE(map_->horseBehavior->startAI);
    // The girl has two places, chosen by girlPose1: z 3.53 when it is true and -3.616 when it is
    // false. The test reads the flag and does not force it, so either choice passes as long as
    // place and flag agree.
    EXPECT_NEAR(map_->girl0Controler->transform()->localPosition().z, map_->girlPose1 ? 3.53f : -3.616f,
                1e-4f);
}

// The wheel button's red point on the map: shown from the first frame when the flag starts on, it
// pulses between scale 1 and 1.3 in 0.75 s back and forth; off, it is hidden and back at scale 1.
TEST_F(MapSceneContentTest, TheWheelButtonsRedPointPulsesWhileItsFlagIsOnAndRestsHiddenWhenOff) {
    using Wheel = game::GameSpinWheelUIButtonControl;
    // The wheel's own cycle stays out of it: only the flag moves the point here.
    record().set_IsCanShowSpinWheel(false);
    record().SetData(Wheel::kRedPointKey, true);
    // The wheel button is looked up below under Hud, so this map is started with the HUD built.
    engine::GameObject* farm = StartMapWithContent(13, true);
    engine::Transform* found = farm->transform()->Find("Hud/HudButtons/WheelBtn/RedPoint");
    ASSERT_NE(found, nullptr);
    engine::GameObject* point = found->gameObject();
    EXPECT_TRUE(point->activeSelf()) << "a point whose flag starts on is shown";
    // The control sits on the button, the point's parent, and must refer to this very object; a
    // reference to some other point would pulse unseen by this test.
    EXPECT_EQ(point->transform()->parent()->gameObject()->GetComponent<Wheel>()->redPoint.get(), point);

    // Off, then on again at a known time: the pulse starts from scale 1.
    record().SetData(Wheel::kRedPointKey, false);
    StepFrames(1);
    EXPECT_FALSE(point->activeSelf());
    EXPECT_FLOAT_EQ(point->transform()->localScale().x, 1.0f);
    record().SetData(Wheel::kRedPointKey, true);
    constexpr float kDt = 1.0f / 60.0f;
    // Both start outside the range 1 to 1.3, so the first frame replaces them.
    float lowest = 2.0f;
    float highest = 0.0f;
    struct Sample {
        float at;
        float scale;
    };
    // The samples lie on the turning points, one every 0.75 s: up, down, up, down. Two whole
    // cycles show that the pulse repeats.
    const Sample samples[] = {{0.75f, 1.3f}, {1.5f, 1.0f}, {2.25f, 1.3f}, {3.0f, 1.0f}};
    float elapsed = 0.0f;
    for (const Sample& sample : samples) {
        // Half a frame of slack stops the loop on the frame nearest to the sample. For 0.75 s that
        // is frame 45: after 44 frames 0.733 + 0.008 is still below 0.75, after 45 it is not.
        // Without the slack, rounding in elapsed could add a 46th frame.
        while (elapsed + kDt / 2.0f < sample.at) {
            StepFrames(1, kDt);
            elapsed += kDt;
            const float scale = point->transform()->localScale().x;
            lowest = std::min(lowest, scale);
            highest = std::max(highest, scale);
        }
        EXPECT_NEAR(point->transform()->localScale().x, sample.scale, 0.03f) << "at " << sample.at << " s";
    }
    EXPECT_TRUE(point->activeSelf());
    // The extremes come from every frame stepped in the loop, so an overshoot between two samples
    // is noticed too.
    EXPECT_GE(lowest, 1.0f - 1e-4f);
    EXPECT_LE(highest, 1.3f + 1e-4f);

    // Off in the middle of a pulse: hidden, the tween gone and the scale reset.
    StepSeconds(0.3f);
    // The last sample was at a low point, so 0.3 s later the scale is rising. Were it still near
    // 1, the reset checked below would prove nothing.
    ASSERT_GT(point->transform()->localScale().x, 1.05f);
    record().SetData(Wheel::kRedPointKey, false);
    StepFrames(1);
    EXPECT_FALSE(point->activeSelf());
    EXPECT_FLOAT_EQ(point->transform()->localScale().x, 1.0f);
    // A tween left running would be on its way down by now, not yet back at 1, so the scale would
    // give it away.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(point->transform()->localScale().x, 1.0f) << "no tween moves a hidden point";
}

} // namespace mapflowtest
