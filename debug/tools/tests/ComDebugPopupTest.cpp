// The testers' cheat panel: each button's change as the stored record shows it, the switches that
// gate it, and the local wipe (inside its folders only, and no save of the running game after it).
#include "debug/tools/ComDebugPopup.h"
#include "debug/tools/tests/ScreenTapSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/core/GameSaveModule.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiSkillBarBase.h"
#include "game/progress/hud/tests/SatisfactionTestSupport.h"
#include "game/progress/missions/tests/MissionWorldSupport.h"
#include "game/ui/ScreenTouch.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "runtime/base/Number.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Dropdown.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/Toggle.h"
#include "runtime/sdk/NativeAlertSdk.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/settings/DebugSettings.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using debugtools::ComDebugPopup;
using studio::CommonDebugData;
namespace fs = std::filesystem;

// Turns the debug panel on (or off) in a development build (or not).
void ComDebugPopupTestSwitches(bool development, bool panel) {
    studio::DebugSettings* debug = studio::DebugSettings::Instance();
    ASSERT_NE(debug, nullptr);
    // Added only when absent, so a test may call this function again halfway through to flip the
    // switches on the same settings.
    if (CommonDebugData::SettingsInstance() == nullptr) {
        debug->AddModule(std::make_unique<CommonDebugData>());
    }
    fw::BuildSettings::set_DevelopmentBuild(development);
    debug->set_IsEnabled(true);
    CommonDebugData::SettingsInstance()->m_IsDebugPanelEnabled = panel;
}

// World for the panel's cheats. SetUp turns both switches on and stores known balances, so a test
// can state its result as a plain number: 5 typed for gems on top of 50 gives 55. The usual path
// is Open to show the popup, Type to fill a field, ClickChildBtn to run the cheat by its button's
// name, and Reloaded to read the record back from storage rather than from memory.
class ComDebugPopupTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        ComDebugPopupTestSwitches(true, true);
        b().Bind<game::GameSaveModule>().ToSingleton();
        record().set_coinNum(200);
        record().set_diamond(50);
        record().set_energy(100);
        // Saved at once, because the tests compare against the stored record: a cheat that is
        // refused must still find 200 coins there.
        record().SaveState();
    }
    void TearDown() override {
        // Assets cached from a test's own table folder are dropped, so that the next test does not
        // read them.
        engine::Resources::UnloadCachedAssetsForTests();
        fw::BuildSettings::Reset();
        GoodsWorldTest::TearDown();
    }
    inject::InjectionBinder& b() { return binder(); }

    // The popup as the map opens it, after its entrance.
    ComDebugPopup* Open() {
        game::ComPopupBase* shown = game::ComPopupManager::Instance()->ShowPopupWithBase(
            ComDebugPopup::kPopupName, game::PrePopHideType::HideAll);
        StepSeconds(1.0f);
        // The cast gives null when no popup was shown or when it is of another type, so callers
        // check the result before using it.
        return dynamic_cast<ComDebugPopup*>(shown);
    }
    // Sets the field's text directly, without simulating keystrokes. A missing field fails the
    // assertion and returns before the field is used.
    static void Type(const engine::Ref<engine::InputField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        field->set_text(text);
    }
    // Asks the binder on each call, so after the module is unbound and bound again this returns
    // the new instance. A reference kept from before that must not be used.
    game::GameSaveModule& saves() { return *b().GetInstance<game::GameSaveModule>(); }
    // Replaces the narrative mission table with the given text by writing it to a Resources folder
    // under the test's temporary root and moving the engine's resource root there. The cache is
    // emptied as well, since a table loaded earlier could otherwise still be served.
    void ShipNarrativeTable(const std::string& content) {
        const auto folder = tempRoot() / "Resources" / "GLD";
        fs::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it. Binary mode keeps the line ends as given.
        std::ofstream(folder / "NaMission.csv", std::ios::binary) << content;
        engine::Resources::UnloadCachedAssetsForTests();
        engine::Resources::set_root((tempRoot() / "Resources").string());
    }
};

