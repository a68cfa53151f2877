#include "framework/core/logging/CoreLogger.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace fw::testdata {
namespace {

class WalletInventoryTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        Exec(dbFile, R"(INSERT INTO item_config VALUES ('saddle', '{"id":"saddle","category":"Saddles"}'),
                                                       ('crown', '{"id":"crown","itemType":2}'))");
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        binder.Bind<SyncConfigsSignal>().ToSingleton();
        binder.Bind<SyncStatesSignal>().ToSingleton();
        binder.Bind<CurrencyIncreasingSignal>().ToSingleton();
        binder.Bind<CurrencyDecreasingSignal>().ToSingleton();
        binder.Bind<UpdateCurrencySignal>().ToSingleton();
        binder.Bind<InsufficientCurrencySignal>().ToSingleton();
        binder.Bind<IAPConfigModel>().ToSingleton();
        binder.Bind<ItemConfigModel>().ToSingleton();
        binder.Bind<CurrencyStateModel>().ToSingleton();
        binder.Bind<InventoryStateModel>().ToSingleton();
        wallet = binder.GetInstance<CurrencyStateModel>();
        inventory = binder.GetInstance<InventoryStateModel>();
        binder.GetInstance<CurrencyIncreasingSignal>()->AddListener(
            [this](const GameElementData& e) { events.push_back("increasing " + e.key); });
        binder.GetInstance<CurrencyDecreasingSignal>()->AddListener(
            [this](const GameElementData& e) { events.push_back("decreasing " + e.key); });
        binder.GetInstance<UpdateCurrencySignal>()->AddListener(
            [this](const CurrencyStateData&) { events.push_back("update"); });
        binder.GetInstance<InsufficientCurrencySignal>()->AddListener(
            [this](const CurrencyStateData&) { events.push_back("insufficient"); });
    }
    void TearDown() override {
        wallet.reset();
        inventory.reset();
        binder.Unbind<InventoryStateModel>();
        binder.Unbind<CurrencyStateModel>();
        binder.Unbind<ItemConfigModel>();
        binder.Unbind<IAPConfigModel>();
        GameDbTest::TearDown();
    }
    std::string Stored(const std::string& id) {
        return QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = '" + id + "'");
    }
    static GameElementData Soft(int v) { return GameElementData::CreateCurrency("soft", v); }
    static GameElementData Hard(int v) { return GameElementData::CreateCurrency("hard", v); }

    inject::InjectionBinder binder;
    std::shared_ptr<CurrencyStateModel> wallet;
    std::shared_ptr<InventoryStateModel> inventory;
    std::vector<std::string> events;
};

TEST_F(WalletInventoryTest, WalletOperations) {
    struct Step {
        const char* what;
        std::function<bool(CurrencyStateModel&)> op;
        bool result;
        std::vector<std::string> events;
        std::string stored; // "" for "unchanged since the last step"
    };
    const std::string soft7 = R"({"currencies":[{"type":0,"key":"soft","value":7}]})";
    const std::vector<Step> steps = {
        {"a price of 0 in a currency never held is affordable",
         [](auto& w) { return w.SufficientCurrency(Soft(0)); },
         true,
         {},
         "<empty>"},
        {"a positive price in a currency never held is not",
         [](auto& w) { return w.SufficientCurrency(Soft(1)); },
         false,
         {"insufficient"},
         "<empty>"},
        {"increase appends",
         [](auto& w) { return w.IncreaseCurrency(Soft(7)); },
         true,
         {"increasing soft", "update"},
         soft7},
        {"an unaffordable decrease changes nothing and fails",
         [](auto& w) { return w.DecreaseCurrency(Soft(10)); },
         false,
         {},
         soft7},
        {"a negative decrease is refused",
         [](auto& w) { return w.DecreaseCurrency(Soft(-3)); },
         false,
         {},
         soft7},
        {"a negative increase is refused",
         [](auto& w) { return w.IncreaseCurrency(Soft(-3)); },
         false,
         {},
         soft7},
        {"a price the wallet cannot pay whole takes nothing",
         [](auto& w) {
             return w.DecreaseCurrency(std::vector{Soft(5), Hard(1)});
         },
         false,
         {"insufficient"},
         soft7},
        {"the same currency twice in one price is summed",
         [](auto& w) {
             return w.DecreaseCurrency(std::vector{Soft(5), Soft(5)});
         },
         false,
         {},
         soft7},
        {"sufficiency stops at the first unknown currency",
         [](auto& w) {
             return w.SufficientCurrency(std::vector{Soft(5), Hard(1), Hard(2)});
         },
         false,
         {"insufficient"},
         soft7},
        {"an affordable decrease",
         [](auto& w) { return w.DecreaseCurrency(Soft(7)); },
         true,
         {"decreasing soft", "update"},
         R"({"currencies":[{"type":0,"key":"soft","value":0}]})"},
    };
    for (const auto& step : steps) {
        events.clear();
        EXPECT_EQ(step.op(*wallet), step.result) << step.what;
        EXPECT_EQ(events, step.events) << step.what;
        EXPECT_EQ(Stored("currencyState").empty() ? "<empty>" : Stored("currencyState"), step.stored)
            << step.what;
    }
}

