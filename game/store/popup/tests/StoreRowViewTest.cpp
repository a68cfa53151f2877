// What the store's rows show: amounts and gem prices from the price table, rows without an entry
// hidden, and the festival look of the gem rows with the count the sale grants.
#include "game/store/popup/GameStoreItemUIFestival.h"
#include "game/store/popup/GameStoreItemUINormal.h"
#include "game/store/popup/GameStoreItemUIView.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "testing/engine/ScopedTemplate.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace storepopuptest {

using game::StoreRewardType;

class StoreRowViewTest : public StorePopupWorldTest {
protected:
    // Looks for the row by name in the gem, energy and coin sections in that order, and skips a
    // section that is absent. The first match is kept though the loop runs on. Hidden rows are
    // found as well, which the check for "Coins-3" relies on. The result is null when no row has
    // the name or the row has no view.
    game::GameStoreItemUIView* Row(game::GameStorePopup* store, const std::string& name) {
        engine::Transform* found = nullptr;
        for (const char* section : {game::GameStorePopup::kGemsSection, game::GameStorePopup::kEnergySection,
                                    game::GameStorePopup::kCoinsSection}) {
            if (engine::Transform* s = store->scrollContent->Find(section)) {
                found = found != nullptr ? found : s->Find(name);
            }
        }
        return found != nullptr ? found->GetComponent<game::GameStoreItemUIView>() : nullptr;
    }
};

TEST_F(StoreRowViewTest, RowsShowTheirAmountsAndGemPricesAndHideWithoutAnEntry) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Diamonds);
    struct Case {
        const char* row;
        bool shown;
        const char* reward;
        const char* price;
    };
    const Case cases[] = {
        {"Gems-3", true, "120", ""}, // the gem price is the store's localised money price
        {"Energy-2", true, "60", "25"},
        {"Coins-1", true, "500", "10"},
        {"Coins-3", false, "", ""}, // the table holds two coin packs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        game::GameStoreItemUIView* row = Row(store, c.row);
        ASSERT_NE(row, nullptr);
        // A row without a price entry still exists as an object but is switched off. Its texts are
        // not compared, since nobody sees them.
        EXPECT_EQ(row->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(row->m_UINormal->m_TextReward->text(), c.reward);
            EXPECT_EQ(row->m_UINormal->m_TextPrice->text(), c.price);
        }
    }
    // The amount's parent is centred by the amount's width.
    engine::Text* reward = Row(store, "Energy-2")->m_UINormal->m_TextReward.get();
    // The width depends on the font, so the expected place is worked out from the text itself. A
    // width of 60, for example, gives -41 + (60 + 40) / 2 = 9.
    EXPECT_FLOAT_EQ(reward->transform()->parent()->localPosition().x, -41.0f + (reward->preferredWidth() + 40.0f) / 2);
}

// The cases run in order on one and the same look, and each starts from what the one before left.
// The second expects the first's values for that reason, so the order cannot be changed freely.
TEST_F(StoreRowViewTest, TheFestivalLookShowsTheCountTheSaleGrants) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Diamonds);
    game::GameStoreItemUIFestival* look = Row(store, "Gems-3")->m_UIFestival.get(); // 120 gems
    ASSERT_NE(look, nullptr);
    struct Case {
        online::FestivalName festival;
        float discount;
        const char* current;
        const char* old;
        bool oldShown;
        float priceX;
        float shownDiscount;
        std::size_t decorations;
    };
    // The discount adds gems to the 120 of the table: 0.5 gives 180, and 0.333 gives 159.96, shown
    // as 160. During a sale the price stands at x 35 beside the old amount. Normal hides the old
    // amount and moves the price back to 23.
    const Case cases[] = {
        {online::FestivalName::StoreSale, 0.5f, "180", "120", true, 35.0f, 0.5f, 1},
        // A sale that rounds to 0 percent changes nothing.
        {online::FestivalName::ChristmasSale, 0.001f, "180", "120", true, 35.0f, 0.5f, 1},
        {online::FestivalName::ChristmasSale, 0.333f, "160", "120", true, 35.0f, 0.333f, 1},
        {online::FestivalName::Normal, 0.0f, "120", "120", false, 23.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(online::FestivalNameText(c.festival) + " " + std::to_string(c.discount));
        look->SetUITheme(c.festival, c.discount);
        // The decorations are counted a frame after the change. One per sale means that a new
        // theme replaces the old decoration; if it only added its own, the third case would count
        // more than one.
        StepFrames(1);
        EXPECT_EQ(look->_curAwardText->text(), c.current);
        EXPECT_EQ(look->_oldAwardText->text(), c.old);
        EXPECT_EQ(look->_oldAwardPlane->activeSelf(), c.oldShown);
        EXPECT_FLOAT_EQ(look->_priceText->transform()->localPosition().x, c.priceX);
        EXPECT_FLOAT_EQ(look->shownDiscount, c.shownDiscount);
        EXPECT_EQ(look->_discountRoot->childCount(), static_cast<int>(c.decorations));
    }
    // Normal came last, so the list must be empty along with the root: a leftover entry would
    // refer to a decoration that is gone.
    EXPECT_TRUE(look->m_decorateList.empty());
}

TEST_F(StoreRowViewTest, SalesDecorateWithTheirPercentAndColours) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Diamonds);
    game::GameStoreItemUIFestival* look = Row(store, "Gems-1")->m_UIFestival.get();
    // Makes a decoration available under the name the StoreSale look asks for, with the one text
    // that the look fills in. It has to exist before SetUITheme runs, and it is withdrawn when the
    // test's scope ends.
    hftest::ScopedTemplate decoration("Discountbg_StoreSale", [] {
        auto* root = engine::GameObject::Create("Discountbg_StoreSale");
        engine::GameObject::Create("discount_value_text", root->transform())->AddComponent<engine::Text>();
        return root;
    });
    look->SetUITheme(online::FestivalName::StoreSale, 0.5f);
    ASSERT_EQ(look->m_decorateList.size(), 1u);
    // The discount is a fraction and the label a whole percentage with a plus sign, since the sale
    // adds gems: 0.5 reads "+50%".
    EXPECT_EQ(look->m_decorateList[0]->transform()->Find("discount_value_text")->GetComponent<engine::Text>()->text(),
              "+50%");
    // Colours are six hex digits without a leading sign. Easter and Patrick Day share white, so a
    // colour does not identify a festival.
    EXPECT_EQ(game::GameStoreItemUIFestival::GetFestivalColor(online::FestivalName::NewYearSale), "FFDD3B");
    EXPECT_EQ(game::GameStoreItemUIFestival::GetFestivalColor(online::FestivalName::EasterSale), "FFFFFF");
    EXPECT_EQ(game::GameStoreItemUIFestival::GetFestivalColor(online::FestivalName::PatrickDaySale), "FFFFFF");
    EXPECT_EQ(game::GameStoreItemUIFestival::GetFestivalColor(online::FestivalName::StoreSale), "502B65");
    // 120 * 1.333 is 159.96 and must become 160. Cutting off the fraction would grant 159, one
    // less than the row shows. A discount of 0 leaves the amount alone.
    EXPECT_EQ(game::GameStoreItemUIFestival::DiscountedGems(120, 0.333f), 160);
    EXPECT_EQ(game::GameStoreItemUIFestival::DiscountedGems(80, 0.0f), 80);
}

} // namespace storepopuptest
