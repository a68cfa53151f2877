/*
 * Checks how store rows become item records, first with small hand-made rows and then with the
 * shipped ones. In the first test the order of the rows matters, because a later row merges into
 * the record its id already has, and parents follow from the slot lists of accepted rows. The
 * shipped test compares the asset with the built-in rows, then builds the default configuration
 * and searches the SQL files for its keys and product ids. Its fixture points the resources at the
 * asset folder and resets them before the engine is torn down.
 */
#include "game/store/core/MirraStoreConfigData.h"
#include "game/store/core/MirraStoreData.h"
#include "game/store/core/tests/StoreControlSupport.h"
#include "runtime/engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace storecontroltest {
namespace {

using game::MirraStoreConfigData;

TEST(StoreConfigDataTest, RowsBuildOneRecordPerIdWithKeysSlotsAndParents) {
    auto first = StoreRow(ID::AllItems, "all_items", "all_v1", Type::NonConsumable, {ID::WinterLook});
    // Repeats the id with an empty item id, another type and no slots, to show which fields a
    // later row may overwrite. Only the product id changes; key, slots and type stay as the first
    // row set them.
    auto again = StoreRow(ID::AllItems, "", "all_v2", Type::Consumable, {});
    auto third = StoreRow(ID::AllItems, "all_items_2", "all_v3", Type::NonConsumable,
                          {ID::WinterLook, ID::GrandHorse});
    // The empty Android id makes the whole row void. It also names WinterLook as a slot, so a
    // parent entry for SpringLook would reveal that the row was used after all.
    auto noAndroid = StoreRow(ID::SpringLook, "spring", "", Type::NonConsumable, {ID::WinterLook});
    auto fallbackKey = StoreRow(ID::WinterLook, "", "winter_gp", Type::NonConsumable);
    // With no item id the key comes from the iOS id, so the record is found under "winter_ios" and
    // not under "winter_gp".
    fallbackKey.iosIapString = "winter_ios";
    // Claims the key that WinterLook already received from its iOS id.
    auto sameKey = StoreRow(ID::GrandHorse, "winter_ios", "horse_gp", Type::NonConsumable);

    MirraStoreConfigData twoRows({first, again, fallbackKey});
    auto* all = twoRows.GetItemData(ID::AllItems);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Key, "all_items") << "an empty item id keeps the key";
    EXPECT_EQ(all->StoreSpecificId, "all_v2") << "the product id always follows the later row";
    EXPECT_EQ(all->SlotIds, std::vector<ID>{ID::WinterLook}) << "an empty slot list keeps the slots";
    EXPECT_EQ(all->ProductType, Type::NonConsumable);

    // AllItems now merges three rows. The third has an item id and slots of its own, so this time
    // key and slots are replaced too.
    MirraStoreConfigData threeRows({first, again, third, noAndroid, fallbackKey, sameKey});
    all = threeRows.GetItemData(ID::AllItems);
    EXPECT_EQ(all->Key, "all_items_2");
    EXPECT_EQ(all->StoreSpecificId, "all_v3");
    EXPECT_EQ(all->SlotIds, (std::vector<ID>{ID::WinterLook, ID::GrandHorse}));
    EXPECT_EQ(threeRows.GetItemData(ID::SpringLook), nullptr) << "a row without Android id is ignored";
    EXPECT_EQ(threeRows.GetStoreKey(ID::SpringLook), "");
    EXPECT_EQ(threeRows.GetItemData(ID::WinterLook)->Key, "winter_ios");
    EXPECT_EQ(threeRows.GetItemData(ID::WinterLook)->ParentIds, std::set<ID>{ID::AllItems})
        << "the ignored row is no parent";
    EXPECT_EQ(threeRows.GetItemData(ID::GrandHorse)->ParentIds, std::set<ID>{ID::AllItems});
    // GrandHorse still has its record and is reachable by id; only the lookup by key goes to
    // WinterLook.
    EXPECT_EQ(threeRows.GetItemData("winter_ios")->Id, ID::WinterLook)
        << "the first record keeps a shared key";
    // Ids keep the order of their first accepted row: AllItems appears once for its three rows,
    // and SpringLook is missing.
    EXPECT_EQ(threeRows.ItemIds(), (std::vector<ID>{ID::AllItems, ID::WinterLook, ID::GrandHorse}));