TEST_F(WalletInventoryTest, TheWalletKeepsItsOwnCopyOfAnAmount) {
    GameElementData amount = Hard(5);
    ASSERT_TRUE(wallet->IncreaseCurrency(amount));
    amount.value = 500;
    EXPECT_EQ(wallet->GetCurrencyAmount(CurrenciesType::hard), 5);
    EXPECT_EQ(wallet->GetCurrencyAmount("energy"), 0);
    EXPECT_TRUE(wallet->VerifyRestriction(GameElementData::CreateItem("hard", 5)))
        << "the wallet does not check the restriction's type";
}

TEST_F(WalletInventoryTest, InventoryOperations) {
    struct Step {
        const char* what;
        std::function<bool(InventoryStateModel&)> op;
        bool result;
        int saddles;
    };
    const std::vector<Step> steps = {
        {"unknown item", [](auto& i) { return i.IncreaseQuantity("ghost", 1); }, false, 0},
        {"negative first amount", [](auto& i) { return i.IncreaseQuantity("saddle", -2); }, false, 0},
        {"new entry", [](auto& i) { return i.IncreaseQuantity(GameElementData::CreateItem("saddle", 2)); },
         true, 2},
        {"negative amount on an entry", [](auto& i) { return i.IncreaseQuantity("saddle", -5); }, false, 2},
        {"taking more than held", [](auto& i) { return i.DecreaseQuantity("saddle", 3); }, false, 2},
        {"taking from an item not held", [](auto& i) { return i.DecreaseQuantity("crown", 1); }, false, 2},
        {"taking a negative amount", [](auto& i) { return i.DecreaseQuantity("saddle", -1); }, false, 2},
        {"taking to zero", [](auto& i) { return i.DecreaseQuantity("saddle", 2); }, true, 0},
        {"in use of an item not owned", [](auto& i) { return i.SetItemInUse("crown"); }, false, 0},
        {"set", [](auto& i) { return i.SetQuantity("saddle", 4); }, true, 4},
        {"in use", [](auto& i) { return i.SetItemInUse("saddle"); }, true, 4},
    };
    for (const auto& step : steps) {
        const std::string before = Stored("inventoryState");
        EXPECT_EQ(step.op(*inventory), step.result) << step.what;
        EXPECT_EQ(inventory->GetQuantity("saddle"), step.saddles) << step.what;
        if (!step.result) {
            EXPECT_EQ(Stored("inventoryState"), before) << step.what << ": a failed change saves nothing";
        }
    }
    ExpectLogContains("Attempted to access non existing item config");
    ExpectLogContains("Tried to decrease saddle by 3 when only 2 are available");
    EXPECT_TRUE(inventory->HasItem("saddle"));
    EXPECT_EQ(
        Stored("inventoryState"),
        R"({"items":[{"itemConfigId":"saddle","quantity":4,"category":"Saddles","inUse":true,"properties":[]}]})");
    EXPECT_EQ(inventory->GetItemsInUse().size(), 1u);
    EXPECT_EQ(inventory->GetItemsByCategory("Saddles").size(), 1u);
    EXPECT_TRUE(inventory->VerifyRestriction(GameElementData::CreateItem("saddle", 4)));
    EXPECT_FALSE(inventory->VerifyRestriction(GameElementData::CreateCurrency("saddle", 1)));
    ASSERT_TRUE(inventory->SetAllItemsUnUsed());
    EXPECT_FALSE(inventory->ItemInUse("saddle"));
}

