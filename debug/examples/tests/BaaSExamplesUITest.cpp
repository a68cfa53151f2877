// The main example screen against the local game server: its initial controls, invalid drop-down
// captions that call nothing, signer registration lines, and a sign-in followed by a storage round
// trip through the buttons, with the storage fields filled from what the server holds.

#include "debug/examples/BaaSExamplesUI.h"
#include "debug/examples/tests/BaaSExamplesScreenFixture.h"
#include "online/client/tests/AuthServerSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

namespace {

using debug::BaaSExamplesUI;

// Each test gets a screen whose controls are made in code and works it as a user would: it sets
// captions and texts, clicks a button, then reads the output text, the fields and the log.
class BaaSExamplesUITest : public examplestest::BaaSExamplesScreenFixture<BaaSExamplesUI> {
protected:
    void SetUp() override {
        baastest::LocalServerFixture::SetUp();
        // The switch has to be on before Build, because the screen checks it while starting and
        // otherwise stays hidden with its buttons unbound.
        studio::DebugSettings::Instance()->set_IsEnabled(true);
        Build();
    }

    // Kept apart from SetUp so that a test can build the screen again under other switches. Each
    // call replaces root and screen, so control pointers taken earlier belong to the previous
    // screen.
    void Build() {
        root = engine::GameObject::Create("Examples");
        screen = root->AddComponent<BaaSExamplesUI>();
        screen->outputText = Control<engine::Text>("Output");
        screen->signerDropdown = Control<engine::Dropdown>("Signer");
        screen->signerButton = Control<engine::Button>("SignerButton");
        screen->serverNameInputField = Control<engine::InputField>("ServerName");
        screen->authSignModeDropdown = Control<engine::Dropdown>("AuthMode");
        screen->authSignExplicitlyToggle = Control<engine::Toggle>("AuthExplicitly");
        screen->authSignCreate = Control<engine::Toggle>("AuthCreate");
        screen->authSignAsyncButton = Control<engine::Button>("AuthAsync");
        // The list holds the addresses of the screen's own fields, so the assignment in the loop
        // reaches the screen and not a copy. The five controls share a name but are separate
        // objects; the start test finds a different text in the collection and key fields.
        for (auto* field : {&screen->collectionInputField, &screen->keyInputField, &screen->versionInputField,
                            &screen->cursorInputField, &screen->valueInputField}) {
            *field = Control<engine::InputField>("Storage");
        }
        screen->writeButton = Control<engine::Button>("Write");
        screen->readAsyncButton = Control<engine::Button>("ReadAsync");
        screen->listButton = Control<engine::Button>("List");
        // The first frame comes after the last assignment, since starting the screen fills these
        // controls and binds the buttons.
        StepFrames(1);
    }

    // Selects a caption whether or not the drop-down offers it. A missing one is appended and
    // takes the last index: with six options, "Bogus" is added at index 6 and selected. Asking for
    // it again finds that entry, so no duplicate is added. Tests use this to enter captions that
    // are not sign modes.
    static void Select(engine::Dropdown& dropdown, const std::string& caption) {
        const auto& options = dropdown.options();
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i].text == caption) {
                dropdown.set_value(static_cast<int>(i));
                return;
            }
        }
        dropdown.AddOptions(std::vector<std::string>{caption});
        dropdown.set_value(static_cast<int>(dropdown.options().size()) - 1);
    }

};

TEST_F(BaaSExamplesUITest, StartFillsTheControlsWithTheInitialValues) {
    EXPECT_EQ(debug::BaaSExamplesUIBase::Caption(screen->signerDropdown.get()), "Facebook");
    EXPECT_EQ(debug::BaaSExamplesUIBase::Caption(screen->authSignModeDropdown.get()), "Facebook");
    EXPECT_EQ(screen->authSignModeDropdown->options().size(), 6u) << "every sign mode is offered";
    // This text can only come from the screen's own start, as the fixture sets none. The hidden
    // screen in the next test leaves the same field empty.
    EXPECT_EQ(screen->serverNameInputField->text(), "test");
    EXPECT_TRUE(screen->authSignExplicitlyToggle->isOn());
    EXPECT_TRUE(screen->authSignCreate->isOn());
    EXPECT_EQ(screen->collectionInputField->text(), "saves");
    EXPECT_EQ(screen->keyInputField->text(), "savegame");
    EXPECT_EQ(screen->valueInputField->text(), R"({"progress": 10})");
    EXPECT_EQ(screen->versionInputField->text(), "");
}

