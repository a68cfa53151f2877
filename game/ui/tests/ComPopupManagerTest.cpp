// The game's popup stack: what each hide type hides and what comes back, popups that stay on top,
// popups that go without closing (destroyed by themselves or with their scene), one close from any
// of its paths, and the popup analytics event of the close.
#include "game/ui/tests/PopupTestSupport.h"

#include "game/ui/PopupTemplates.h"
#include "game/ui/SceneUiCanvas.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Graphic.h"

#include <map>
#include <sstream>

namespace popuptest {

// The keys are valid only between SetUp and TearDown, which register and unregister the templates.
// A popup shown by key carries that key as its popupKey, and the signal trace prints it in full,
// as in "shown StackTest/Plain", so renaming a key means changing the expected traces too.
constexpr const char* kPlain = "StackTest/Plain";
constexpr const char* kOnTop = "StackTest/OnTop";

// A start page that brings its own event system, as the program's does, and a map that brings none:
// a canvas with one button that counts its presses.
int g_mapPresses = 0;
HF_SCENE("StackTestStartPage", 90, [](engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
})
void BuildStackTestMap() {
    auto* canvas = engine::GameObject::Create("MapCanvas");
    game::SceneUiCanvas::Make(canvas);
    auto* button = engine::GameObject::Create("MapButton", canvas->transform());
    game::SceneUiCanvas::Place(button, {300.0f, 150.0f}, {0.5f, 0.5f});
    // The counter is a global because the scene builder runs outside the fixture and cannot
    // capture a test's variable. A test that reads it has to reset it first.
    button->AddComponent<engine::Button>()->onClick().AddListener([] { ++g_mapPresses; });
}
HF_SCENE("StackTestMap", 91, [](engine::Scene) { BuildStackTestMap(); })

class ComPopupManagerTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The object is named "Plain" while its key is "StackTest/Plain". The difference matters:
        // a popup shown from a loaded template takes the object's name as its key, and a test
        // below tells the two apart by it.
        engine::Templates::Register(kPlain, [] {
            auto* root = engine::GameObject::Create("Plain");
            auto* popup = root->AddComponent<game::ComPopupBase>();
            game::PopupTemplates::AddFrame(*popup, "txt_title");
            // Tests that close by hand press this button at "Body/CloseBtn". The on-top template
            // has no such button, so its popups are closed from code.
            game::PopupTemplates::AddCloseButton(*popup);
            return root;
        });
        engine::Templates::Register(kOnTop, [] {
            auto* root = engine::GameObject::Create("OnTop");
            auto* popup = root->AddComponent<game::ComPopupBase>();
            // The flag is part of the template, so a test gets an on-top popup by choosing the key
            // and passes nothing else for it.
            popup->forceOnTop = true;
            game::PopupTemplates::AddFrame(*popup, "txt_title");
            return root;
        });
    }
    void TearDown() override {
        // The base is torn down first, while both templates are still registered. They are
        // unregistered afterwards so that they do not reach the next test.
        PopupTest::TearDown();
        engine::Templates::Unregister(kPlain);
        engine::Templates::Unregister(kOnTop);
    }

    // "A=S B=H": each popup still there, in push order: S shown, G shown with its grey background
    // hidden, H hidden.
    std::string Shown() {
        std::string out;
        for (const auto& [label, ref] : popups_) {
            game::ComPopupBase* p = ref.get();
            // A popup can go in two ways: its reference is already empty, or the object still
            // exists but is marked for destruction. Both count as gone and leave no entry in the
            // text.
            if (p == nullptr || p->IsDestroyPending()) {
                continue;
            }
            // A popup without a grey background object gives false here, so while active it reads
            // "G", the same as one whose background was switched off.
            const bool gray = p->grayBg && p->grayBg->gameObject()->activeSelf();
            // Hidden is tested before the background, so a hidden popup reads "H" whatever its
            // background says. With A hidden and B in front the result is "A=H B=S"; the space
            // goes in only once something has been written.
            out += (out.empty() ? "" : " ") + label + "=" +
                   (!p->gameObject()->activeSelf() ? "H" : gray ? "S" : "G");
        }
        return out;
    }
    // Runs one step written as words. Missing words stay empty: "close C" leaves kind and hide
    // blank, which is fine because only push reads them. Close, destroy and hide need a label that
    // was pushed earlier in the same case.
    void Run(const std::string& op) {
        std::istringstream in(op);
        std::string verb, label, kind, hide;
        in >> verb >> label >> kind >> hide;
        if (verb == "push") {
            // An unknown hide type makes the at() lookup below throw, so a typing mistake in a
            // case stops the test instead of silently picking some type. An unknown kind, by
            // contrast, falls back to the plain template.
            const std::map<std::string, game::PrePopHideType> hides{{"HideAll", game::PrePopHideType::HideAll},
                                                                    {"HideGrayBg", game::PrePopHideType::HideGrayBg},
                                                                    {"NotHide", game::PrePopHideType::NotHide}};
            Popup(label) = engine::Ref<game::ComPopupBase>(
                manager().ShowPopupWithBase(kind == "OnTop" ? kOnTop : kPlain, hides.at(hide)));
        } else if (verb == "close") {
            Popup(label)->CloseWithoutAnimation();
        } else if (verb == "destroy") {
            // Destroys the object without calling any close method, so the manager has to notice
            // the loss by itself.
            engine::Object::Destroy(Popup(label)->gameObject());
        } else if (verb == "hide") {
            // Switches the object off directly, as game code might, and not through the stack. The
            // stack must later tell this apart from its own hiding.
            Popup(label)->gameObject()->SetActive(false);
        }
        // Destruction and the stack's answer to it may need a frame, so the result is read only
        // after one has passed.
        StepFrames(1);
    }

    // Finds the reference for a label, or adds an empty one at the end. The returned reference
    // points into the vector and may dangle once another label is added, so use it at once.
    // Pushing a label twice would keep its old place, so each case uses a label for one push only.
    engine::Ref<game::ComPopupBase>& Popup(const std::string& label) {
        for (auto& [name, ref] : popups_) {
            if (name == label) {
                return ref;
            }
        }
        return popups_.emplace_back(label, engine::Ref<game::ComPopupBase>()).second;
    }

    // In push order.
    std::vector<std::pair<std::string, engine::Ref<game::ComPopupBase>>> popups_;
};

