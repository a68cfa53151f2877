// Story dialogs as the player meets them: read by name from the dialog assets, shown line by line in
// the dialog popup or a scene's dialog plane, moved on by taps or by the automatic-advance flag,
// choices going out on the choice event; and what a missing, malformed or refused dialog gives.
#include "game/core/GameGlobalData.h"
#include "game/ui/ComDialogPlane.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/DialogConfig.h"
#include "game/ui/DialogTextControl.h"
#include "game/ui/DialogUnit.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/inject/Context.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dialogtest {

using game::ComDialogPlane;
using game::ComDialogPopup;
using game::ComPopupManager;
using game::DialogConfig;
using game::DialogTextControl;

// Gives the dialog tests a small world: English texts, a context that holds the global data, and a
// listener that collects the action of every picked choice in order. Dialogs are then driven by
// invoking their buttons and by stepping the clock.
class DialogPlayTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The key txt_test_choice_3 has no entry here, and the choice test relies on that to see a
        // key shown as it is. The [Horse select] mark in the second text is replaced by the
        // horse's name set below.
        studio::MirraLocalization::Set("English", {{"txt_test_talk_1", "A new day on the farm."},
                                                   {"txt_test_talk_2", "Good morning, [Horse select]!"},
                                                   {"txt_test_talk_3", "Ready to ride?"},
                                                   {"txt_test_choice_yes", "Yes"},
                                                   {"txt_test_choice_no", "No"}});
        contextRoot = engine::GameObject::Create("ContextRoot");
        context = std::make_unique<inject::Context>(contextRoot);
        // The global data is built on a null record model, so the rider has no recorded name and
        // her line shows the role name Girl_0.
        global = std::make_shared<game::GameGlobalData>(std::shared_ptr<game::GameRecordStateModel>{});
        global->curHorseName = "Comet";
        context->injectionBinder().Bind<game::GameGlobalData>().ToValue(global);
        // The context is published after the global data is bound, so code that reaches it through
        // MirraRoot finds the binding in place.
        studio::MirraRoot::set_Context(context.get());
        choosing = ComDialogPopup::selectChoiceEvent().SubscribeScoped(
            [this](const game::DialogChoice& choice) { picked.push_back(choice.choiceAction); });
        // Messages from the set-up are dropped, so log checks see what the test itself caused.
        ClearLog();
    }
    void TearDown() override {
        // The listener writes to picked through this, so it goes first. The global pointer to the
        // context is then cleared before the context it points to is destroyed, and the engine is
        // taken down last.
        choosing.Reset();
        studio::MirraRoot::set_Context(nullptr);
        context.reset();
        global.reset();
        EngineFixture::TearDown();
    }

    // What the player sees in the bubble of a dialog player: the speaker's name plate (empty when
    // hidden) and the text.
    struct Shown {
        std::string speaker;
        std::string text;
        bool operator==(const Shown&) const = default;
    };
    // A hidden name plate is read as an empty speaker whatever text it still holds, so a name left
    // over from an earlier line does not count as shown.
    static Shown ShownBy(DialogTextControl* control) {
        game::DialogUnit* unit = control->dialogUnit.get();
        engine::Text* name = unit->NameText.get();
        return {name->gameObject()->activeSelf() ? name->text() : std::string(), unit->Content->text()};
    }
    // Invokes the click of the button on the dialog's own object directly, with no hit test on the
    // screen, so it also works on a dialog that is already closing.
    static void Tap(engine::Component* dialog) { dialog->GetComponent<engine::Button>()->onClick().Invoke(); }
    static std::vector<std::string> ChoiceCaptions(DialogTextControl* control) {
        std::vector<std::string> captions;
        for (engine::Button* button : control->dialogUnit->ChoiceButtons()) {
            captions.push_back(button->GetComponent<engine::Text>()->text());
        }
        return captions;
    }

    engine::GameObject* contextRoot = nullptr;
    std::unique_ptr<inject::Context> context;
    std::shared_ptr<game::GameGlobalData> global;
    base::Subscription choosing;
    std::vector<std::string> picked;
};

