// The framework test suites behind the debug panel's test buttons: the popup lists a suite's cases,
// a press asks the preconditions in order and colours the case's own lamp by its result, the
// publishing suite runs against the publisher bridge over the SDK stand-in, and nothing opens or
// runs outside a development build with the debug settings on.
#include "debug/panel/DebugPanel.h"
#include "debug/tools/ExampleShopButtonView.h"
#include "debug/tools/PublishingTestSuite.h"
#include "debug/tools/TestCaseView.h"
#include "debug/tools/TestSuite.h"
#include "debug/tools/TestSuiteView.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/ConfigurationService.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/services/NullServices.h"
#include "framework/services/modality/AppModalHandle.h"
#include "framework/services/modality/ModalSignals.h"
#include "framework/services/publishing/ShowInterstitialCommand.h"
#include "framework/services/sound/SoundManager.h"
#include "platform/publishing/LpxBannerAdsProvider.h"
#include "platform/publishing/tests/AdsPublishingSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EscapedExceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using debugtools::TestCaseResult;
using debugtools::TestCaseResultCode;
using debugtools::TestCaseView;
using debugtools::TestPrecondition;
using debugtools::TestSuiteView;
using sdk::PublisherSdk;

// Shows test suites through the debug panel, presses their rows and checks lamp, details and side
// effects. Some tests fill a suite of their own through Show; the others open the publishing suite
// by its operation name or hand a suite to LoadModal. A press checks the case's preconditions,
// runs its action and waits for a report, which may come at once, later or not at all. The panel
// and its popups share one canvas, so Popups searches that canvas and TearDown removes them all
// with it.
class TestSuitesTest : public adspubtest::PublishingWorldTest {
protected:
    void SetUp() override {
        PublishingWorldTest::SetUp();
        fw::BuildSettings::set_DevelopmentBuild(true);
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        ASSERT_NE(debug, nullptr);
        // The settings object is shared between tests, so the module is added only when it is not
        // there yet.
        if (studio::CommonDebugData::SettingsInstance() == nullptr) {
            debug->AddModule(std::make_unique<studio::CommonDebugData>());
        }
        debug->set_IsEnabled(true);
        auto& b = binder();
        // All bindings are made before the panel exists, so that the panel and what it creates can
        // have their dependencies filled from the first frame on.
        b.Bind<fw::StartSignal>().ToSingleton();
        b.Bind<fw::StartSceneSignal>().ToSingleton();
        b.Bind<fw::GameStateModel>().ToSingleton();
        b.Bind<fw::ModalOpenedSignal>().ToSingleton();
        b.Bind<fw::ModalClosedSignal>().ToSingleton();
        // The back button and the social service get null versions, which meet the dependency
        // without doing real work.
        b.Bind<fw::IBackButtonService>().To<fw::NullBackButtonService>().ToSingleton();
        b.Bind<fw::ConfigurationService>().ToSingleton();
        b.Bind<fw::ISocialService>().To<fw::NullSocialProvider>().ToSingleton();
        b.Bind<fw::LpxRestartAppSignal>().ToSingleton();
        b.Bind<fw::RequestAppShelfSignal>().ToSingleton();
        b.Bind<fw::BannerAdsShownSignal>().ToSingleton();
        b.Bind<fw::BannerAdsHiddenSignal>().ToSingleton();
        b.Bind<fw::BannerAdsWillDisplaySignal>().ToSingleton();
        b.Bind<fw::BannerAdsClosedSignal>().ToSingleton();
        b.Bind<fw::IBannerAds>().To<platform::LpxBannerAdsProvider>().ToSingleton();
        // Ties the signal to its command: a request for an interstitial has an effect only because
        // a command runs for it.
        commands().Bind<fw::RequestInterstitialSignal>().To<fw::ShowInterstitialCommand>();
        // Only counts the requests, so a test can tell that a refused case sent none.
        Get<fw::RequestAppShelfSignal>()->AddListener([this] { ++appShelfRequests_; });

        canvas_ = engine::GameObject::Create("DebugCanvas", root_->transform());
        panel_ =
            engine::GameObject::Create("DebugPanel", canvas_->transform())->AddComponent<debugtools::DebugPanel>();
        StepFrames(1);
        // Drops the lines written during set-up, so that later log checks see only what the test
        // caused.
        ClearLog();
    }
    void TearDown() override {
        // The canvas goes first and takes the panel and any open popup with it, while the services
        // they use still exist.
        engine::Object::DestroyImmediate(canvas_);
        studio::DebugSettings::Instance()->set_IsEnabled(false);
        fw::BuildSettings::Reset();
        PublishingWorldTest::TearDown();
    }

