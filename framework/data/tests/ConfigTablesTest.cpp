/*
 * Checks the lookups of the config models: typed parameters with defaults, product ids by store,
 * item order and conversion, categories, collectibles and texts by language. Each test writes JSON
 * rows with Row or Param and only then asks the binder for a model, because the model loads its
 * table when it is created. Fallbacks are judged by the returned value and, where one is expected,
 * by the logged message.
 */
#include "framework/core/logging/CoreLogger.h"
#include "framework/data/CategoryConfigModel.h"
#include "framework/data/CollectibleConfigModel.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/TextConfigModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

class ConfigTablesTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        CoreLogger::ResetForTests();
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        binder.Bind<SyncConfigsSignal>().ToSingleton();
        binder.Bind<SyncStatesSignal>().ToSingleton();
        binder.Bind<GeneralParameterConfigModel>().ToSingleton();
        binder.Bind<IAPConfigModel>().ToSingleton();
        binder.Bind<ItemConfigModel>().ToSingleton();
        binder.Bind<CategoryConfigModel>().ToSingleton();
        binder.Bind<CollectibleConfigModel>().ToSingleton();
        binder.Bind<SettingsStateModel>().ToSingleton();
        binder.Bind<TextConfigModel>().ToSingleton();
    }
    // TextConfigModel holds the settings model through an injected shared pointer, so it is
    // unbound before it. The models go before the base TearDown, since their database pointer does
    // not own the database.
    void TearDown() override {
        binder.Unbind<TextConfigModel>();
        binder.Unbind<SettingsStateModel>();
        binder.Unbind<ItemConfigModel>();
        binder.Unbind<IAPConfigModel>();
        binder.Unbind<GeneralParameterConfigModel>();
        binder.Unbind<CategoryConfigModel>();
        binder.Unbind<CollectibleConfigModel>();
        CoreLogger::ResetForTests();
        GameDbTest::TearDown();
    }
    // Works for tables of exactly two columns, id and JSON. The text is pasted into the SQL as it
    // stands, so it must hold no single quote. A second row with the same id replaces the first.
    void Row(const std::string& table, const std::string& id, const std::string& json) {
        Exec(dbFile, "INSERT OR REPLACE INTO " + table + " VALUES ('" + id + "', '" + json + "')");
    }
    // The value is stored as a JSON string whatever its type; the type word beside it decides
    // which getter may read it.
    void Param(const std::string& id, const std::string& type, const std::string& value) {
        Row("general_parameter_config", id,
            R"({"id":")" + id + R"(","type":")" + type + R"(","value":")" + value + R"(","description":""})");
    }
    inject::InjectionBinder binder;
};

TEST_F(ConfigTablesTest, GeneralParametersFallBackToTheDefault) {
    // "Speed" and "Broken" have a fitting type but a value that does not parse, while "Capital"
    // has a good value under a type word in the wrong case. The two kinds of fallback differ in
    // what they log.
    Param("MaxLives", "int", "5");
    Param("Speed", "float", "fast");
    Param("Ratio", "float", "2.5");
    Param("Flag", "bool", "True");
    Param("Capital", "Bool", "true");
    Param("Broken", "int", "12x");
    auto params = binder.GetInstance<GeneralParameterConfigModel>();
    // Drops what was logged while loading, so the checks below see only the getters' messages.
    ClearLog();

    EXPECT_EQ(params->GetInt("MaxLives", 3), 5);
    // The stored type has to match the getter: 5 could be given as text, but the default comes
    // back.
    EXPECT_EQ(params->GetString("MaxLives", "x"), "x");
    ExpectLogContains(
        "GetString: called for id=\"MaxLives\" that stored as type=int. Returning default value.");
    // Clears the message about the type mismatch, which would otherwise blur the check for
    // warnings below.
    ClearLog();
    EXPECT_FLOAT_EQ(params->GetFloat("Speed", 1.5f), 1.5f);
    // The whole text must be a number: "12x" gives the default 7, not 12.
    EXPECT_EQ(params->GetInt("Broken", 7), 7);
    EXPECT_TRUE(LogMessages(engine::LogType::Warning).empty()) << "an unparsable value warns nothing";
    EXPECT_FLOAT_EQ(params->GetFloat("Ratio", 0), 2.5f);
    EXPECT_TRUE(params->GetBool("Flag", false));
    EXPECT_FALSE(params->GetBool("Capital", false)) << "the type word is exact";
    ExpectLogContains("GetBool: called for id=\"Capital\" that stored as type=Bool.");
    EXPECT_EQ(params->GetString("Missing", "d"), "d");
    ExpectLogContains("GetString: id=\"Missing\" not found. Returning default value.");
}

