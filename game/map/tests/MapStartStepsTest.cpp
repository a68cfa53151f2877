// The map's start-up steps around its set-up: the support service started once, the page kept
// before the map shown after the coupon step, the daily missions' popup, where the map looks once
// it is set up (a forced building, a mission's go button or the last scene's building), the shield
// over the first-time check, the main-scene-started event, and the fashion contest's new outfit.
#include "game/dress/FCUpdateRoleSingal.h"
#include "game/map/GameBuildingShopControl.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/tests/MapFlowSupport.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/world/GameRoleControl.h"
#include "platform/services/HelpShiftService.h"
#include "platform/messaging/DDNAPushAdapter.h"
#include "online/liveops/PageInfoHandler.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>

namespace mapflowtest {

namespace {

// Gives the position of the first captured line that contains the text, or -1 when none does.
// Positions can be compared to tell which step logged first; for a message logged twice, the
// earlier one counts.
int MapStepsLogIndex(const std::vector<hftest::LogCapture::Line>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].message.find(text) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Counts the logged events whose name matches exactly. The log belongs to the shared analytics
// object and outlives a map, so the count runs over every start since SetUp cleared it.
int MapStepsEventCount(const std::string& name) {
    const auto& events = sdk::PublisherAnalyticsSdk::Current().LoggedEvents();
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&name](const auto& e) { return e.name == name; }));
}

// Builds a mission with a single feeding task, so a test only picks the id, the type and the
// status. The tables below use type index 1 for daily missions and 0 for narrative ones.
game::MissionData MapStepsMission(const std::string& id, int typeIndex, game::MissionStatus status) {
    game::MissionData mission;
    mission.id = id;
    mission.typeIndex = typeIndex;
    mission.status = status;
    game::TaskData task;
    task.missionType = game::MissionType::CompleteScene;
    task.activity = game::ActivityType::FeedHorse;
    mission.taskList.push_back(task);
    return mission;
}

} // namespace

// Counts how often the shield came on and went off.
class MapStepsShieldSpy : public engine::MonoBehaviour {
    HF_COMPONENT(MapStepsShieldSpy, "mapflowtest::MapStepsShieldSpy")
public:
    // Adding the component to an active object and then switching that object off may already move
    // these counters, so a test sets both to zero before the part it measures.
    int enabled = 0;
    int disabled = 0;

protected:
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};
HF_REGISTER_COMPONENT(MapStepsShieldSpy)

class MapStartStepsTest : public MapWorldTest {
protected:
    // The base fixture comes first because it provides global_. The analytics log and the page
    // cache are reached through static accessors and can carry entries over from an earlier test,
    // so both are emptied here; the event counts and the page checks rely on that.
    void SetUp() override {
        MapWorldTest::SetUp();
        global_->set_CurSceneID(studio::MirraSceneID::Map);
        sdk::PublisherAnalyticsSdk::Current().SetAnalyticsAvailable(true);
        sdk::PublisherAnalyticsSdk::Current().ClearLoggedEvents();
        online::PageInfoHandler::pageKeyCache().clear();
    }
    // The flow step goes into the record before the component exists, so the map can't start with
    // an old value. Fields of the map that a test sets itself have to be filled in after this call
    // and before the first frame is stepped.
    game::MainSceneManager& PlaceMap(int flowStep) {
        record().set_FlowStep(flowStep);
        map_ = engine::GameObject::Create("MapSceneManager")->AddComponent<game::MainSceneManager>();
        return *map_;
    }
    // Drops the pointer at once, so no test can reach the destroyed map through map_, and steps
    // one frame so that the destruction has taken effect before a new map is placed or a signal is
    // sent.
    void LeaveMap() {
        engine::Object::Destroy(map_->gameObject());
        map_ = nullptr;
        StepFrames(1);
    }
    // The same task that MapStepsMission puts in its list, for tests that carry a task over
    // without taking it from the mission.
    static game::TaskData FeedTask() {
        game::TaskData task;
        task.missionType = game::MissionType::CompleteScene;
        task.activity = game::ActivityType::FeedHorse;
        return task;
    }
};