    // The popups open beside the panel, each with its rows in order.
    std::vector<TestSuiteView*> Popups() {
        std::vector<TestSuiteView*> open;
        // The argument true includes inactive popups, so a hidden one would still be found.
        for (TestSuiteView* view : canvas_->GetComponentsInChildren<TestSuiteView>(true)) {
            open.push_back(view);
        }
        return open;
    }
    static std::vector<TestCaseView*> Rows(TestSuiteView* popup) {
        std::vector<TestCaseView*> rows;
        for (TestCaseView* row : popup->layout->GetComponentsInChildren<TestCaseView>(true)) {
            rows.push_back(row);
        }
        return rows;
    }
    static std::string Label(TestCaseView* row) {
        return row->ActButton->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
    }
    static std::string Details(TestCaseView* row) { return row->details->text(); }
    static engine::Color Lamp(TestCaseView* row) { return row->resultImage->color(); }
    static void Press(TestCaseView* row) { row->ActButton->onClick().Invoke(); }
    TestCaseView* Row(TestSuiteView* popup, const std::string& label) {
        for (TestCaseView* row : Rows(popup)) {
            if (Label(row) == label) {
                return row;
            }
        }
        ADD_FAILURE() << "no row " << label;
        return nullptr;
    }
    // A suite of the test's own cases, shown through the panel.
    TestSuiteView* Show(const std::function<void(debugtools::TestSuite&)>& fill) {
        // The suite is created through the binder, so it gets its dependencies, and is then filled
        // before the popup reads its cases.
        auto suite = binder().Create<debugtools::TestSuite>();
        fill(*suite);
        panel_->LoadModal(suite, TestSuiteView::kTemplatePath);
        auto popups = Popups();
        // The last popup found is taken as the one just opened; null means that none is open, so
        // callers check the result first.
        return popups.empty() ? nullptr : popups.back();
    }

    engine::GameObject* canvas_ = nullptr;
    debugtools::DebugPanel* panel_ = nullptr;
    int appShelfRequests_ = 0;
};