// One scenario: the steps share a single stack, and each expected text describes the whole stack
// after its step, not just the popup that the step touched.
struct StackCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> steps; // operation, what shows afterwards
};

TEST_F(ComPopupManagerTest, EachHideTypeHidesWhatItShouldAndWhatLeavesTheStackShowsTheRestAgain) {
    // In the grey background case B takes away A's background, then C hides both. Closing C must
    // give "A=G B=S" and not "A=S", because B is still above A. In the middle case, destroying B
    // leaves A hidden, since C still covers it; A returns only when C closes.
    const std::vector<StackCase> cases = {
        {"hide all, not hide",
         {{"push A Plain HideAll", "A=S"},
          {"push B Plain HideAll", "A=H B=S"},
          {"push C Plain NotHide", "A=H B=S C=S"},
          {"close C", "A=H B=S"},
          {"close B", "A=S"}}},
        {"grey backgrounds",
         {{"push A Plain HideAll", "A=S"},
          {"push B Plain HideGrayBg", "A=G B=S"},
          {"push C Plain HideAll", "A=H B=H C=S"},
          {"close C", "A=G B=S"},
          {"close B", "A=S"}}},
        {"a popup on top is never hidden",
         {{"push T OnTop HideAll", "T=S"},
          {"push A Plain HideAll", "T=S A=S"},
          {"push B Plain HideAll", "T=S A=H B=S"},
          {"close B", "T=S A=S"},
          {"close T", "A=S"}}},
        {"destroyed without closing",
         {{"push A Plain HideAll", "A=S"},
          {"push B Plain HideAll", "A=H B=S"},
          {"destroy B", "A=S"},
          {"destroy A", ""}}},
        {"destroyed in the middle",
         {{"push A Plain HideAll", "A=S"},
          {"push B Plain NotHide", "A=S B=S"},
          {"push C Plain HideAll", "A=H B=H C=S"},
          {"destroy B", "A=H C=S"},
          {"close C", "A=S"}}},
        {"what the game hid itself stays hidden",
         {{"push A Plain HideAll", "A=S"},
          {"hide A", "A=H"},
          {"push B Plain HideAll", "A=H B=S"},
          {"close B", "A=H"}}},
    };
    for (const StackCase& c : cases) {
        // Labels start again from A in each case, so old references must go first or a new push
        // would reuse their places.
        popups_.clear();
        for (const auto& [op, expected] : c.steps) {
            Run(op);
            EXPECT_EQ(Shown(), expected) << c.name << ", after " << op;
        }
        // The stack counts exactly what is left.
        int left = 0;
        for (const auto& [label, ref] : popups_) {
            left += ref && !ref->IsDestroyPending() ? 1 : 0;
        }
        // The manager's own count is compared with the references, which catches a popup that left
        // the screen but is still on the stack. Such a leftover would not show in the texts above.
        EXPECT_EQ(manager().PopupCount(), left) << c.name;
        EXPECT_EQ(manager().hasPopup(), left > 0) << c.name;
        // Some cases end with a popup still open, such as A in the middle case. It is closed here,
        // and given a frame to go, so that the next case begins with an empty stack.
        for (auto* open : manager().existPopupList()) {
            open->CloseWithoutAnimation();
        }
        StepFrames(1);
    }
}

