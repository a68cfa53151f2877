// The loading overlay: time-stamped coloured lines, pages of at most 101 lines and at most 8 pages,
// paging, the text filter, the log handler, and no overlay while the debug tools are off.
#include "debug/tools/DebugLoadingView.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/settings/DebugSettings.h"
#include "studio/core/util/MirraLoad.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using debugtools::DebugLoadingView;

// Starts in a development build with the debug switch on.
class DebugLoadingViewTest : public debugswitchtest::DevelopmentBuildTest<> {
protected:
    // Creates the overlay from its template and checks that it became Instance(), which the static
    // calls such as SetText depend on because they take no view. EXPECT is used since a fatal
    // ASSERT cannot stand in a function that returns a value.
    DebugLoadingView* Make() {
        auto* view = studio::MirraLoad::Instantiate<DebugLoadingView>(
            DebugLoadingView::kTemplate, nullptr, studio::MirraLoad::TransStayOption::Local);
        EXPECT_NE(view, nullptr);
        EXPECT_EQ(DebugLoadingView::Instance(), view);
        return view;
    }
    static void Lines(int from, int to) {
        for (int i = from; i < to; ++i) {
            DebugLoadingView::SetText("line " + std::to_string(i));
        }
    }
    // Without a newline, find gives npos and substr returns the whole text, so a single unfinished
    // line or an empty page needs no special case.
    static std::string FirstLine(const std::string& page) { return page.substr(0, page.find('\n')); }
    static std::string Shown(DebugLoadingView* view) { return view->text->text(); }
};

TEST_F(DebugLoadingViewTest, PagesHoldAHundredAndOneLinesAndTheNinthPageDropsTheOldest) {
    DebugLoadingView* view = Make();
    // The paging controls stay hidden until there is a second page.
    EXPECT_FALSE(view->currentPageText->gameObject()->activeSelf());
    EXPECT_FALSE(view->pageLeft->gameObject()->activeSelf());
    Lines(0, 101);
    ASSERT_EQ(view->Pages().size(), 1u);
    Lines(101, 102);
    ASSERT_EQ(view->Pages().size(), 2u);
    EXPECT_EQ(FirstLine(view->Pages()[1]), "0.00:line 101");
    EXPECT_TRUE(view->pageLeft->gameObject()->activeSelf());
    EXPECT_EQ(view->currentPageText->text(), "2/2");
    Lines(102, 101 * 8 + 1); // the first line of page 9
    ASSERT_EQ(view->Pages().size(), 8u);
    EXPECT_EQ(FirstLine(view->Pages()[0]), "0.00:line 101");
    EXPECT_EQ(FirstLine(view->Pages()[7]), "0.00:line 808");
    EXPECT_EQ(view->currentPageText->text(), "8/8");
    EXPECT_EQ(view->CurrentPage(), 7);
}