TEST_F(TestSuitesTest, EachPressColoursOnlyItsOwnCaseByItsResult) {
    // Two of the cases below throw, one in its action and one in its precondition, and this tells
    // the harness to expect it.
    hftest::ExpectEscapedExceptions(); // a case that throws, on purpose
    // Declared outside the suite, so the report function survives the popup and can still be
    // called after it has closed.
    std::function<void(const TestCaseResult&)> late;
    TestSuiteView* popup = Show([&](debugtools::TestSuite& suite) {
        struct Case {
            const char* label;
            TestCaseResultCode code;
            const char* details;
        };
        for (const Case& c : {Case{"pass", TestCaseResultCode::Success, "Success!"},
                              Case{"fail", TestCaseResultCode::Failure, "Failed"},
                              Case{"unsure", TestCaseResultCode::Inconclusive, "look at the screen"},
                              Case{"no text", TestCaseResultCode::Success, ""}}) {
            // The case is captured by copy, because the action runs on a press, long after this
            // loop's list is gone. The precondition is fixed as met, so its message is never
            // shown.
            suite.AddTest([c](const auto& report) { report(TestCaseResult::Create(c.code, c.details)); },
                          c.label, "before", true, "");
        }
        // Stores the report function instead of calling it, which leaves the case without a result
        // for now.
        suite.AddTest([&late](const auto& report) { late = report; }, "later", "waiting");
        suite.AddTest([](const auto&) {}, "silent", "as it was");
        suite.AddTest([](const auto&) -> void { throw std::runtime_error("service gone"); }, "throws", "");
        // A precondition that throws counts as unmet: its message is shown, and the lamp is
        // magenta, not the red of a failed action.
        suite.AddTest([](const auto&) {}, "bad condition", "",
                      {TestPrecondition::Create([]() -> bool { throw std::runtime_error("no model"); },
                                                "Cannot check")});
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), canvas_->transform());
    auto rows = Rows(popup);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(Label(rows[0]), "pass");
    EXPECT_EQ(Details(rows[4]), "waiting");
    // The colour a lamp has before any press, used below for the cases that have not reported.
    const engine::Color untouched = Lamp(rows[0]);

    // Every row is pressed before anything is checked, so a result written to the wrong row would
    // show up.
    for (TestCaseView* row : rows) {
        Press(row);
    }
    struct Expect {
        const char* label;
        engine::Color lamp;
        const char* details;
    };
    // An empty result text leaves the details as they were: "no text" turns green but keeps
    // "before". An exception from the action turns its lamp red and puts its message in the
    // details.
    const Expect expected[] = {
        {"pass", engine::Color::green(), "Success!"},
        {"fail", engine::Color::red(), "Failed"},
        {"unsure", engine::Color::yellow(), "look at the screen"},
        {"no text", engine::Color::green(), "before"},
        {"later", untouched, "waiting"},
        {"silent", untouched, "as it was"},
        {"throws", engine::Color::red(), "service gone"},
        {"bad condition", engine::Color::magenta(), "Cannot check"},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.label);
        TestCaseView* row = Row(popup, e.label);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Lamp(row), e.lamp);
        EXPECT_EQ(Details(row), e.details);
    }

    // A result that arrives later colours its own case only, and none after the popup is gone.
    ASSERT_TRUE(late);
    // The stored report still leads to its own row, long after other rows have been pressed;
    // "pass" keeps its green.
    late(TestCaseResult::Create(TestCaseResultCode::Failure, "timed out"));
    EXPECT_EQ(Lamp(Row(popup, "later")), engine::Color::red());
    EXPECT_EQ(Lamp(Row(popup, "pass")), engine::Color::green());
    popup->closeButton->onClick().Invoke();
    StepFrames(1);
    EXPECT_TRUE(Popups().empty());
    // No check follows, since no row is left to look at: the call and the next frame just have to
    // get through without a popup.
    late(TestCaseResult::Create(TestCaseResultCode::Success, "after close"));
    StepFrames(1);
}

TEST_F(TestSuitesTest, OnlyTheFirstUnmetPreconditionIsReportedAndTheActionDoesNotRun) {
    // The conditions below hold these flags by reference, so each press sees their present values.
    bool networkUp = false;
    bool haveEvents = false;
    int runs = 0;
    TestSuiteView* popup = Show([&](debugtools::TestSuite& suite) {
        suite.AddTest(
            [&runs](const auto& report) {
                ++runs;
                report(TestCaseResult::Create(TestCaseResultCode::Success, "ran"));
            },
            "live", "",
            {TestPrecondition::Create([&] { return networkUp; }, "No Network Connection"),
             TestPrecondition::Create([&] { return haveEvents; }, "No Available Events")});
        // Here the flag is passed by value while it is still false, so the case stays blocked
        // whatever the flag becomes later.
        suite.AddTest(
            [&runs](const auto& report) {
                ++runs;
                report(TestCaseResult::Create(TestCaseResultCode::Success, "ran"));
            },
            "fixed", "", networkUp, "fixed when built");
    });
    ASSERT_NE(popup, nullptr);
    struct Step {
        const char* what;
        bool network;
        bool events;
        engine::Color lamp;
        const char* details;
        // The number of runs since the start of the test, not of this step.
        int runs;
    };
    const Step steps[] = {
        {"both unmet: the first is shown", false, false, engine::Color::magenta(), "No Network Connection",
         0},
        {"second unmet", true, false, engine::Color::magenta(), "No Available Events", 0},
        {"all met: the action runs", true, true, engine::Color::green(), "ran", 1},
    };
    // One popup serves all steps, so the lamp goes from magenta to green as the conditions become
    // true, and an earlier refusal does not stick.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        networkUp = s.network;
        haveEvents = s.events;
        Press(Row(popup, "live"));
        EXPECT_EQ(Lamp(Row(popup, "live")), s.lamp);
        EXPECT_EQ(Details(Row(popup, "live")), s.details);
        EXPECT_EQ(runs, s.runs);
    }
    // A condition fixed when the suite was built stays as it was then.
    Press(Row(popup, "fixed"));
    EXPECT_EQ(Lamp(Row(popup, "fixed")), engine::Color::magenta());
    EXPECT_EQ(Details(Row(popup, "fixed")), "fixed when built");
    // Still 1 from the third step above: the network flag is true by now, but the blocked case did
    // not run.
    EXPECT_EQ(runs, 1);
}

