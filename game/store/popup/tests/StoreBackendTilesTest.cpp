// The backend's tiles in the store: new packs and new in-app items of the running events, placed
// first among the items in the order they come, skipped once owned; a new pack is bought only
// through its confirmation; an opener naming a package gets the store scrolled to its tile.
#include "game/store/core/MirraStoreControl.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BESalePackageData.h"
#include "online/liveops/GameBENewIAPItemButton.h"
#include "online/liveops/GameBENewpackConfirmPopup.h"
#include "online/liveops/GameBENewpackItemButton.h"
#include "runtime/engine/core/Transform.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

namespace storepopuptest {

namespace {

// Two parent events: one still running, with a new pack and two in-app items, and one whose end
// time of 1 is long past. The items are joined to their grants by packageId. The ended event
// reuses package 1, so showing it by mistake would list that package twice.
constexpr const char* kStoreTilesDocument = R"({
  "parentEvents": [
    {"beParentEventID": 1, "name": "Spring", "startTime": 0, "endTime": 4102444800,
     "newpackItems": [{"beEventID": 11, "name": "pack", "packageId": 1, "storeID": 41}],
     "newIapItems": [{"beEventID": 12, "name": "horse", "packageId": 2, "storeID": 44},
                     {"beEventID": 13, "name": "girl", "packageId": 3, "storeID": 45}]},
    {"beParentEventID": 2, "name": "Over", "startTime": 0, "endTime": 1,
     "newpackItems": [{"beEventID": 21, "name": "old", "packageId": 1, "storeID": 42}]}],
  "packages": [{"packageId": 1, "grants": [{"grantType": "Gem", "grantValue": 5}]},
               {"packageId": 2, "grants": [{"grantType": "Gem", "grantValue": 9}]},
               {"packageId": 3, "grants": [{"grantType": "Gem", "grantValue": 12}]}]
})";

} // namespace

// Fixture that parses the tiles document and applies it as remote data before any store is opened,
// so every store the tests open finds the events already there.
class StoreBackendTilesTest : public StorePopupWorldTest {
protected:
    void SetUp() override {
        StorePopupWorldTest::SetUp();
        std::string error;
        auto data = online::BERawDataLoader::Parse(kStoreTilesDocument, 1 << 20, error);
        // The parse result is optional; this stops the set-up with the parser's own message before
        // the data is moved out below.
        ASSERT_TRUE(data.has_value()) << error;
        online::BEEventControl::Instance()->ApplyRawData({online::RawDataSourceType::Remote, std::move(data)});
        StepFrames(1);
    }
};

TEST_F(StoreBackendTilesTest, RunningEventsGetTilesFirstAndAnOwnedItemNone) {
    // Ownership is set before the store opens, so that it already counts when the tiles are built.
    game::MirraStoreControl::Instance()->UpdateItemPurchaseState(studio::MirraStoreID::BENewIAPGirl, true);
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Diamonds);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->m_BEButtonList.has_value());
    std::vector<int> packages;
    for (const auto& button : *store->m_BEButtonList) {
        packages.push_back(button.packageID);
    }
    // The running event offers packages 1, 2 and 3 in this order. Package 3 is the owned girl
    // item, which leaves 1 and 2.
    EXPECT_EQ(packages, (std::vector<int>{1, 2})) << "the ended event and the owned item show nothing";
    engine::Transform* items = store->itemsParent.get();
    ASSERT_NE(items, nullptr);
    // A lower bound, because the store's ordinary items may follow; only the first two places
    // matter here.
    ASSERT_GE(items->childCount(), 2);
    EXPECT_NE(items->GetChild(0)->gameObject()->GetComponent<online::GameBENewpackItemButton>(), nullptr);
    EXPECT_NE(items->GetChild(1)->gameObject()->GetComponent<online::GameBENewIAPItemButton>(), nullptr);
}

TEST_F(StoreBackendTilesTest, ANewPackIsBoughtOnlyThroughItsConfirmation) {
    // Registers a bare template with just the popup component, so that the tile has a confirmation
    // to open for as long as this test runs.
    hftest::ScopedTemplate confirm(online::GameBENewpackConfirmPopup::kTemplate, [] {
        auto* go = engine::GameObject::Create(online::GameBENewpackConfirmPopup::kTemplate);
        go->AddComponent<online::GameBENewpackConfirmPopup>();
        return go;
    });
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Diamonds);
    ASSERT_NE(store, nullptr);
    // The new pack comes before the in-app items, so its tile is the first child.
    auto* tile = store->itemsParent->GetChild(0)->gameObject()->GetComponent<online::GameBENewpackItemButton>();
    ASSERT_NE(tile, nullptr);
    tile->OnBuyClick();
    StepSeconds(0.5f, 0.1f);
    // Pressing buy on the tile may only open the confirmation; the purchase is recorded once
    // OnConfirm() is called.
    EXPECT_TRUE(purchases_.empty()) << "nothing is bought before the confirmation";
    auto open = OpenOf<online::GameBENewpackConfirmPopup>();
    ASSERT_EQ(open.size(), 1u);
    open[0]->OnConfirm();
    ASSERT_EQ(purchases_.size(), 1u);
    EXPECT_EQ(purchases_[0].id, studio::MirraStoreID::BE199Pack);
}

TEST_F(StoreBackendTilesTest, AnOpenerNamingAPackageHasTheStoreScrolledToItsTile) {
    game::GameStorePopup* store = game::GameStorePopup::Create(game::StoreOpenType::None);
    ASSERT_NE(store, nullptr);
    auto package = std::make_shared<online::BESalePackageData>();
    package->packageId = 2;
    // Set before the first frame is stepped, so the popup already knows the package when it builds
    // its tiles.
    store->m_ShowBEPackageData = package;
    StepFrames(1);
    ASSERT_TRUE(store->m_BEButtonList.has_value());
    // Nothing is owned in this test, so all three items of the running event have tiles and index
    // 1 is package 2.
    ASSERT_EQ(store->m_BEButtonList->size(), 3u);
    engine::Transform* tile = store->m_BEButtonList->at(1).target->transform();
    // Puts the tile at a clear distance, so that a list that never scrolled could not pass the
    // check by accident.
    tile->set_localPosition(engine::Vector3(900.0f, 0.0f, 0.0f));
    StepSeconds(1.0f);
    EXPECT_EQ(store->curIndex, 0);
    // Scrolling moves the content the opposite way by the tile's own offset: a tile at x = 900
    // needs the content at x = -900.
    EXPECT_FLOAT_EQ(store->scrollContent->localPosition().x, -tile->localPosition().x)
        << "scrolled to the new in-app item's tile";
}

} // namespace storepopuptest