TEST_F(DebugLoadingViewTest, LinesCarryTheirAgeAndColourAndShowAtTheNextRefresh) {
    DebugLoadingView* view = Make();
    StepSeconds(1.25f);
    DebugLoadingView::SetText("plain");
    // An empty text adds no line: the expected output goes straight from "plain" to "careful".
    DebugLoadingView::SetText("");
    DebugLoadingView::SetWarning("careful");
    DebugLoadingView::SetError("broken");
    DebugLoadingView::SetText("custom", engine::Color(0, 0, 1, 1));
    EXPECT_EQ(Shown(view), "") << "shown at the refresh";
    StepSeconds(0.5f);
    // The match must cover the whole text, so an extra line would fail it. The last digit of the
    // age is left open, and the ages stay at 1.2 although another half second has passed, because
    // a line is stamped when it is added.
    const std::regex expected(R"(1\.2\d:plain\n)"
                              R"(1\.2\d:<color=#FFEB04>careful</color>\n)"
                              R"(1\.2\d:<color=#FF0000>broken</color>\n)"
                              R"(1\.2\d:<color=#0000FF>custom</color>\n)");
    EXPECT_TRUE(std::regex_match(Shown(view), expected)) << Shown(view);

    // The extra-info line shows its text and its age.
    DebugLoadingView::SetExtraLoadingInfo("loading map");
    StepSeconds(1.0f);
    // (its age as of the last half-second refresh)
    EXPECT_TRUE(std::regex_match(view->extraInfoText->text(), std::regex(R"(loading map (0\.[5-9]|1\.0)\d)")))
        << view->extraInfoText->text();

    // The log handler: errors from their ":Error:" on with the stack trace, exceptions, warnings.
    view->Lumora_Logger_MessageLogged("[Net] x:Error: timeout", "at Net.Send", engine::LogType::Error);
    view->Lumora_Logger_MessageLogged("plain error", "at A", engine::LogType::Error);
    view->Lumora_Logger_MessageLogged("thrown", "at B", engine::LogType::Exception);
    view->Lumora_Logger_MessageLogged("odd", "at C", engine::LogType::Warning);
    view->Lumora_Logger_MessageLogged("chatter", "at D", engine::LogType::Log);
    // The pages are read here instead of the shown text, since they receive a line at once while
    // the display waits for its refresh.
    const std::string& page = view->Pages().back();
    // The part before ":Error:" is cut off, here "[Net] x", and the stack trace is appended after
    // a colon. An error without that marker keeps its whole message.
    EXPECT_NE(page.find(":<color=#FF0000>:Error: timeout: at Net.Send</color>\n"), std::string::npos) << page;
    EXPECT_NE(page.find(":<color=#FF0000>plain error: at A</color>\n"), std::string::npos);
    EXPECT_NE(page.find(":<color=#FF0000>thrown: at B</color>\n"), std::string::npos);
    // The closing tag follows the message directly, so a warning carries no stack trace.
    EXPECT_NE(page.find(":<color=#FFEB04>odd</color>\n"), std::string::npos);
    EXPECT_EQ(page.find("chatter"), std::string::npos);
}