TEST_F(TestSuitesTest, PublishingSuiteKeepsItsReadinessFromWhenItOpened) {
    // Opens the suite the way the debug panel does it, by operation name, and not through Show.
    panel_->RunOperation("OnTestPublishing", "");
    auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    TestSuiteView* first = popups[0];
    std::vector<std::string> labels;
    for (TestCaseView* row : Rows(first)) {
        labels.push_back(Label(row));
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Show Session Start", "Show Rewarded Ads", "Show Interstitial",
                                        "Show Banners", "Hide Banners", "MoreApps"}));
    // The ads become ready only after the popup has opened. The refusals below show that readiness
    // was read when the suite was built, not at the press.
    SetReady(PublisherSdk::kRewardedAds, "rv", true);
    SetReady(PublisherSdk::kInterstitials, "sceneTransitions", true);
    struct Expect {
        const char* label;
        const char* details;
    };
    for (const Expect& e : {Expect{"Show Rewarded Ads", "Rewarded ads are not ready"},
                            Expect{"Show Interstitial", "Scene Transitions location is not ready"},
                            Expect{"Show Banners", "Banner ads are not active"},
                            Expect{"MoreApps", "More apps location is not ready"}}) {
        SCOPED_TRACE(e.label);
        Press(Row(first, e.label));
        EXPECT_EQ(Lamp(Row(first, e.label)), engine::Color::magenta());
        EXPECT_EQ(Details(Row(first, e.label)), e.details);
    }
    EXPECT_EQ(native().Showing(PublisherSdk::kRewardedAds), "");
    EXPECT_EQ(appShelfRequests_, 0);
    first->closeButton->onClick().Invoke();
    StepFrames(1);

    // Opened again, the suite sees the ads that are ready now.
    panel_->RunOperation("OnTestPublishing", "");
    popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    TestSuiteView* second = popups[0];
    Press(Row(second, "Show Rewarded Ads"));
    EXPECT_NE(native().Showing(PublisherSdk::kRewardedAds), "");
    // The ad is on screen but not closed, so there is no result yet. "MoreApps" has not been
    // pressed in this popup, so its lamp gives the starting colour to compare with.
    EXPECT_EQ(Lamp(Row(second, "Show Rewarded Ads")), Lamp(Row(second, "MoreApps")));
    // The result of the rewarded case comes only when the ad closes, and it is read after two more
    // frames.
    CloseShown(PublisherSdk::kRewardedAds, true);
    StepFrames(2);
    EXPECT_EQ(Lamp(Row(second, "Show Rewarded Ads")), engine::Color::green());
    EXPECT_EQ(Details(Row(second, "Show Rewarded Ads")), "Successfully shown");

    Press(Row(second, "Show Interstitial"));
    // The interstitial is shown at the same location that was set ready above.
    EXPECT_EQ(native().Showing(PublisherSdk::kInterstitials), "sceneTransitions");
    CloseShown(PublisherSdk::kInterstitials);
    // No frame is stepped here: the interstitial's result is on the row as soon as the ad has
    // closed.
    EXPECT_EQ(Lamp(Row(second, "Show Interstitial")), engine::Color::green());
    EXPECT_EQ(Details(Row(second, "Show Interstitial")), "Successfully shown");
}