TEST_F(DialogPlayTest, EachTapShowsTheNextLocalisedLineAndTheLastClosesThePopup) {
    ComDialogPopup* dialog = ComDialogPopup::ShowDialog("Test_Talk");
    ASSERT_NE(dialog, nullptr);
    DialogTextControl* player = dialog->textControl.get();
    ASSERT_NE(player, nullptr);
    const std::vector<Shown> expected = {
        {"", "A new day on the farm."},
        {"Girl_0", "Good morning, Comet!"}, // the rider's role name; no record holds her here
        {"Michael", "Ready to ride?"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Several frames pass before each look, which shows that a line stays until it is tapped
        // when automatic advance is off.
        StepFrames(3);
        EXPECT_EQ(ComDialogPopup::curDialogPop(), dialog) << "line " << i;
        EXPECT_EQ(ShownBy(player), expected[i]) << "line " << i;
        Tap(dialog);
    }
    // Checked before another frame is stepped: the third tap itself must clear the current dialog
    // and the popup stack. The object still exists until the frame ends, which is why it can be
    // tapped once more below.
    EXPECT_EQ(ComDialogPopup::curDialogPop(), nullptr);
    EXPECT_FALSE(ComPopupManager::Instance()->hasPopup());
    Tap(dialog); // a late tap on the closing popup does nothing
    StepFrames(1);
    EXPECT_TRUE(ComPopupManager::Instance()->OpenPopups().empty());
    EXPECT_TRUE(picked.empty());
}

TEST_F(DialogPlayTest, ALineWithChoicesWaitsForOneAndThePickedActionGoesOutBeforeTheDialogMovesOn) {
    ComDialogPopup* dialog = ComDialogPopup::ShowDialog("Test_Choice");
    ASSERT_NE(dialog, nullptr);
    DialogTextControl* player = dialog->textControl.get();
    EXPECT_TRUE(ChoiceCaptions(player).empty());
    Tap(dialog);
    // Line indexes count from 0, so this is the second line, the one with the choices.
    EXPECT_EQ(player->curLineIndex(), 1);
    EXPECT_EQ(ChoiceCaptions(player), (std::vector<std::string>{"Yes", "No"}));
    Tap(dialog);
    // Five seconds is well beyond the one second after which automatic advance would move on.
    StepSeconds(5.0f);
    EXPECT_EQ(player->curLineIndex(), 1) << "taps and time do not pass over a choice";

    // Button 1 is "No". Within this one click the action Test_No goes out and the player moves to
    // line index 2, so both are checked without stepping a frame.
    player->dialogUnit->ChoiceButtons().at(1)->onClick().Invoke();
    EXPECT_EQ(picked, std::vector<std::string>{"Test_No"});
    EXPECT_EQ(player->curLineIndex(), 2);
    EXPECT_EQ(player->curText(), "txt_test_choice_3") << "a key without text shows as it is";
    // The old choice buttons have to be gone one frame after the pick, not within the click
    // itself.
    StepFrames(1);
    EXPECT_TRUE(ChoiceCaptions(player).empty());
    Tap(dialog);
    EXPECT_EQ(ComDialogPopup::curDialogPop(), nullptr);
    EXPECT_EQ(picked, std::vector<std::string>{"Test_No"}) << "one choice, raised once";
}

TEST_F(DialogPlayTest, UnderAutoWorkEachLineMovesOnAfterASecondTakingTheFirstChoice) {
    // The flag belongs to the class, not to one dialog, so it would carry over to later tests; the
    // last line turns it off again.
    DialogTextControl::set_enableAutoWork(true);
    ComDialogPopup* dialog = ComDialogPopup::ShowDialog("Test_Choice");
    ASSERT_NE(dialog, nullptr);
    DialogTextControl* player = dialog->textControl.get();
    StepSeconds(0.9f);
    EXPECT_EQ(player->curLineIndex(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(player->curLineIndex(), 1);
    EXPECT_TRUE(picked.empty());
    StepSeconds(1.0f);
    EXPECT_EQ(picked, std::vector<std::string>{"Test_Yes"});
    EXPECT_EQ(player->curLineIndex(), 2);
    StepSeconds(1.05f);
    EXPECT_EQ(ComDialogPopup::curDialogPop(), nullptr);
    EXPECT_FALSE(ComPopupManager::Instance()->hasPopup());
    DialogTextControl::set_enableAutoWork(false);
}

TEST_F(DialogPlayTest, HidingTheUiFirstHidesThePopupsBelowOtherwiseTheyStay) {
    auto* manager = ComPopupManager::Instance();
    auto* templ = engine::GameObject::Create("BelowPopup");
    for (const bool hideUI : {false, true}) {
        // The template is a bare object; the popup component that closes it below is found on the
        // shown instance.
        engine::GameObject* below = manager->ShowPopup(templ, game::PrePopHideType::HideAll, nullptr);
        ComDialogPopup* dialog = ComDialogPopup::ShowDialog("Test_Talk", hideUI);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->hideUI(), hideUI);
        EXPECT_EQ(below->activeSelf(), !hideUI) << "hideUI " << hideUI;
        dialog->Close();
        EXPECT_TRUE(below->activeSelf()) << "the popup below shows again";
        // Closing the lower popup and stepping a frame empties the stack, so the second round
        // starts like the first.
        below->GetComponent<game::ComPopupBase>()->Close();
        StepFrames(1);
    }
    engine::Object::Destroy(templ);
    StepFrames(1);
}

TEST_F(DialogPlayTest, AMissingMalformedOrRefusedDialogShowsNothingAndSaysWhy) {
    struct Case {
        std::string name;
        std::string logged;
    };
    // Lines in the messages count from 1. A name holding a slash is refused even when it would
    // lead to an existing dialog, and a line break in a name is logged as a question mark, so a
    // name cannot start a log line of its own.
    const std::vector<Case> cases = {
        {"Dialog_999", "no dialog [Dialog_999]"},
        {"Test_Broken", "dialog [Test_Broken] is malformed: not JSON"},
        {"Test_BadSpeaker", "dialog [Test_BadSpeaker] is malformed: line 2: \"speaker\" must be a role type number"},
        {"Test_Empty", "dialog [Test_Empty] is malformed: \"lines\" must be a list of at least one line"},
        {"../Dialogs/Test_Talk", "refused dialog name [../Dialogs/Test_Talk]"},
        {"Dialogs/Test_Talk", "refused dialog name [Dialogs/Test_Talk]"},
        {"Test_Talk\nfake line", "refused dialog name [Test_Talk?fake line]"},
        {"", "refused dialog name []"},
    };
    auto* parent = engine::GameObject::Create("GuideRoot");
    for (const Case& c : cases) {
        // Clearing per case keeps a message of the previous case from satisfying this one.
        ClearLog();
        EXPECT_EQ(ComDialogPopup::ShowDialog(c.name, true), nullptr) << c.name;
        ExpectLogContains("ComDialogPopup->ShowDialog: " + c.logged);
        bool ended = false;
        // The plane must give the same reason as the popup under its own prefix, and must not run
        // the end action: a dialog that never started has not ended.
        EXPECT_EQ(ComDialogPlane::Create(parent->transform(), c.name, [&ended] { ended = true; }), nullptr);
        ExpectLogContains("ComDialogPlane->Create: " + c.logged);
        EXPECT_FALSE(ended);
    }
    StepFrames(1);
    EXPECT_EQ(ComDialogPopup::curDialogPop(), nullptr);
    EXPECT_TRUE(ComPopupManager::Instance()->OpenPopups().empty());
    // A failed Create must not leave a partly built plane under the parent.
    EXPECT_EQ(parent->transform()->childCount(), 0);
    engine::Object::Destroy(parent);
}

TEST_F(DialogPlayTest, ADialogPlanePlaysUnderItsParentAndRunsItsEndActionOnceBeforeLeaving) {
    auto* parent = engine::GameObject::Create("GuideRoot");
    int ended = 0;
    ComDialogPlane* plane = ComDialogPlane::Create(parent->transform(), "Test_Choice", [&ended] { ++ended; });
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->transform()->parent(), parent->transform());
    EXPECT_FALSE(ComPopupManager::Instance()->hasPopup()) << "a plane is not a popup";
    DialogTextControl* player = plane->textControl.get();
    EXPECT_EQ(player->dialogUnit->transform()->parent(), plane->ContentRoot.get());
    EXPECT_EQ(ShownBy(player).speaker, "Michael");

    // The first tap leads to the line with choices, and picking "Yes" leads to the last line. The
    // dialog has not ended there: that line still needs its own tap.
    Tap(plane);
    player->dialogUnit->ChoiceButtons().at(0)->onClick().Invoke();
    EXPECT_EQ(picked, std::vector<std::string>{"Test_Yes"});
    EXPECT_EQ(ended, 0);
    Tap(plane);
    EXPECT_EQ(ended, 1);
    // The plane leaves at the end of the frame, so it can still receive this tap, which must not
    // run the end action again.
    Tap(plane);
    StepFrames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(parent->transform()->childCount(), 0) << "the plane removed itself";
    engine::Object::Destroy(parent);

    // Loads the bubble template by its path to make sure that it carries a DialogUnit whose
    // Content is set; a plane or popup fills its text through that reference.
    auto* bubble = engine::Resources::Load<engine::GameObject>(game::DialogUnit::kTemplatePath);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->GetComponent<game::DialogUnit>(), nullptr);
    EXPECT_NE(bubble->GetComponent<game::DialogUnit>()->Content.get(), nullptr);
}