// Takes a snapshot at the moment the camera is centred and compares it afterwards with the log.
// Steps that write a log line are ordered by their position; the others are ordered by what was
// already true in the snapshot.
TEST_F(MapStartStepsTest, TheLateStepsRunInTheirPlaceAfterTheSetUp) {
    online::PageInfoHandler::pageKeyCache() = "SocialConnect";
    game::MissionData mission = MapStepsMission("D1", 1, game::MissionStatus::Claim);
    record().missionDatas() = {mission};
    global_->curMission = mission;
    global_->curTask = mission.taskList.front();

    // The go button's routing centres the camera on the feeding house: that is the focus step.
    struct Seen {
        // -1 means the focus step has not been seen. It also serves as the guard that keeps the
        // first snapshot.
        int logIndex = -1;
        bool pageQueued = false;
        bool missionCheckStarted = false;
        int eventsSent = 0;
    } seen;
    // Subscribed before the map is placed, because the event is sent during the start. The handler
    // writes into the local snapshot by reference, so the subscription is declared after it and
    // ends before it.
    base::Subscription focus = game::MainSceneBuildingTag::centerCameraEvent().SubscribeScoped(
        [this, &seen](game::BuildingType type) {
            // Only the first centring on the feeding house is recorded; a later one would
            // overwrite the snapshot with a state from after the focus step.
            if (type != game::BuildingType::FeedingHouse || seen.logIndex >= 0) {
                return;
            }
            // The number of lines so far is the index the next line will get. If the release line
            // sits at index 40, a focus after it reads at least 41, while a focus before it reads
            // 40 or less.
            seen.logIndex = static_cast<int>(log().Lines().size());
            // The page may still be waiting in the queue or may already be open when the focus
            // runs, so either state counts as shown.
            seen.pageQueued = global_->prepareShowPopups.get("GameSettingPopup") != nullptr ||
                              game::ComPopupManager::Instance()->GetExistPopBase("GameSettingPopup") != nullptr;
            // The check is under way if its routine is still waiting or if it has already produced
            // the popup. Looking at one alone would make the result depend on how far the routine
            // has come.
            seen.missionCheckStarted =
                map_->isWaitMissionPop || game::UiMissionControl::instance()->curMissionPopup() != nullptr;
            seen.eventsSent = MapStepsEventCount("main_scene_started");
        });
    // Clears the log just before the map is placed, so that the positions below belong to this
    // start only.
    ClearLog();
    PlaceMap(13);
    // A single frame is stepped first, so the support service has to be in the journal before the
    // longer steps get time to run.
    StepFrames(1);
    EXPECT_TRUE(Journalled("HelpShiftService.Initialize")) << "the support service starts first";
    StepSeconds(1.5f);

    const auto& lines = log().Lines();
    const int retain = MapStepsLogIndex(lines, "BaaSSaveBridge->RetainProcessLock");
    const int release = MapStepsLogIndex(lines, "BaaSSaveBridge->ReleaseProcessLock: end:");
    const int season = MapStepsLogIndex(lines, "DressageRankControl->CheckSeasonReward");
    // Without the retain line or the snapshot the comparisons below would say nothing, so these
    // two stop the test.
    ASSERT_GE(retain, 0);
    ASSERT_GE(seen.logIndex, 0) << "the mission's go button ran on the map";
    EXPECT_GT(seen.logIndex, release) << "the focus waits for the set-up";
    // A missing season line gives -1, which no recorded focus index is below, so this also fails
    // when the season check never ran.
    EXPECT_LT(seen.logIndex, season) << "the focus comes before the season reward";
    EXPECT_TRUE(seen.pageQueued) << "the kept page was shown at the coupon step";
    EXPECT_TRUE(seen.missionCheckStarted) << "the daily-mission check comes before the focus";
    EXPECT_EQ(seen.eventsSent, 0) << "the started event is the last step before the campaigns";
    // None at the focus and one now: the event was sent between the two moments, and only once.
    EXPECT_EQ(MapStepsEventCount("main_scene_started"), 1);
    EXPECT_TRUE(online::PageInfoHandler::pageKeyCache().empty());
    EXPECT_FALSE(global_->curMission.has_value());
    EXPECT_FALSE(global_->curTask.has_value());
}

