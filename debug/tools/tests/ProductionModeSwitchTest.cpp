// The hidden server-mode switch of the expansion-file scene: the tap gesture in the first two
// launches, the popup's access code, and the server name it leaves in the preferences.
#include "debug/ProductionModeSwitch.h"
#include "debug/tools/ProductionModePopup.h"
#include "debug/tools/ProductionModeSwitchScene.h"
#include "debug/tools/tests/ScreenTapSupport.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/tests/UiTestUtil.h"
#include "testing/engine/EngineFixture.h"

namespace {

// Plays the way from the tap gesture to the stored server name with simulated taps, button events
// and preferences. The switch counts the launch, watches for taps in its hot area and opens the
// popup; the popup checks the typed code and stores the name, and closing it sets IsEnd so the
// scene can go on. Two tests use a small switch wired by hand in MakeSwitch, the other two the one
// that ProductionModeSwitchScene builds. An access code hash has to be set first, because without
// one the gesture opens nothing.
constexpr const char* kModeSwitchTestSalt = "hf-test-salt";
constexpr const char* kModeSwitchTestCode = "Stg7kQ2mXz9LpR4vWn8cYb3HdJ6tFq1sGa5eUoNi";
// Belongs to the salt and the code above: the exact-code test passes only while the three fit
// together, so a change to either needs a new hash.
constexpr const char* kModeSwitchTestHash = "39794a81b816268bb0286260b9229d7c69abb9e63f7286cdfbf930092643533b";

// The hash is set through static calls on the popup class, not on an instance, so it is set before
// each test and reset after it. The popup member points to the one MakeSwitch built last.
class ProductionModeSwitchTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        debugtools::ProductionModePopup::SetAccessCodeHash(kModeSwitchTestSalt, kModeSwitchTestHash);
    }
    void TearDown() override {
        debugtools::ProductionModePopup::ResetAccessCode();
        EngineFixture::TearDown();
    }

    // The scene's switch: a 200 x 200 hot area centred on a 1000 x 1000 screen and its hidden popup.
    debugtools::ProductionModeSwitch* MakeSwitch() {
        auto* canvas = engine::uitest::MakeCanvas();
        // Centred on the canvas, the area covers 400 to 600 on both axes: the default tap at (500,
        // 500) hits it and one at (900, 900) misses.
        auto* hot = engine::uitest::MakeRect("HotArea", canvas->rectTransform(), {0, 0}, {200, 200});
        auto* popupObject = engine::GameObject::Create("ProductionModePopup", canvas->transform());
        popup = popupObject->AddComponent<debugtools::ProductionModePopup>();
        popup->m_Result = engine::GameObject::Create("Result", popupObject->transform())->AddComponent<engine::Text>();
        popup->m_InputField =
            engine::GameObject::Create("Input", popupObject->transform())->AddComponent<engine::InputField>();
        popup->m_ButtonCheck =
            engine::GameObject::Create("Check", popupObject->transform())->AddComponent<engine::Button>();
        popup->m_ButtonClose =
            engine::GameObject::Create("Close", popupObject->transform())->AddComponent<engine::Button>();
        // Hidden only after its widgets are wired, so that a popup seen later was opened by the
        // switch.
        popupObject->SetActive(false);
        auto* modeSwitch = engine::GameObject::Create("ProductionModeSwitch")->AddComponent<debugtools::ProductionModeSwitch>();
        // Both references are set before the first frame is stepped.
        modeSwitch->m_Rect = hot;
        modeSwitch->m_ModePopup = popup;
        StepFrames(1);
        return modeSwitch;
    }
    void Taps(int count, engine::Vector2 at = {500, 500}) {
        for (int i = 0; i < count; ++i) {
            engine::InputSimulator::Tap(at);
            // Two frames after each tap keep successive taps apart.
            StepFrames(2);
        }
    }
    bool PopupShown() const { return popup->gameObject()->activeSelf(); }

    debugtools::ProductionModePopup* popup = nullptr;
};

