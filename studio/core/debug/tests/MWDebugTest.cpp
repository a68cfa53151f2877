/*
 * Runs the log overlay inside an engine fixture and checks it from outside: its life cycle,
 * opening and closing, scrolling, resizing, double taps, masking and filtering. Tests get an
 * overlay from Open, fill it with AddLines or the log calls, move time on with StepFrames or
 * StepSeconds, and then read positions and texts back. The scroll tests share one sum: the content
 * is 10 units plus 32 for each one-line item, and the bottom position is that height minus the
 * panel's 400.
 */
#include "runtime/engine/app/GUIUtility.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/core/debug/MWDebug.h"
#include "studio/core/debug/MWDebugInfoItem.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace studio {
namespace {

// Every line in these tests is one text line: 30 units high, 32 with the spacing.
constexpr float kLineStep = 32;

class MWDebugTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The full-screen size expected below, 1366 x 650, is worked out from this resolution.
        engine::Screen::SetResolution(1366, 718, false);
    }
    MWDebug* Open() {
        MWDebug::Init();
        MWDebug* debug = MWDebug::Current();
        // EXPECT, because gtest's fatal ASSERT needs a function that returns void; a null overlay
        // is reported here and still returned.
        EXPECT_NE(debug, nullptr);
        StepFrames(1);
        return debug;
    }
    static void AddLines(MWDebug* debug, int count) {
        for (int i = 0; i < count; ++i) {
            debug->AddInfo("line " + std::to_string(i));
        }
    }
    static float ContentY(MWDebug* debug) { return debug->m_ItemRoot->anchoredPosition().y; }
    static void SetContentY(MWDebug* debug, float y) { debug->m_ItemRoot->set_anchoredPosition({0, y}); }
    // Calls the handler directly, without hit testing, so it works on a line whether or not the
    // line is in view.
    static void Tap(MWDebugInfoItem* item) {
        engine::PointerEventData data;
        item->OnPointerClick(data);
    }
};

TEST_F(MWDebugTest, LinesNeedAnOverlayThatTakesThem) {
    MWDebug::Log("before init");
    EXPECT_EQ(MWDebug::Current(), nullptr) << "Log creates nothing";
    MWDebug::SetLogEnable(false);
    MWDebug::Init();
    EXPECT_EQ(MWDebug::Current(), nullptr) << "no overlay while lines are refused";
    MWDebug::SetLogEnable(true);
    MWDebug::Init();
    MWDebug* debug = MWDebug::Current();
    MWDebug::Init();
    EXPECT_EQ(MWDebug::Current(), debug) << "Init twice makes one overlay";
    MWDebug::Log("first");
    MWDebug::SetLogEnable(false);
    MWDebug::Log("refused");
    MWDebug::SetLogEnable(true);
    // The line logged while logging was off is dropped, not held back until it is on again.
    ASSERT_EQ(debug->Items().size(), 1u);
    EXPECT_EQ(debug->Items()[0]->Text(), "first");
    EXPECT_TRUE(MWDebug::IsActive());
    MWDebug::SetActive(false);
    EXPECT_FALSE(MWDebug::IsActive());
    MWDebug::Clear();
    MWDebug::Log("after clear");
    // Clear takes the overlay away at once, before a frame has passed, and a later Log does not
    // bring it back.
    EXPECT_EQ(MWDebug::Current(), nullptr);
    EXPECT_FALSE(MWDebug::IsActive());
    StepFrames(1);
    MWDebug::Init();
    ASSERT_NE(MWDebug::Current(), nullptr);
    EXPECT_TRUE(MWDebug::Current()->Items().empty());
}