TEST_F(ConfigTablesTest, ProductIdsOfTheCurrentStore) {
    // Store 0 stands for all stores and 2 for Google, as the log text at the end of this test
    // shows. "a" has both, "c" only the general entry, and "b" only one for another store.
    Row("iap_config", "a",
        R"({"id":"a","iapData":[{"store":0,"iapId":"pack_a"},{"store":2,"iapId":"pack_a_google"}]})");
    Row("iap_config", "b", R"({"id":"b","iapData":[{"store":3,"iapId":"x"}]})");
    Row("iap_config", "c", R"({"id":"c","iapData":[{"store":0,"iapId":"pack_c"}],"consumable":true})");
    auto iaps = binder.GetInstance<IAPConfigModel>();
    // The entry for the current store wins over the general one, although the general one comes
    // first in the row. "c" then shows the general entry as the fallback.
    EXPECT_EQ(iaps->GetIAPId("a"), "pack_a_google");
    EXPECT_EQ(iaps->GetIAPId("c"), "pack_c");
    EXPECT_EQ(iaps->GetIAPId("b"), "");
    ExpectLogContains("IAPConfigModel - Cannot find current store iap data for iap id: b");
    EXPECT_EQ(iaps->GetIAPId("zz"), "");
    ExpectLogContains("IAPConfigModel - Cannot find IAP with id: zz");
    // "x" does exist, but only under store 3, so the reverse lookup also keeps to products of the
    // current store.
    EXPECT_EQ(iaps->GetIAPByPurchaseId("x"), nullptr);
    ASSERT_NE(iaps->GetIAPByPurchaseId("pack_c"), nullptr);
    EXPECT_EQ(iaps->GetIAPByPurchaseId("pack_c")->id, "c");
    EXPECT_TRUE(iaps->GetConsumable("c"));
    // An unknown id counts as not consumable instead of raising.
    EXPECT_FALSE(iaps->GetConsumable("zz"));
    EXPECT_EQ(iaps->GetIAP("a")->ToLogString(),
              "IAPConfigData: Id:a, Name:, Description:, IapData:[[IAPData: Store=All, iapId=pack_a],"
              "[IAPData: Store=Google, iapId=pack_a_google]], Consumable:False, NoAdsIAP:False");
}

TEST_F(ConfigTablesTest, ItemsSortByIndexAndConvertToWhatTheyGrant) {
    Row("item_config", "b3", R"({"id":"b3","index":3})");
    Row("item_config", "a1",
        R"({"id":"a1","index":1,"category":"Saddles","alternativeCosts":[{"type":0,"key":"soft","value":5}]})");
    Row("item_config", "c1", R"({"id":"c1","index":1,"category":"Saddles","iapConfigId":"NoAds"})");
    Row("iap_config", "NoAds", R"({"id":"NoAds","noAdsIap":true})");
    auto items = binder.GetInstance<ItemConfigModel>();
    // Row order in the table is the primary-key order here: a1, b3, c1.
    std::vector<std::string> order;
    for (const auto& item : items->GetAllItems()) {
        order.push_back(item.id);
    }
    // a1 and c1 share index 1 and keep their table order; b3 with index 3 comes last. A sort that
    // may swap equal indexes would break this.
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "c1", "b3"}));
    EXPECT_EQ(items->GetItemsByCategory("Saddles").size(), 2u);
    EXPECT_TRUE(ItemConfigModel::HasAnyCosts(*items->GetItem("a1")));
    EXPECT_FALSE(ItemConfigModel::IsInAppItem(*items->GetItem("a1")));
    // Found through the purchase: c1 names the iap "NoAds", whose row has noAdsIap set.
    EXPECT_EQ(items->GetNoAdsItem()->id, "c1");
    EXPECT_TRUE(items->GetNoAdsIAPItem()->noAdsIap);
    EXPECT_FALSE(items->GetItem("nope").has_value());

    auto copy = items->GetItem("a1");
    copy->quantity = 99;
    // The row gives no quantity, so 1 is the default, and the 99 written to the copy has not
    // reached the model.
    EXPECT_EQ(items->GetQuantity("a1"), 1) << "a returned record is a copy";

    struct Case {
        ItemType type;
        std::string id, key;
        int quantity;
        GameElementData expected;
    };
    // Currency takes its key from itemTypeKey, while rewards and items use their own id. A pack
    // cost grants nothing: its "hard" and 9 are ignored and it becomes 0 soft.
    const std::vector<Case> cases = {
        {ItemType::Currency, "gems", "hard", 50, GameElementData::CreateCurrency("hard", 50)},
        {ItemType::Reward, "crown", "", 1, GameElementData::CreateItem("crown", 1)},
        {ItemType::Item, "saddle", "", 2, GameElementData::CreateItem("saddle", 2)},
        {ItemType::PackCost, "price", "hard", 9, GameElementData::CreateCurrency("soft", 0)},
    };
    for (const auto& c : cases) {
        ItemConfigData item;
        item.id = c.id;
        item.itemType = c.type;
        item.itemTypeKey = c.key;
        item.quantity = c.quantity;
        const GameElementData e = ItemConfigModel::ToGameElement(item);
        EXPECT_EQ(e, c.expected) << c.id;
        // Compared on its own as well, so the amount is checked whatever the equality above takes
        // into account.
        EXPECT_EQ(e.value, c.expected.value) << c.id;
    }
}

TEST_F(ConfigTablesTest, CategoriesCollectiblesAndTexts) {
    Row("category_config", "a", R"({"id":"a","name":"A","index":2})");
    Row("category_config", "b", R"({"id":"b","name":"B","index":1})");
    Row("collectible_config", "y", R"({"id":"y","name":"Y"})");
    Row("collectible_config", "x", R"({"id":"x","name":"X"})");
    Row("text_config", "t1", R"({"id":"t1","key":"title","value":"Hello","lang":"en"})");
    Row("text_config", "t2", R"({"id":"t2","key":"title","value":"Salut","lang":"fr"})");
    auto categories = binder.GetInstance<CategoryConfigModel>();
    // "b" has index 1 and "a" index 2, so the index decides and not the row order.
    EXPECT_EQ(categories->GetAllCategories().front().id, "b");
    EXPECT_EQ(categories->GetName("a"), "A");
    EXPECT_EQ(binder.GetInstance<CollectibleConfigModel>()->GetAllCollectible().front().id, "x");
    auto texts = binder.GetInstance<TextConfigModel>();
    // The language is read at each lookup, so setting it after the text model was created is
    // enough. The English row has the same key and is passed over.
    binder.GetInstance<SettingsStateModel>()->SetLanguage("fr");
    EXPECT_EQ(texts->GetText("title"), "Salut");
}

} // namespace
} // namespace fw::testdata
