/*
 * Checks text measurement, layout groups and the size fitter against totals worked out by hand.
 * The tests build a small hierarchy under a canvas, set its components, and compare preferred
 * sizes or laid-out corners. Text is measured without an explicit layout pass, while the group
 * tests first trigger one through a forced rebuild, a stepped frame or a canvas update. The
 * numbers rest on a simple metric in which a Latin character is half the font size wide.
 */
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/ContentSizeFitter.h"
#include "runtime/engine/ui/LayoutElement.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/LayoutRebuilder.h"
#include "runtime/engine/ui/LayoutUtility.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/tests/UiTestUtil.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class TextLayoutTest : public hftest::EngineFixture {};

TEST_F(TextLayoutTest, PreferredSizeFollowsTheCharacterMetric) {
    struct Case {
        const char* name;
        std::string text;
        int fontSize;
        bool richText;
        float wrapWidth; // the rect's width; 0 = none
        float width;
        float height;
    };
    // Width is that of the widest line, and a line is as high as its largest font size. The colour
    // case leaves 8 visible characters of 10 each, so 80; the size-tag case is 10 + 20 = 30 wide
    // and 40 high.
    const Case cases[] = {
        {"latin: half the size per character", "Hello", 20, true, 0, 50, 20},
        {"empty text still has a line", "", 20, true, 0, 0, 20},
        {"widest of two lines", "ab\nabcd", 10, true, 0, 20, 20},
        {"colour tags take no room", "<color=#FF0000>123</color> gems", 20, true, 0, 80, 20},
        {"tags measured as text without rich text", "<b>1</b>", 20, false, 0, 80, 20},
        {"size tag sets its characters and the line", "a<size=40>b</size>", 20, true, 0, 30, 40},
        {"CJK and kana are full width", "\xE9\xA6\xAC\xE3\x81\x82", 30, true, 0, 60, 30},
        {"words wrap at the rect width", "aaaa bbbb cc", 10, true, 45, 60, 20},
        {"a long word breaks by character", "aaaaaaaaaa", 10, true, 25, 50, 20},
        {"not an engine tag: kept as text", "<x>", 10, true, 0, 15, 10},
    };
    auto* canvas = uitest::MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = uitest::MakeRect("Label", canvas->transform(), {0, 0}, {c.wrapWidth, 50});
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->set_text(c.text);
        text->set_fontSize(c.fontSize);
        text->set_supportRichText(c.richText);
        // Wrapping affects the height alone. At width 45 nine characters of 5 fit, so the last
        // word moves to a second line, yet the preferred width still counts all 12 characters: 60.
        EXPECT_FLOAT_EQ(text->preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(text->preferredHeight(), c.height);
        EXPECT_EQ(text->text(), c.text) << "the text is kept as set";
        Object::DestroyImmediate(rt->gameObject());
    }
}

TEST_F(TextLayoutTest, LineSpacingAndOverflowChangeTheHeight) {
    auto* canvas = uitest::MakeCanvas();
    auto* rt = uitest::MakeRect("Label", canvas->transform(), {0, 0}, {30, 50});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->set_fontSize(10);
    text->set_text("aaaa bbbb");
    // A width of 30 holds six characters of 5, so the text takes two lines: 20 high, then 30 with
    // the spacing. Overflow brings it back to one line, which is still scaled by the spacing: 15.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20);
    text->set_lineSpacing(1.5f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 30);
    text->set_horizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 15);
}