TEST_F(TestSuitesTest, NothingOpensOrRunsOutsideADevelopmentBuildWithTheDebugSettingsOn) {
    struct Case {
        const char* what;
        bool developmentBuild;
        bool debugSettings;
    };
    // Each case closes one of the two conditions and leaves the other open, so each one alone has
    // to be enough to refuse.
    for (const Case& c :
         {Case{"not a development build", false, true}, Case{"debug settings off", true, false}}) {
        SCOPED_TRACE(c.what);
        fw::BuildSettings::set_DevelopmentBuild(c.developmentBuild);
        studio::DebugSettings::Instance()->set_IsEnabled(c.debugSettings);
        // Cleared in each pass, so the refusal message found below cannot come from the previous
        // one.
        ClearLog();
        panel_->RunOperation("OnTestPublishing", "");
        int runs = 0;
        auto suite = binder().Create<debugtools::TestSuite>();
        suite->AddTest([&runs](const auto&) { ++runs; }, "case", "");
        // The second way in, with a ready suite and no operation name, must be refused as well.
        panel_->LoadModal(suite, TestSuiteView::kTemplatePath);
        EXPECT_TRUE(Popups().empty());
        EXPECT_TRUE(LogContains("debug settings on"));

        // A popup listed while allowed does not run its cases once the switch is off.
        fw::BuildSettings::set_DevelopmentBuild(true);
        studio::DebugSettings::Instance()->set_IsEnabled(true);
        panel_->LoadModal(suite, TestSuiteView::kTemplatePath);
        ASSERT_EQ(Popups().size(), 1u);
        // The row is taken while everything is allowed; after that the switches close again and
        // the press itself has to refuse.
        TestCaseView* row = Rows(Popups()[0])[0];
        fw::BuildSettings::set_DevelopmentBuild(c.developmentBuild);
        studio::DebugSettings::Instance()->set_IsEnabled(c.debugSettings);
        Press(row);
        EXPECT_EQ(runs, 0);
        // Destroyed at once, because the next pass expects to find no popup after its own refused
        // attempts.
        engine::Object::DestroyImmediate(Popups()[0]->gameObject());
    }
}

// Takes the place of the modality manager and shows nothing. Each Add leaves one line made of the
// prefab path, then " overriding" and " stacking" for the flags that are set, and gives the handle
// back unchanged. An overriding modal that does not stack is therefore recorded as "path
// overriding".
class RecordingModalityManager : public fw::IModalityManager, public fw::NullService {
public:
    std::shared_ptr<fw::IModalHandle> Add(std::shared_ptr<fw::IModalHandle> handle, bool isOverriding,
                                          bool isStacking) override {
        // A handle of another type, or one without a prefab path, leaves the path part of the line
        // empty.
        auto app = std::dynamic_pointer_cast<fw::AppModalHandleBase>(handle);
        added.push_back(std::string(app ? app->prefabPath().value_or("") : "") +
                        (isOverriding ? " overriding" : "") + (isStacking ? " stacking" : ""));
        return handle;
    }
    bool IsModalPresent() const override { return false; }
    std::string ModalName() const override { return ""; }
    void CloseAllModals() override {}
    std::vector<std::string> added;
};

TEST_F(TestSuitesTest, TheExampleShopButtonClicksAndOpensTheShopOverWhatShows) {
    auto modality = std::make_shared<RecordingModalityManager>();
    auto& b = binder();
    // The test keeps its own pointer to the same object, so it can read the recorded lines after
    // the clicks.
    b.Bind<fw::IModalityManager>().ToValue(std::static_pointer_cast<fw::IModalityManager>(modality));
    b.Bind<fw::SoundManagerReadySignal>().ToSingleton();
    b.Bind<fw::SoundManager>().ToSingleton();
    b.Bind<fw::ExampleRequestOpenShopSignal>().ToSingleton();
    // Completes the chain under test: the click makes the view send the signal, the signal runs
    // this command, and the command adds the modal to the recording manager.
    commands().Bind<fw::ExampleRequestOpenShopSignal>().To<fw::ExampleShopButtonCommand>();
    auto* go = engine::GameObject::Create("ShopButton", canvas_->transform());
    // The button is added before the view on the same object, so it is there when the view starts.
    go->AddComponent<engine::Button>();
    go->AddComponent<debugtools::ExampleShopButtonView>();
    StepFrames(1);

    // The refused click comes first; neither a modal nor the click sound may follow from it.
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    go->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(modality->added.empty());
    EXPECT_FALSE(Get<fw::SoundManager>()->IsClipPlaying("Sounds/general_button", fw::SoundLayer::Main));

    studio::DebugSettings::Instance()->set_IsEnabled(true);
    go->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(Get<fw::SoundManager>()->IsClipPlaying("Sounds/general_button", fw::SoundLayer::Main));
    // Exactly one entry: the refused click added none, and the shop is opened as overriding
    // without stacking.
    EXPECT_EQ(modality->added, (std::vector<std::string>{"GamePopups/ExampleShopModal overriding"}));
}

} // namespace
