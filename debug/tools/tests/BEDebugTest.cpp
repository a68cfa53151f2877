// The backend's on-screen log: when it exists, which lines reach it, how the panel pages and
// changes layout, the copy gesture, and the detail popup's status and event pages.
#include "debug/tools/BEDebug.h"
#include "analytics/MirraFlurry.h"
#include "debug/tools/BEDebugButtons.h"
#include "debug/tools/BEDebugEventLayer.h"
#include "debug/tools/BEDebugInfoItem.h"
#include "debug/tools/BEDebugPopup.h"
#include "debug/tools/BEDebugStatusLayer.h"
#include "debug/tools/BEDebugTip.h"
#include "debug/tools/BEExtensions.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/liveops/BELogger.h"
#include "online/liveops/BERawDataLoader.h"
#include "runtime/engine/app/GUIUtility.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/BEDebugData.h"
#include "studio/core/debug/BEDebugStatus.h"
#include "studio/core/logging/LogDebugData.h"
#include "studio/core/logging/Logger.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <fstream>
#include <memory>

namespace {

using debugtools::BEDebug;
using studio::BEDebugData;
using ShowType = debugtools::BEDebug::ShowType;

// Brings up an engine in which the overlay may exist: development build, global debug switch and
// backend log are on before a test first asks for BEDebug::Instance(). Tests that need one of
// these off change it themselves.
class BEDebugTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        fw::BuildSettings::set_DevelopmentBuild(true);
        studio::DebugSettings::Instance()->set_IsEnabled(true);
        BEDebugData::EditableSettings()->enableLog = true;
        // The double-tap test expects an empty copy buffer before the first copy, so text left by
        // an earlier test would break it.
        engine::GUIUtility::ResetForTests();
    }
    void TearDown() override {
        // The overlay listens to the logger through this handler. It is taken off before the base
        // teardown, so lines logged from then on no longer go to this test's overlay.
        studio::Logger::UnRegisterHandler(BEDebug::Handler());
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
    // Takes a snapshot of the texts in the order of Items(), so a test can compare the whole log,
    // or the part after a remembered count, with plain strings.
    static std::vector<std::string> Lines(const BEDebug* debug) {
        std::vector<std::string> lines;
        for (const auto& item : debug->Items()) {
            lines.push_back(item->Text());
        }
        return lines;
    }
    // The sum of the lines' heights and gaps above the content's start height.
    static float SumOfLines(const BEDebug* debug) {
        float sum = BEDebug::kStartHeight;
        for (const auto& item : debug->Items()) {
            // The gap of 2 is counted after every line, the last one included: three lines of
            // height 20 add 66 to the start height.
            sum += item->Height() + 2;
        }
        return sum;
    }
    BEDebug* StartedOverlay() {
        BEDebug* debug = BEDebug::Instance();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A null overlay is therefore reported here but still returned to the
        // test.
        EXPECT_NE(debug, nullptr);
        StepFrames(1);
        return debug;
    }
};

// One setting of the three switches and whether Instance() must then give an overlay: global is
// the DebugSettings switch, enabled the backend's own switch, log its enableLog setting.
struct CreationCase {
    bool global;
    bool enabled;
    bool log;
    bool created;
};

TEST_F(BEDebugTest, TheOverlayExistsOnlyWithTheBackendAndItsDebugLogOn) {
    // The first row has every switch on; the others turn off one each, first the backend, then its
    // log, then the global switch. This shows that each one alone is enough to prevent the
    // overlay.
    const CreationCase cases[] = {
        {true, true, true, true}, {true, false, true, false}, {true, true, false, false}, {false, true, true, false}};
    for (const CreationCase& c : cases) {
        // An overlay made for one row must not live on into the next, so the engine restarts and
        // the switches are set again before Instance() is called.
        RestartEngine();
        fw::BuildSettings::set_DevelopmentBuild(true);
        studio::DebugSettings::Instance()->set_IsEnabled(c.global);
        BEDebugData::set_IsEnabled(c.enabled);
        BEDebugData::EditableSettings()->enableLog = c.log;
        EXPECT_EQ(BEDebug::Instance() != nullptr, c.created) << c.global << c.enabled << c.log;
        // Both calls also run in the rows without an overlay, where they must do nothing harmful.
        // In the first row the line has no backend prefix and still stays, as neither Log nor a
        // filter set afterwards drops it.
        BEDebug::Log("a line");
        BEDebug::SetFilter("[BE]");
        if (BEDebug* debug = BEDebug::Instance()) {
            EXPECT_FALSE(debug->InShow()) << "made closed";
            EXPECT_EQ(Lines(debug), std::vector<std::string>{"a line"});
        }
    }
}

