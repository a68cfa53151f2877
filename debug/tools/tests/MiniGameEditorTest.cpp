// The developers' editors of the mini games' settings: the typed-value rules of their fields, the
// save with and without test mode, a save cut short by a field that does not read, and the global
// switch.
#include "debug/tools/MiniGameCareEditors.h"
#include "debug/tools/TamingEditorControl.h"
#include "debug/tools/TrainingEditorControl.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/care/FoodData.h"
#include "game/care/FruitData.h"
#include "game/care/StableData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/training/TrainingData.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Toggle.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using debugtools::FoodEditorControl;
using debugtools::FruitEditorControl;
using debugtools::MiniGameEditorPopup;
using debugtools::StableEditorPopup;
using debugtools::TamingEditorControl;
using debugtools::TrainingEditorControl;
using game::FruitData;
using game::StableData;
using game::TrainingData;

// Opens the developers' editors from their templates, fills in fields, saves, and compares the
// fields with the settings objects and the game record they write to. The settings are static and
// outlive a test, so SetUp resets them and gives a new record known levels before anything opens.
// Type ends the edit and so runs a field's own rule, while a bare set_text leaves the value for
// the save to read. A successful save closes the editor, which ClosesAfter detects; a refused one
// leaves it open, and the test then removes it where another pass follows.
class MiniGameEditorTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // The templates are loaded by name relative to this root, so it has to be set before the
        // first Open.
        engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
        GlobalSwitch(true);
        StableData::Current() = StableData{};
        game::FoodData::Reset();
        FruitData::Reset();
        TrainingData::ResetSettings();
        record_ = std::make_shared<game::GameRecordStateModel>();
        record_->set_PooLevel(4);
        record_->set_FruitLevel(3);
        record_->set_TrainingLevel(3);
    }
    void TearDown() override {
        // GlobalSwitch marks the process as a development build, and that setting would otherwise
        // carry over into later tests.
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
    static void GlobalSwitch(bool on) {
        // Switching off still leaves a development build; the argument decides the debug setting
        // alone. A test of the store build has to set the build flag itself.
        fw::BuildSettings::set_DevelopmentBuild(true);
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        ASSERT_NE(debug, nullptr);
        debug->set_IsEnabled(on);
    }
    // The editor's template, shown and past its entrance.
    template <class Editor> Editor* Open() {
        auto* templ = engine::Resources::Load<engine::GameObject>(Editor::kPopupName);
        // An ASSERT cannot be used in a function that returns a value, so a missing template is
        // recorded here and answered with null. Callers assert on the result before using it.
        EXPECT_NE(templ, nullptr);
        if (templ == nullptr) {
            return nullptr;
        }
        auto* editor = engine::Object::Instantiate(templ)->template GetComponent<Editor>();
        // An editor that does not derive from MiniGameEditorPopup need not have the record field,
        // and the branch is dropped at compile time for it. The others get the record before the
        // first frame is stepped, so they can show its level from the start.
        if constexpr (std::is_base_of_v<MiniGameEditorPopup, Editor>) {
            editor->gameRecordStateModel = record_;
        }
        StepSeconds(1.0f);
        return editor;
    }
    static void Type(const engine::Ref<engine::InputField>& field, const std::string& text) {
        field->set_text(text);
        // Setting the text does not by itself stand for finished typing. The rule of a field runs
        // on this event, and the tests that want just the save to read a value leave it out.
        field->onEndEdit().Invoke(text);
    }
    // The editor closes after a save: its object is gone a moment later.
    bool ClosesAfter(engine::GameObject* object) {
        // The reference can still be asked whether the object lives after its destruction, which
        // the raw pointer cannot. The pointer passed in must not be used again once this returns
        // true.
        engine::Ref<engine::GameObject> ref(object);
        StepSeconds(1.0f);
        return !ref.IsAlive();
    }
    std::shared_ptr<game::GameRecordStateModel> record_;
};