// Runs two full starts within one process. The journal entry must stay at one, while the event
// count follows the loop: 1 after the first start, 2 after the second.
TEST_F(MapStartStepsTest, TheSupportServiceStartsOncePerProcessAndTheEventOncePerStart) {
    record().set_level(7);
    record().set_coinNum(1234);
    record().set_diamond(56);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        PlaceMap(13);
        StepSeconds(1.5f);
        EXPECT_TRUE(platform::HelpShiftService::Instance()->initialized);
        // The journal is not cleared between the rounds, so a second initialisation would make
        // this 2 in round two.
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "HelpShiftService.Initialize"), 1);
        EXPECT_EQ(MapStepsEventCount("main_scene_started"), start);
        // The map has to be gone before the next round, or two maps would be running when the
        // event is counted.
        LeaveMap();
    }
    const auto& events = sdk::PublisherAnalyticsSdk::Current().LoggedEvents();
    // Finds the event of the first start. The level and the balances are set once before the loop,
    // and the test doesn't change them between the starts.
    auto sent = std::find_if(events.begin(), events.end(),
                             [](const auto& e) { return e.name == "main_scene_started"; });
    ASSERT_NE(sent, events.end());
    // A missing key reads as -1, which differs from each expected value. A parameter stored as
    // something other than int makes any_cast throw, so the type is checked along with the value.
    const auto param = [&sent](const char* key) {
        auto it = sent->parameters.find(key);
        return it == sent->parameters.end() ? -1 : std::any_cast<int>(it->second);
    };
    EXPECT_EQ(param("user_level"), 7);
    EXPECT_EQ(param("sc_balance"), 1234);
    EXPECT_EQ(param("hc_balance"), 56);
    // The test sets no medals, so 0 is the untouched balance; a parameter that was not sent would
    // show as -1 instead.
    EXPECT_EQ(param("medals_balance"), 0);
}

struct MapStepsPageCase {
    const char* name;
    const char* page;
    studio::MirraSceneID scene; // where the page asks to be shown
    // A null pointer stands for an empty queue.
    const char* queued;       // the entry left for the map, or none
};

class MapStartStepsPageTest : public MapStartStepsTest, public ::testing::WithParamInterface<MapStepsPageCase> {};

TEST_P(MapStartStepsPageTest, AKeptPageIsQueuedForTheMapOnce) {
    const MapStepsPageCase& c = GetParam();
    // Replaces the Map scene that SetUp has put in place, and must do so before the map starts,
    // since the scene decides whether the settings page is queued.
    global_->set_CurSceneID(c.scene);
    online::PageInfoHandler::pageKeyCache() = c.page;
    // Before the first-time flow is past, queued popups wait, so the entry stays to be seen.
    PlaceMap(10);
    StepSeconds(1.5f);
    // Holds for every row, including those that queue nothing: a page that is unknown or meant for
    // another scene is dropped too and does not wait for a later start.
    EXPECT_TRUE(online::PageInfoHandler::pageKeyCache().empty()) << "shown once, then forgotten";
    std::vector<std::string> expected;
    if (c.queued != nullptr) {
        expected.push_back(c.queued);
    }
    // Compares the whole queue, so an extra entry or the same page queued twice fails as well.
    EXPECT_EQ(QueuedIds(), expected);
}

