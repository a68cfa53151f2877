/*
 * Checks which missions UiMissionControl picks from CSV-like tables and what it leaves in the game
 * record. A test writes rows with Table and Line, loads them under a table name, sets up the
 * record through model, makes a control and calls one offering method; Reload then shows what was
 * saved, and Ids filters the missions by type index: 0 for story, 1 for daily, 2 for generic. The
 * record is shared state, so a test that offers several times has to reset it between calls. The
 * later tests check the two rules behind the offers, what the farm can do and which tasks clash.
 */
#include "game/progress/missions/tests/MissionWorldSupport.h"

#include <gtest/gtest.h>

namespace {

using game::BuildingType;
using game::MissionData;
using game::MissionStatus;
using game::MissionType;
using game::TaskData;
using missionstest::Line;
using missionstest::Table;

// Two rows per difficulty, chosen for their clashes. D1 and D14 are both SendCar, and D2, D9 and
// D13 all work on plants, so a pick in one difficulty limits the next. The keys given to Line are
// column numbers: 0 difficulty, 2 id, 6 task type, 17 rewards.
std::string OfferDailyTable() {
    return Table({
        Line({{0, "Easy"}, {2, "D1"}, {4, "t"}, {6, "SendCar"}, {17, "XP,5"}}),
        Line({{0, "Easy"}, {2, "D2"}, {4, "t"}, {6, "GrowPlant"}}),
        Line({{0, "Medium"}, {2, "D9"}, {4, "t"}, {6, "WaterPlant"}}),
        Line({{0, "Medium"}, {2, "D10"}, {4, "t"}, {6, "Smith"}}),
        Line({{0, "Hard"}, {2, "D13"}, {4, "t"}, {6, "HarvestPlant"}}),
        Line({{0, "Hard"}, {2, "D14"}, {4, "t"}, {6, "SendCar"}}),
    });
}

class MissionOfferTest : public missionstest::MissionWorldTest {};

// Cluster NC2 has three rows but two missions: the rows that share the id N5 become one mission
// with two tasks, and N6 is the second. NC3 belongs to another cluster number and must stay out
// when 2 is asked for.
TEST_F(MissionOfferTest, AStoryClusterAddedTwiceIsHeldOnce) {
    LoadTable("NaMission", Table({
                               Line({{0, "3"}, {1, "NC2"}, {2, "N5"}, {4, "a"}, {6, "SendCar"}}),
                               Line({{0, "3"}, {1, "NC2"}, {2, "N5"}, {4, "b"}, {6, "Smith"}}),
                               Line({{0, "3"}, {1, "NC2"}, {2, "N6"}, {4, "c"}, {6, "SellProps"}}),
                               Line({{0, "3"}, {1, "NC3"}, {2, "N7"}, {4, "d"}, {6, "SendCar"}}),
                           }));
    auto* control = MakeControl();
    int raised = 0;
    // The scoped subscription has to stay in a named variable, since it ends with the handle, and
    // the count is read after both calls.
    auto subscription = control->updateNewNarrativeMissionEvent.SubscribeScoped([&] { ++raised; });

    control->InitNaMissions(2);
    control->InitNaMissions(2);

    auto& stored = Reload();
    EXPECT_EQ(Ids(stored, 0), (std::vector<std::string>{"N5", "N6"}));
    EXPECT_EQ(stored.missionDatas()[0].taskList.size(), 2u);
    EXPECT_EQ(raised, 1) << "the second call added nothing";
    EXPECT_TRUE(stored.GetBool("haveNewMissionKey"));
    // The tip index comes from N6, the one SellProps row of the cluster.
    EXPECT_EQ(stored.SellTipIndex(), 1) << "a mission that sells goods arrived";
}

// Each case sets the flow step, the daily step, the time of the next set and the held missions,
// then asks once for a daily set. A set arrives only from flow step 14 on, once its time has
// passed and with no daily mission in progress. Daily step 0 selects the fixed first-day set,
// later steps the pick per difficulty. The first-day result keeps D2 and D9 together although
// growing and watering clash, so that set is not filtered for clashes.
TEST_F(MissionOfferTest, DailySetsFollowTheFlowTheClockAndWhatIsLeft) {
    LoadTable("DaMission", OfferDailyTable());
    struct Case {
        const char* what;
        int flowStep;
        int dailyStep;
        // Negative hours put the time in the past, so the set is due; 2 leaves it two hours ahead.
        double hoursUntilNext; // of dailyMissionTime from now
        std::vector<MissionData> held;
        std::vector<std::string> expected; // daily ids afterwards
    };
    MissionData inProgress;
    inProgress.id = "D10";
    inProgress.typeIndex = 1;
    // One unfinished task with default status is enough to make D10 count as in progress.
    inProgress.taskList.push_back(TaskData{});
    const std::vector<Case> cases = {
        {"before flow step 14", 13, 1, -1, {}, {}},
        {"the first-day set drops one of D1 D2 D9 D13", 14, 0, -1, {}, {"D2", "D9", "D13"}},
        {"later sets take one per difficulty; both hard rows clash", 20, 1, -1, {}, {"D1", "D9"}},
        {"the next set's time has not come", 20, 1, 2, {}, {}},
        {"a daily mission is still in progress", 20, 1, -1, {inProgress}, {"D10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->set_missionDatas(c.held);
        model->set_FlowStep(c.flowStep);
        model->SetData("dailyMissionStep", c.dailyStep);
        const base::DateTime now = model->nowTime();
        model->set_dailyMissionTime(now.AddHours(c.hoursUntilNext));
        // Stores the case's start, so Reload reads this case and not the one before it when the
        // call adds nothing.
        model->SaveState();
        auto* control = MakeControl();

        control->TryToAddDailyMissions(1);

        auto& stored = Reload();
        EXPECT_EQ(Ids(stored, 1), c.expected);
        // The next time is checked only where a set really arrived: nothing held before and ids
        // expected after. It must lie 24 hours after the call, with 5 seconds allowed for the
        // clock read taken before it.
        if (c.held.empty() && !c.expected.empty()) {
            EXPECT_NEAR((stored.dailyMissionTime() - now).TotalSeconds(), 24 * 3600, 5);
        }
        // The first-day case moves the step from 0 to 1, and the other cases start at 1 and must
        // stay there.
        if (c.flowStep >= 14) {
            EXPECT_EQ(stored.GetInt("dailyMissionStep"), 1);
        }
        // A second control in the same world removes itself, so the old one must be gone before
        // the next case makes its own. Destroying it immediately avoids waiting for a frame.
        engine::Object::DestroyImmediate(control->gameObject());
    }
}

// A replacement is looked for one difficulty lower, among rows that are not held and do not clash.
// For the Hard D14 that means Medium: D9 is held, which leaves D10. For the Medium D9 it means
// Easy, where both rows drop out and the list has to stay as it was.
TEST_F(MissionOfferTest, ADailyReplacementIsEasierAndNeverRepeatsOrClashes) {
    LoadTable("DaMission", OfferDailyTable());
    auto* control = MakeControl();
    model->set_FlowStep(20);
    model->SetData("dailyMissionStep", 1);
    model->set_dailyMissionTime(model->nowTime().AddHours(-1));
    control->TryToAddDailyMissions(1); // D1, D9
    MissionData hard;
    hard.id = "D14";
    hard.diffculty = "Hard";
    hard.typeIndex = 1;
    // The search alone returns a candidate and leaves the list as it is; D14 need not be held for
    // it.
    const auto medium = control->FindNewDailyMission(hard);
    ASSERT_TRUE(medium.has_value());
    EXPECT_EQ(medium->id, "D10") << "D9 is held";
    EXPECT_EQ(medium->typeIndex, 1);

    // Taken as a copy, because the call may change the very list this mission sits in.
    const MissionData held = model->missionDatas()[1]; // D9, watering
    auto replaced = control->AddNewDailyMission(held);
    ASSERT_FALSE(replaced.has_value()) << "D1 is held, D2 clashes with the mission it replaces";
    ExpectLogContains("SSSSS pAddMissions.Count 0");
    EXPECT_EQ(Ids(Reload(), 1), (std::vector<std::string>{"D1", "D9"})) << "nothing changed";
}

// D9 is Medium, so the Easy rows are searched: D1 is held and D3 is free. D3 must land at index 1,
// where D9 was, and not at the end by way of a removal and an append.
TEST_F(MissionOfferTest, ADailyReplacementTakesTheOldPlace) {
    LoadTable("DaMission", Table({
                               Line({{0, "Easy"}, {2, "D1"}, {4, "t"}, {6, "SendCar"}}),
                               Line({{0, "Easy"}, {2, "D3"}, {4, "t"}, {6, "Smith"}}),
                               Line({{0, "Medium"}, {2, "D9"}, {4, "t"}, {6, "WaterPump"}}),
                           }));
    auto* control = MakeControl();
    std::vector<MissionData> held(2);
    held[0].id = "D1", held[0].diffculty = "Easy";
    held[1].id = "D9", held[1].diffculty = "Medium";
    for (auto& m : held) {
        m.typeIndex = 1;
        m.taskList.push_back(TaskData{});
        // The held tasks get the same types as their table rows, because clashes are judged by
        // task type and not by id.
        m.taskList.back().missionType = m.id == "D1" ? MissionType::SendCar : MissionType::WaterPump;
    }
    model->set_missionDatas(held);

    auto replaced = control->AddNewDailyMission(held[1]);

    ASSERT_TRUE(replaced.has_value());
    EXPECT_EQ(replaced->id, "D3");
    EXPECT_EQ(Ids(Reload(), 1), (std::vector<std::string>{"D1", "D3"})) << "in the old place, saved";
}

// Four generic rows are narrowed to two. G1 is out because it stands in the list of the last
// offer, and G4 because its FoodMill task clashes with the finished N9. The level's story counts
// as done once its cluster NC4 is in the finished list.
TEST_F(MissionOfferTest, GenericMissionsComeOnceTheLevelsStoryIsDone) {
    LoadTable("NaMission", Table({Line({{0, "3"}, {1, "NC4"}, {2, "N9"}, {4, "a"}, {6, "SendCar"}})}));
    LoadTable("GeMission", Table({
                               Line({{0, "1"}, {2, "G1"}, {4, "a"}, {6, "SendCar"}, {17, "XP,3;Coin,4"}}),
                               Line({{0, "1"}, {2, "G2"}, {4, "a"}, {6, "Smith"}, {17, "Gem,1"}}),
                               Line({{0, "1"}, {2, "G3"}, {4, "a"}, {6, "WaterPump"}}),
                               Line({{0, "1"}, {2, "G4"}, {4, "a"}, {6, "FoodMill"}}),
                           }));
    MissionData last;
    last.id = "N9";
    last.taskList.push_back(TaskData{});
    last.taskList.back().missionType = MissionType::FoodMill;
    last.rewardDic.emplace("XP", 40);
    last.rewardDic.emplace("Coin", 70);
    model->set_lastFinishedMission(last);
    model->curStory().emplace("NC4", game::StoryStepData{});
    model->lasetGenericMissions() = {"G1"};

    auto* control = MakeControl();
    StepFrames(1); // the start reads the level clusters
    // Clears the missions and sets level and story anew, so each call starts from an empty list.
    // The two refused calls must come first: a successful offer overwrites the last-offered ids,
    // and G1 would then no longer be excluded.
    const auto offer = [&](int level, bool storyDone) {
        model->set_missionDatas({});
        model->set_level(level);
        model->finishedStoryList() = storyDone ? std::vector<std::string>{"NC4"} : std::vector<std::string>{};
        control->TryToAddGenericMissions(true);
        return Ids(*model, 2);
    };
    EXPECT_TRUE(offer(2, true).empty()) << "below level 3";
    EXPECT_TRUE(offer(3, false).empty()) << "the level's story is not finished";

    const auto ids = offer(3, true);
    EXPECT_EQ(ids, (std::vector<std::string>{"G2", "G3"})) << "G1 was offered last time, G4 clashes";
    auto& stored = Reload();
    EXPECT_EQ(stored.lasetGenericMissions(), (std::vector<std::string>{"G2", "G3"}));
    // The first mission is G2, whose own row gives only a gem. Its experience and coins, 40 and
    // 70, are carried over from N9, which makes three rewards.
    const auto& rewards = stored.missionDatas().at(0).rewardDic;
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(*rewards.get("XP"), 40) << "the last finished mission's rewards";
    EXPECT_EQ(*rewards.get("Coin"), 70);
    EXPECT_EQ(*rewards.get("Gem"), 1);
}

// Eligibility depends on the building states and the two hooks for crops and recipes. State 0
// counts as not built, 1 and 2 as built, and a building without an entry as unlocked.
TEST_F(MissionOfferTest, RowsAreOfferedOnlyWhereTheFarmCanDoThem) {
    auto* buildings = MakeBuildings({{BuildingType::Silo, 1},
                                     {BuildingType::WaterPump, 0},
                                     {BuildingType::GreenHouse, 1},
                                     {BuildingType::CleaningCenter, 1},
                                     {BuildingType::Truck, 0},
                                     {BuildingType::FoodMill, 2}});
    auto* control = MakeControl();
    control->buildingManager = engine::Ref<game::BuildingStateManager>(buildings);
    // Fixed answers replace the hooks, so the crop and recipe cases depend on nothing but Corn and
    // Hay.
    control->offerWorld.unlockedPlants = [] { return std::vector<std::string>{"Corn"}; };
    control->offerWorld.millRecipes = [] { return std::vector<std::string>{"Hay"}; };
    const auto row = [](const char* type, const char* activity = "", const char* prop = "") {
        // All 18 columns exist, so reading any column up to the rewards at 17 finds an empty
        // string at worst.
        std::vector<std::string> r(18);
        r[6] = type;
        r[8] = activity;
        r[14] = prop;
        return r;
    };
    struct Case {
        std::vector<std::string> row;
        bool eligible;
    };
    const std::vector<Case> cases = {
        {row("CompleteScene", "CleanComb"), false}, // the water pump is not built
        {row("CompleteScene", "FeedHorse"), true},  // no state: counts as unlocked
        {row("SellProps", "", "Water"), false},
        {row("SellProps", "", "Corn"), true},
        {row("SellProps", "", "Carrot"), false},
        {row("GrowPlant"), true},
        {row("WaterPlant"), false},
        {row("SendCar"), false},
        {row("FoodMill", "", "Hay"), true},
        {row("FoodMill", "", "Oats"), false},
        {row("Office"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(control->canMissionBeCompleted(c.row, -1), c.eligible)
            << c.row[6] << " " << c.row[8] << c.row[14];
    }
}

// The rule is a static function of two tasks and needs no world, hence a plain TEST. Equal types
// are not enough for a clash: two SendCar tasks clash and two FashionGirl tasks do not. Scene
// tasks clash when their activities are equal. Each pair is checked in the written direction only.
TEST(MissionConflictTest, TasksThatGetInEachOthersWay) {
    const auto task = [](MissionType type, game::ActivityType activity = game::ActivityType::None) {
        TaskData t;
        t.missionType = type;
        t.activity = activity;
        return t;
    };
    using A = game::ActivityType;
    using M = MissionType;
    struct Case {
        TaskData from, to;
        bool conflict;
    };
    const std::vector<Case> cases = {
        {task(M::GrowPlant), task(M::WaterPlant), true},
        {task(M::WaterPlant), task(M::SellProps), false},
        {task(M::FashionGirl), task(M::DressGirl), true},
        {task(M::FashionGirl), task(M::FashionGirl), false},
        {task(M::DressHorse), task(M::BuyHorseClothes), true},
        {task(M::DressHorse), task(M::DressGirl), false},
        {task(M::CompleteScene, A::CleanComb), task(M::CompleteScene, A::CleanComb), true},
        {task(M::CompleteScene, A::CleanComb), task(M::CompleteScene, A::FeedHorse), false},
        {task(M::SendCar), task(M::SendCar), true},
        {task(M::Smith), task(M::SendCar), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::UiMissionControl::isConflictByTask(c.from, c.to), c.conflict)
            << static_cast<int>(c.from.missionType) << " -> " << static_cast<int>(c.to.missionType);
    }
}

} // namespace

namespace {

// The top costs 50 coins, so there is something to buy and the task stays. The saddle has 0 in
// both the coin and dia columns, which does not count as for sale, so the task to buy horse
// clothes is turned into dressing the horse when the mission is added.
TEST_F(MissionOfferTest, AClothesTaskWithNothingLeftToBuyBecomesADressTask) {
    game::GameAssetsControl::InitClothDatas("",
                                            "type,roles,id,model,mats,order,lock,show,coin,dia,level,style\n"
                                            "Tops,girl,top_1,m,,1,Non,1,50,0,1,3\n"
                                            "Saddle,horse,saddle_1,m,,1,Non,1,0,0,1,0\n");
    LoadTable("NaMission", Table({
                               Line({{0, "3"}, {1, "NC5"}, {2, "N20"}, {4, "a"}, {6, "BuyGirlClothes"}}),
                               Line({{0, "3"}, {1, "NC5"}, {2, "N21"}, {4, "b"}, {6, "BuyHorseClothes"}}),
                           }));
    auto* control = MakeControl();
    control->InitNaMissions(5);
    auto& stored = Reload();
    ASSERT_EQ(stored.missionDatas().size(), 2u);
    EXPECT_EQ(stored.missionDatas()[0].taskList[0].missionType, MissionType::BuyGirlClothes)
        << "a top is for sale";
    EXPECT_EQ(stored.missionDatas()[1].taskList[0].missionType, MissionType::DressHorse)
        << "the only saddle costs nothing";
}

} // namespace