    // Adding an id that exists gives its record a new key and removes the old one from the lookup.
    // GrandHorse does not inherit "winter_ios", so that key then finds nothing.
    threeRows.AddItem(ID::WinterLook, "winter_new");
    EXPECT_EQ(threeRows.GetItemData("winter_new")->Id, ID::WinterLook);
    EXPECT_EQ(threeRows.GetItemData("winter_ios"), nullptr);
    // An id without a row gets a new record, whose type defaults to non-consumable.
    threeRows.AddItem(ID::BE199Pack, "be");
    EXPECT_EQ(threeRows.GetItemData("be")->ProductType, Type::NonConsumable);
}

// The shipped asset is what the game reads; the built-in rows stand in for it where the resources
// hold none, and the framework sells every key.
class StoreConfigShippedTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::ResetForTests(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    }
    void TearDown() override {
        engine::Resources::ResetForTests();
        EngineFixture::TearDown();
    }
    // A file that cannot be opened yields an empty text, which then shows up as missing items in
    // the searches below.
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(StoreConfigShippedTest, TheShippedAssetHasEveryIdAndTheFrameworkSellsEveryKey) {
    auto* asset = game::MirraStoreData::Instance();
    ASSERT_NE(asset, nullptr);
    const auto shipped = game::MirraStoreData::ShippedItems();
    // The loop reads both lists with one index, so a difference in length has to end the test
    // here.
    ASSERT_EQ(asset->allProductItems.size(), shipped.size());
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        const auto& a = asset->allProductItems[i];
        const auto& b = shipped[i];
        SCOPED_TRACE(studio::ToString(b.productId));
        EXPECT_EQ(a.productId, b.productId);
        EXPECT_EQ(a.itemIdString, b.itemIdString);
        EXPECT_EQ(a.gpIapString, b.gpIapString);
        EXPECT_EQ(a.iosIapString, b.iosIapString);
        EXPECT_EQ(a.productType, b.productType);
        EXPECT_EQ(a.relatedStoreItems, b.relatedStoreItems);
    }
    MirraStoreConfigData config;
    const std::vector<ID> ids = {
        ID::NoAds,           ID::AllItems,           ID::SpecialOffer,     ID::StarterPack, ID::GemsPack1,
        ID::GemsPack2,       ID::GemsPack3,          ID::GemsPack4,        ID::GemsPack5,   ID::GemsPack6,
        ID::ChristmasOutfit, ID::SilverSpinTheWheel, ID::GoldSpinTheWheel, ID::WinterLook,  ID::PremiumOutfit,
        ID::SpringLook,      ID::GrandHorse,         ID::GreenFormal,      ID::BE199Pack,   ID::BE299Pack,
        ID::BE399Pack,       ID::BENewIAPHorse,      ID::BENewIAPGirl};
    // The comparison covers the order as well as the set, so moving a row in the asset means
    // changing this list.
    EXPECT_EQ(config.ItemIds(), ids);
    // The two files are joined, so an item may stand in either of them.
    const std::string rows = ReadText(std::string(HF_SOURCE_DIR) + "/assets/db/110_store_rows.sql") +
                             ReadText(std::string(HF_SOURCE_DIR) + "/assets/db/112_mirra_store_rows.sql");
    for (auto* item : config.ItemDatas()) {
        SCOPED_TRACE(studio::ToString(item->Id));
        // The key has to appear twice in a row, as the SQL value and as the JSON id. For a key
        // "be" the searched text is ('be', '{"id":"be", so the spacing in the SQL files matters.
        EXPECT_NE(rows.find("('" + item->Key + "', '{\"id\":\"" + item->Key + "\""), std::string::npos)
            << "no framework item " << item->Key;
        // This search is not tied to the item's own row. It shows only that the product id occurs
        // somewhere in the files.
        EXPECT_NE(rows.find("\"iapId\":\"" + item->StoreSpecificId + "\""), std::string::npos)
            << "no store product " << item->StoreSpecificId;
        // The range test relies on the six gem packs standing next to each other in the enum.
        const bool gems = item->Id >= ID::GemsPack1 && item->Id <= ID::GemsPack6;
        if (gems) {
            EXPECT_EQ(item->ProductType, Type::Consumable);
        }
    }
    EXPECT_EQ(config.GetItemData(ID::ChristmasOutfit)->ParentIds, std::set<ID>{ID::AllItems});
}

} // namespace
} // namespace storecontroltest