// The first two rows use the same page key and differ only in the scene: on the map it queues the
// settings popup, in the dress scene nothing. The last row has no page at all.
INSTANTIATE_TEST_SUITE_P(
    Pages, MapStartStepsPageTest,
    ::testing::Values(MapStepsPageCase{"Settings", "SocialConnect", studio::MirraSceneID::Map, "GameSettingPopup"},
                      MapStepsPageCase{"SettingsOffMap", "SocialConnect", studio::MirraSceneID::Dress, nullptr},
                      MapStepsPageCase{"Contest", "FashionContest_Show", studio::MirraSceneID::Map,
                                       "MapFashionContestPopup"},
                      MapStepsPageCase{"Unknown", "Nowhere", studio::MirraSceneID::Map, nullptr},
                      MapStepsPageCase{"None", "", studio::MirraSceneID::Map, nullptr}),
    [](const ::testing::TestParamInfo<MapStepsPageCase>& info) { return std::string(info.param.name); });

struct MapStepsDailyCase {
    const char* name;
    std::vector<game::MissionData> missions;
    bool opens;
};

class MapStartStepsDailyTest : public MapStartStepsTest, public ::testing::WithParamInterface<MapStepsDailyCase> {};

// The missions are in the record before the map is placed, as the check runs during the start. The
// popup is looked for among the open ones by its template path, so other popups don't disturb the
// result.
TEST_P(MapStartStepsDailyTest, TheMissionPopupOpensWhenEveryDailyMissionCanBeClaimed) {
    const MapStepsDailyCase& c = GetParam();
    record().missionDatas() = c.missions;
    PlaceMap(10);
    StepSeconds(1.5f);
    const std::vector<std::string> open = OpenPopups();
    const bool opened = std::find(open.begin(), open.end(), game::ComMissionPopup::kTemplatePath) != open.end();
    EXPECT_EQ(opened, c.opens);
    // The flag has to be down whether or not the popup opened; the routine may not be left waiting
    // when there was nothing to claim.
    EXPECT_FALSE(map_->isWaitMissionPop) << "the routine ended";
    EXPECT_EQ(record().missionDatas().size(), c.missions.size()) << "nothing was claimed for the player";
}

// In the second row D1 and D2 are claimable and the narrative N1 is not, yet the popup opens: only
// daily missions are weighed. In the third, one open daily mission is enough to keep it shut. With
// no daily mission at all it stays shut too, so "all claimable" doesn't hold for an empty set.
INSTANTIATE_TEST_SUITE_P(
    Missions, MapStartStepsDailyTest,
    ::testing::Values(
        MapStepsDailyCase{"NoMissions", {}, false},
        MapStepsDailyCase{"AllDailyClaimable",
                          {MapStepsMission("D1", 1, game::MissionStatus::Claim),
                           MapStepsMission("D2", 1, game::MissionStatus::Claim),
                           MapStepsMission("N1", 0, game::MissionStatus::None)},
                          true},
        MapStepsDailyCase{"OneDailyOpen",
                          {MapStepsMission("D1", 1, game::MissionStatus::Claim),
                           MapStepsMission("D2", 1, game::MissionStatus::None)},
                          false},
        MapStepsDailyCase{"OnlyNarrativeClaimable", {MapStepsMission("N1", 0, game::MissionStatus::Claim)}, false}),
    [](const ::testing::TestParamInfo<MapStepsDailyCase>& info) { return std::string(info.param.name); });

// The first five fields are what the previous scene leaves behind, the last three what the map is
// expected to do with it. None in an expected field means that event must not arrive.
struct MapStepsFocusCase {
    const char* name;
    game::BuildingType forced;
    int tipIndex;
    bool missionPair;
    game::BuildingType lastBuilding;
    // What the map did: the panel shown, the shop opened, the camera centred by the go routing.
    game::BuildingType panelShown;
    game::BuildingType shopOpened;
    game::BuildingType routedTo;
};