// The typed-value rules of the fields, each with what the field shows afterwards.
TEST_F(MiniGameEditorTest, TypedValuesAreKeptWithinTheEditorsRules) {
    struct Case {
        const char* what;
        const char* grid;
        const char* poo;
        const char* expectGrid;
        const char* expectPoo;
    };
    // The grid side is kept between 3 and 6, and the dung cells between 1 and the number of cells
    // in the grid. A side of 3 has 3 * 3 = 9 cells, so 12 becomes 9, while 25 just fits a side of
    // 5.
    const Case stable[] = {
        {"grid 2 becomes 3", "2", "4", "3", "4"},
        {"grid 9 becomes 6", "9", "4", "6", "4"},
        {"grid 3 with 12 dung cells keeps 9", "3", "12", "3", "9"},
        {"no dung becomes 1", "4", "0", "4", "1"},
        {"within the rules", "5", "25", "5", "25"},
    };
    for (const Case& c : stable) {
        SCOPED_TRACE(c.what);
        StableEditorPopup* editor = Open<StableEditorPopup>();
        ASSERT_NE(editor, nullptr);
        // The dung number is put in without ending its edit, so the grid rule runs first. The
        // number is then submitted as the field shows it, and is judged against the new grid and
        // not the one the editor opened with.
        editor->PooNumTxt->set_text(c.poo);
        Type(editor->gridSizeTxt, c.grid);
        Type(editor->PooNumTxt, editor->PooNumTxt->text());
        EXPECT_EQ(editor->gridSizeTxt->text(), c.expectGrid);
        EXPECT_EQ(editor->PooNumTxt->text(), c.expectPoo);
        engine::Object::Destroy(editor->gameObject());
    }

    struct SpeedCase {
        const char* typed;
        const char* shown;
        float speed;
    };
    // The lower bound is not a plain clamp: -1 becomes 1, yet 0 is accepted and stays 0. Values
    // above 3 become 3.
    for (const SpeedCase& c : {SpeedCase{"5", "3", 3.0f}, SpeedCase{"-1", "1", 1.0f},
                               SpeedCase{"2.5", "2.5", 2.5f}, SpeedCase{"0", "0", 0.0f}}) {
        SCOPED_TRACE(std::string("fruit speed ") + c.typed);
        FruitEditorControl* editor = Open<FruitEditorControl>();
        ASSERT_NE(editor, nullptr);
        Type(editor->levelSpeedTex, c.typed);
        EXPECT_EQ(editor->levelSpeedTex->text(), c.shown);
        EXPECT_FLOAT_EQ(FruitData::Current().levelSpeed, c.speed);
        EXPECT_FLOAT_EQ(FruitData::Current().gravityValue, -100.0f) << "the physics follow at the next save";
        engine::Object::Destroy(editor->gameObject());
    }

    struct LevelCase {
        const char* typed;
        const char* shown;
        int level;
    };
    // Numbers are brought into 1 to 26. Text that is not a number falls back to the record's
    // level, which is why x shows 3.
    for (const LevelCase& c : {LevelCase{"30", "26", 26}, LevelCase{"0", "1", 1}, LevelCase{"12", "12", 12},
                               LevelCase{"x", "3", 3}}) {
        SCOPED_TRACE(std::string("training level ") + c.typed);
        // Each pass writes its level to the record. Without this line the last case would open at
        // 12, left by the case before it, and x would fall back to that.
        record_->set_TrainingLevel(3);
        TrainingEditorControl* editor = Open<TrainingEditorControl>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->levelTxt->text(), "3");
        Type(editor->levelTxt, c.typed);
        EXPECT_EQ(editor->levelTxt->text(), c.shown);
        EXPECT_EQ(record_->TrainingLevel(), c.level);
        engine::Object::Destroy(editor->gameObject());
    }
}