TEST_F(ComPopupManagerTest, PopupsGoUnderTheUiRootOrTheirParentAndAreFoundByKey) {
    auto* scene = engine::GameObject::Create("SceneCanvas");
    // This call leaves out both the hide type and the parent, so it also checks that the default
    // parent is the manager's UI root.
    game::ComPopupBase* plain = manager().ShowPopupWithBase(kPlain);
    game::ComPopupBase* under = manager().ShowPopupWithBase(kPlain, game::PrePopHideType::NotHide, scene->transform());
    game::ComPopupBase* onTop = manager().ShowPopupWithBase(kOnTop, game::PrePopHideType::NotHide);
    EXPECT_EQ(plain->transform()->parent(), manager().uiRootWidth.get());
    EXPECT_EQ(under->transform()->parent(), scene->transform());
    EXPECT_EQ(onTop->transform()->parent(), nullptr) << "a popup on top stays out of the popup root";
    EXPECT_EQ(manager().GetExistPopBase(kPlain), under) << "the newest with the key";
    EXPECT_EQ(manager().GetExistPopBase("StackTest/None"), nullptr);

    // The scene goes, and with it the popup under it; the stack forgets it.
    engine::Object::Destroy(scene);
    StepFrames(1);
    EXPECT_EQ(manager().GetExistPopBase(kPlain), plain);
    EXPECT_EQ(manager().PopupCount(), 2);
}

TEST_F(ComPopupManagerTest, TheCallbackRunsRightAfterThePushAndAMissingTemplateIsNone) {
    std::vector<std::string> seen;
    // The callback notes both key and count, so "StackTest/Plain 1" proves that the popup was
    // already keyed and on the stack when the callback ran. No frame is stepped before the check,
    // so the callback must run within the call itself.
    auto* popup = manager().ShowPopupWithBase(kPlain, game::PrePopHideType::HideAll, nullptr,
                                              [&](game::ComPopupBase* p) {
                                                  seen.push_back(p->popupKey + " " +
                                                                 std::to_string(manager().PopupCount()));
                                              });
    EXPECT_EQ(seen, std::vector<std::string>{"StackTest/Plain 1"});
    EXPECT_TRUE(trace_.empty()) << "before its first frame";
    auto* templ = engine::Resources::Load<engine::GameObject>(kPlain);
    engine::GameObject* copy = manager().ShowPopupByPrefab(templ, game::PrePopHideType::NotHide, nullptr,
                                                           [&](game::ComPopupBase* p) { seen.push_back(p->popupKey); });
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(seen.back(), "Plain") << "a copy of a loaded template is keyed by the template's name";
    EXPECT_NE(popup, nullptr);

    // Neither way of asking for an unknown key may push anything: the count below is still 2, from
    // the two popups shown above.
    EXPECT_EQ(manager().ShowPopupWithBase("StackTest/None"), nullptr);
    EXPECT_EQ(manager().ShowPopupWithPrefab("StackTest/None"), nullptr);
    ExpectLogContains("Prefab is null :StackTest/None");
    EXPECT_EQ(manager().PopupCount(), 2);
}