class MapStartStepsFocusTest : public MapStartStepsTest, public ::testing::WithParamInterface<MapStepsFocusCase> {};

// Fills in the carried state and subscribes to the three events before the map is placed, then
// compares what arrived. One event per outcome lets a row also prove that the other two routes
// were not taken.
TEST_P(MapStartStepsFocusTest, TheMapLooksWhereTheLastSceneLeftIt) {
    using B = game::BuildingType;
    const MapStepsFocusCase& c = GetParam();
    global_->NeedForceBuild = c.forced;
    global_->TipIndex = c.tipIndex;
    // The mission and its task are carried as a pair; the go routing is driven by both.
    if (c.missionPair) {
        game::MissionData mission = MapStepsMission("N9", 0, game::MissionStatus::None);
        global_->curMission = mission;
        global_->curTask = FeedTask();
    }
    global_->curBuildingType = c.lastBuilding;
    B panel = B::None;
    B shop = B::None;
    B routed = B::None;
    // Hide events are ignored, so closing a panel during the start can't erase or fake a shown
    // one.
    base::Subscription s1 = game::MainSceneBuildingTag::showUiEvent().SubscribeScoped([&panel](B type, bool show) {
        if (show) {
            panel = type;
        }
    });
    base::Subscription s2 = game::GameBuildingShopControl::showPanelAc().SubscribeScoped([&shop](B type, bool show) {
        if (show) {
            shop = type;
        }
    });
    base::Subscription s3 =
        game::MainSceneBuildingTag::centerCameraEvent().SubscribeScoped([&routed](B type) { routed = type; });
    PlaceMap(10);
    StepSeconds(1.5f);
    EXPECT_EQ(panel, c.panelShown);
    EXPECT_EQ(shop, c.shopOpened);
    EXPECT_EQ(routed, c.routedTo);
    // The four values below must be cleared in every row, even when a higher-ranked one won.
    // Otherwise a leftover would steer the camera at the next start.
    EXPECT_EQ(global_->NeedForceBuild, B::None);
    EXPECT_FALSE(global_->curMission.has_value()) << "the carried mission is used once";
    EXPECT_FALSE(global_->curTask.has_value());
    EXPECT_EQ(global_->curBuildingType, B::None);
}

using FocusB = game::BuildingType;
// The rows show the ranking at a start. ForcedPanel also carries a mission and the Stable, yet
// only the HorseRing panel opens; MissionGoButton carries the Stable too, and the mission wins.
// For a forced building, tip index 0 opens its panel and 1 its shop. LastBuilding raises none of
// the three events, because that route moves only the camera.
INSTANTIATE_TEST_SUITE_P(
    Focus, MapStartStepsFocusTest,
    ::testing::Values(
        MapStepsFocusCase{"Nothing", FocusB::None, 0, false, FocusB::None, FocusB::None, FocusB::None,
                          FocusB::None},
        MapStepsFocusCase{"ForcedPanel", FocusB::HorseRing, 0, true, FocusB::Stable, FocusB::HorseRing,
                          FocusB::None, FocusB::None},
        MapStepsFocusCase{"ForcedShop", FocusB::RidingCenter, 1, false, FocusB::None, FocusB::None,
                          FocusB::RidingCenter, FocusB::None},
        // The feeding house is not built yet: the routing offers it in the building shop.
        MapStepsFocusCase{"MissionGoButton", FocusB::None, 0, true, FocusB::Stable, FocusB::None,
                          FocusB::FeedingHouse, FocusB::FeedingHouse},
        MapStepsFocusCase{"LastBuilding", FocusB::None, 0, false, FocusB::Stable, FocusB::None,
                          FocusB::None, FocusB::None}),
    [](const ::testing::TestParamInfo<MapStepsFocusCase>& info) { return std::string(info.param.name); });