TEST_F(MWDebugTest, ANewOverlayIsClosedBehindItsShowButton) {
    MWDebug* debug = Open();
    EXPECT_FALSE(debug->InShow());
    EXPECT_FALSE(debug->m_MoveRoot->gameObject()->activeSelf());
    EXPECT_TRUE(debug->m_ButtonShow->gameObject()->activeSelf());
    debug->m_ButtonShow->onClick().Invoke();
    EXPECT_TRUE(debug->InShow());
    EXPECT_TRUE(debug->m_MoveRoot->gameObject()->activeSelf());
    EXPECT_FALSE(debug->m_ButtonShow->gameObject()->activeSelf());
    AddLines(debug, 3);
    debug->m_ButtonClear->onClick().Invoke();
    EXPECT_TRUE(debug->Items().empty());
    // 10 is the height of an empty list, the same 10 that the line sums start from.
    EXPECT_FLOAT_EQ(debug->RootHeight(), 10);
    StepFrames(1);
    EXPECT_EQ(debug->m_ItemRoot->childCount(), 0) << "the line objects are gone";
    debug->m_ButtonClose->onClick().Invoke();
    EXPECT_FALSE(debug->InShow());
    // Closing moves the panel left by its own width of 800.
    EXPECT_FLOAT_EQ(debug->m_MoveRoot->localPosition().x, -800);
}

TEST_F(MWDebugTest, NewLinesFollowTheBottomUnlessScrolledFarUp) {
    MWDebug* debug = Open();
    AddLines(debug, 12);
    // 10 + 12 x 32 = 394, just under the panel's 400; the thirteenth line makes it 426 and the
    // position 26.
    EXPECT_FLOAT_EQ(debug->RootHeight(), 10 + 12 * kLineStep);
    EXPECT_FLOAT_EQ(ContentY(debug), 0) << "shorter than the panel: no scrolling";
    AddLines(debug, 1);
    EXPECT_FLOAT_EQ(ContentY(debug), 10 + 13 * kLineStep - 400) << "the newest line is in view";
    AddLines(debug, 30);
    const float bottom = 10 + 43 * kLineStep - 400;
    EXPECT_FLOAT_EQ(ContentY(debug), bottom);
    // With 43 lines the content is 1386 high and the bottom position 986, so this is 587, one unit
    // inside the 400 limit. The new line then moves the position to 1018.
    SetContentY(debug, bottom - 399);
    AddLines(debug, 1);
    EXPECT_FLOAT_EQ(ContentY(debug), bottom + kLineStep) << "within 400 units of the bottom it still follows";
    // The bottom is now at 1018, which puts this position 918 above it, far outside the limit.
    SetContentY(debug, 100);
    AddLines(debug, 1);
    EXPECT_FLOAT_EQ(ContentY(debug), 100) << "scrolled up by more than 400 units the position stays";
}

TEST_F(MWDebugTest, ASizeChangeKeepsTheShareOfTheScrollRange) {
    MWDebug* debug = Open();
    AddLines(debug, 40);
    const float height = 10 + 40 * kLineStep;
    // 40 lines give 1290, so the position is 890 before the change. For the new panel height of
    // 650 the sum below is 890 / 640 x 640 = 890.
    EXPECT_FLOAT_EQ(ContentY(debug), height - 400);
    debug->ShowFullScreen(MWDebug::ShowType::FullScreen);
    const engine::Vector2 size = debug->ScreenSize();
    EXPECT_FLOAT_EQ(size.x, 1366);
    EXPECT_FLOAT_EQ(size.y, 650) << "718 x 1366 / 1366 - 68";
    EXPECT_FLOAT_EQ(debug->m_MoveRoot->rect().width, 1366);
    EXPECT_FLOAT_EQ(debug->m_MoveRoot->rect().height, 650);
    EXPECT_FLOAT_EQ(debug->m_MoveRoot->offsetMin().y, 0) << "the pivot corner stays where it was";
    EXPECT_FLOAT_EQ(debug->RootHeight(), height) << "one-line items keep their height at the new width";
    // y = P / (C - new panel height) x (new content height - new panel height): with the content as
    // high as before the position stays.
    EXPECT_FLOAT_EQ(ContentY(debug), height - 400);
    // The content is 1290 high before and after this change too, so the two factors cancel and 320
    // must come back.
    SetContentY(debug, 320);
    debug->ShowFullScreen(MWDebug::ShowType::LeftBottom);
    EXPECT_FLOAT_EQ(ContentY(debug), 320);
    EXPECT_FLOAT_EQ(debug->m_MoveRoot->rect().width, 800);
}