// Test mode off: a level change loads that level's row; 30 is level 26.
TEST_F(MiniGameEditorTest, OutsideTestModeALevelChangeLoadsTheLevelsRow) {
    StableEditorPopup* editor = Open<StableEditorPopup>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->testModeToggle->isOn()) << "the settings start in test mode";
    // Changing the toggle in code notifies its listener just as a touch would, which the setting
    // and the log line below confirm.
    editor->testModeToggle->set_isOn(false);
    EXPECT_FALSE(StableData::Current().isTestMode);
    ExpectLogContains("OnValueChangeTestMode:False");
    Type(editor->levelTxt, "30");
    EXPECT_EQ(editor->levelTxt->text(), "26");
    EXPECT_EQ(record_->PooLevel(), 26);
    // Row 26: grid 6, 10 dung cells, 0.5 s between, 1 s reveal, 10 xp, 3 hearts.
    EXPECT_EQ(StableData::Current().gridSize, 6);
    EXPECT_EQ(StableData::Current().PooNumber, 10);
    EXPECT_EQ(editor->gridSizeTxt->text(), "6");
    EXPECT_EQ(editor->PooNumTxt->text(), "10");
    EXPECT_EQ(editor->livesTxt->text(), "3");
}

// Test mode on: a level change loads nothing, the typed values stay in the fields.
TEST_F(MiniGameEditorTest, InTestModeALevelChangeKeepsTheTypedValues) {
    TrainingEditorControl* editor = Open<TrainingEditorControl>();
    ASSERT_NE(editor, nullptr);
    editor->maxOfMovesTxt->set_text("9");
    // The accessor returns a reference, so this writes the setting itself. Field and setting both
    // hold 9 before the level changes, and a row loaded by mistake would show in either of them.
    TrainingData::maxOfMoves() = 9;
    Type(editor->levelTxt, "2");
    EXPECT_EQ(record_->TrainingLevel(), 2);
    EXPECT_EQ(TrainingData::maxOfMoves(), 9);
    EXPECT_EQ(editor->maxOfMovesTxt->text(), "9");
}

TEST_F(MiniGameEditorTest, ATestModeSaveWritesTheTypedValuesAndCloses) {
    FruitEditorControl* fruit = Open<FruitEditorControl>();
    ASSERT_NE(fruit, nullptr);
    fruit->scoreTxt->set_text("7");
    fruit->targetScoreTex->set_text("3");
    fruit->levelSpeedTex->set_text("2");
    fruit->minFruitTxt->set_text("2");
    fruit->maxFruitTxt->set_text("4");
    fruit->OnButtonClickWithButtonName(MiniGameEditorPopup::kSaveButton);
    // The typed score is divided by the target: 7 / 3 = 2.33. The expected 234 is that in
    // hundredths, rounded up from 233.3, and the 3 below is the same quotient rounded up to whole
    // points.
    EXPECT_EQ(FruitData::Current().realScorePerEachFruit, 234);
    EXPECT_EQ(FruitData::Current().scorePerEachFruit, 3) << "the score field gives the points per fruit only";
    EXPECT_FLOAT_EQ(FruitData::Current().targetScore, 3.0f);
    EXPECT_EQ(FruitData::Current().maxFruitPerWave, 4);
    // Speed 2: the derived physics.
    EXPECT_FLOAT_EQ(FruitData::Current().gravityValue, -200.0f);
    EXPECT_FLOAT_EQ(FruitData::Current().forceMinminValue, 140.0f);
    EXPECT_FLOAT_EQ(FruitData::Current().forceMinmaxValue, 159.0f);
    EXPECT_TRUE(ClosesAfter(fruit->gameObject()));

    TrainingEditorControl* training = Open<TrainingEditorControl>();
    ASSERT_NE(training, nullptr);
    training->maxOfMovesTxt->set_text("7");
    training->intervalTimeTxt->set_text("1.5");
    // An entry of the field array belongs to the entry with the same index in gesturePercent.
    training->gesturePercentTxt[7]->set_text("0.25");
    training->OnButtonClickWithButtonName(MiniGameEditorPopup::kSaveButton);
    EXPECT_EQ(TrainingData::maxOfMoves(), 7);
    EXPECT_FLOAT_EQ(TrainingData::intervalTime(), 1.5f);
    EXPECT_FLOAT_EQ(TrainingData::gesturePercent()[7], 0.25f);
    EXPECT_EQ(record_->TrainingLevel(), 3) << "a test-mode save leaves the record alone";
    EXPECT_TRUE(ClosesAfter(training->gameObject()));

    // The taming editor keeps its values in TrainingData as well, so ResetSettings in SetUp covers
    // both this editor and the training one.
    TamingEditorControl* taming = Open<TamingEditorControl>();
    ASSERT_NE(taming, nullptr);
    EXPECT_EQ(taming->tapsRequiredTxt->text(), "4");
    taming->tapsRequiredTxt->set_text("5");
    taming->numberOfDirectionsTxt->set_text("3");
    taming->spaceBetweenActionTapsTxt->set_text("0.75");
    taming->tamingXPTxt->set_text("8");
    taming->OnButtonClickWithButtonName(MiniGameEditorPopup::kSaveButton);
    EXPECT_EQ(TrainingData::tapsRequired(), 5);
    EXPECT_EQ(TrainingData::numberOfDirections(), 3);
    EXPECT_FLOAT_EQ(TrainingData::spaceBetweenActionTaps(), 0.75f);
    EXPECT_EQ(TrainingData::tamingXP(), 8);
    EXPECT_TRUE(ClosesAfter(taming->gameObject()));
}