// After Clear neither Instance() nor an explicit Init() makes a new overlay, although the switches
// are still on. The frame in between lets the old object go before the scene is searched for it.
TEST_F(BEDebugTest, ClearForgetsTheOverlayForGood) {
    ASSERT_NE(BEDebug::Instance(), nullptr);
    BEDebug::Clear();
    StepFrames(1);
    EXPECT_EQ(BEDebug::Instance(), nullptr);
    BEDebug::Init();
    EXPECT_EQ(BEDebug::Instance(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<BEDebug>(true), nullptr);
}

// Lines reach the panel by two ways: through the logger's handler, which lets pass those with the
// backend's prefix, and through BEDebug::Log, which adds its text as it is. Three lines are sent
// and two must arrive.
TEST_F(BEDebugTest, TheLoggerPassesOnlyBackendLinesWhileLogAddsAny) {
    // The log level is kept in this module, so it has to be there before set_LogLevel. It is added
    // only when missing, to keep a module that is already registered.
    if (studio::LogDebugData::SettingsInstance() == nullptr) {
        studio::DebugSettings::Instance()->AddModule(std::make_unique<studio::LogDebugData>());
    }
    studio::LogDebugData::set_LogLevel(studio::LogLevel::INFO);
    online::BELogger::Initialize();
    BEDebug* debug = StartedOverlay();
    // The rest of the test depends on the overlay filtering by the same prefix that BELogger
    // writes, so a difference stops the test here.
    ASSERT_EQ(debug->FilterPrefix(), online::BELogger::FilterPrefix());
    // Starting up may already have logged something, so the checks below look only at lines added
    // after this count.
    const std::size_t before = debug->Items().size();

    online::BELogger::Log("campaign ready");
    studio::Logger::LogInfo("another module's line");
    BEDebug::Log("another module's line, directly");

    const std::vector<std::string> lines = Lines(debug);
    std::vector<std::string> added(lines.begin() + static_cast<long>(before), lines.end());
    ASSERT_EQ(added.size(), 2u);
    // rfind with position 0 can match only at the very start, so this is a starts-with test. The
    // level and the backend prefix must open the line; the message may follow anywhere after them.
    EXPECT_EQ(added[0].rfind("[MW]<INFO> [BE]", 0), 0u) << added[0];
    EXPECT_NE(added[0].find("campaign ready"), std::string::npos);
    EXPECT_EQ(added[1], "another module's line, directly");
}

// Checks height and position after every added line, so that the moment when the content outgrows
// the panel is covered as well as the state at the end.
TEST_F(BEDebugTest, NewLinesPageTheContentSoTheLastLineIsAtTheBottom) {
    BEDebug* debug = StartedOverlay();
    EXPECT_EQ(debug->ScreenSize(), engine::Vector2(800, 400));
    for (int i = 0; i < 30; ++i) {
        debug->AddInfo("line " + std::to_string(i));
        EXPECT_FLOAT_EQ(debug->RootHeight(), SumOfLines(debug));
        // The panel is 400 high. Content of 450 must be moved up by 50 to bring its last line to
        // the bottom edge, while content that still fits stays at 0.
        const float expected = debug->RootHeight() > 400 ? debug->RootHeight() - 400 : 0;
        EXPECT_FLOAT_EQ(debug->ContentY(), expected) << i;
    }
    // Makes sure the 30 lines really passed the panel height; otherwise the loop would have tested
    // nothing but the position 0.
    EXPECT_GT(debug->RootHeight(), 400);
}

// Goes from the starting layout to full screen, on to Left and back to LeftBottom. The line
// heights must be measured anew for each width, yet come back to the same values when the first
// width returns.
TEST_F(BEDebugTest, LayoutsKeepEveryLineAndRecomputeTheirHeights) {
    BEDebug* debug = StartedOverlay();
    // Long enough to wrap in the 800 wide panel and to need fewer rows in the 1366 wide one. A
    // short line would have the same height in both and prove nothing.
    const std::string longLine(120, 'x');
    for (int i = 0; i < 12; ++i) {
        debug->AddInfo(longLine + " " + std::to_string(i));
    }
    // Remembered before the first change, because the return to LeftBottom is compared with these
    // values, and the full-screen position is worked out from the old root height and position.
    const float narrowHeight = debug->Items()[0]->Height();
    const float narrowRoot = debug->RootHeight();
    const float narrowY = debug->ContentY();

    debug->ShowFullScreen(ShowType::FullScreen);
    EXPECT_EQ(debug->ScreenSize(), engine::Vector2(1366, 700));
    EXPECT_LT(debug->Items()[0]->Height(), narrowHeight) << "wider lines wrap less";
    EXPECT_FLOAT_EQ(debug->RootHeight(), SumOfLines(debug));
    EXPECT_FLOAT_EQ(debug->ContentY(),
                    BEDebug::ProportionalPosition(narrowY, narrowRoot, debug->RootHeight(), 700));

    // Left lies in between so that the way back to LeftBottom does not start from full screen; no
    // line may be lost or doubled on the way.
    debug->ShowFullScreen(ShowType::Left);
    debug->ShowFullScreen(ShowType::LeftBottom);
    EXPECT_EQ(debug->Items().size(), 12u);
    EXPECT_FLOAT_EQ(debug->Items()[0]->Height(), narrowHeight);
    EXPECT_FLOAT_EQ(debug->RootHeight(), narrowRoot);

    // The position is read just before the same layout is asked for again. If that request
    // rescaled the content, the view would jump for no reason.
    const float y = debug->ContentY();
    debug->ShowFullScreen(ShowType::LeftBottom);
    EXPECT_FLOAT_EQ(debug->ContentY(), y) << "the current layout changes nothing";
}

// One call of ProportionalPosition. Both scroll ranges are measured against the new panel height:
// the first row has 600 - 400 = 200 before and 1100 - 400 = 700 after, so 100 becomes 100 * 700 /
// 200 = 350.
struct PositionCase {
    float oldPosition, oldRoot, newRoot, newPanel, expected;
};

// In the last two rows the old range is 700 - 700 = 0, so there is no share to compute and a
// division would be by zero. The old position is returned as it was, 300 and 0.
TEST_F(BEDebugTest, TheContentKeepsItsShareOfTheScrollRangeAndItsPlaceWhenTheOldRangeIsZero) {
    const PositionCase cases[] = {
        {100, 600, 1100, 400, 350},  // half of 200 stays half of 700
        {0, 900, 500, 700, 0},       // the top stays the top
        {200, 900, 1200, 700, 500},  // the bottom stays the bottom
        {300, 700, 1200, 700, 300},  // old height equals the new panel height: the position stays
        {0, 700, 700, 700, 0},
    };
    for (const PositionCase& c : cases) {
        EXPECT_FLOAT_EQ(BEDebug::ProportionalPosition(c.oldPosition, c.oldRoot, c.newRoot, c.newPanel), c.expected)
            << c.oldPosition << " " << c.oldRoot << " " << c.newRoot << " " << c.newPanel;
    }
}

// A layout change measures the lines again, and here it has none to measure. The root must fall
// back to its start height and the position to 0, not keep the values of the 20 cleared lines.
TEST_F(BEDebugTest, ClearingThenChangingTheLayoutShowsAnEmptyPanel) {
    BEDebug* debug = StartedOverlay();
    for (int i = 0; i < 20; ++i) {
        debug->AddInfo("line " + std::to_string(i));
    }
    debug->m_ButtonClear->onClick().Invoke();
    debug->ShowFullScreen(ShowType::Left);
    // The child count below looks at the scene objects and not at the list, so a frame passes
    // first to let the removed lines leave the root.
    StepFrames(1);
    EXPECT_TRUE(debug->Items().empty());
    EXPECT_FLOAT_EQ(debug->RootHeight(), BEDebug::kStartHeight);
    EXPECT_FLOAT_EQ(debug->ContentY(), 0);
    EXPECT_EQ(debug->m_ItemRoot->transform()->childCount(), 0);
}

// Panel and show button take turns: whenever one is active the other is not. The overlay starts
// closed, and opening it is checked straight after the click, without a frame in between.
TEST_F(BEDebugTest, ClosingSlidesThePanelOutAndShowBringsItBack) {
    BEDebug* debug = StartedOverlay();
    EXPECT_FALSE(debug->InShow());
    EXPECT_FALSE(debug->m_MoveRoot->gameObject()->activeSelf());
    // The closed panel stands one full width, 800, to the left of its open position at 0, and is
    // inactive as well.
    EXPECT_FLOAT_EQ(debug->m_MoveRoot->transform()->localPosition().x, -800);
    EXPECT_TRUE(debug->m_ButtonShow->gameObject()->activeSelf());
    debug->m_ButtonShow->onClick().Invoke();
    EXPECT_TRUE(debug->InShow());
    EXPECT_TRUE(debug->m_MoveRoot->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(debug->m_MoveRoot->transform()->localPosition().x, 0);
    EXPECT_FALSE(debug->m_ButtonShow->gameObject()->activeSelf());
}

// Taps come at 0, 0.3 and 0.4 s. The second is too late for the first, but begins a new pair, so
// the third, 0.1 s after it, copies. The third is 0.4 s after the first, so it cannot have been
// paired with that one.
TEST_F(BEDebugTest, ADoubleTapWithinTheWindowCopiesTheLineAndFlashesIt) {
    BEDebug* debug = StartedOverlay();
    debug->ButtonShow();
    debug->AddInfo("first");
    auto* item = debug->Items()[0].get();
    engine::PointerEventData tap;
    item->OnPointerClick(tap);
    StepSeconds(0.3f);
    item->OnPointerClick(tap);
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "") << "two taps 0.3 s apart copy nothing";
    StepSeconds(0.1f);
    item->OnPointerClick(tap);
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "first");
    // The expected colours go through Color32 because color() returns an engine::Color, while the
    // tints are given as bytes. The line carries the flash colour right after the copy and is grey
    // again 0.3 s later.
    EXPECT_EQ(item->m_ImageBg->color(), engine::Color(engine::Color32(168, 209, 253, 255)));
    StepSeconds(0.3f);
    EXPECT_EQ(item->m_ImageBg->color(), engine::Color(engine::Color32(135, 135, 135, 255)));
}

