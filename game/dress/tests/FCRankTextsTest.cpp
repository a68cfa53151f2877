// The contest's rank texts: a reward-rule list's lines and height, and an outfit cell's likes,
// position and icon scale, and the rows of an outfit list.

#include "game/dress/FCOutfitItemView.h"
#include "game/dress/FCOutfitScrollView.h"
#include "game/dress/FCRankRewardRulePopup.h"
#include "game/dress/FCRankRewardRuleView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace fcranktextstest {

// Checks the contest's rank widgets at the level of single components. The rule popup is
// instantiated from its template, fed JSON text and read back through its rows, while the outfit
// cell is checked through static functions and the outfit list through LoadUI on an otherwise bare
// object. The popup tests follow one path: RulePopup makes the popup, SetRewardData fills it, and
// Lines turns the active rows under m_ItemRoot into plain values to compare. RulePopup makes a new
// copy on each call, so rows built from one input are not counted for the next.
class FCRankTextsTest : public hftest::EngineFixture {
protected:
    // The rule popup's component, on a fresh copy of its template.
    game::FCRankRewardRulePopup* RulePopup() {
        // A template that can't be loaded gives null here instead of a crash in Instantiate, so
        // callers must assert on the result before they use it.
        engine::GameObject* templ = engine::Templates::Load(game::FCRankRewardRulePopup::kTemplatePath);
        if (templ == nullptr) {
            return nullptr;
        }
        engine::GameObject* popup = engine::Object::Instantiate(templ);
        return popup->GetComponent<game::FCRankRewardRulePopup>();
    }
    struct Line {
        bool badge;
        std::string range;
        std::string count;
    };
    // Reads the rows in child order, and the expected table is compared by index, so the order of
    // the rows under the root is part of what is checked.
    static std::vector<Line> Lines(game::FCRankRewardRulePopup& popup) {
        std::vector<Line> lines;
        engine::Transform* root = popup.m_ItemRoot->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            engine::GameObject* child = root->GetChild(i)->gameObject();
            auto* view = child->GetComponent<game::FCRankRewardRuleView>();
            // Children without a rule view, and rows that are switched off, are passed over, so an
            // inactive object kept under the root does not count as a line.
            if (view == nullptr || !child->activeSelf()) {
                continue;
            }
            // A range label that is switched off is stored as an empty string. A shown but blank
            // label would look the same, which is why the badge flag is kept beside it.
            lines.push_back({view->m_ImageRank->gameObject()->activeSelf(),
                             view->m_TextRank->gameObject()->activeSelf() ? view->m_TextRank->text() : "",
                             view->m_TextCount->text()});
        }
        return lines;
    }
};

TEST_F(FCRankTextsTest, RuleRowsShowBadgesRangesAndPointsAndSetTheListHeight) {
    game::FCRankRewardRulePopup* popup = RulePopup();
    ASSERT_NE(popup, nullptr);
    // The first rule lists 5 coins before its 100 contest points and the expected count is 100, so
    // the amount is picked by reward type and not by position. The last rule, with -1 at both
    // ends, is the row expected to read Rest.
    popup->SetRewardData(R"({"rules":[
        {"from":1,"to":1,"rewards":[{"type":"coin","amount":5},{"type":"fashionContestPoint","amount":100}]},
        {"from":2,"to":2,"rewards":[{"type":"fashionContestPoint","amount":60}]},
        {"from":3,"to":3,"rewards":[{"type":"fashionContestPoint","amount":40}]},
        {"from":4,"to":10,"rewards":[{"type":"fashionContestPoint","amount":20}]},
        {"from":-1,"to":-1,"rewards":[{"type":"gem","amount":1}]}]})");
    const std::vector<Line> lines = Lines(*popup);
    // The loop below indexes the fixed expected array up to lines.size(), so a wrong row count has
    // to stop the test here.
    ASSERT_EQ(lines.size(), 5u);
    const Line expected[] = {
        {true, "", "100"}, {true, "", "60"}, {true, "", "40"}, {false, "4-10", "20"},
        {false, "Rest", "0"},  // no achievement points: the template's text stays
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].badge, expected[i].badge) << i;
        EXPECT_EQ(lines[i].range, expected[i].range) << i;
        EXPECT_EQ(lines[i].count, expected[i].count) << i;
    }
    // 68 for each row with 12 taken off once gives 340 - 12 = 328, the same as five rows of 56
    // with four gaps of 12 between them.
    EXPECT_FLOAT_EQ(popup->m_ItemRoot->rect().height, 68.0f * 5 - 12.0f);
}