TEST(DialogConfigTest, TheReaderTakesWholeDialogsOnly) {
    struct Case {
        const char* json;
        const char* error; // empty: reads
    };
    // The first case is the valid one and is read again below. It also shows that speaker and
    // choices are optional. Among the speakers, 1.5 fails for not being whole, while 99999999999
    // is whole but larger than a 32-bit integer can hold, and gets a message of its own.
    const Case cases[] = {
        {R"({"lines": [{"text": "a"}, {"speaker": 200, "text": "b",
            "choices": [{"text": "c", "choiceAction": "Go"}]}]})",
         ""},
        {R"([{"text": "a"}])", "the dialog must be an object"},
        {R"({"lines": [{"speaker": 0}]})", "line 1: \"text\" must be a text"},
        {R"({"lines": [{"text": ""}]})", "line 1: \"text\" must be a text"},
        {R"({"lines": [{"text": "a", "speaker": 1.5}]})", "line 1: \"speaker\" must be a role type number"},
        {R"({"lines": [{"text": "a", "speaker": 99999999999}]})", "line 1: \"speaker\" is out of range"},
        {R"({"lines": [{"text": "a", "choices": {"text": "c"}}]})", "line 1: \"choices\" must be a list"},
        {R"({"lines": [{"text": "a", "choices": [{"text": "c"}]}]})", "line 1: \"choiceAction\" must be a text"},
        {R"({"lines": [{"text": "a"}, 7]})", "line 2: a line must be an object"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto config = DialogConfig::Parse(c.json, &error);
        // The expected error decides both checks: an empty one means that the dialog must read and
        // that the error must stay empty.
        EXPECT_EQ(config.has_value(), std::string(c.error).empty()) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
    auto read = DialogConfig::Parse(cases[0].json);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->lines.size(), 2u);
    // A line without a speaker stays without one and is not given a default role; the number 200
    // in the second line becomes Horse_0.
    EXPECT_FALSE(read->lines[0].speaker.has_value());
    EXPECT_EQ(read->lines[1].speaker, game::RoleType::Horse_0);
    EXPECT_EQ(read->lines[1].choices.at(0).choiceAction, "Go");
    // One byte over the size limit gives no dialog.
    EXPECT_FALSE(DialogConfig::Parse(std::string(DialogConfig::kMaxBytes + 1, ' ')));
}