// Outside test mode the typed level becomes the record's level and maximum, its row is loaded.
TEST_F(MiniGameEditorTest, ASaveOutsideTestModeMovesTheRecordToTheTypedLevel) {
    StableEditorPopup* editor = Open<StableEditorPopup>();
    ASSERT_NE(editor, nullptr);
    // Test mode is switched off in the settings and not through the toggle, so the save has to
    // consult the settings when it decides whether to move the record.
    StableData::Current().isTestMode = false;
    // The edit is not ended, so the level change must come from the save and not from the field's
    // own rule.
    editor->levelTxt->set_text("26");
    editor->OnButtonClickWithButtonName(MiniGameEditorPopup::kSaveButton);
    EXPECT_EQ(record_->PooLevel(), 26);
    EXPECT_EQ(record_->PooRecordMaxLevel(), 26);
    EXPECT_EQ(StableData::Current().PooNumber, 10);
    ExpectLogContains("StableData.PooNumber:10");
    EXPECT_TRUE(ClosesAfter(editor->gameObject()));
}

// A field that does not read stops the save: the fields before it are written, the popup stays.
TEST_F(MiniGameEditorTest, AFieldThatDoesNotReadStopsTheSave) {
    struct Case {
        const char* what;
        const char* intervalTime;
        const char* timePerGesture;
        float expectInterval;
        float expectGesture;
    };
    // The fields are read in the order moves, interval, time per gesture. With "fast" the interval
    // keeps its 2.0, and so does the gesture time, although its "3" would read. In the second case
    // 1.25 is written, and "3.5.1" is refused as a whole instead of being taken as 3.5.
    for (const Case& c : {Case{"interval", "fast", "3", 2.0f, 2.0f},
                          Case{"time per gesture", "1.25", "3.5.1", 1.25f, 2.0f}}) {
        SCOPED_TRACE(c.what);
        // The first pass leaves 8 moves behind. Without the reset the check for 8 in the second
        // pass would hold even if nothing had been written.
        TrainingData::ResetSettings();
        TrainingEditorControl* editor = Open<TrainingEditorControl>();
        ASSERT_NE(editor, nullptr);
        editor->maxOfMovesTxt->set_text("8");
        editor->intervalTimeTxt->set_text(c.intervalTime);
        editor->timePerGestureTxt->set_text(c.timePerGesture);
        ClearLog();
        editor->OnButtonClickWithButtonName(MiniGameEditorPopup::kSaveButton);
        EXPECT_EQ(TrainingData::maxOfMoves(), 8);
        EXPECT_FLOAT_EQ(TrainingData::intervalTime(), c.expectInterval);
        EXPECT_FLOAT_EQ(TrainingData::timePerGesture(), c.expectGesture);
        ExpectLogContains("is not a number");
        EXPECT_FALSE(ClosesAfter(editor->gameObject()));
        // The refused save left the popup open, so it is removed here before the next one is
        // shown.
        engine::Object::Destroy(editor->gameObject());
    }
    // A fruit target score of 0 gives no points per fruit: refused, nothing written.
    FruitEditorControl* fruit = Open<FruitEditorControl>();
    ASSERT_NE(fruit, nullptr);
    fruit->scoreTxt->set_text("7");
    // The target is the divisor for the points per fruit, so 0 has to be turned away before the
    // division.
    fruit->targetScoreTex->set_text("0");
    fruit->OnButtonClickWithButtonName(MiniGameEditorPopup::kSaveButton);
    EXPECT_EQ(FruitData::Current().realScorePerEachFruit, 15);
    EXPECT_FALSE(ClosesAfter(fruit->gameObject()));
}