TEST_F(MWDebugTest, ASizeChangeFromAContentAsHighAsTheNewPanelKeepsTheTop) {
    MWDebug* debug = Open();
    AddLines(debug, 20); // 10 + 20 x 32 = 650, the height of the tall panels
    ASSERT_FLOAT_EQ(debug->RootHeight(), 650);
    // The divisor of the scroll sum, old content height minus new panel height, is 650 - 650 = 0
    // here. Plain division would give 120 / 0 x 0, which is not a number, so the expected result
    // is the top, 0.
    SetContentY(debug, 120);
    debug->ShowFullScreen(MWDebug::ShowType::Left);
    EXPECT_TRUE(std::isfinite(ContentY(debug)));
    EXPECT_FLOAT_EQ(ContentY(debug), 0);
    debug->ShowFullScreen(MWDebug::ShowType::Left);
    EXPECT_FLOAT_EQ(ContentY(debug), 0) << "the same size again changes nothing";
}

TEST_F(MWDebugTest, ADoubleTapCopiesTheLine) {
    MWDebug* debug = Open();
    debug->ButtonShow();
    debug->AddInfo("copy me");
    debug->AddInfo("not me");
    MWDebugInfoItem* first = debug->Items()[0].get();
    MWDebugInfoItem* second = debug->Items()[1].get();
    engine::GUIUtility::set_systemCopyBuffer("");
    Tap(second);
    // Longer than DoubleClickSeconds (0.2), so the first tap has lapsed and the next one only arms
    // the line again.
    StepSeconds(0.3f);
    Tap(second);
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "") << "two taps 0.3 s apart are two single taps";
    StepSeconds(0.3f);
    Tap(first);
    // The frames between the two taps must add up to less than 0.2 seconds for them to count as a
    // double tap.
    StepFrames(3);
    Tap(first);
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "copy me");
    EXPECT_EQ(engine::Color32(first->m_ImageBg->color()), engine::Color32(168, 209, 253, 255));
    // Outlasts the 0.2 second flash, after which the background is back at its rest colour.
    StepSeconds(0.25f);
    EXPECT_EQ(engine::Color32(first->m_ImageBg->color()), engine::Color32(135, 135, 135, 255));
    Tap(first);
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "copy me") << "a third tap starts a new double tap";
}

TEST_F(MWDebugTest, KeysAndIdsAreMaskedBeforeTheyAreShownOrCopied) {
    MWDebug* debug = Open();
    debug->ButtonShow();
    MWDebug::Log("login token=abcdef1234567890 playerId: 9f8e7d6c5b4a3210 done");
    ASSERT_EQ(debug->Items().size(), 1u);
    const std::string shown = debug->Items()[0]->Text();
    EXPECT_EQ(shown.find("abcdef1234567890"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("9f8e7d6c5b4a3210"), std::string::npos) << shown;
    // Masking keeps the first characters of the value, so a tester can still tell one key from
    // another, and leaves the ordinary words around it alone.
    EXPECT_NE(shown.find("abcd"), std::string::npos) << shown;
    EXPECT_NE(shown.find("login"), std::string::npos) << shown;
    EXPECT_NE(shown.find("done"), std::string::npos) << shown;
    MWDebugInfoItem* item = debug->Items()[0].get();
    Tap(item);
    Tap(item);
    // The copy is taken from the label's text, which is already masked, so the clipboard cannot
    // hold more than the screen shows.
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), shown);
}

TEST_F(MWDebugTest, AFilterShowsOnlyLinesWithItsPrefix) {
    MWDebug* debug = Open();
    debug->Log1("[Contest] one");
    MWDebug::SetFilter("[Contest]");
    debug->Log1("[Other] two");
    debug->Log1("[Contest] three");
    // Of three lines two remain: the first was logged before the filter was set, and "[Other] two"
    // lacks the prefix.
    ASSERT_EQ(debug->Items().size(), 2u);
    EXPECT_EQ(debug->Items()[1]->Text(), "[Contest] three");
}

} // namespace
} // namespace studio