TEST_F(ProductionModeSwitchTest, TheGestureOpensThePopupOnlyInTheFirstTwoLaunchesWithEnoughEarlyTaps) {
    struct Case {
        const char* name;
        // Launches counted before this one: 0 makes it the first launch, 1 the second and 2 the
        // third.
        int storedLaunches;
        float waitBefore;
        int taps;
        engine::Vector2 at;
        bool hasCode;
        bool opens;
    };
    // Each later row changes one thing of the first, so a row that fails names the condition that
    // broke.
    const Case cases[] = {
        {"six quick taps", 0, 0.0f, 6, {500, 500}, true, true},
        {"second launch", 1, 0.0f, 6, {500, 500}, true, true},
        {"five taps", 0, 0.0f, 5, {500, 500}, true, false},
        {"taps outside the hot area", 0, 0.0f, 6, {900, 900}, true, false},
        {"first tap after a second", 0, 1.1f, 6, {500, 500}, true, false},
        {"third launch", 2, 0.0f, 6, {500, 500}, true, false},
        {"a build without an access code", 0, 0.0f, 6, {500, 500}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the launch count and any server name left by the case before, then stores the
        // count this case starts from.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt(debugtools::ProductionModeSwitch::kLaunchCountKey, c.storedLaunches);
        if (!c.hasCode) {
            debugtools::ProductionModePopup::SetAccessCodeHash("", "");
        }
        auto* modeSwitch = MakeSwitch();
        if (c.waitBefore > 0) {
            // Waits after the switch's first frame, so at 1.1 s even the first tap comes too late.
            StepSeconds(c.waitBefore);
        }
        Taps(c.taps, c.at);
        // Leaves time for the gesture to run out, so a switch that opened nothing has ended by
        // itself.
        StepSeconds(2.0f);
        EXPECT_EQ(PopupShown(), c.opens);
        // An open popup holds the scene until it is closed.
        EXPECT_EQ(modeSwitch->IsEnd, !c.opens);
        if (c.opens) {
            popup->m_ButtonClose->onClick().Invoke();
            EXPECT_FALSE(PopupShown());
            EXPECT_TRUE(modeSwitch->IsEnd);
        }
        // The launch is counted whether or not the popup opens; the third launch, for instance,
        // goes from 2 to 3.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(debugtools::ProductionModeSwitch::kLaunchCountKey), c.storedLaunches + 1);
        // Opening and closing the popup without a code stores no server name.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(debugtools::ProductionModeSwitch::kModeKey));
        engine::Object::Destroy(modeSwitch->gameObject());
        // The popup's parent is the canvas, so the hot area goes with it; the switch is a root
        // object of its own and is destroyed separately.
        engine::Object::Destroy(popup->transform()->parent()->gameObject());
        // Undoes the case without a code, so the order of the rows does not matter.
        debugtools::ProductionModePopup::SetAccessCodeHash(kModeSwitchTestSalt, kModeSwitchTestHash);
        // Destroy takes effect with the frame, so the old switch is gone before the next one is
        // built.
        StepFrames(1);
    }
}

TEST_F(ProductionModeSwitchTest, OnlyTheExactAccessCodeStoresStaging) {
    const std::string code = kModeSwitchTestCode;
    std::string lower = code;
    for (char& ch : lower) {
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    struct Case {
        const char* name;
        std::string typed;
        bool switches;
    };
    // The wrong entries are near misses: the comparison respects letter case and the input is not
    // trimmed.
    const Case cases[] = {
        {"the code", code, true},
        {"another letter case", lower, false},
        {"the code with a space after it", code + " ", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        // The current name is static and separate from the preferences, so the name set by the
        // right code would otherwise still be there for the wrong ones.
        debugtools::ProductionModeSwitch::set_ModeName("");
        auto* modeSwitch = MakeSwitch();
        Taps(6);
        ASSERT_TRUE(PopupShown());
        StepFrames(1);
        popup->m_InputField->set_text(c.typed);
        popup->m_ButtonCheck->onClick().Invoke();
        // A wrong code gives no message and stores nothing; the missing key reads back as an empty
        // string.
        EXPECT_EQ(popup->m_Result->text(), c.switches ? "switch to Staging !!" : "");
        EXPECT_EQ(engine::PlayerPrefs::GetString(debugtools::ProductionModeSwitch::kModeKey), c.switches ? "staging" : "");
        EXPECT_EQ(debugtools::ProductionModeSwitch::ModeName(), c.switches ? "staging" : "");
        popup->m_ButtonClose->onClick().Invoke();
        // Closing ends the switch after a wrong code too.
        EXPECT_TRUE(modeSwitch->IsEnd);
        engine::Object::Destroy(modeSwitch->gameObject());
        engine::Object::Destroy(popup->transform()->parent()->gameObject());
        StepFrames(1);
    }
}

TEST_F(ProductionModeSwitchTest, TheSceneSwitchOpensByTapsInItsCornerAndItsPopupStoresStagingForTheNextStart) {
    engine::Screen::SetResolution(1000, 1000, true);
    debugtools::ProductionModeSwitch* modeSwitch = debugtools::ProductionModeSwitchScene::Build();
    ASSERT_NE(modeSwitch, nullptr);
    ASSERT_TRUE(modeSwitch->m_ModePopup) << "the scene's switch has its popup";
    debugtools::ProductionModePopup* shown = modeSwitch->m_ModePopup.get();
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    StepFrames(1);
    // The hot area is the top right corner, 240 pixels square.
    for (int i = 0; i < 6; ++i) {
        // On a 1000 pixel screen the corner covers 760 to 1000 on both axes, so (900, 900) lies
        // inside.
        engine::InputSimulator::Tap({900, 900});
        StepFrames(2);
    }
    ASSERT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_FALSE(modeSwitch->IsEnd) << "the scene waits for the popup";

    shown->m_InputField->set_text(kModeSwitchTestCode);
    // Taps the button where it lies on the screen instead of invoking its event, so the layout of
    // the built popup is tested as well.
    engine::InputSimulator::Tap(screentap::ScreenCentreOf(shown->gameObject(), "ButtonCheck"));
    StepFrames(3);
    EXPECT_EQ(shown->m_Result->text(), "switch to Staging !!");
    EXPECT_EQ(engine::PlayerPrefs::GetString(debugtools::ProductionModeSwitch::kModeKey), "staging");
    engine::InputSimulator::Tap(screentap::ScreenCentreOf(shown->gameObject(), "ButtonClose"));
    StepFrames(3);
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    EXPECT_TRUE(modeSwitch->IsEnd);

    // The next start reads the stored server name.
    RestartEngine();
    debugtools::ProductionModePopup::SetAccessCodeHash(kModeSwitchTestSalt, kModeSwitchTestHash);
    // The restart drops the name held in memory but not the preference, so the name found below
    // can only come from there.
    EXPECT_TRUE(debugtools::ProductionModeSwitch::ModeName().empty());
    debugtools::ProductionModeSwitchScene::Build();
    // One frame of the new switch is enough to load the name; no tap is needed.
    StepFrames(1);
    EXPECT_EQ(debugtools::ProductionModeSwitch::ModeName(), "staging");
}

TEST_F(ProductionModeSwitchTest, TapsOutsideTheSceneSwitchsCornerOpenNothing) {
    engine::Screen::SetResolution(1000, 1000, true);
    debugtools::ProductionModeSwitch* modeSwitch = debugtools::ProductionModeSwitchScene::Build();
    StepFrames(1);
    for (int i = 0; i < 6; ++i) {
        // The spot that opens the hand-built switch lies outside this one's corner, which starts
        // at 760.
        engine::InputSimulator::Tap({500, 500});
        StepFrames(2);
    }
    // Lets the gesture time out, after which the switch ends without its popup.
    StepSeconds(2.0f);
    EXPECT_FALSE(modeSwitch->m_ModePopup->gameObject()->activeSelf());
    EXPECT_TRUE(modeSwitch->IsEnd);
}

} // namespace