// The page rebuilds its text whenever it is shown and keeps the chosen view while the popup is
// closed. Closing only deactivates the popup, so the pointers to it and its page stay usable for
// the second opening.
TEST_F(BEDebugTest, TheStatusPageShowsTheStatusAndTheCategoryNotesAndRemembersTheView) {
    auto& status = studio::BEDebugStatus::Instance();
    status.EventJsonDownloadState = "download success, remote";
    status.CampaignInitialized = true;
    status.time = "12:00";
    studio::BEDebugStatus::CategoryLog().Add("LoadJson", "0.25 s");
    studio::BEDebugStatus::CategoryLog().Add("Campaign", "3 events");
    BEDebug* debug = StartedOverlay();
    debug->m_ButtonDetail->onClick().Invoke();
    StepFrames(1);
    auto* popup = debug->m_DebugDataPopup.get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    auto* page = popup->m_StatusLayer.get();
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_FALSE(popup->m_EventLayer->gameObject()->activeSelf());
    // One "name = value" row per field in a fixed order, with flags written as True or False.
    // Fields the test did not set show False.
    EXPECT_EQ(page->m_TextInfo->text(), "EventJsonDownloadState = download success, remote\n"
                                        "CampaignInitialized = True\nRequestJsonComplete = False\n"
                                        "RequestDDNAComplete = False\nNoAds = False\ntime = 12:00\n");
    // The button of the view in use is cyan and the other one white; these tints are how the test
    // tells which view is selected.
    EXPECT_EQ(page->m_ButtonStatus->colors().normalColor, engine::Color::cyan());

    page->m_ButtonCategory->onClick().Invoke();
    EXPECT_EQ(page->m_TextInfo->text(), "LoadJson:\n    0.25 s\nCampaign:\n    3 events\n");
    EXPECT_EQ(page->m_ButtonCategory->colors().normalColor, engine::Color::cyan());
    EXPECT_EQ(page->m_ButtonStatus->colors().normalColor, engine::Color::white());

    popup->m_ButtonClose->onClick().Invoke();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Logged last, but to a category that already exists, so it must appear below the first
    // LoadJson note and before Campaign. It also shows that reopening reads the notes afresh.
    studio::BEDebugStatus::CategoryLog().Add("LoadJson", "0.5 s");
    debug->ShowDetail();
    EXPECT_EQ(page->m_TextInfo->text(), "LoadJson:\n    0.25 s\n    0.5 s\nCampaign:\n    3 events\n")
        << "the category view is shown again";
}

