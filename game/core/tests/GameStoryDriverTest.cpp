// The story step driver of the game scenes: walks over the record's open story steps, their dialogs,
// level waits and features, the next day opened, what the stored record keeps, and the walks taking
// turns.
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/competition/DressageFTUEIntro.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UISatisfactionControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/ui/ComAnimTool.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/StoryStepData.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/inject/Context.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

// The wheel popups as a level pack ships them.
HF_TEMPLATE("storytest/SpinWheelPopup", [] {
    // The path given to HF_TEMPLATE is the one the pack manifest of the wheel test below names for
    // this asset, so both must change together. The root holds just the control that the test
    // looks for on the opened popup.
    auto* root = engine::GameObject::Create("SpinWheelPopup");
    root->AddComponent<game::GameSpinWheelPopupControl>();
    return root;
})
HF_TEMPLATE("storytest/PremiumWheelPopup", [] {
    auto* root = engine::GameObject::Create("PremiumWheelPopup");
    root->AddComponent<game::GamePremiumWheelPopup>();
    return root;
})

namespace storytest {

using game::ComDialogPopup;
using game::GameGenericSceneBase;
using game::GameRecordStateModel;
using game::UiMissionControl;
using studio::MirraSceneID;

// Runs ProcessStory of a real scene component against a record kept in a test database. A test
// puts steps into the record with Open, starts a walk, steps frames by hand, and compares the
// story in memory with the one in the stored row. The scene, the record and the global data are
// shared by the helpers, so cases that loop in one test have to clear the story themselves.
class StoryDriverTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        contextRoot = engine::GameObject::Create("ContextRoot");
        context = std::make_unique<inject::Context>(contextRoot);
        auto& binder = context->injectionBinder();
        // The context gets the database without owning it; the base fixture keeps it, which is why
        // TearDown lets go of the context before it calls the base.
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<fw::SyncConfigsSignal>().ToSingleton();
        binder.Bind<game::UpdateRvStatusSignal>().ToSingleton();
        binder.Bind<GameRecordStateModel>().ToSingleton();
        // All bindings are in place and the context is the current one before the first instance
        // is asked for.
        studio::MirraRoot::set_Context(context.get());
        record = binder.GetInstance<GameRecordStateModel>();
        // An empty story at level 1 is the common start, and saving it makes the stored row agree
        // with the record before a test opens its steps.
        record->curStory().clear();
        record->set_level(1);
        record->SaveState();
        global = std::make_shared<game::GameGlobalData>(record);
        binder.Bind<game::GameGlobalData>().ToValue(global);
        global->set_CurSceneID(MirraSceneID::Map);
        scene = engine::GameObject::Create("Scene")->AddComponent<GameGenericSceneBase>();
        // The scene is handed the same record the tests read, so what a walk changes can be seen
        // without a reload.
        scene->recordStateModel = record;
        // One frame lets the new scene component start up; the log is cleared after that, so
        // Visits and the log checks count just what the test itself causes.
        StepFrames(1);
        ClearLog();
    }
    // Takes the set-up down in reverse: the shared record and global data first, then the
    // current-context pointer, so that it does not point at a destroyed context, then the context,
    // and last the database of the base.
    void TearDown() override {
        global.reset();
        record.reset();
        studio::MirraRoot::set_Context(nullptr);
        context.reset();
        GameDbTest::TearDown();
    }

    // Not part of SetUp, because a walk without a mission control leaves the steps that would open
    // a day as they are, and one test relies on that.
    UiMissionControl* AddMissionControl() {
        return engine::GameObject::Create("MissionControl")->AddComponent<UiMissionControl>();
    }
    // Puts one step into the story and saves it. SetDay also gives the step its cluster, the map
    // key: day 5 becomes "NC5". A step already open under that key is replaced, not doubled.
    void Open(int day, int status) {
        game::StoryStepData step;
        step.SetDay(day);
        step.curStatus = status;
        record->curStory().insert_or_assign(step.cluster, step);
        record->SaveState();
    }
    // The open steps as (cluster, day, status), in the map's order.
    using Steps = std::vector<std::tuple<std::string, int, int>>;
    Steps Story() {
        Steps steps;
        for (const auto& [key, step] : record->curStory()) {
            steps.emplace_back(key, step.curDay, step.curStatus);
        }
        return steps;
    }
    // The open steps the stored record holds.
    Steps StoredStory() {
        // Reads the database file and not the record, so a change that was made in memory but not
        // saved shows up as a difference. A missing key makes at() throw, which fails the test.
        const auto stored = nlohmann::json::parse(fw::testdata::QueryText(
            dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'"));
        Steps steps;
        for (const auto& [key, step] : stored.at("curStory").items()) {
            steps.emplace_back(key, step.at("curDay").get<int>(), step.at("curStatus").get<int>());
        }
        return steps;
    }
    // Starts the coroutine and returns without stepping a frame. The caller moves the walk on with
    // StepFrames, StepSeconds or OpenDialog.
    void Walk() { scene->StartCoroutine(scene->ProcessStory(), "ProcessStory"); }
    // The open story dialog's name after a frame, or "" for none.
    std::string OpenDialog() {
        // Asking for the dialog costs a frame, so this is no plain query: each call also moves a
        // running walk on.
        StepFrames(1);
        ComDialogPopup* dialog = ComDialogPopup::curDialogPop();
        return dialog != nullptr ? dialog->dialogName() : std::string();
    }
    // Closes the open dialog as the player would and lets the walk go on.
    void CloseDialog() {
        ComDialogPopup* dialog = ComDialogPopup::curDialogPop();
        // A fatal assertion leaves just this helper, not the test that called it; the checks after
        // the call still run and then fail on their own.
        ASSERT_NE(dialog, nullptr);
        dialog->Close();
        StepFrames(2);
    }
    // Counts the walk's visits to a step by the line it logs for each: day, status and cluster,
    // parted by two blanks, as in "18  2  NC18". The whole message has to match, and messages from
    // before the last ClearLog are not counted.
    int Visits(const std::string& line) {
        int n = 0;
        // The walk writes its visit lines at error level, so a search among plain messages would
        // find none.
        for (const auto& message : LogMessages(engine::LogType::Error)) {
            n += message == "FFFFFF " + line ? 1 : 0;
        }
        return n;
    }

    // Plain pointers to engine objects, here and for the scene; the fixture does not delete them.
    // The context is owned, while the record and the global data are shared with the bindings.
    engine::GameObject* contextRoot = nullptr;
    std::unique_ptr<inject::Context> context;
    std::shared_ptr<GameRecordStateModel> record;
    std::shared_ptr<game::GameGlobalData> global;
    GameGenericSceneBase* scene = nullptr;
};

// Walks the same ready step twice, first in the dress scene and then on the map, so the scene is
// the one difference between staying open and playing.
TEST_F(StoryDriverTest, AReadyDialogStepPlaysOnlyOnTheMapThenClosesAndOpensTheNextDayInTheStoredRecord) {
    UiMissionControl* missions = AddMissionControl();
    Open(5, 2);
    global->set_CurSceneID(MirraSceneID::Dress);
    Walk();
    EXPECT_EQ(OpenDialog(), "");
    StepFrames(2);
    EXPECT_EQ(Story(), (Steps{{"NC5", 5, 2}})) << "outside the map the step stays open";

    global->set_CurSceneID(MirraSceneID::Map);
    // Walk starts the coroutine directly, without the mission event that raises this flag. It is
    // raised by hand so that the last check proves the walk cleared it.
    scene->isCheckingStory = true;
    Walk();
    EXPECT_EQ(OpenDialog(), "Dialog_15");
    // Five more frames with the dialog left open show that the step ends on the closing, not after
    // some frames.
    StepFrames(5);
    EXPECT_EQ(Story(), (Steps{{"NC5", 5, 2}})) << "the step waits for its dialog";
    CloseDialog();
    EXPECT_EQ(Story(), (Steps{{"NC6", 6, 0}}));
    EXPECT_EQ(StoredStory(), (Steps{{"NC6", 6, 0}}));
    // The list of days the mission control was asked to set up holds day 6 once, so the earlier
    // walk outside the map added nothing.
    EXPECT_EQ(missions->initedNaDays(), std::vector<int>{6});
    EXPECT_FALSE(scene->isCheckingStory) << "the walk's end clears the check";
}

// Walks each step one level short and then at its level. Day 53 at level 14 stays "NC53" with
// status 2; at level 15 it is gone and "NC54" is open with status 0.
TEST_F(StoryDriverTest, LevelStepsCloseOnceThePlayerReachedTheirLevel) {
    AddMissionControl();
    struct Case {
        int day;
        int level;
    };
    for (const Case c : {Case{21, 1}, Case{53, 15}, Case{57, 16}, Case{78, 22}}) {
        SCOPED_TRACE(c.day);
        // The case before left its next day open, and that step would be walked and compared along
        // with this one.
        record->curStory().clear();
        Open(c.day, 2);
        record->set_level(c.level - 1);
        Walk();
        StepFrames(2);
        EXPECT_EQ(Story(), (Steps{{"NC" + std::to_string(c.day), c.day, 2}})) << "below the level";
        record->set_level(c.level);
        Walk();
        StepFrames(2);
        EXPECT_EQ(OpenDialog(), "") << "no dialog on the way";
        const std::string next = "NC" + std::to_string(c.day + 1);
        EXPECT_EQ(Story(), (Steps{{next, c.day + 1, 0}}));
        // The test saves nothing after Open, so the next day in the stored row was put there by
        // the walk.
        EXPECT_EQ(StoredStory(), (Steps{{next, c.day + 1, 0}}));
    }
}

TEST_F(StoryDriverTest, NC22FollowsNC21AndWaitsForLevelEightBeforeItsDialog) {
    AddMissionControl();
    Open(21, 2);
    record->set_level(1);
    Walk();
    StepFrames(2);
    EXPECT_EQ(Story(), (Steps{{"NC22", 22, 0}}));
    // A newly opened day has status 0. The test raises it to 2 in place, through the pointer into
    // the map, to make the step ready for its dialog.
    record->curStory().get("NC22")->curStatus = 2;
    record->set_level(7);
    Walk();
    // Level 7 is one short: no dialog, and the step keeps its status, so the next walk at level 8
    // finds it ready.
    EXPECT_EQ(OpenDialog(), "");
    EXPECT_EQ(Story(), (Steps{{"NC22", 22, 2}}));
    record->set_level(8);
    Walk();
    EXPECT_EQ(OpenDialog(), "Dialog_40");
    CloseDialog();
    EXPECT_EQ(Story(), (Steps{{"NC23", 23, 0}}));
}

// Steps with more than one dialog, special missions or no next day: each plays its dialogs in order
// in one walk and leaves the story and the special-mission list as the player goes on with them.
TEST_F(StoryDriverTest, MultiDialogAndSpecialMissionStepsPlayTheirDialogsInOrderAndLeaveTheStoryStored) {
    AddMissionControl();
    using Strings = std::vector<std::string>;
    // A row gives the step, the player's level and the special missions before the walk, then the
    // dialogs in their order, the open steps and the special missions after it.
    struct Case {
        int day;
        int status;
        int level;
        Strings specials;
        Strings dialogs;
        Steps after;
        Strings specialsAfter;
    };
    // Day 58 plays three dialogs, opens day 59 and takes N124 off the list while N7 stays. Days 2
    // and 40 close without a next day, and day 14 stays open with status 3. Day 38 does both: it
    // stays with status 3 and opens day 39. Day 65 plays both dialogs from status 2, but from
    // status 1 it plays the first alone and stays at 1, with N143 taken off the list either way.
    const std::vector<Case> cases = {
        {2, 2, 1, {}, {}, {}, {}},
        {40, 2, 12, {}, {"Dialog_67"}, {}, {}},
        {10, 2, 4, {}, {"Dialog_21", "Dialog_22"}, {{"NC11", 11, 0}}, {}},
        {14, 2, 5, {}, {"Dialog_27"}, {{"NC14", 14, 3}}, {}},
        {79, 2, 22, {}, {"Dialog_133", "Dialog_134", "Dialog_135"}, {{"NC80", 80, 0}}, {}},
        {58, 2, 17, {"N124", "N7"}, {"Dialog_95", "Dialog_97", "Dialog_98"}, {{"NC59", 59, 0}}, {"N7"}},
        {38, 2, 11, {"N82", "N80"}, {"Dialog_65"}, {{"NC38", 38, 3}, {"NC39", 39, 0}}, {"N80"}},
        {65, 2, 19, {"N143"}, {"Dialog_111", "Dialog_112"}, {{"NC66", 66, 0}}, {}},
        {65, 1, 19, {"N143"}, {"Dialog_111"}, {{"NC65", 65, 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("NC" + std::to_string(c.day) + " status " + std::to_string(c.status));
        record->curStory().clear();
        record->set_level(c.level);
        record->specialNcMission() = c.specials;
        Open(c.day, c.status);
        Walk();
        for (const std::string& dialog : c.dialogs) {
            // The order is checked by closing one dialog before asking for the next; a wrong or
            // missing one ends the whole test, as the cases after it would start with a dialog
            // still open.
            ASSERT_EQ(OpenDialog(), dialog);
            CloseDialog();
        }
        EXPECT_EQ(OpenDialog(), "") << "no further dialog";
        EXPECT_FALSE(scene->isCheckingStory);
        EXPECT_EQ(Story(), c.after);
        // Saved by the test itself, so the comparison shows that the story left by the walk
        // survives being stored, not that the walk saved it.
        record->SaveState();
        EXPECT_EQ(StoredStory(), c.after);
        EXPECT_EQ(record->specialNcMission(), c.specialsAfter);
    }
    // N143 stands in the special missions of the two day 65 rows alone; the flag stays in the
    // record after its mission left the list.
    EXPECT_TRUE(record->GetBool("isCompleteN143"));
}

// One walk meets two ready steps that belong together. The dialog at NC18 closes both and opens
// day 20 once; NC19, though ready when the walk began, gets no visit line.
TEST_F(StoryDriverTest, BothReadyStepsOfTheStablePairShareOneDialogAndTheSecondIsNotVisited) {
    AddMissionControl();
    Open(18, 2);
    Open(19, 2);
    Walk();
    EXPECT_EQ(OpenDialog(), "Dialog_36");
    CloseDialog();
    EXPECT_EQ(OpenDialog(), "") << "the dialog plays once";
    // A few more frames give the walk the chance to come to NC19, so the count of 0 below means
    // something.
    StepFrames(3);
    EXPECT_EQ(Story(), (Steps{{"NC20", 20, 0}}));
    EXPECT_EQ(StoredStory(), (Steps{{"NC20", 20, 0}}));
    EXPECT_EQ(Visits("18  2  NC18"), 1);
    EXPECT_EQ(Visits("19  2  NC19"), 0) << "the walk skips the closed partner";
    EXPECT_FALSE(scene->isCheckingStory);
}

TEST_F(StoryDriverTest, OnlyTheFreeRideChoiceOfDialog74EntersFreeRideWithTheBoy) {
    AddMissionControl();
    struct Case {
        const char* choice;
        bool entersFreeRide;
    };
    for (const Case c : {Case{"Dialog_75_1", true}, Case{"Dialog_75_2", false}}) {
        SCOPED_TRACE(c.choice);
        record->curStory().clear();
        record->set_FreeRideNeedBoyUnit(false);
        // The scene change of the first choice would still be in the log and make the second,
        // which must not enter the scene, look wrong.
        ClearLog();
        Open(44, 2);
        Walk();
        ASSERT_EQ(OpenDialog(), "Dialog_74");
        // The choice is made while the dialog is open, as its listener lives no longer than the
        // dialog's step.
        ComDialogPopup::curDialogPop()->SelectChoice({c.choice});
        CloseDialog();
        EXPECT_EQ(record->FreeRideNeedBoyUnit(), c.entersFreeRide);
        EXPECT_EQ(LogContains("EnterScene is " + studio::SceneName(MirraSceneID::FreeRide)),
                  c.entersFreeRide);
        EXPECT_EQ(Story(), (Steps{{"NC45", 45, 0}}));
        // The listener went with the step's dialog.
        record->set_FreeRideNeedBoyUnit(false);
        // Sends the free-ride choice once more with no step running. Were a listener left over, it
        // would set the flag again, and with two cases in a row it would also act twice.
        ComDialogPopup::selectChoiceEvent().Invoke({"Dialog_75_1"});
        EXPECT_FALSE(record->FreeRideNeedBoyUnit());
    }
}

// With no pack entered for the wheel, the step must not wait for a popup that cannot come. It does
// the work of the first opening itself: it changes the flags, announces the festivals and goes on
// to day 7.
TEST_F(StoryDriverTest, TheFirstSpinWheelStepWithoutItsPackOpensNoPopupAndClosesAfterOpeningDaySeven) {
    AddMissionControl();
    auto* festivals = engine::GameObject::Create("Festivals")->AddComponent<online::FestivalControl>();
    context->injectionBinder().Bind<online::FestivalControl>().ToValue(festivals);
    using P = online::FestivalEventProgress;
    auto entry = [](const char* name, P last, P now) {
        online::FestivalData data;
        data.Name = name;
        data.LastProgress = last;
        data.EventProgress = now;
        return data;
    };
    // Both entries have a last progress that differs from the present one, so the expected
    // announcements show which value is sent as "from" and which as "to".
    festivals->AllFestivalDatas = {entry("Christmas", P::Ready, P::Begin), entry("StoreSale", P::Begin, P::End)};
    std::vector<std::tuple<std::string, P, P>> announced;
    festivals->FestivalSateChangeSignal.AddListener(
        [&announced](const std::string& name, const P& from, const P& to) {
            announced.emplace_back(name, from, to);
        });
    // The three values start as the opposite of what is expected, false, true and 1, so a step
    // that touched none of them would fail.
    record->set_IsCanShowSpinWheel(false);
    record->set_IsFirstOPenSpinWheel(true);
    record->set_SpinWheelState(1);
    Open(6, 2);
    Walk();
    StepFrames(3);
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0) << "no wheel popup";
    EXPECT_FALSE(record->IsFirstOPenSpinWheel());
    EXPECT_TRUE(record->IsCanShowSpinWheel());
    EXPECT_EQ(record->SpinWheelState(), 0);
    EXPECT_EQ(announced, (std::vector<std::tuple<std::string, P, P>>{{"Christmas", P::Ready, P::Begin},
                                                                     {"StoreSale", P::Begin, P::End}}));
    EXPECT_EQ(Story(), (Steps{{"NC7", 7, 0}}));
    // Needed before the stored story is compared: the removal of NC6 reaches the row with this
    // save.
    record->SaveState();
    EXPECT_EQ(StoredStory(), (Steps{{"NC7", 7, 0}})) << "the next save stores the removal";
}

// The first opening with the wheel's pack loaded: the daily wheel, then (the player spun, the next
// free spin lies ahead) the premium wheel with its entry animation, each waited for until closed.
TEST_F(StoryDriverTest, TheFirstSpinWheelStepShowsTheWheelsFromTheirPackOneAfterTheOther) {
    AddMissionControl();
    // The control keeps static state. It is reset before the test and again at its end, so that
    // neither an earlier test's packs reach this one nor this one's reach a later test.
    game::GameAssetsControl::ResetForTests();
    auto* assets = engine::GameObject::Create("GameAssetsControl")->AddComponent<game::GameAssetsControl>();
    assets->useServer = false;
    const std::filesystem::path packDir = tempRoot() / "packs" / "level_3_pack";
    std::filesystem::create_directories(packDir);
    // The stream is a temporary, closed at the end of the statement, so the manifest is fully
    // written before LoadFromFile reads it. The raw strings join into one JSON text.
    std::ofstream(packDir / "manifest.json")
        << R"({"name": "level_3_pack", "assets": [)"
           R"({"name": "SpinWheelPopup", "type": "template", "path": "storytest/SpinWheelPopup"},)"
           R"({"name": "PremiumWheelPopup", "type": "template", "path": "storytest/PremiumWheelPopup"}]})";
    engine::AssetBundle* pack = engine::AssetBundle::LoadFromFile(packDir.string());
    ASSERT_NE(pack, nullptr);
    StepFrames(1);
    // The wheel popup is listed under 3 and the loaded pack is entered as downloaded under
    // "level_3_pack"; the number in both has to be the same for the popup to be found.
    assets->odrLimit = game::ODRLimitList{{{"spinwheelpopup_mod", 3}}, {3}};
    assets->odrDownloadedList["level_3_pack"] = engine::Ref<engine::AssetBundle>(pack);
    record->set_IsCanShowSpinWheel(false);
    record->set_IsFirstOPenSpinWheel(true);
    // Status 3 and not 2, unlike the test without the pack: this walk ends with an empty story and
    // opens no day 7.
    Open(6, 3);
    Walk();
    StepFrames(1);
    auto* popups = game::ComPopupManager::Instance();
    ASSERT_EQ(popups->PopupCount(), 1);
    // The last entry is the popup opened most recently. The count is asserted first, because
    // back() on an empty list is undefined.
    game::ComPopupBase* wheel = popups->OpenPopups().back();
    EXPECT_NE(wheel->gameObject()->GetComponent<game::GameSpinWheelPopupControl>(), nullptr);
    EXPECT_TRUE(wheel->IsAutoOpen());
    EXPECT_EQ(wheel->popupName(), "SpinWheelPopup");
    StepFrames(5);
    EXPECT_EQ(Story(), (Steps{{"NC6", 6, 3}})) << "the step waits for the wheel";
    // The player spun: the next free spin lies ahead.
    record->set_NextDailySpinTime(record->nowTime().AddHours(8.0));
    wheel->Close();
    StepFrames(2);
    // The count is 1 again, not 2: the premium wheel came after the daily one had closed.
    ASSERT_EQ(popups->PopupCount(), 1);
    auto* premium = popups->OpenPopups().back()->gameObject()->GetComponent<game::GamePremiumWheelPopup>();
    ASSERT_NE(premium, nullptr);
    EXPECT_TRUE(premium->entryPlayed());
    EXPECT_TRUE(premium->IsAutoOpen());
    // With the pack present the step does not clear this flag, whereas without it the step clears
    // the flag itself.
    EXPECT_TRUE(record->IsFirstOPenSpinWheel()) << "left to the wheels";
    premium->Close();
    StepFrames(2);
    EXPECT_EQ(popups->PopupCount(), 0);
    EXPECT_EQ(Story(), Steps{});
    EXPECT_TRUE(record->IsCanShowSpinWheel());
    // The object is destroyed and a frame stepped before the static state is reset, so the control
    // is gone by the time the statics are cleared.
    engine::Object::Destroy(assets->gameObject());
    StepFrames(1);
    game::GameAssetsControl::ResetForTests();
}

// Goes through the event handler instead of Walk. In the dress scene NC5 logs its visit but plays
// nothing and stays open, so the visit lines count the walks.
TEST_F(StoryDriverTest, TheMissionEventStartsOneWalkOnceTheSceneIsFreeForIt) {
    Open(5, 2);
    global->set_CurSceneID(MirraSceneID::Dress);
    scene->waitfoSpecialLogic = true;
    scene->OnNaMissionAllFinished();
    // The first event has already raised isCheckingStory, so this one adds no second walk; the
    // count of 1 further down shows it.
    scene->OnNaMissionAllFinished();
    EXPECT_TRUE(scene->isCheckingStory);
    StepFrames(3);
    EXPECT_EQ(Visits("5  2  NC5"), 0) << "the scene's own logic goes first";
    scene->waitfoSpecialLogic = false;
    StepFrames(3);
    EXPECT_EQ(Visits("5  2  NC5"), 1) << "two events, one walk";
    EXPECT_FALSE(scene->isCheckingStory);
    // The finished walk lowered the flag, which lets this event start another; a flag left up
    // would block every later event.
    scene->OnNaMissionAllFinished();
    StepFrames(3);
    EXPECT_EQ(Visits("5  2  NC5"), 2) << "a later event starts a new walk";
}

TEST_F(StoryDriverTest, AWalkAskedForWhileOneRunsWaitsForItAndTakesAFreshSnapshot) {
    AddMissionControl();
    Open(5, 2);
    Walk();
    ASSERT_EQ(OpenDialog(), "Dialog_15");
    // The first walk still waits for Dialog_15, so this one has to hold back.
    Walk();
    StepFrames(3);
    EXPECT_EQ(Visits("5  2  NC5"), 1) << "the second walk waits";
    CloseDialog();
    StepFrames(3);
    EXPECT_EQ(OpenDialog(), "") << "NC5's dialog does not play twice";
    EXPECT_EQ(Visits("5  2  NC5"), 1);
    // The second walk reads the open steps when its turn comes, not when it was asked for. An
    // earlier snapshot would hold NC5 and log it a second time; instead it logs day 6 with status
    // 0.
    EXPECT_EQ(Visits("6  0  NC6"), 1) << "the second walk sees the day the first opened";
    EXPECT_EQ(Story(), (Steps{{"NC6", 6, 0}}));
    EXPECT_FALSE(scene->isCheckingStory);
}

// Runs the same days first without and then with a mission control. Closing a step without being
// able to open its next day would leave the player with no story, so the step has to stay until
// both can be done.
TEST_F(StoryDriverTest, WithoutMissionControlStepsThatWouldOpenADayStayAsTheyAre) {
    struct Case {
        int day;
        int level;
        Steps after; // with a mission control
    };
    const std::vector<Case> cases = {
        {21, 1, {{"NC22", 22, 0}}},
        {53, 15, {{"NC54", 54, 0}}},
        {6, 1, {{"NC7", 7, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        record->curStory().clear();
        record->set_level(c.level);
        Open(c.day, 2);
        Walk();
        StepFrames(3);
        EXPECT_EQ(Story(), (Steps{{"NC" + std::to_string(c.day), c.day, 2}}));
        EXPECT_EQ(StoredStory(), (Steps{{"NC" + std::to_string(c.day), c.day, 2}}));
    }
    ExpectLogContains("no mission control here");
    // The map, with its mission control, closes them.
    UiMissionControl* missions = AddMissionControl();
    // The second round runs day 6 with the first-opening flag off, and it still opens day 7.
    record->set_IsFirstOPenSpinWheel(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        record->curStory().clear();
        record->set_level(c.level);
        Open(c.day, 2);
        Walk();
        StepFrames(3);
        EXPECT_EQ(Story(), c.after);
    }
    // The days come in the order of the cases, each once, since one control serves the whole
    // second round.
    EXPECT_EQ(missions->initedNaDays(), (std::vector<int>{22, 54, 7}));
}

// Follows one step through its stages on the clock: status 3 is stored, touch is held, the popup
// turns its tab, touch comes back, the dialog plays, and day 16 opens.
TEST_F(StoryDriverTest, TheDailyMissionIntroductionTurnsToTheDailyTabWithTouchOffThenOpensDaySixteen) {
    auto* main = engine::GameObject::Create("MainController")->AddComponent<studio::MirraMainController>();
    main->startModuleType = "storytest::NoStartModule";
    UiMissionControl* missions = AddMissionControl();
    // The controller needs a frame before Instance() gives it.
    StepFrames(1);
    ASSERT_EQ(studio::MirraMainController::Instance(), main);
    record->specialNcMission() = {"N25", "N30"};
    Open(15, 2);
    // Taken before the walk as the reference for the mission time, which the step sets about 10
    // seconds into the past. The bounds of 9 and 11 leave a second on either side for the time the
    // test takes.
    const base::DateTime before = record->nowTime();
    Walk();
    StepFrames(1);
    EXPECT_EQ(record->FlowStep(), 14);
    EXPECT_LE(record->dailyMissionTime(), before.AddSeconds(-9.0));
    EXPECT_GE(record->dailyMissionTime(), before.AddSeconds(-11.0));
    EXPECT_EQ(missions->dailyMissionRequests(), 1);
    // Status 3 is stored before the popup and the dialog are through, so a walk that is cut off
    // goes on from there.
    EXPECT_EQ(StoredStory(), (Steps{{"NC15", 15, 3}}));
    game::ComMissionPopup* popup = missions->curMissionPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(main->TouchHoldCount(), 1);
    EXPECT_FALSE(main->TouchEnable());
    // After 0.8 seconds the tab has turned but touch is still held; with 1.1 more, 1.9 in all, the
    // hold is gone.
    StepSeconds(0.8f);
    EXPECT_EQ(popup->curTab(), 1);
    EXPECT_EQ(main->TouchHoldCount(), 1);
    StepSeconds(1.1f);
    EXPECT_EQ(main->TouchHoldCount(), 0);
    EXPECT_TRUE(main->TouchEnable());
    ASSERT_EQ(OpenDialog(), "Dialog_31");
    CloseDialog();
    EXPECT_EQ(Story(), (Steps{{"NC16", 16, 0}}));
    EXPECT_EQ(StoredStory(), (Steps{{"NC16", 16, 0}}));
    EXPECT_EQ(record->specialNcMission(), std::vector<std::string>{"N30"});
}

// The walk runs on the scene, so destroying the scene ends it in the middle of the wait. The touch
// hold has to be given back all the same, or input would stay off with nobody left to release it.
TEST_F(StoryDriverTest, TheDailyMissionIntroductionGivesTouchBackWhenItsSceneGoesMidWait) {
    auto* main = engine::GameObject::Create("MainController")->AddComponent<studio::MirraMainController>();
    main->startModuleType = "storytest::NoStartModule";
    AddMissionControl();
    StepFrames(1);
    record->specialNcMission() = {"N25"};
    // Starts at status 3, the stage the step stores before its wait.
    Open(15, 3);
    Walk();
    StepSeconds(0.5f);
    ASSERT_EQ(main->TouchHoldCount(), 1);
    engine::Object::Destroy(scene->gameObject());
    StepFrames(2);
    EXPECT_EQ(main->TouchHoldCount(), 0);
    EXPECT_TRUE(main->TouchEnable());
    EXPECT_EQ(Story(), (Steps{{"NC15", 15, 3}})) << "the step waits for the next walk";
}

TEST_F(StoryDriverTest, TheSatisfactionStepSwitchesTheFeatureOnAfterItsSecondDialog) {
    AddMissionControl();
    auto* manager = engine::GameObject::Create("Satisfaction")->AddComponent<game::SatisfactionManager>();
    std::vector<bool> states;
    game::SatisfactionManager::ChangeStateSignal().AddListener(
        [&states](const bool& on) { states.push_back(on); });
    auto* hud = engine::GameObject::Create("Hud");
    auto* pulse = engine::GameObject::Create("Pulse", hud->transform());
    pulse->AddComponent<game::ComAnimTool>();
    // Switched off at first, so that its being active at the end comes from the feature being
    // turned on. It shares the parent with the bar.
    pulse->SetActive(false);
    auto* bar = engine::GameObject::Create("SatisfactionBar", hud->transform())
                    ->AddComponent<game::UISatisfactionControl>();
    record->set_level(14);
    Open(52, 2);
    Walk();
    ASSERT_EQ(OpenDialog(), "Dialog_85");
    CloseDialog();
    // The first dialog leaves the step stored with status 3. At level 14 the walk ends there, and
    // a new walk at level 15 goes on with the second dialog.
    EXPECT_EQ(StoredStory(), (Steps{{"NC52", 52, 3}}));
    EXPECT_EQ(OpenDialog(), "") << "the second dialog waits for level 15";
    record->set_level(15);
    Walk();
    ASSERT_EQ(OpenDialog(), "Dialog_86");
    EXPECT_FALSE(manager->FunctionEnable());
    CloseDialog();
    EXPECT_EQ(Story(), (Steps{{"NC53", 53, 0}}));
    EXPECT_TRUE(manager->FunctionEnable());
    // Exactly one change is announced, so the feature is switched on once over both walks.
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_TRUE(bar->showsFeature());
    EXPECT_TRUE(pulse->activeSelf());
}

TEST_F(StoryDriverTest, TheDressageStepOpensTheIntroductionOnceItsDialogClosed) {
    AddMissionControl();
    Open(13, 2);
    Walk();
    ASSERT_EQ(OpenDialog(), "Dialog_26");
    // Searched for while the dialog is still open: the introduction must not appear beneath it.
    EXPECT_EQ(engine::Object::FindObjectOfType<game::DressageFTUEIntro>(), nullptr);
    CloseDialog();
    EXPECT_NE(engine::Object::FindObjectOfType<game::DressageFTUEIntro>(), nullptr);
    EXPECT_EQ(Story(), (Steps{{"NC14", 14, 0}}));
}

} // namespace storytest