TEST_F(DebugLoadingViewTest, PagingWalksBackAndForthAndEndsAtTheNewestPage) {
    DebugLoadingView* view = Make();
    // This writes 203 lines, which gives two full pages and a third with one line.
    Lines(0, 101 * 2 + 1); // pages starting with lines 0, 101, 202
    struct Step {
        const char* what;
        void (DebugLoadingView::*action)();
        int page;
        bool paging;
        const char* firstLine;
        const char* number;
    };
    // The steps run in order on the same view, so each one starts from the page the previous one
    // left. Paging begins with the first step left from page 2 to page 1, stops at page 0 without
    // wrapping, and ends by itself once a step right reaches page 2 again.
    const Step steps[] = {
        {"right without paging", &DebugLoadingView::PageRight, 2, false, "0.00:line 202", "3/3"},
        {"left starts at the second newest", &DebugLoadingView::PageLeft, 1, true, "0.00:line 101", "2/3"},
        {"left", &DebugLoadingView::PageLeft, 0, true, "0.00:line 0", "1/3"},
        {"left at the first", &DebugLoadingView::PageLeft, 0, true, "0.00:line 0", "1/3"},
        {"right", &DebugLoadingView::PageRight, 1, true, "0.00:line 101", "2/3"},
        {"right to the newest", &DebugLoadingView::PageRight, 2, false, "0.00:line 202", "3/3"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        (view->*s.action)();
        // The half second lets the periodic refresh run, so the shown text is that of the page
        // just chosen.
        StepSeconds(0.5f);
        EXPECT_EQ(view->CurrentPage(), s.page);
        EXPECT_EQ(view->IsPaging(), s.paging);
        EXPECT_EQ(FirstLine(Shown(view)), s.firstLine);
        EXPECT_EQ(view->currentPageText->text(), s.number);
    }
    // While paging, new lines do not move the page read.
    view->PageLeft();
    Lines(1000, 1001);
    StepSeconds(0.5f);
    EXPECT_EQ(FirstLine(Shown(view)), "0.00:line 101");
}

TEST_F(DebugLoadingViewTest, TheFilterMatchesWithoutCaseOnTheLinesOfItsFirstSplit) {
    DebugLoadingView* view = Make();
    DebugLoadingView::SetText("alpha one");
    DebugLoadingView::SetText("beta");
    DebugLoadingView::SetText("Alpha two");
    view->UpdateFilter("ALPHA");
    EXPECT_EQ(Shown(view), "0.00:alpha one\n0.00:Alpha two\n");
    // This line arrives after the filter has split the page, so it is missing from the filtered
    // results below and appears only once the filter is cleared.
    DebugLoadingView::SetText("alpha three");
    StepSeconds(0.5f);
    view->UpdateFilter("two");
    EXPECT_EQ(Shown(view), "0.00:Alpha two\n") << "the first split serves until the filter is cleared";
    // With ColorFilter on, lines that do not match stay visible and the matches are coloured
    // instead. The colour wraps the whole line with its age, unlike a warning, where it starts
    // after the age.
    view->ColorFilter = true;
    view->UpdateFilter("BETA");
    EXPECT_EQ(Shown(view), "0.00:alpha one\n<color=#FFEB04>0.00:beta</color>\n0.00:Alpha two\n");
    // An empty filter ends filtering and drops the split, so the full page returns, without colour
    // even though ColorFilter is still on.
    view->UpdateFilter("");
    EXPECT_FALSE(view->IsFiltering());
    EXPECT_EQ(Shown(view), "0.00:alpha one\n0.00:beta\n0.00:Alpha two\n0.00:alpha three\n");

    // Hidden, the panel shows nothing new; shown again, it refreshes.
    view->ToggleLogPanel();
    EXPECT_FALSE(view->debugPanel->activeSelf());
    EXPECT_TRUE(view->button->gameObject()->activeSelf());
    DebugLoadingView::SetText("later");
    StepSeconds(0.5f);
    EXPECT_EQ(Shown(view).find("later"), std::string::npos);
    view->ToggleLogPanel();
    // The search leaves out the age because time has passed since the overlay was made. No step is
    // needed after the toggle, as showing the panel refreshes it directly.
    EXPECT_NE(Shown(view).find(":later\n"), std::string::npos);
}

TEST_F(DebugLoadingViewTest, NoOverlayExistsWhileTheDebugToolsAreOff) {
    // The fixture starts with the switch on, so it has to be turned off before the template is
    // instantiated. Make() is not used because it expects a view.
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    studio::MirraLoad::Instantiate(DebugLoadingView::kTemplate, nullptr,
                                   studio::MirraLoad::TransStayOption::Local);
    EXPECT_EQ(DebugLoadingView::Instance(), nullptr);
    // With no instance, the static call must do nothing: it may neither fail nor bring an overlay
    // into being.
    DebugLoadingView::SetText("ignored");
    StepFrames(1);
    EXPECT_EQ(engine::Object::FindObjectOfType<DebugLoadingView>(), nullptr);
}

TEST_F(DebugLoadingViewTest, WhileItLivesTheEngineLogsWarningsAndErrorsReachItsPages) {
    // The handler is taken before the overlay exists, because the overlay puts its own in place
    // while it lives. The comparison at the end needs the earlier one.
    const std::shared_ptr<engine::ILogHandler> before = engine::Debug::logHandler();
    DebugLoadingView* view = Make();
    engine::Debug::Log("chatter");
    engine::Debug::LogWarning("low on disk");
    engine::Debug::LogError("[Net] x:Error: timeout");
    StepFrames(1);
    const std::string& page = view->Pages().back();
    EXPECT_NE(page.find(":<color=#FFEB04>low on disk</color>\n"), std::string::npos) << page;
    // The prefix is cut as in a direct call to the log handler, but the line ends after the
    // message because no stack trace comes with it.
    EXPECT_NE(page.find(":<color=#FF0000>:Error: timeout</color>\n"), std::string::npos) << page;
    EXPECT_EQ(page.find("chatter"), std::string::npos);
    ExpectLogContains("low on disk"); // the engine's own handler still gets every line

    engine::Object::Destroy(view->gameObject());
    // Destruction takes effect during this frame, so the handler is compared only afterwards.
    StepFrames(1);
    EXPECT_EQ(engine::Debug::logHandler(), before) << "the engine's handler is given back";
    // A warning sent after the overlay is gone must still reach the engine's log, which shows that
    // the restored handler works.
    engine::Debug::LogWarning("after the overlay");
    StepFrames(1);
    ExpectLogContains("after the overlay");
}

} // namespace