TEST_F(BEDebugTest, TheEventPageListsTheCachedEventsAndCopiesTheChosenOne) {
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the page reads it. The adjacent literals form one JSON document with two events.
    std::ofstream(online::BERawDataLoader::BEDataFilePath())
        << R"({"version": 1, "parentEvents": [{"beParentEventID": 7, "name": "SpringSale", "startTime": 1,)"
           R"( "endTime": 2}, {"beParentEventID": 8, "name": "Summer", "startTime": 1, "endTime": 2}]})";
    BEDebug* debug = StartedOverlay();
    debug->ShowDetail();
    auto* popup = debug->m_DebugDataPopup.get();
    popup->m_ButtonEventJson->onClick().Invoke();
    StepFrames(1);
    auto* page = popup->m_EventLayer.get();
    ASSERT_EQ(page->Items().size(), 2u);
    EXPECT_EQ(page->Items()[0]->text()->text(), "7-SpringSale");
    EXPECT_EQ(page->Items()[1]->text()->text(), "8-Summer");
    // The content height follows the number of events: 140 for these two, and 0 for the empty list
    // at the end of the test.
    EXPECT_FLOAT_EQ(page->m_LeftScroll->content()->rect().height, 140);
    EXPECT_FALSE(page->m_ButtonCopy->gameObject()->activeSelf());

    page->Items()[0]->button()->onClick().Invoke();
    // A copy, since the text field is overwritten below and its first content is needed again for
    // the clipboard check.
    const std::string shown = page->m_RightText->text();
    EXPECT_NE(shown.find("\"name\": \"SpringSale\""), std::string::npos) << shown;
    EXPECT_TRUE(page->m_ButtonCopy->gameObject()->activeSelf());
    // A marker that a rebuild of the text would wipe out. If it survives the second press, the
    // page did not build the text again for an event that was already chosen.
    page->m_RightText->set_text("marker");
    page->Items()[0]->button()->onClick().Invoke();
    EXPECT_EQ(page->m_RightText->text(), "marker") << "pressing the chosen event again changes nothing";
    page->m_RightText->set_text(shown);

    page->m_ButtonCopy->onClick().Invoke();
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), shown);
    ASSERT_NE(debugtools::BEDebugTip::Instance(), nullptr);
    EXPECT_EQ(debugtools::BEDebugTip::Instance()->m_TipTxt->text(), "copy success: 7-SpringSale");
    // This tip is gone after 0.6 s, sooner than the one second a tip gets by default, so the page
    // asks for a shorter hold time.
    StepSeconds(0.6f);
    EXPECT_EQ(debugtools::BEDebugTip::Instance(), nullptr);

    // Match: no events loaded and none linked give an empty list.
    page->m_ButtonMatch->onClick().Invoke();
    StepFrames(1);
    EXPECT_TRUE(page->Items().empty());
    EXPECT_FLOAT_EQ(page->m_LeftScroll->content()->rect().height, 0);
    EXPECT_EQ(page->m_ButtonMatch->colors().normalColor, engine::Color::cyan());
    EXPECT_EQ(page->m_ButtonAll->colors().normalColor, engine::Color::white());
}