// The map first starts with nothing carried over, so its own focus step has nothing to use up. The
// values are then set by hand and ApplyStartFocus is called directly, once with a popup open and
// once without.
TEST_F(MapStartStepsTest, AForcedBuildingWaitsWhileAPopupShowsAndTheMissionGoesFirst) {
    PlaceMap(13);
    StepSeconds(1.5f);
    global_->NeedForceBuild = game::BuildingType::HorseRing;
    global_->curMission = MapStepsMission("N9", 0, game::MissionStatus::None);
    global_->curTask = FeedTask();
    game::BuildingType routed = game::BuildingType::None;
    base::Subscription s = game::MainSceneBuildingTag::centerCameraEvent().SubscribeScoped(
        [&routed](game::BuildingType type) { routed = type; });
    // Has to be open before the call: the popup is what holds the forced building back and lets
    // the mission be handled instead.
    game::ComPopupManager::Instance()->ShowPopupWithBase("MapFlow/A");
    map_->ApplyStartFocus();
    EXPECT_EQ(routed, game::BuildingType::FeedingHouse) << "the go button's routing ran";
    EXPECT_EQ(global_->NeedForceBuild, game::BuildingType::HorseRing) << "kept for the next start";
    // The mission is used up even though the forced building is kept, so the second call below
    // finds only the building.
    EXPECT_FALSE(global_->curMission.has_value());

    CloseAllPopups();
    // Gives the closing one frame to finish, so that no popup counts as showing in the second
    // call.
    StepFrames(1);
    routed = game::BuildingType::None;
    map_->ApplyStartFocus();
    EXPECT_EQ(global_->NeedForceBuild, game::BuildingType::None) << "applied once no popup shows";
}

// Places a real tag for the Stable in the scene, since the last-building route has to find a place
// for the camera to go. The tag exists before the map does.
TEST_F(MapStartStepsTest, TheLastScenesBuildingMovesTheCameraTarget) {
    auto* root = engine::GameObject::Create("Buildings");
    auto* tagObject = engine::GameObject::Create("StableTag");
    tagObject->transform()->SetParent(root->transform(), false);
    tagObject->transform()->set_position(engine::Vector3(3.0f, 0.0f, 12.0f));
    auto* tag = tagObject->AddComponent<game::MainSceneBuildingTag>();
    tag->buildingType = game::BuildingType::Stable;
    // All three points share one transform, so the target is the same whichever of them the camera
    // uses: x is 3.
    tag->cubePoint1 = engine::Ref<engine::Transform>(tagObject->transform());
    tag->cubePoint2 = tag->cubePoint1;
    tag->uiPoint = tag->cubePoint1;
    global_->curBuildingType = game::BuildingType::Stable;
    PlaceMap(13);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(map_->camPos.x, 3.0f) << "the camera heads for the stable";
    EXPECT_EQ(global_->curBuildingType, game::BuildingType::None);
}

// Counts the switches rather than looking only at the end state, because a shield that never came
// on would also be off at the end.
TEST_F(MapStartStepsTest, TheShieldCoversTheFirstTimeCheckOnceAndGoesAway) {
    auto* shield = engine::GameObject::Create("ShieldCanvas");
    auto* spy = shield->AddComponent<MapStepsShieldSpy>();
    // The shield starts off. The counters are reset after this, so that only switches made by the
    // map are counted.
    shield->SetActive(false);
    spy->enabled = 0;
    spy->disabled = 0;
    PlaceMap(10);
    // Assigned between the placing and the first stepped frame, so the shield is there when the
    // start steps run.
    map_->shieldCanvas = engine::Ref<engine::GameObject>(shield);
    StepSeconds(1.5f);
    EXPECT_EQ(spy->enabled, 1) << "on once, over the check";
    EXPECT_EQ(spy->disabled, 1);
    EXPECT_FALSE(shield->activeSelf());
}