// Each row fills the fields, clicks one button and checks the stored record and the upload count.
// All rows share one world, and only coins, xp, the time offset and the missions are reset between
// them. Gems, energy, the two powers and the jump skill therefore have one row each; a second gem
// row would have to start from 55, not 50.
TEST_F(ComDebugPopupTest, EachCheatButtonChangesTheStoredRecord) {
    struct Case {
        const char* button;
        std::function<void(ComDebugPopup&)> type;
        std::function<void(const game::GameRecordData&)> check;
        // Whether the click raises the upload count by one. A refused input must leave the count
        // as it was.
        bool uploads;
    };
    // One story mission (typeIndex 0, two tasks) and one daily mission (typeIndex 1, one task)
    // show which kind a cheat touches: completing N3 leaves D4's task at None, and triggerNC
    // removes N3 but keeps D4.
    game::MissionData story;
    story.id = "N3";
    story.typeIndex = 0;
    story.taskList.resize(2);
    game::MissionData daily;
    daily.id = "D4";
    daily.typeIndex = 1;
    daily.taskList.resize(1);
    const Case cases[] = {
        {"coin+", [](ComDebugPopup& p) { Type(p.coinText, "25"); },
         [](const game::GameRecordData& r) { EXPECT_EQ(r.coinNum, 225); }, true},
        {"coin+", [](ComDebugPopup& p) { Type(p.coinText, "lots"); },
         [](const game::GameRecordData& r) {
             EXPECT_EQ(r.coinNum, 200) << "an amount that is no number counts 0";
         },
         true},
        {"gem+", [](ComDebugPopup& p) { Type(p.gemText, "5"); },
         [](const game::GameRecordData& r) { EXPECT_EQ(r.diamond, 55); }, true},
        {"energy+", [](ComDebugPopup& p) { Type(p.energyText, "10"); },
         [](const game::GameRecordData& r) { EXPECT_EQ(r.energy, 110); }, true},
        {"xp+", [](ComDebugPopup& p) { Type(p.xpText, "40"); },
         [](const game::GameRecordData& r) { EXPECT_EQ(r.xp, 40); }, true},
        {"horsePower+", [](ComDebugPopup& p) { Type(p.horsePowerText, "3"); },
         [](const game::GameRecordData& r) { EXPECT_EQ(r.horsePower, 3); }, true},
        {"riderPower+", [](ComDebugPopup& p) { Type(p.riderPowerText, "4"); },
         [](const game::GameRecordData& r) { EXPECT_EQ(r.riderPower, 4); }, true},
        {"jumpXp+", [](ComDebugPopup& p) { Type(p.jumpXpText, "7"); },
         [](const game::GameRecordData& r) { EXPECT_EQ(game::GameSkillRecord::CurXp(r.jumpSkill), 7); },
         true},
        {"time+",
         [](ComDebugPopup& p) {
             // Minus one hour with zero minutes and seconds is -1 * 3600 = -3600 seconds.
             Type(p.timeHourText, "-1");
             Type(p.timeMinuteText, "0");
             Type(p.timeSecondText, "0");
         },
         [](const game::GameRecordData& r) {
             EXPECT_EQ(r.intKeyValueDic.find("timeOffsetKey")->second, -3600);
         },
         true},
        {"time+",
         [](ComDebugPopup& p) {
             // One field that is no number refuses the whole change: nothing is stored and nothing
             // is uploaded. The amount fields differ, since "lots" for coins counts as 0 and is
             // still uploaded.
             Type(p.timeHourText, "one");
             Type(p.timeMinuteText, "0");
             Type(p.timeSecondText, "0");
         },
         [](const game::GameRecordData& r) { EXPECT_FALSE(r.intKeyValueDic.contains("timeOffsetKey")); },
         false},
        {"completeMission", [](ComDebugPopup& p) { Type(p.completeMissionText, "N3"); },
         [](const game::GameRecordData& r) {
             // The size is asserted first because the lines below index both missions.
             ASSERT_EQ(r.missionDatas.size(), 2u);
             for (const game::TaskData& task : r.missionDatas[0].taskList) {
                 EXPECT_EQ(task.status, game::MissionStatus::Complete);
             }
             EXPECT_EQ(r.missionDatas[1].taskList[0].status, game::MissionStatus::None);
         },
         true},
        {"triggerNC", [](ComDebugPopup& p) { Type(p.triggerNcText, "3"); },
         [](const game::GameRecordData& r) {
             ASSERT_EQ(r.missionDatas.size(), 1u) << "the story missions go";
             EXPECT_EQ(r.missionDatas[0].id, "D4");
             ASSERT_TRUE(r.curStory.has_value());
             ASSERT_EQ(r.curStory->size(), 1u);
             const game::StoryStepData& step = r.curStory->begin()->second;
             // The number typed gives both the story's key, NC3, and its current day, 3.
             EXPECT_EQ(r.curStory->begin()->first, "NC3");
             EXPECT_EQ(step.curDay, 3);
             EXPECT_EQ(step.curStatus, 2);
         },
         true},
        {"triggerNC", [](ComDebugPopup& p) { Type(p.triggerNcText, "third"); },
         [](const game::GameRecordData& r) { EXPECT_EQ(r.missionDatas.size(), 2u); }, false},
        {"cleanMission", [](ComDebugPopup&) {},
         [](const game::GameRecordData& r) {
             // This row follows the triggerNC rows and curStory is not reset between rows, so the
             // check covers the story as well as the missions.
             EXPECT_TRUE(r.missionDatas.empty());
             EXPECT_TRUE(!r.curStory || r.curStory->empty());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        record().set_coinNum(200);
        record().set_xp(0);
        // The earlier time row stores -3600 under this key; without the removal, the refused row
        // could not show that nothing was written.
        record().RemoveData("timeOffsetKey");
        record().set_missionDatas({story, daily});
        record().SaveState();
        ComDebugPopup* pop = Open();
        ASSERT_NE(pop, nullptr);
        c.type(*pop);
        // Read just before the click, because the counter keeps running over all rows and only the
        // difference means anything.
        const int uploads = online::FCPlayerDataControl::UploadCount();
        pop->ClickChildBtn(c.button);
        c.check(Reloaded());
        EXPECT_EQ(online::FCPlayerDataControl::UploadCount(), uploads + (c.uploads ? 1 : 0));
        // The popup is closed and given a second to go away, so the next row opens a new one with
        // fresh fields.
        CloseAllPopups();
        StepSeconds(1.0f);
    }
}

// The typed time is added to the offset in seconds and the sum is shown as hours, minutes and
// seconds. From 60, typing 25 h 1 min 5 s gives 60 + 90000 + 65 = 90125, shown as 25:02:05, so
// hours do not wrap at 24. A negative offset carries one sign in front. In the last row the empty
// minutes field refuses the whole change, and the typed hour is not added either.
TEST_F(ComDebugPopupTest, TheClockShowsAndStoresItsOffset) {
    struct Case {
        const char* what;
        int before;
        const char* hours;
        const char* minutes;
        const char* seconds;
        int after;
        const char* shown;
    };
    const Case cases[] = {
        {"one hour back from zero", 0, "-1", "0", "0", -3600, "-01:00:00"},
        {"forward", 60, "25", "1", "5", 60 + 25 * 3600 + 65, "25:02:05"},
        {"a field that is no number changes nothing", 60, "1", "", "0", 60, "00:01:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record().set_timeOffset(c.before);
        ComDebugPopup* pop = Open();
        ASSERT_NE(pop, nullptr);
        Type(pop->timeHourText, c.hours);
        Type(pop->timeMinuteText, c.minutes);
        Type(pop->timeSecondText, c.seconds);
        pop->ClickChildBtn("time+");
        EXPECT_EQ(Reloaded().intKeyValueDic.find("timeOffsetKey")->second, c.after);
        EXPECT_EQ(pop->timeText->text(), c.shown);
        CloseAllPopups();
        StepSeconds(1.0f);
    }
}

// The date fields hold an absolute moment, while the record stores an offset. With the offset at
// 0, a moment two days and three hours ahead must store 2 * 86400 + 3 * 3600 = 183600 seconds.
TEST_F(ComDebugPopupTest, TheDateFieldsSetTheClockToThatMoment) {
    record().set_timeOffset(0);
    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    // The fields start at the record's clock; two days and three hours later is typed.
    const base::DateTime target = record().nowTime().AddSeconds(2 * 86400 + 3 * 3600);
    Type(pop->dateYearText, base::ToInvariant(target.Year()));
    Type(pop->dateMonText, base::ToInvariant(target.Month()));
    Type(pop->dateDayText, base::ToInvariant(target.Day()));
    Type(pop->dateHourText, base::ToInvariant(target.Hour()));
    Type(pop->dateMinuteText, base::ToInvariant(target.Minute()));
    Type(pop->dateSecondText, base::ToInvariant(target.Second()));
    pop->ClickChildBtn("date+");
    const int offset = Reloaded().intKeyValueDic.find("timeOffsetKey")->second;
    // One second of tolerance: the fields carry whole seconds only, and the clock may move on
    // between reading it and the click.
    EXPECT_NEAR(offset, 2 * 86400 + 3 * 3600, 1);
    EXPECT_EQ(pop->dateDayText->text(), base::ToInvariant(target.Day()));

    // A month name is no number, so the click must leave both the offset and the upload count
    // alone, even though the other fields still hold valid values.
    Type(pop->dateMonText, "March");
    const int uploads = online::FCPlayerDataControl::UploadCount();
    pop->ClickChildBtn("date+");
    EXPECT_EQ(Reloaded().intKeyValueDic.find("timeOffsetKey")->second, offset);
    EXPECT_EQ(online::FCPlayerDataControl::UploadCount(), uploads) << "a refused field skips the upload";
}

TEST_F(ComDebugPopupTest, TheTimeScaleFieldSetsTheEngineTimeScaleAndOneWhenEmpty) {
    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    Type(pop->timeScaleText, "2.5");
    pop->ClickChildBtn("timeScale+");
    // 2.5 has an exact float representation, so comparing for equality is sound here.
    EXPECT_EQ(engine::Time::timeScale(), 2.5f);
    Type(pop->timeScaleText, "");
    pop->ClickChildBtn("timeScale+");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The dropdown's value is a position in speedLvList, not a level. The last position is chosen and
// the level found there must be the stored one, so the test does not depend on which levels the
// table lists.
TEST_F(ComDebugPopupTest, ASkillLevelChosenInItsListIsStored) {
    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    ASSERT_FALSE(pop->speedLvList.empty()) << "the activities table lists the speed levels";
    // Set without notifying, so that the click below is what stores the level.
    pop->speedLvDropDown->SetValueWithoutNotify(static_cast<int>(pop->speedLvList.size()) - 1);
    pop->ClickChildBtn("speed+");
    EXPECT_EQ(game::UiSkillBarBase::ReadSkill(Reloaded().speedSkill).level, pop->speedLvList.back());
}

TEST_F(ComDebugPopupTest, WithTheCoinBarOnScreenTheCoinsFlyToItAndAreStored) {
    // The bar is created and given a frame before the popup opens, so the coin cheat finds it on
    // screen.
    auto* hud = engine::GameObject::Create("Hud");
    game::UiCoinControl* bar = hud->AddComponent<game::UiCoinControl>();
    StepFrames(1);
    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    Type(pop->coinText, "25");
    pop->ClickChildBtn("coin+");
    // The stored amount is final right after the click, 200 + 25, and does not wait for the
    // animation. A game closed during the flight loses nothing.
    EXPECT_EQ(Reloaded().coinNum, 225) << "stored when the flight starts";
    // Three seconds leave time for the coins to land and for the bar to finish counting.
    StepSeconds(3.0f);
    EXPECT_EQ(bar->curCoinValue, 225) << "the bar counts up when the coins land";
}

// Sends the click signal with the template's own button instead of calling ClickChildBtn, so it
// also covers the way from a pressed button to the cheat of that name. The result is 50 + 7 = 57
// gems.
TEST_F(ComDebugPopupTest, APressedButtonOfTheTemplateReachesTheButtonTable) {
    b().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    Type(pop->gemText, "7");
    engine::Transform* gem = pop->transform()->Find("Body/gem+");
    ASSERT_NE(gem, nullptr);
    b().GetInstance<studio::MirraUIButtonClickSignal>()->Dispatch(
        gem->GetComponent<studio::MirraUINormalButton>());
    EXPECT_EQ(Reloaded().diamond, 57);
}

// The popup opens by itself on the map of a build with the debug settings on: each of its buttons
// stands on the screen where a tap reaches it, a tap on a cheat applies it, and a tap on its close
// button closes it.
TEST_F(ComDebugPopupTest, EveryButtonStandsOnTheScreenAndATapOnTheCloseButtonClosesThePopup) {
    b().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    // A raw pointer could not tell whether the popup still exists. This reference tests false once
    // the popup is destroyed, which the last check relies on.
    engine::Ref<ComDebugPopup> alive(pop);
    std::vector<engine::GameObject*> buttons;
    for (engine::Button* button : pop->GetComponentsInChildren<engine::Button>()) {
        buttons.push_back(button->gameObject());
    }
    // The popup carries two kinds of button, and both lists are joined so that neither kind
    // escapes the check.
    for (studio::MirraUINormalButton* button : pop->GetComponentsInChildren<studio::MirraUINormalButton>()) {
        buttons.push_back(button->gameObject());
    }
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(buttons.empty());
    for (engine::GameObject* button : buttons) {
        SCOPED_TRACE(game::ScreenTouch::PathOf(button));
        // Three conditions per button: it has a rectangle, the rectangle is on the screen, and a
        // press there reaches the button. The first one is asserted because the rectangle is
        // dereferenced right after it.
        const auto rect = game::ScreenTouch::ScreenRect(button);
        ASSERT_TRUE(rect.has_value()) << "no rectangle";
        EXPECT_TRUE(game::ScreenTouch::OnScreen(*rect)) << rect->ToString();
        std::string why;
        EXPECT_TRUE(game::ScreenTouch::Pressable(button, &why)) << why;
    }

    Type(pop->gemText, "7");
    std::string why;
    // The tap goes through the screen rather than the click signal, so a cover lying over the
    // button would make it fail with the reason in why.
    ASSERT_TRUE(game::ScreenTouch::Tap(game::ScreenTouch::Find(pop->transform(), "Body/gem+"), &why)) << why;
    StepFrames(3);
    EXPECT_EQ(Reloaded().diamond, 57);

    ASSERT_TRUE(game::ScreenTouch::Tap(game::ScreenTouch::Find(pop->transform(), "Body/CloseBtn"), &why))
        << why;
    StepSeconds(1.0f);
    EXPECT_FALSE(alive) << "the close button closes the popup";
}

// Adds missions by id from a small table written for the test. Column 2 holds the mission id and
// each line is one task, so N5 with two lines gets two tasks and ND6 gets one. N99 has a known
// first letter but no line, and X1 has no known letter; neither may add anything.
TEST_F(ComDebugPopupTest, AddingAMissionReadsItsTableAndStoresIt) {
    using missionstest::Line;
    using missionstest::Table;
    ShipNarrativeTable(Table({
        Line({{0, "1"}, {1, "NC1"}, {2, "N5"}, {4, "a"}, {6, "SellProps"}}),
        Line({{0, "1"}, {1, "NC1"}, {2, "N5"}, {4, "b"}, {6, "SendCar"}}),
        Line({{0, "1"}, {1, "NC1"}, {2, "ND6"}, {4, "c"}, {6, "SendCar"}}),
    }));
    struct Case {
        const char* id;
        std::size_t tasks; // 0: nothing added
        // The stored SellTipIndex expected after adding. Only N5 has a SellProps line, so only N5
        // sets it to 1.
        int sellTip;
    };
    const Case cases[] = {
        {"N5", 2, 1},
        {"ND6", 1, 0}, // "N" wins over "D": the narrative table holds it
        {"N99", 0, 0},
        {"X1", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        record().set_missionDatas({});
        // Cleared for each case, because the 1 left by N5 would otherwise show up in the ND6 case.
        record().set_SellTipIndex(0);
        ComDebugPopup* pop = Open();
        ASSERT_NE(pop, nullptr);
        Type(pop->missionText, c.id);
        pop->ClickChildBtn("addMission");
        const game::GameRecordData stored = Reloaded();
        if (c.tasks == 0) {
            EXPECT_TRUE(stored.missionDatas.empty());
        } else {
            ASSERT_EQ(stored.missionDatas.size(), 1u);
            EXPECT_EQ(stored.missionDatas[0].id, c.id);
            EXPECT_EQ(stored.missionDatas[0].typeIndex, 0);
            EXPECT_EQ(stored.missionDatas[0].taskList.size(), c.tasks);
            // A key that was never stored counts as 0, so the ND6 case passes whether the zero is
            // written or left out.
            EXPECT_EQ(stored.intKeyValueDic.contains("SellTipIndex")
                          ? stored.intKeyValueDic.find("SellTipIndex")->second
                          : 0,
                      c.sellTip);
        }
        CloseAllPopups();
        StepSeconds(1.0f);
    }
}

// A step past either end of the range is ignored: in this table, level 5 stays 5 on plus and level
// 0 stays 0 on minus.
TEST_F(ComDebugPopupTest, BuildingLevelsStayWithinTheUpgradeTable) {
    struct Case {
        const char* what;
        int before;
        int step;
        int after;
    };
    const Case cases[] = {
        {"plus", 2, 1, 3},
        {"plus at the maximum", 5, 1, 5},
        {"minus", 2, -1, 1},
        {"minus at zero", 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSilo(c.before, false);
        ComDebugPopup* pop = Open();
        ASSERT_NE(pop, nullptr);
        // The silo's position is looked up rather than fixed, since the dropdown's value is an
        // index into _BuildTypes and the order of that list may change.
        auto it = std::find(pop->_BuildTypes.begin(), pop->_BuildTypes.end(), game::BuildingType::Silo);
        ASSERT_NE(it, pop->_BuildTypes.end());
        pop->buildingDropDown->set_value(static_cast<int>(it - pop->_BuildTypes.begin()));
        (c.step > 0 ? pop->buildLevelUpButton : pop->buildLevelDownButton)->onClick().Invoke();
        EXPECT_EQ(buildings_->GetBuildingStateStruct(game::BuildingType::Silo)->Level, c.after);
        CloseAllPopups();
        StepSeconds(1.0f);
    }
}

// A step that would take the stock below zero is refused as a whole and not cut down to zero: 3 -
// 5 leaves 3, while 3 - 2 gives 1. A step of 0 changes nothing.
TEST_F(ComDebugPopupTest, GoodsStepsChangeTheStoredStock) {
    StartGoods();
    StepFrames(1);
    struct Case {
        int stock;
        int step;
        int after;
    };
    // Steps 10 and -10 come from the template's buttons, the others are passed directly.
    const Case cases[] = {{3, 4, 7},   {3, -2, 1},   {3, -5, 3}, {3, 0, 3},
                          {3, 10, 13}, {13, -10, 3}, {3, -10, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The stock is set in memory and saved before the popup opens, so the stored count is the
        // starting value even when the step is refused.
        goods_->GetGoods()["Stone"].count = c.stock;
        record().SaveState();
        ComDebugPopup* pop = Open();
        ASSERT_NE(pop, nullptr);
        auto it = std::find(pop->goodsList.begin(), pop->goodsList.end(), "Stone");
        ASSERT_NE(it, pop->goodsList.end());
        // The index into goodsList selects the goods that the next step applies to, so it has to
        // be set before the button or ChangeGoodsNum is used.
        pop->goodsDropDown->set_value(static_cast<int>(it - pop->goodsList.begin()));
        if (c.step == 10 || c.step == -10) {
            // Button 3 adds ten and button 0 takes ten away; this ties the order of goodsButtons
            // to the template.
            pop->goodsButtons[c.step > 0 ? 3 : 0]->onClick().Invoke();
        } else {
            pop->ChangeGoodsNum(c.step);
        }
        const game::GameRecordData stored = Reloaded();
        auto entry = stored._GameGoods.find("Stone");
        // Asserted because the count is read through this iterator on the next line.
        ASSERT_NE(entry, stored._GameGoods.end());
        EXPECT_EQ(entry->second.count, c.after);
        CloseAllPopups();
        StepSeconds(1.0f);
    }
}

// One click on lastRankMedal writes all four dressage fields, not only the one it is named after.
// Input that is no number falls back to a default, which differs by field: "x" for the rank medal
// becomes 0, and an empty season becomes 1.
TEST_F(ComDebugPopupTest, TheDressageRecordIsWrittenAndAnEmptySeasonIsOne) {
    // The save module's data is set up before the popup opens, because the click writes into that
    // module.
    saves().InitData();
    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    Type(pop->curDuMedalText, "12");
    Type(pop->lastDuMedalText, "7");
    Type(pop->lastRankMedalText, "x");
    Type(pop->CurSeasonText, "");
    pop->ClickChildBtn("lastRankMedal");
    // The module read again from its row, as the next start reads it.
    b().Unbind<game::GameSaveModule>();
    b().Bind<game::GameSaveModule>().ToSingleton();
    // saves() builds the module anew here, since the old singleton was unbound, so these values
    // come from the stored row and not from the instance the popup wrote to.
    game::DressageCompetiitonSaveData stored(saves().DressageSaveData());
    EXPECT_EQ(stored.curMedalCount(), 12);
    EXPECT_EQ(stored.lastMedalCount(), 7);
    EXPECT_EQ(stored.lastRankMedal(), 0);
    EXPECT_EQ(stored.m_Season(), 1);
}

// Calls the two setters directly, without a button. The level goes through a list, the first-time
// step does not: position 1 of {3, 9} stores level 9, while position 7 stores step 7 itself.
TEST_F(ComDebugPopupTest, LevelAndFirstTimeStepAreStored) {
    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    // The list and the dropdown's options must match by position, so both are replaced together.
    // The test's own pair makes it independent of the levels the game offers.
    pop->setLvList = {3, 9};
    pop->setLvDropDown->set_options({{"3"}, {"9"}});
    pop->setLvDropDown->SetValueWithoutNotify(1);
    pop->SetUserLevel();
    pop->setFtueDropDown->SetValueWithoutNotify(7);
    pop->SetUserFtue();
    const game::GameRecordData stored = Reloaded();
    EXPECT_EQ(stored.level, 9);
    EXPECT_EQ(stored.flowStep, 7);
}

// Each switch alone must block everything: the buttons of a popup that is already open, the static
// ApplyCheat, the local wipe, and opening the popup again. The switches are thus read at the time
// of each action and not only when the popup opens.
TEST_F(ComDebugPopupTest, WithoutTheDebugPanelNoCheatActsAndThePopupDoesNotStay) {
    struct Case {
        const char* what;
        bool development;
        bool panel;
    };
    const Case cases[] = {{"store build", false, true}, {"debug panel off", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Open while allowed, then the switch goes off: the buttons do nothing.
        ComDebugPopupTestSwitches(true, true);
        ComDebugPopup* pop = Open();
        ASSERT_NE(pop, nullptr);
        Type(pop->coinText, "25");
        ComDebugPopupTestSwitches(c.development, c.panel);
        pop->ClickChildBtn("coin+");
        // The wipe is tried through its button as well as through the static call further down;
        // the database file must survive both.
        pop->ClickChildBtn("resetBtn");
        EXPECT_EQ(Reloaded().coinNum, 200);
        EXPECT_FALSE(ComDebugPopup::ApplyCheat("coin+", "25"));
        EXPECT_EQ(Reloaded().coinNum, 200);
        EXPECT_FALSE(ComDebugPopup::WipeLocalData());
        EXPECT_TRUE(fs::exists(dbFile));
        CloseAllPopups();
        StepSeconds(1.0f);
        // Opened while not allowed: it closes at once.
        game::ComPopupManager::Instance()->ShowPopupWithBase(ComDebugPopup::kPopupName,
                                                             game::PrePopHideType::HideAll);
        StepSeconds(1.0f);
        // The popup may appear briefly, so the test looks after a second, when nothing may be left
        // open.
        EXPECT_TRUE(OpenPopups().empty());
    }
}

TEST_F(ComDebugPopupTest, TheDialogTriggerOpensTheNamedPopupAndTheVideoButtonEntersTheVideoScene) {
    // A bare popup registered under a name of its own, so the trigger can be tested without a real
    // dialog. The template stays registered until the end of the test.
    hftest::ScopedTemplate level("LevelUpTestPopup", [] {
        auto* root = engine::GameObject::Create("LevelUpTestPopup");
        root->AddComponent<game::ComPopupBase>();
        return root;
    });
    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    Type(pop->triggerDialogText, "LevelUpTestPopup");
    pop->ClickChildBtn("triggerLevel");
    StepSeconds(1.0f);
    const std::vector<std::string> open = OpenPopups();
    EXPECT_NE(std::find(open.begin(), open.end(), "LevelUpTestPopup"), open.end());
    CloseAllPopups();
    StepSeconds(1.0f);

    // Opened again because CloseAllPopups ended the earlier popup; the old pointer must not be
    // used any more.
    pop = Open();
    ASSERT_NE(pop, nullptr);
    pop->ClickChildBtn("videoBtn");
    StepFrames(2);
    // Entering the scene is recognised by the line it logs, so a changed wording of that message
    // breaks this test.
    ExpectLogContains("EnterScene is ForVideo");
}

TEST_F(ComDebugPopupTest, TheDressNameToggleSetsTheLabelSwitchOnlyWhileThePanelIsOn) {
    // The switch is static and keeps its value between tests, so the test sets its own starting
    // point.
    ComDebugPopup::showDressName() = false;
    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(pop->dressNameToggle);
    pop->dressNameToggle->set_isOn(true);
    EXPECT_TRUE(ComDebugPopup::showDressName());
    ComDebugPopupTestSwitches(true, false);
    // Turning the toggle off would clear the switch if the panel were on; the value staying true
    // shows that the handler checks the panel first.
    pop->dressNameToggle->set_isOn(false);
    EXPECT_TRUE(ComDebugPopup::showDressName()) << "the panel is off: the toggle does nothing";
}

TEST_F(ComDebugPopupTest, ACloudResetThatCannotUnlinkTheDeviceShowsAnErrorAndKeepsTheLocalData) {
    // The popup needs a canvas here, because the reset button is tapped at its place on the screen
    // and not clicked by name.
    auto* canvas = engine::uitest::MakeCanvas("PopupCanvas");
    auto* pop = dynamic_cast<ComDebugPopup*>(game::ComPopupManager::Instance()->ShowPopupWithBase(
        ComDebugPopup::kPopupName, game::PrePopHideType::HideAll, canvas->transform()));
    ASSERT_NE(pop, nullptr);
    StepSeconds(1.0f);
    // The list may already hold alerts, so the test compares with the count before the tap and
    // then reads the last one.
    const std::size_t before = sdk::NativeAlertSdk::Current().Alerts().size();
    engine::InputSimulator::Tap(screentap::ScreenCentreOf(pop->gameObject(), "Body/resetBaasButton"));
    StepFrames(5);
    const auto& alerts = sdk::NativeAlertSdk::Current().Alerts();
    ASSERT_EQ(alerts.size(), before + 1);
    EXPECT_EQ(alerts.back().title, "Error");
    EXPECT_EQ(alerts.back().message, "Failed to unlink device from this account");
    // Both halves of the local data are checked: the stored coins are still the 200 from SetUp,
    // and the database file is still in place.
    EXPECT_EQ(Reloaded().coinNum, 200);
    EXPECT_TRUE(fs::exists(dbFile));
}

// ApplyCheat needs no open popup: it takes the cheat's name and the typed value, stores the result
// and returns whether it acted. 30 gems on top of 50 give 80, and an unknown name returns false.
TEST_F(ComDebugPopupTest, TheHeadlessEntryAppliesOneCheatAndSavesIt) {
    EXPECT_TRUE(ComDebugPopup::ApplyCheat("gem+", "30"));
    EXPECT_EQ(Reloaded().diamond, 80);
    EXPECT_TRUE(ComDebugPopup::ApplyCheat("setLevel", "6"));
    EXPECT_EQ(Reloaded().level, 6);
    EXPECT_FALSE(ComDebugPopup::ApplyCheat("noSuchCheat", "1"));
    StepFrames(1);
}

// --- The mood ---

class ComDebugPopupMoodTest : public satisfactiontest::SatisfactionWorldTest {
protected:
    void TearDown() override {
        fw::BuildSettings::Reset();
        SatisfactionWorldTest::TearDown();
    }
};

// The amount typed is added to the mood, 50 + 10 = 60, and three places must agree afterwards: the
// manager, the stored record and the label in the popup that is still open.
TEST_F(ComDebugPopupMoodTest, TheMoodButtonChangesTheStoredMoodAndTheShownLineFollows) {
    ComDebugPopupTestSwitches(true, true);
    game::SatisfactionManager* mood = EnabledManager(50);
    game::ComPopupBase* shown = game::ComPopupManager::Instance()->ShowPopupWithBase(
        ComDebugPopup::kPopupName, game::PrePopHideType::HideAll);
    StepSeconds(1.0f);
    auto* pop = dynamic_cast<ComDebugPopup*>(shown);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->satisfactionValueText->text(), "Mood:50");
    pop->satisfactionText->set_text("10");
    pop->ClickChildBtn("satisfaction+");
    EXPECT_EQ(mood->Value(), 60);
    EXPECT_EQ(Reloaded().SatisfactionValue, 60);
    EXPECT_EQ(pop->satisfactionValueText->text(), "Mood:60");
}

// --- The local wipe, on a game database in the persistent folder ---

class ComDebugPopupWipeTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ApplicationPaths paths;
        paths.streamingAssetsPath = (tempRoot() / "StreamingAssets").string();
        // The paths have to be configured before StartGame, since InitDB looks there for the
        // shipped database.
        engine::Application::Configure(paths);
        fw::testdata::BuildDatabase(tempRoot() / "StreamingAssets" / "DB" / "game.db");
        StartGame();
    }
    void TearDown() override {
        // A test may have stopped the game already; resetting empty pointers does nothing, so a
        // second call is harmless.
        StopGame();
        fw::BuildSettings::Reset();
        engine::Application::ResetForTests();
        EngineFixture::TearDown();
    }
    // A start of the game: the working database copied from the shipped one when missing.
    void StartGame() {
        ComDebugPopupTestSwitches(true, true);
        db_ = std::make_unique<fw::GameDB>();
        db_->InitDB();
        binder_ = std::make_unique<inject::InjectionBinder>();
        // The binder only borrows the database. db_ keeps ownership and must therefore outlive
        // binder_.
        binder_->Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db_.get()));
        binder_->Bind<fw::SyncStatesSignal>().ToSingleton();
        binder_->Bind<game::GameRecordStateModel>().ToSingleton();
        record_ = binder_->GetInstance<game::GameRecordStateModel>();
    }
    void StopGame() {
        // Released in the reverse order of StartGame: first the record, then the binder that made
        // it, and last the database both of them use.
        record_.reset();
        binder_.reset();
        db_.reset();
    }
    fs::path persistent() const { return persistentDataPath(); }

    // The order of these three members matters too: members are destroyed from last to first,
    // which gives the same order as StopGame.
    std::unique_ptr<fw::GameDB> db_;
    std::unique_ptr<inject::InjectionBinder> binder_;
    std::shared_ptr<game::GameRecordStateModel> record_;
};

// Follows a wipe through the rest of the run and into the next one. After it, the record, the
// preferences and plain files in the persistent folder all refuse to save, because otherwise the
// running game would bring back what was just deleted. The refusal ends with the engine restart,
// and the new run starts from the shipped data.
TEST_F(ComDebugPopupWipeTest, AfterTheWipeNothingIsSavedAndTheNextStartIsAFreshGame) {
    // Taken from the shipped database instead of written as a number, so the test still holds when
    // the test data changes.
    const int freshCoins = record_->coinNum();
    record_->set_coinNum(freshCoins + 999);
    ASSERT_TRUE(record_->SaveState());
    engine::PlayerPrefs::SetInt("TutorialDone", 1);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    // Makes sure there is a working copy to delete; otherwise the check after the wipe would prove
    // nothing.
    ASSERT_TRUE(fs::exists(persistent() / "DB" / "game.db"));

    ASSERT_TRUE(ComDebugPopup::WipeLocalData());
    ExpectLogContains("restart the game");
    EXPECT_FALSE(fs::exists(persistent() / "DB"));

    // The running game goes on and tries to save what it holds.
    record_->set_coinNum(freshCoins + 5);
    EXPECT_FALSE(record_->SaveState());
    engine::PlayerPrefs::SetInt("TutorialDone", 2);
    EXPECT_FALSE(engine::PlayerPrefs::Save());
    EXPECT_FALSE(engine::File::WriteAllText((persistent() / "progress.json").string(), "{}"));
    EXPECT_FALSE(fs::exists(persistent() / "progress.json"));
    // The refusal covers the persistent folder only; the temporary cache can still be written.
    EXPECT_TRUE(engine::File::WriteAllText((temporaryCachePath() / "image.png").string(), "x"))
        << "the cache is no save";

    // The game is stopped first, so that no record or open database is carried over the restart.
    // StartGame then has to create the working copy again.
    StopGame();
    RestartEngine();
    StartGame();
    EXPECT_EQ(record_->coinNum(), freshCoins);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TutorialDone"));
    // The new run saves again.
    record_->set_coinNum(freshCoins + 1);
    EXPECT_TRUE(record_->SaveState());
}

// Files go by their extension and at any depth: .json, .txt, .png, .ope and .cfg are deleted,
// while .dat and .bin stay. Two links then point out of the folder, one to a file and one to a
// directory, and whatever lies behind them must remain.
TEST_F(ComDebugPopupWipeTest, TheWipeDeletesByPatternInsideThePersistentFolderAndFollowsNoLink) {
    const fs::path outside = tempRoot() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "secret.json") << "{}";
    std::ofstream(outside / "notes.txt") << "keep";
    fs::create_directories(persistent() / "sub" / "deeper");
    struct Entry {
        fs::path path;
        bool survives;
    };
    const Entry files[] = {
        {persistent() / "save.json", false},
        {persistent() / "sub" / "log.txt", false},
        {persistent() / "sub" / "deeper" / "shot.png", false},
        {persistent() / "a.ope", false},
        {persistent() / "b.cfg", false},
        {persistent() / "keep.dat", true},
        {persistent() / "sub" / "keep.bin", true},
    };
    for (const Entry& e : files) {
        std::ofstream(e.path) << "x";
    }
    // The link's own name matches the .json pattern, so the wipe does come across it; its target
    // matches as well and would be lost if the link were followed.
    fs::create_symlink(outside / "secret.json", persistent() / "link.json");
    // notes.txt and secret.json behind this link both match a pattern, so a walk into the linked
    // folder would delete them.
    fs::create_directory_symlink(outside, persistent() / "linkedFolder");

    ASSERT_TRUE(ComDebugPopup::WipeLocalData());
    for (const Entry& e : files) {
        EXPECT_EQ(fs::exists(e.path), e.survives) << e.path;
    }
    EXPECT_TRUE(fs::exists(outside / "secret.json")) << "a link's target is never deleted";
    EXPECT_TRUE(fs::exists(outside / "notes.txt")) << "a linked folder is never entered";
}

TEST_F(ComDebugPopupWipeTest, ADatabaseFolderThatIsALinkIsRemovedAsALinkAndItsTargetSurvives) {
    // The database is closed before its folder is moved away, since the test copies and removes
    // the file underneath it.
    StopGame();
    const fs::path elsewhere = tempRoot() / "elsewhere";
    fs::create_directories(elsewhere);
    // Copied before the folder is removed, so the link made below leads to a real database.
    fs::copy_file(persistent() / "DB" / "game.db", elsewhere / "game.db");
    fs::remove_all(persistent() / "DB");
    fs::create_directory_symlink(elsewhere, persistent() / "DB");

    ASSERT_TRUE(ComDebugPopup::WipeLocalData());
    // symlink_status looks at the link itself, while a plain exists would follow it and answer for
    // the target folder.
    EXPECT_FALSE(fs::exists(fs::symlink_status(persistent() / "DB")));
    EXPECT_TRUE(fs::exists(elsewhere / "game.db"));
}

} // namespace