TEST_F(BEDebugTest, ANewTipReplacesTheOldOneAtOnceAndEachKeepsItsHoldTime) {
    // A Ref turns false when its object is destroyed, which a raw pointer could not show; the
    // check after the second Create relies on this.
    engine::Ref<debugtools::BEDebugTip> first(debugtools::BEDebugTip::Create("first"));
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->HoldTime(), 1.0f);
    StepSeconds(0.5f);
    auto* second = debugtools::BEDebugTip::Create("second", 2.0f);
    EXPECT_FALSE(first) << "the old tip is gone at once";
    EXPECT_EQ(debugtools::BEDebugTip::Instance(), second);
    // Now 2 s after the first tip was made, past its hold time of 1 s, but 1.5 s into the second
    // tip's 2 s. The second must still be there, so the first one's timer may not remove it. The
    // next step reaches 2.1 s and ends it.
    StepSeconds(1.5f);
    EXPECT_EQ(debugtools::BEDebugTip::Instance(), second);
    EXPECT_EQ(second->m_TipTxt->text(), "second");
    StepSeconds(0.6f);
    EXPECT_EQ(debugtools::BEDebugTip::Instance(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<debugtools::BEDebugTip>(), nullptr);
}

TEST_F(BEDebugTest, LongEventTextIsCutWithoutAMark) {
    online::BEParentEventData data;
    data.beParentEventID = 1;
    // Far longer than the limit, so the cut is certain. The result has exactly MaxTextLength
    // characters, which leaves no room for a mark beyond the limit, and the opening brace shows
    // that the end is cut and not the start.
    data.name = std::string(20000, 'n');
    const std::string text = debugtools::BEDebugEventLayer::EventText(data);
    EXPECT_EQ(text.size(), debugtools::BEDebugEventLayer::MaxTextLength);
    EXPECT_EQ(text.substr(0, 1), "{");
}