// With the global switch off an editor changes nothing.
TEST_F(MiniGameEditorTest, WithTheGlobalSwitchOffAnEditorChangesNothing) {
    FoodEditorControl* editor = Open<FoodEditorControl>();
    ASSERT_NE(editor, nullptr);
    // The switch goes off after the editor has opened, so the save and the level field must each
    // check it when they run; a check at opening would not be enough.
    GlobalSwitch(false);
    editor->ingA->set_text("5");
    editor->OnButtonClickWithButtonName(MiniGameEditorPopup::kSaveButton);
    Type(editor->levelTxt, "9");
    EXPECT_EQ(game::FoodData::Current().ingA, 3);
    // SetUp gives the record no food level, so the test claims no more than that the typed 9 did
    // not arrive.
    EXPECT_NE(record_->FoodLevel(), 9);
    EXPECT_FALSE(ClosesAfter(editor->gameObject()));
}

// Typed values beyond what the game can play are brought back within it.
TEST_F(MiniGameEditorTest, TypedValuesStayPlayable) {
    FoodEditorControl* food = Open<FoodEditorControl>();
    ASSERT_NE(food, nullptr);
    // No edit is ended here or for the lives below, so the limits have to be applied by the save
    // itself.
    food->ingA->set_text("40");
    food->OnButtonClickWithButtonName(MiniGameEditorPopup::kSaveButton);
    EXPECT_EQ(game::FoodData::Current().ingA, game::FoodData::kMaxAmount);

    StableEditorPopup* stable = Open<StableEditorPopup>();
    ASSERT_NE(stable, nullptr);
    stable->livesTxt->set_text("9");
    stable->OnButtonClickWithButtonName(MiniGameEditorPopup::kSaveButton);
    EXPECT_EQ(StableData::Current().lives, StableData::kMaxLives);
}

// The openers show their editor in development builds only.
TEST_F(MiniGameEditorTest, TheOpenersShowTheirEditorInDevelopmentBuildsOnly) {
    struct Opener {
        const char* name;
        // The openers are static functions with one signature, which lets a single table cover all
        // five editors.
        game::ComPopupBase* (*open)();
    };
    const Opener openers[] = {{StableEditorPopup::kPopupName, &StableEditorPopup::CreatePapupPopup},
                              {FoodEditorControl::kPopupName, &FoodEditorControl::CreatePapupPopup},
                              {FruitEditorControl::kPopupName, &FruitEditorControl::CreatePapupPopup},
                              {TrainingEditorControl::kPopupName, &TrainingEditorControl::CreatePopupPopup},
                              {TamingEditorControl::kPopupName, &TamingEditorControl::CreatePopupPopup}};
    for (bool development : {false, true}) {
        // The flag is set directly because GlobalSwitch would force a development build. The debug
        // setting stays on from SetUp in both passes, so the kind of build alone decides the
        // result.
        fw::BuildSettings::set_DevelopmentBuild(development);
        for (const Opener& o : openers) {
            SCOPED_TRACE(std::string(o.name) +
                         (development ? " in a development build" : " in a store build"));
            game::ComPopupBase* popup = o.open();
            EXPECT_EQ(popup != nullptr, development);
            if (popup != nullptr) {
                EXPECT_EQ(popup->popupName(), o.name);
                // The popup is closed and a frame stepped, so the next opener does not find the
                // previous editor still showing.
                popup->CloseWithoutAnimation();
                StepFrames(1);
            }
        }
    }
}

} // namespace