// The fashion contest's new outfit on the map's girl.
class MapStartStepsDressTest : public MapStartStepsTest {
protected:
    void SetUp() override {
        MapStartStepsTest::SetUp();
        // Registers bare objects as templates for the girl and the horse, so the map can create
        // its roles without real models. The path is captured by value because the factory is
        // called long after the loop has ended.
        for (const char* path : {game::GameRoleControl::kGirlTemplate, game::GameRoleControl::kHorseTemplate}) {
            dressTemplates_.push_back(std::make_unique<hftest::ScopedTemplate>(
                path, [path] { return engine::GameObject::Create(path); }));
        }
        game::RoleData girl;
        girl.uniId = "girl0";
        girl.roleType = game::RoleType::Girl_0;
        girl.basicTemplate = game::GameRoleControl::kGirlTemplate;
        record().girl0() = girl;
        // A singleton, so the signal the test dispatches is the same object the map listens to.
        // Separate instances would leave the girl undressed.
        binder().Bind<game::FCUpdateRoleSingal>().ToSingleton();
    }
    void TearDown() override {
        // The scoped templates are released while the base fixture's world still stands.
        dressTemplates_.clear();
        MapStartStepsTest::TearDown();
    }
    std::vector<std::unique_ptr<hftest::ScopedTemplate>> dressTemplates_;
};

// Sends a body piece and a hat in one signal, and sends another after the map has gone to check
// that the listener went with it.
TEST_F(MapStartStepsDressTest, TheContestsOutfitDressesTheGirlWithoutHeadGear) {
    auto* anchor = engine::GameObject::Create("Girl0Anchor");
    PlaceMap(13);
    // The map needs the anchor before its first frame in order to create the girl there.
    map_->girl0Controler = engine::Ref<engine::GameObject>(anchor);
    StepSeconds(1.5f);
    game::GameRoleControl* girl = map_->girl0Control.get();
    ASSERT_NE(girl, nullptr);
    game::ClothesData top;
    top.id = "contest_top";
    top.type = game::ClothesType::Body;
    game::ClothesData hat;
    hat.id = "contest_hat";
    hat.type = game::ClothesType::HeadGear;
    auto signal = binder().GetInstance<game::FCUpdateRoleSingal>();
    signal->Dispatch(std::vector<game::ClothesData>{top, hat});
    ASSERT_NE(girl->GetDressedCloth(game::ClothesType::Body), nullptr);
    EXPECT_EQ(girl->GetDressedCloth(game::ClothesType::Body)->id, "contest_top");
    // The hat was in the same list as the top, so the empty slot shows that head gear is left out
    // on purpose and not merely missing from the signal.
    EXPECT_EQ(girl->GetDressedCloth(game::ClothesType::HeadGear), nullptr) << "head gear comes off";

    // A Ref can tell whether its object still exists, which a raw pointer can't. The girl has to
    // outlive the map for the last check to mean anything.
    engine::Ref<game::GameRoleControl> kept(girl);
    LeaveMap();
    top.id = "later_top";
    signal->Dispatch(std::vector<game::ClothesData>{top});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetDressedCloth(game::ClothesType::Body)->id, "contest_top")
        << "a map that left no longer listens";
}

TEST_F(MapStartStepsTest, PushPromotionsMayBeDeliveredHalfASecondAfterTheMapStarts) {
    PlaceMap(13);
    StepSeconds(0.4f);
    ASSERT_NE(platform::DDNAPushAdapter::Instance(), nullptr);
    EXPECT_FALSE(platform::DDNAPushAdapter::Instance()->IsReadyForDeliverPromo);
    StepSeconds(0.2f);
    EXPECT_TRUE(platform::DDNAPushAdapter::Instance()->IsReadyForDeliverPromo);
    LeaveMap();
    EXPECT_TRUE(platform::DDNAPushAdapter::Instance()->IsReadyForDeliverPromo) << "it stays for the process";
}

} // namespace mapflowtest
