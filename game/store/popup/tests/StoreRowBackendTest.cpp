// A gem row under a backend sale: the sale's amounts and arts, art names that are no plain names,
// the sale recorded with the purchase, and the normal look once the sale's event ends.
#include "game/store/popup/GameStoreItemUIBE.h"
#include "game/store/popup/GameStoreItemUINormal.h"
#include "game/store/popup/GameStoreItemUIView.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BERawDataLoader.h"
#include "online/liveops/GameBEControl.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace storepopuptest {

// One sale on store id 11, granting 900 gems where the price table has 450. %END% is filled in by
// Apply, so the same sale can be served as running or as over. One art name is plain and the other
// holds a path, so the row has to cope with both.
const char* kStoreRowSaleDocument = R"({
  "parentEvents": [
    {"beParentEventID": 1, "name": "GemSale", "startTime": 0, "endTime": %END%,
     "saleItems": [{"beEventID": 21, "name": "GemSaleItem", "storeID": 11, "packageId": 2,
                    "arts": [{"artId": "bg", "name": "summer_bg.png"}, {"artId": "icon", "name": "../evil.png"}]}]}],
  "packages": [{"packageId": 2, "artId": "icon", "backgroundArtId": "bg", "showOldValue": true,
                "grants": [{"grantType": "Gem", "grantValue": 900}]}]
})";

class StoreRowBackendTest : public StorePopupWorldTest {
protected:
    // Works on a fresh copy of the document, so it can be called again with another end and
    // replaces the data applied before. A failed ASSERT leaves only this helper, not the calling
    // test.
    void Apply(const std::string& end) {
        std::string text = kStoreRowSaleDocument;
        text.replace(text.find("%END%"), 5, end);
        std::string error;
        auto data = online::BERawDataLoader::Parse(text, 1 << 20, error);
        ASSERT_TRUE(data.has_value()) << error;
        online::BEEventControl::Instance()->ApplyRawData({online::RawDataSourceType::Remote, std::move(data)});
    }
    // Finds the gem row by its number, counted from 1, and returns null when there is none. The
    // store keeps ownership, so the pointer is good only while the store lives.
    game::GameStoreItemUIView* GemRow(game::GameStorePopup* store, int n) {
        for (auto& ref : store->m_StoreItemViewArray) {
            if (ref->m_RewardType == game::StoreRewardType::Diamond && ref->m_Index == n) {
                return ref.get();
            }
        }
        return nullptr;
    }
};

// Follows one row through a whole sale: it opens in the sale look with old and new amounts, its
// purchase is filed with the event, and it falls back to the table's look while the store stays
// open.
TEST_F(StoreRowBackendTest, ASaleRowShowsTheSaleRecordsItWithThePurchaseAndEndsWithItsEvent) {
    Apply("4102444800");
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Diamonds);
    game::GameStoreItemUIView* row = GemRow(store, 2); // GemsPack2: 450 gems in the table
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->InBESale());
    EXPECT_EQ(row->UIBE()->m_CurAwardText->text(), "900");
    EXPECT_EQ(row->UIBE()->m_OldAwardText->text(), "450");
    EXPECT_TRUE(row->UIBE()->m_OldAwardPlane->activeSelf());
    EXPECT_FALSE(GemRow(store, 1)->InBESale()) << "the sale covers one pack";

    store->ClickChildBtn("Gems-2");
    ASSERT_EQ(purchases_.size(), 1u);
    EXPECT_EQ(purchases_[0].id, studio::MirraStoreID::GemsPack2);
    // Purchase data is looked up by the document's storeID, 11, and must carry beEventID 21, which
    // ties the purchase to the sale that was shown when the row was pressed.
    const auto* bought = online::GameBEControl::Instance()->m_StoreData->GetPurchaseData(11);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->itemData.beEventID, 21);

    Apply("1"); // the event has ended
    // The store is not reopened or refreshed by hand: the row has to notice the ended event by
    // itself within this time.
    StepSeconds(0.2f);
    EXPECT_FALSE(row->InBESale());
    EXPECT_EQ(row->m_UINormal->m_TextReward->text(), "450");
    EXPECT_FALSE(row->UIBE()->m_OldAwardPlane->activeSelf());
}

// The extension is cut off, and a name without one passes unchanged. Names with a path in them,
// and names with nothing before the extension, come back empty, so callers must take an empty
// result as having no usable art.
TEST(StoreRowBackendArtTest, BackendArtNamesArePlainNamesWithoutExtension) {
    EXPECT_EQ(game::GameStoreItemUIBE::PlainArtName("summer_bg.png"), "summer_bg");
    EXPECT_EQ(game::GameStoreItemUIBE::PlainArtName("summer_bg"), "summer_bg");
    EXPECT_EQ(game::GameStoreItemUIBE::PlainArtName("../evil.png"), "");
    EXPECT_EQ(game::GameStoreItemUIBE::PlainArtName("sub/dir.png"), "");
    EXPECT_EQ(game::GameStoreItemUIBE::PlainArtName(".png"), "");
}

} // namespace storepopuptest