// With no cache file yet, the tip names the path that was tried. Once the file exists its text is
// copied unchanged, without being parsed or reformatted, and the success tip has a fixed wording
// without the path.
TEST_F(BEDebugTest, TheCopyButtonCopiesTheCachedDocumentOrSaysWhereItIsMissing) {
    auto* button = engine::GameObject::Create("Copy");
    button->AddComponent<engine::Button>();
    auto* copy = button->AddComponent<debugtools::BEDebugCopyEventData>();
    StepFrames(1);
    copy->OnClick();
    EXPECT_EQ(debugtools::BEDebugTip::Instance()->m_TipTxt->text(),
              "copy failed: " + online::BERawDataLoader::BEDataFilePath());
    std::ofstream(online::BERawDataLoader::BEDataFilePath()) << R"({"version": 2})";
    button->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), R"({"version": 2})");
    EXPECT_EQ(debugtools::BEDebugTip::Instance()->m_TipTxt->text(), "copy success: loadPath");
}

// Each of the three action types is pressed once with the switch on and once with it off. These
// six presses must give exactly two events, so a press that ignored the switch would show up as an
// extra entry.
TEST_F(BEDebugTest, TestEventButtonsSendTheirEventsOnlyWithTheGlobalSwitch) {
    std::vector<std::string> sent;
    analytics::MirraFlurry::set_EventListener([&](const std::string& name, const auto& parameters) {
        std::string line = name;
        // The parent id is optional and appended only when the event carries it. It must be stored
        // as an int, because any_cast throws on any other type.
        if (auto it = parameters.find("beParentID"); it != parameters.end()) {
            line += "=" + std::to_string(std::any_cast<int>(it->second));
        }
        sent.push_back(line);
    });
    for (int type : {1, 2, 3}) {
        auto* go = engine::GameObject::Create("Trigger");
        go->AddComponent<engine::Button>();
        go->AddComponent<debugtools::BETestEventTrigger>()->actionType = type;
        StepFrames(1);
        go->GetComponent<engine::Button>()->onClick().Invoke();
        studio::DebugSettings::Instance()->set_IsEnabled(false);
        go->GetComponent<engine::Button>()->onClick().Invoke();
        studio::DebugSettings::Instance()->set_IsEnabled(true);
    }
    // The listener holds a reference to the local list, so it has to be removed before the list
    // goes out of scope.
    analytics::MirraFlurry::set_EventListener(nullptr);
    EXPECT_EQ(sent, (std::vector<std::string>{"kpl_trigger_sale", "bePromotionRecord=10"}));
}