TEST_F(WalletInventoryTest, IncreasesStopAtTheLargestAmount) {
    constexpr int largest = std::numeric_limits<std::int32_t>::max();
    ASSERT_TRUE(wallet->IncreaseCurrency(Soft(largest - 1)));
    EXPECT_TRUE(wallet->IncreaseCurrency(Soft(5)));
    EXPECT_EQ(wallet->GetCurrencyAmount("soft"), largest);
    EXPECT_TRUE(wallet->IncreaseCurrency(std::vector<GameElementData>{Soft(largest), Soft(1)}));
    EXPECT_EQ(wallet->GetCurrencyAmount("soft"), largest);
    EXPECT_EQ(Stored("currencyState"), R"({"currencies":[{"type":0,"key":"soft","value":2147483647}]})");

    ASSERT_TRUE(inventory->IncreaseQuantity("saddle", largest - 1));
    EXPECT_TRUE(inventory->IncreaseQuantity("saddle", 5));
    EXPECT_EQ(inventory->GetQuantity("saddle"), largest);
    EXPECT_NE(Stored("inventoryState").find(R"("quantity":2147483647)"), std::string::npos);
    ExpectLogContains("passes the 32-bit range");
    EXPECT_FALSE(wallet->DecreaseCurrency(std::vector<GameElementData>{Soft(largest), Soft(1)}))
        << "a price summed past the range is not affordable";
    EXPECT_EQ(wallet->GetCurrencyAmount("soft"), largest);
}

TEST_F(WalletInventoryTest, AnEntryOfAnotherTypeUnderACurrencysKeyIsNotThatCurrency) {
    // A sync may write an entry whose type is not Currency under a currency's key.
    const std::string synced = R"({"currencies":[{"type":1,"key":"soft","value":100}]})";
    Exec(dbFile, "UPDATE state SET state_data = '" + synced + "' WHERE state_id = 'currencyState'");
    ASSERT_TRUE(wallet->Load());
    events.clear();

    EXPECT_EQ(wallet->GetCurrencyAmount("soft"), 0);
    EXPECT_EQ(wallet->GetIndex("soft"), -1);
    EXPECT_FALSE(wallet->GetCurrency(CurrenciesType::soft).has_value());
    EXPECT_FALSE(wallet->SufficientCurrency(Soft(50)));
    EXPECT_FALSE(wallet->DecreaseCurrency(Soft(50))) << "a purchase never succeeds without taking the price";
    EXPECT_FALSE(wallet->DecreaseCurrency(std::vector<GameElementData>{Soft(50)}));
    EXPECT_EQ(Stored("currencyState"), synced);
    EXPECT_EQ(events, (std::vector<std::string>{"insufficient", "insufficient", "insufficient"}));

    ASSERT_TRUE(wallet->IncreaseCurrency(Soft(30)));
    EXPECT_EQ(wallet->GetCurrencyAmount("soft"), 30) << "the increase goes where the amount is read";
    EXPECT_EQ(wallet->GetIndex(Soft(0)), 1);
    EXPECT_TRUE(wallet->SufficientCurrency(Soft(30)));
    EXPECT_TRUE(wallet->DecreaseCurrency(Soft(30)));
    EXPECT_EQ(wallet->GetCurrencyAmount("soft"), 0);
    EXPECT_EQ(Stored("currencyState"),
              R"({"currencies":[{"type":1,"key":"soft","value":100},{"type":0,"key":"soft","value":0}]})");
}

} // namespace
} // namespace fw::testdata