TEST_F(TextLayoutTest, VerticalGroupPreferredHeightComesFromItsChildren) {
    struct Case {
        const char* name;
        bool controlHeight;
        float expected;
    };
    // Padding top 10 bottom 20, spacing 5; children: a fixed 40-high box, a two-line text of
    // size 20 (40 high when the group sizes it), an inactive box, a box ignoring layout, and a
    // layout element asking for 70.
    const Case cases[] = {
        {"children sized by the group", true, 10 + 40 + 5 + 40 + 5 + 70 + 20},
        {"children keep their own heights", false, 10 + 40 + 5 + 100 + 5 + 30 + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* canvas = uitest::MakeCanvas();
        auto* list = uitest::MakeRect("List", canvas->transform(), {0, 0}, {300, 400});
        auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->set_padding({5, 5, 10, 20});
        group->set_spacing(5);
        group->set_childControlHeight(c.controlHeight);
        group->set_childForceExpandHeight(false);
        auto* box = uitest::MakeRect("Box", list, {0, 0}, {100, 40});
        box->gameObject()->AddComponent<LayoutElement>()->set_preferredHeight(40);
        auto* label = uitest::MakeRect("Label", list, {0, 0}, {100, 100})->gameObject()->AddComponent<Text>();
        label->set_fontSize(20);
        label->set_text("one\ntwo");
        uitest::MakeRect("Hidden", list, {0, 0}, {100, 500})->gameObject()->SetActive(false);
        uitest::MakeRect("Badge", list, {0, 0}, {100, 500})
            ->gameObject()
            ->AddComponent<LayoutElement>()
            ->set_ignoreLayout(true);
        uitest::MakeRect("Footer", list, {0, 0}, {100, 30})
            ->gameObject()
            ->AddComponent<LayoutElement>()
            ->set_preferredHeight(70);

        LayoutRebuilder::ForceRebuildLayoutImmediate(list);
        EXPECT_FLOAT_EQ(group->preferredHeight(), c.expected);
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(list), c.expected);
        // The first child sits below the top padding; the second below it and the spacing.
        EXPECT_FLOAT_EQ(box->GetWorldCorners()[1].y - list->GetWorldCorners()[1].y, -10);
        // Corner 1 is the upper left and y points up, so lower is negative: -(10 + 40 + 5) = -55.
        // The box is 40 high in both cases, so one number serves both.
        EXPECT_FLOAT_EQ(label->rectTransform()->GetWorldCorners()[1].y - list->GetWorldCorners()[1].y, -55);
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(TextLayoutTest, GridPreferredHeightCountsRowsAndAFitterAppliesIt) {
    auto* canvas = uitest::MakeCanvas();
    auto* grid = uitest::MakeRect("Grid", canvas->transform(), {0, 0}, {330, 10});
    // The top pivot keeps the top edge in place while the fitter grows the height from 10 to 260.
    grid->set_pivot({0.5f, 1});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->set_cellSize({100, 80});
    layout->set_spacing({10, 6});
    layout->set_padding({0, 0, 4, 4});
    layout->set_constraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->set_constraintCount(3);
    for (int i = 0; i < 7; ++i) {
        uitest::MakeRect("Cell" + std::to_string(i), grid, {0, 0}, {1, 1});
    }
    auto* fitter = grid->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);

    StepFrames(1); // layout runs after LateUpdate
    // Three rows: 4 + 3 x 80 + 2 x 6 + 4.
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 260);
    EXPECT_FLOAT_EQ(grid->rect().height, 260);
    // The seventh cell starts the third row, at the left.
    auto* last = dynamic_cast<RectTransform*>(grid->GetChild(6));
    EXPECT_EQ(last->sizeDelta(), (Vector2{100, 80}));
    // Index 6 in three columns is row 2, column 0. A row step is 80 + 6 = 86, so the cell's top
    // lies 4 + 172 = 176 below the grid's. The left padding is 0, so the left edges coincide.
    EXPECT_FLOAT_EQ(last->GetWorldCorners()[1].y, grid->GetWorldCorners()[1].y - 4 - 2 * 86);
    EXPECT_FLOAT_EQ(last->GetWorldCorners()[0].x, grid->GetWorldCorners()[0].x);
}

TEST_F(TextLayoutTest, HorizontalGroupSharesSpareWidthByFlexibility) {
    auto* canvas = uitest::MakeCanvas();
    auto* bar = uitest::MakeRect("Bar", canvas->transform(), {0, 0}, {400, 50});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // With forced expansion off, a child without flexible width gets no spare room, so A stays at
    // its preferred 100.
    group->set_childForceExpandWidth(false);
    group->set_spacing(10);
    auto* a = uitest::MakeRect("A", bar, {0, 0}, {10, 10});
    a->gameObject()->AddComponent<LayoutElement>()->set_preferredWidth(100);
    auto* b = uitest::MakeRect("B", bar, {0, 0}, {10, 10});
    auto* be = b->gameObject()->AddComponent<LayoutElement>();
    be->set_preferredWidth(50);
    be->set_flexibleWidth(1);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(group->preferredWidth(), 160);
    EXPECT_FLOAT_EQ(a->rect().width, 100);
    // Preferred widths and spacing use 100 + 10 + 50 = 160 of the 400; the spare 240 goes to B,
    // giving 50 + 240 = 290.
    EXPECT_FLOAT_EQ(b->rect().width, 290);
}

} // namespace
} // namespace engine