TEST_F(ComPopupManagerTest, ButtonBackKeyAndRemoveSignalTogetherCloseAPopupOnceAfterItsExitOnUnscaledTime) {
    std::vector<std::string> calls;
    game::ComPopupBase* popup = manager().ShowPopupWithBase(kPlain);
    // The handlers are added before the first frame is stepped, so that no signal of the entrance
    // can be missed.
    popup->onWillClose.Subscribe([&](game::ComPopupBase*) { calls.push_back("will close"); });
    popup->onClose.Subscribe([&](game::ComPopupBase*) { calls.push_back("close"); });
    popup->onShowed.Subscribe([&](game::ComPopupBase*) { calls.push_back("showed"); });
    // The event count checked at the end depends on this name: a popup with neither analytics name
    // sends no event when it closes.
    popup->m_DDNAPopupName = "Plain";
    StepFrames(1);
    EXPECT_EQ(trace_, std::vector<std::string>{"shown StackTest/Plain"});
    EXPECT_FALSE(popup->handleBackEvent) << "no input during the entrance";
    Click(popup, "Body/CloseBtn");
    EXPECT_TRUE(back_->Press()) << "the key is taken while the popup shows";
    EXPECT_TRUE(calls.empty()) << "a close during the entrance is ignored";

    // The extra 0.05 s carries the clock safely past the end of the entrance. Only then does the
    // popup accept input and report that it has been shown.
    StepSeconds(popup->maxAnimTime + 0.05f);
    EXPECT_EQ(calls, std::vector<std::string>{"showed"});
    EXPECT_TRUE(popup->handleBackEvent);
    EXPECT_FLOAT_EQ(popup->scaleCanvas->transform()->localScale().x, 1.0f);

    // Game time stops; all three paths at once.
    engine::Time::set_timeScale(0.0f);
    Click(popup, "Body/CloseBtn");
    EXPECT_TRUE(back_->Press());
    // No frame passes between the three requests, so the second and third arrive while the first
    // is still being carried out. Each signal and the analytics event must nevertheless occur
    // once.
    binder().GetInstance<studio::MirraRemovePopupSignal>()->Dispatch();
    EXPECT_TRUE(manager().hasPopup()) << "it plays its exit first";
    StepSeconds(popup->maxAnimTime + 0.05f);
    // The time scale is global, so it is put back before the checks and cannot slow down what runs
    // later.
    engine::Time::set_timeScale(1.0f);

    EXPECT_EQ(calls, (std::vector<std::string>{"showed", "will close", "close"}));
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown StackTest/Plain", "closed StackTest/Plain"}));
    EXPECT_EQ(Events("popUp").size(), 1u);
    EXPECT_FALSE(manager().hasPopup());
    EXPECT_TRUE(back_->listeners.empty()) << "a closed popup no longer takes the back key";
}

TEST_F(ComPopupManagerTest, TheBackKeyLeavesAPopupThatRefusesItButIsStillTaken) {
    game::ComPopupBase* popup = manager().ShowPopupWithBase(kPlain);
    popup->forceHandleBackEvent = false;
    // Waits out the entrance. A press during it is ignored for any popup and would prove nothing
    // about the flag.
    StepSeconds(1.0f);
    EXPECT_TRUE(back_->Press());
    StepSeconds(1.0f);
    EXPECT_TRUE(manager().hasPopup());
    // Without its exit effects a close is immediate, and onWillClose is skipped.
    int willClose = 0;
    popup->onWillClose.Subscribe([&](game::ComPopupBase*) { ++willClose; });
    // No frame is stepped before the checks, so the popup has to leave the stack within this call.
    popup->CloseWithoutAnimation();
    EXPECT_FALSE(manager().hasPopup());
    EXPECT_EQ(willClose, 0);
}

TEST_F(ComPopupManagerTest, LeavingTheSceneClosesAPopupStillInItsEntrance) {
    manager().ShowPopupWithBase(kPlain);
    StepFrames(1);
    // Unlike the button and the back key, this signal is not ignored during the entrance. It also
    // does not wait for an exit animation: the stack is empty before another frame runs.
    binder().GetInstance<studio::MirraRemovePopupSignal>()->Dispatch();
    EXPECT_FALSE(manager().hasPopup());
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown StackTest/Plain", "closed StackTest/Plain"}));
    StepFrames(1);
}

TEST_F(ComPopupManagerTest, APopupHiddenBeforeItsFirstFrameStillLeavesWithItsScene) {
    // Two popups asked for in one frame: the lower one is hidden before it ever starts.
    engine::Ref<game::ComPopupBase> lower(manager().ShowPopupWithBase(kPlain));
    engine::Ref<game::ComPopupBase> upper(manager().ShowPopupWithBase(kPlain));
    StepFrames(1);
    // The rest means nothing unless the default hide type really hid the lower popup, so the test
    // stops here if it did not.
    ASSERT_FALSE(lower->gameObject()->activeSelf());
    StepSeconds(upper->maxAnimTime + 0.05f);

    binder().GetInstance<studio::MirraRemovePopupSignal>()->Dispatch();
    StepSeconds(1.0f);

    EXPECT_FALSE(lower.IsAlive()) << "the lower popup went with the scene";
    EXPECT_FALSE(upper.IsAlive());
    EXPECT_FALSE(manager().hasPopup()) << "nothing is left to stall a queue waiting for no popup";
    // The closed signals are counted and not compared as a list, which leaves open which popup
    // goes first.
    EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "closed StackTest/Plain"), 2);
}