using ShippedDialogsTest = hftest::EngineFixture;

TEST_F(ShippedDialogsTest, EveryShippedDialogReadsAndHasItsTextsInEveryLanguage) {
    // Points the resources at the source tree's own assets, so that the dialogs and texts that
    // ship are checked.
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    const std::filesystem::path folder = std::filesystem::path(HF_SOURCE_DIR) / "assets/Resources/Dialogs";
    std::vector<DialogConfig> dialogs;
    // Walking the folder means that a dialog added later is checked without being named here.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Load takes the bare name, so the folder and the extension are cut off.
        const std::string name = entry.path().stem().string();
        auto config = DialogConfig::Load(name, "ShippedDialogsTest");
        ASSERT_TRUE(config) << name;
        dialogs.push_back(std::move(*config));
    }
    // Without a lower bound, an almost empty folder would let the loops below pass with little
    // checked.
    EXPECT_GE(dialogs.size(), 10u);
    const std::vector<std::string> languages = studio::MirraLocalization::knownLanguages();
    // The count is exact, so adding or removing a language means changing this number too.
    ASSERT_EQ(languages.size(), 3u);
    for (const std::string& language : languages) {
        ASSERT_TRUE(studio::MirraLocalization::SelectLanguage(language));
        for (const DialogConfig& dialog : dialogs) {
            for (const game::DialogLine& line : dialog.lines) {
                // Get gives back the key itself when the selected language has no text for it, so
                // a result equal to the key marks a missing translation.
                EXPECT_NE(studio::MirraLocalization::Get(line.text), line.text) << dialog.name << " " << language;
                for (const game::DialogChoice& choice : line.choices) {
                    EXPECT_NE(studio::MirraLocalization::Get(choice.text), choice.text) << dialog.name;
                }
            }
        }
    }
}

} // namespace dialogtest