TEST_F(BaaSExamplesUITest, WithoutDevelopmentBuildAndDebugSwitchTheScreenStaysHiddenAndUnbound) {
    struct Case {
        bool development;
        bool debugOn;
    };
    // Each case turns off just one of the two switches, which shows that both are needed and
    // neither is enough alone.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "development " << c.development << ", debug " << c.debugOn);
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        studio::DebugSettings::Instance()->set_IsEnabled(c.debugOn);
        // Built again after the switches change, because the screen that SetUp made has already
        // started with both on.
        Build();
        EXPECT_FALSE(root->activeSelf());
        EXPECT_EQ(screen->serverNameInputField->text(), "");
        // With a bound button this valid mode would write a registration line, so the empty output
        // shows that the click reached nothing.
        Select(*screen->signerDropdown, "PersistentAnonymous");
        screen->signerButton->onClick().Invoke();
        EXPECT_EQ(Output(), "");
    }
    // The build flag is static and SetUp does not set it, so it is put back here for later tests.
    // The checks above are EXPECTs, so a failed one still gets this far.
    fw::BuildSettings::set_DevelopmentBuild(true);
}

TEST_F(BaaSExamplesUITest, SignerAndSignModeCaptionsAreCheckedBeforeAnyCall) {
    struct Case {
        engine::Dropdown* dropdown;
        engine::Button* button;
        std::string caption;
        std::string output;  // a prefix of the output line
    };
    // The captions cover the ways a mode can be judged: "Bogus" is no sign mode at all, "Apple" is
    // one but has no signer to register, and "PersistentAnonymous" registers. The last case sends
    // "Bogus" through the sign-in button, which has its own check.
    const Case cases[] = {
        {screen->signerDropdown.get(), screen->signerButton.get(), "Bogus",
         "BaaSExamplesUI->RegisterSignerByUI: sign mode [Bogus] is invalid"},
        {screen->signerDropdown.get(), screen->signerButton.get(), "Apple",
         "BaaSExamplesUI->RegisterSignerByUI: sign mode [Apple] is NOT supported"},
        {screen->signerDropdown.get(), screen->signerButton.get(), "PersistentAnonymous",
         "BaaSExamplesUI->RegisterSignerByUI: sign mode [PersistentAnonymous] registered signer ["},
        {screen->authSignModeDropdown.get(), screen->authSignAsyncButton.get(), "Bogus",
         "BaaSExamplesUI->TryGetAuthSignParametersByUI: sign mode Bogus is invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        Select(*c.dropdown, c.caption);
        c.button->onClick().Invoke();
        StepFrames(1);
        // Calling rfind with position 0 can only match at the very start, so a result of 0 means
        // "begins with". The registration line is compared up to its bracket because the signer's
        // text follows.
        EXPECT_EQ(Output().rfind(c.output, 0), 0u) << Output();
    }
    EXPECT_TRUE(handler->With("BaaSExamples->SignInAndAuthAsync").empty()) << "the invalid caption called nothing";
}

TEST_F(BaaSExamplesUITest, SignInThenStorageButtonsRoundTripThroughTheServer) {
    Select(*screen->signerDropdown, "PersistentAnonymous");
    screen->signerButton->onClick().Invoke();
    Select(*screen->authSignModeDropdown, "PersistentAnonymous");
    // The toggle starts on, so this also shows that the button reads the control when clicked: the
    // output must say "explicitly: False".
    screen->authSignExplicitlyToggle->set_isOn(false);
    screen->authSignAsyncButton->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Output().find("SignInAndAuthByUIAsync") != std::string::npos; }));
    EXPECT_EQ(Output().rfind("BaaSExamplesUI->SignInAndAuthByUIAsync: sign mode: PersistentAnonymous, explicitly: "
                             "False, result auth info ", 0), 0u) << Output();
    ASSERT_TRUE(online::BaaSManager::Instance()->PreferredAuthInfo()->IsAuthenticated());

    // The storage fields still hold their starting values, so this writes {"progress": 10} under
    // saves/savegame, the object that the later reads and the list look for.
    screen->writeButton->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Output().find("WriteDataByUI: result: ") != std::string::npos; }));

    // Reading fills the fields from the server's object, version included.
    screen->valueInputField->set_text("edited");
    // The value field was just changed to "edited", so finding the written value afterwards proves
    // that it came from the server.
    screen->readAsyncButton->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Output().find("ReadDataByUIAsync: result: ") != std::string::npos; }));
    EXPECT_EQ(screen->valueInputField->text(), R"({"progress": 10})");
    EXPECT_FALSE(screen->versionInputField->text().empty());

    // A read of a key the server does not hold leaves the fields as they were.
    screen->keyInputField->set_text("absent");
    screen->valueInputField->set_text("kept");
    // The earlier read left a line with the same text. Without clearing it, the wait below would
    // end at once, before the second read had answered.
    screen->outputText->set_text("");
    screen->readAsyncButton->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Output().find("ReadDataByUIAsync: result: ") != std::string::npos; }));
    EXPECT_EQ(screen->keyInputField->text(), "absent");
    EXPECT_EQ(screen->valueInputField->text(), "kept");

    screen->listButton->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Output().find("ListDataByUI: result: ") != std::string::npos; }));
    // The key field held "absent" until now, so the change to "savegame" shows that listing fills
    // the fields too.
    EXPECT_EQ(screen->keyInputField->text(), "savegame");
    EXPECT_FALSE(handler->With("BaaSExamples->ListData: collection: saves").empty());
}

} // namespace