TEST_F(ComPopupManagerTest, APopupClosedInTheFrameItWasShownSendsItsClosedSignal) {
    game::ComPopupBase* popup = manager().ShowPopupWithBase(kPlain);
    // Closes before any frame has run. The trace must hold the closed signal alone, with no shown
    // signal before it.
    popup->CloseWithoutAnimation();
    StepFrames(1);
    EXPECT_FALSE(manager().hasPopup());
    EXPECT_EQ(trace_, std::vector<std::string>{"closed StackTest/Plain"});
}

// One popup's settings and the event its close should send. The third row fills in both names to
// show that stringName wins over ddnaName.
struct EventCase {
    const char* stringName;
    const char* ddnaName;
    bool autoOpen;
    analytics::DDNAPopupResult result;
    const char* expected; // name:result:open type, or "" for no event
};

TEST_F(ComPopupManagerTest, TheCloseSendsThePopupEventUnderItsAnalyticsName) {
    const std::vector<EventCase> cases = {
        {"", "", false, analytics::DDNAPopupResult::Close, ""},
        {"", "Store_Main", false, analytics::DDNAPopupResult::Close, "Store_Main:Close:requiredClick"},
        {"fashioncontest_main", "Store_Main", true, analytics::DDNAPopupResult::GO,
         "fashioncontest_main:GO:auto"},
        {"", "LevelUp", true, analytics::DDNAPopupResult::OK, "LevelUp:OK:auto"},
    };
    for (const EventCase& c : cases) {
        // Events pile up across rows, so they are cleared for the size check to count this row's
        // event alone.
        events_.clear();
        game::ComPopupBase* popup = manager().ShowPopupWithBase(kPlain);
        popup->gameDDNAPopupStringName = c.stringName;
        popup->m_DDNAPopupName = c.ddnaName;
        popup->set_IsAutoOpen(c.autoOpen);
        EXPECT_EQ(popup->autoOpenType, c.autoOpen ? 1 : 0);
        // Rows that expect Close leave the field untouched and so check the popup's default result
        // as well.
        if (c.result != analytics::DDNAPopupResult::Close) {
            popup->m_DDNAPopupResult = c.result;
        }
        popup->m_GameDDNAPopupSpend.energySpend = 3;
        // Three kinds of extra parameter: a normal one that must arrive, one with an empty name
        // that must be dropped, and one with an empty value that keeps its name and reads back as
        // "-".
        popup->AddDDNAParamters("popUpLocation", std::string("fashioncontest_vote"));
        popup->AddDDNAParamters("", std::string("dropped"));
        popup->AddDDNAParamters("empty", std::any());
        popup->CloseWithoutAnimation();
        // Read straight after the close with no frame between, so the event must be sent during
        // the close itself.
        auto sent = Events("popUp");
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(sent.empty()) << c.ddnaName;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.expected;
        const SentEvent& e = sent.front();
        EXPECT_EQ(e.Text("popUpName") + ":" + e.Text("popupResult") + ":" + e.Text("popUpOpenType"), c.expected);
        EXPECT_EQ(e.Text("energySpend"), "3");
        EXPECT_EQ(e.Text("popUpLocation"), "fashioncontest_vote");
        EXPECT_EQ(e.Text("empty"), "-");
        EXPECT_EQ(e.parameters.count(""), 0u);
    }
    StepFrames(1);
}

// The first popup of a session opens on the start page (the cloud save's note), so the popups'
// manager is made there; the map that follows still takes a player's tap.
TEST_F(ComPopupManagerTest, AfterTheFirstPopupOpenedOnTheStartPageTheMapTakesATap) {
    engine::SceneManager::LoadScene("StackTestStartPage");
    StepFrames(2);
    engine::Ref<game::ComPopupBase> note(manager().ShowPopupWithBase(kPlain));
    // Lets the entrance finish, since a tap on the close button would be ignored before that. The
    // same wait after the tap leaves time for the exit.
    StepSeconds(1.0f);
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Tap(game::ScreenTouch::Find(note->transform(), "Body/CloseBtn"), &why)) << why;
    StepSeconds(1.0f);
    EXPECT_FALSE(manager().hasPopup());

    // The map's builder creates no event system, so the tap below can only work if one is still
    // present after the start page has been replaced.
    engine::SceneManager::LoadScene("StackTestMap");
    StepFrames(2);
    g_mapPresses = 0;
    engine::GameObject* button = game::ScreenTouch::FindInScenes("MapCanvas", "MapButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(game::ScreenTouch::Tap(button, &why)) << why;
    // A tap takes effect over the following frames, so the count is read after a few of them. It
    // must be exactly 1: neither lost nor delivered twice.
    StepFrames(3);
    EXPECT_EQ(g_mapPresses, 1);
}

} // namespace popuptest