// The result of LogStatus tells whether it wrote anything. The case with the switch off comes
// first, because the text searched for would already be in the log after a successful call.
TEST_F(BEDebugTest, TheStatusLinesReachTheLogOnlyWithTheGlobalSwitch) {
    studio::BEDebugStatus::Instance().EventJsonDownloadState = "download start";
    studio::BEDebugStatus::CategoryLog().Add("LoadJson", "0.1 s");
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    EXPECT_FALSE(BEDebug::LogStatus());
    EXPECT_FALSE(LogContains("EventJsonDownloadState"));
    studio::DebugSettings::Instance()->set_IsEnabled(true);
    EXPECT_TRUE(BEDebug::LogStatus());
    EXPECT_TRUE(LogContains("BEDebugStatus: EventJsonDownloadState = download start"));
    // The prefix is put before each line and not once before the whole text. The five spaces are
    // one after the colon and four from the note's indentation.
    EXPECT_TRUE(LogContains("BEDebugCategoryLog:     0.1 s"));
}

TEST_F(BEDebugTest, ResizingKeepsThePivotAndSelectionTintsTheButton) {
    struct SizeCase {
        engine::Vector2 pivot;
    };
    // A corner, the centre and an uneven pivot. With pivot (1, 0.25), growing from 100 x 50 to 300
    // x 80 extends the rectangle 200 to the left, 7.5 down and 22.5 up, while its position stays
    // where it was.
    for (engine::Vector2 pivot : {engine::Vector2{0, 0}, engine::Vector2{0.5f, 0.5f}, engine::Vector2{1, 0.25f}}) {
        auto* rect = engine::GameObject::Create("R")->AddComponent<engine::RectTransform>();
        rect->set_pivot(pivot);
        rect->set_sizeDelta({100, 50});
        const engine::Vector3 before = rect->transform()->localPosition();
        debugtools::BERectTransformExtensions::SetSize(rect, 300, 80);
        EXPECT_FLOAT_EQ(rect->rect().width, 300);
        EXPECT_FLOAT_EQ(rect->rect().height, 80);
        EXPECT_FLOAT_EQ(rect->transform()->localPosition().x, before.x);
        EXPECT_FLOAT_EQ(rect->transform()->localPosition().y, before.y);
        // Changes the height alone; the width must still be the 300 set before.
        debugtools::BERectTransformExtensions::SetHeight(rect, 20);
        EXPECT_FLOAT_EQ(rect->rect().width, 300);
        EXPECT_FLOAT_EQ(rect->rect().height, 20);
    }
    auto* button = engine::GameObject::Create("B")->AddComponent<engine::Button>();
    engine::ColorBlock colors = button->colors();
    // Selecting replaces the colours of the block, and this value shows that the other settings in
    // it are carried over.
    colors.fadeDuration = 0.3f;
    button->set_colors(colors);
    debugtools::BEButtonExtensions::SetSelect(button, true);
    EXPECT_EQ(button->colors().normalColor, engine::Color::cyan());
    EXPECT_EQ(button->colors().pressedColor, engine::Color(0, 200.0f / 255.0f, 200.0f / 255.0f, 1));
    EXPECT_FLOAT_EQ(button->colors().fadeDuration, 0.3f);
    debugtools::BEButtonExtensions::SetSelect(button, false);
    EXPECT_EQ(button->colors().highlightedColor, engine::Color(250.0f / 255.0f, 250.0f / 255.0f, 250.0f / 255.0f, 1));
}

} // namespace