TEST_F(FCRankTextsTest, BrokenRuleTextIsLoggedAndShowsNothing) {
    // The inputs fail at different depths: no text at all, text that is not JSON, an object whose
    // rules value is a string, and valid JSON whose root is an array.
    for (const char* text : {"", "{not json", R"({"rules":"many"})", "[1,2]"}) {
        game::FCRankRewardRulePopup* popup = RulePopup();
        ASSERT_NE(popup, nullptr);
        // Taken before SetRewardData, because the expected height is whatever the template brings
        // and a failed read must leave it alone.
        const float height = popup->m_ItemRoot->rect().height;
        popup->SetRewardData(text);
        EXPECT_TRUE(Lines(*popup).empty()) << text;
        EXPECT_FLOAT_EQ(popup->m_ItemRoot->rect().height, height) << text;
    }
    EXPECT_TRUE(LogContains("FCRankRewardRulePopup - ")) << "a bad rule text is logged";
}

TEST_F(FCRankTextsTest, OutfitCellsShowLikesAndPositionsAndListsCountTheirRows) {
    struct RankCase {
        std::optional<int> rank, likes;
        const char* rankText;
        const char* likeText;
    };
    // An absent value and 0 are different answers. No rank reads "Pos ?" but rank 0 reads "In
    // Voting"; an absent like count shows a question mark, while 0 likes is a real count.
    const RankCase ranks[] = {{std::nullopt, std::nullopt, "Pos ?", "? Likes"},
                              {0, 12, "In Voting", "12 Likes"},
                              {1, 0, "Pos #1", "0 Likes"},
                              {250, 3, "Pos #250", "3 Likes"}};
    for (const RankCase& c : ranks) {
        EXPECT_EQ(game::FCOutfitItemView::RankText(c.rank), c.rankText);
        EXPECT_EQ(game::FCOutfitItemView::LikeText(c.likes), c.likeText);
    }
    // The three results agree with fitting an icon into 108 by 128 without enlarging it: 216 by
    // 128 is limited by width (108 / 216 = 0.5), 108 by 256 by height (128 / 256 = 0.5), and 100
    // by 100 stays at 1.
    EXPECT_FLOAT_EQ(game::FCOutfitItemView::IconScale(216, 128), 0.5f);
    EXPECT_FLOAT_EQ(game::FCOutfitItemView::IconScale(100, 100), 1.0f);
    EXPECT_FLOAT_EQ(game::FCOutfitItemView::IconScale(108, 256), 0.5f);

    struct RowCase {
        int total;
        bool more;
        int rows, items;
    };
    // The flag for more adds one item but no row: 9 entries make 3 rows either way, with 3 items
    // or 4. An empty list with more to come therefore has 0 rows and still 1 item.
    const RowCase rows[] = {{9, false, 3, 3}, {9, true, 3, 4}, {8, false, 2, 2}, {0, false, 0, 0}, {0, true, 0, 1}};
    for (const RowCase& c : rows) {
        auto* view = engine::GameObject::Create("OutfitList")->AddComponent<game::FCOutfitScrollView>();
        view->LoadUI(c.total, c.more, {});
        EXPECT_EQ(view->m_GroupCount, c.rows) << c.total;
        EXPECT_EQ(view->ItemCount(), c.items) << c.total << (c.more ? " with more" : "");
    }
}

} // namespace fcranktextstest
