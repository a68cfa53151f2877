// The ledger's own judgement: which stored wallets are the start plus a prefix of the declared
// changes, and which show a change stored twice, half of one, or one nobody declared.
#include "testing/money/MoneyLedger.h"

#include <gtest/gtest.h>

namespace moneytest {

Wallet LedgerCoinsGems(long long coins, long long gems) {
    Wallet w;
    w.coins = coins;
    w.gems = gems;
    return w;
}

TEST(MoneyLedgerTest, OnlyPrefixesOfTheDeclaredChangesAreSound) {
    MoneyLedger ledger(LedgerCoinsGems(200, 50));
    ledger.Declare("claim", LedgerCoinsGems(100, 0), 0);
    ledger.Declare("coin purchase", LedgerCoinsGems(250, -3), 1);
    struct Case {
        Wallet stored;
        std::optional<size_t> prefix;
    };
    // In coins/gems, the start is 200/50, the claim makes it 300/50 and the purchase 550/47.
    // Refused are 300/47 (the purchase's gems taken without its coins), 400/50 (the claim twice)
    // and 201/50 (a coin nobody declared).
    for (const Case& c :
         {Case{LedgerCoinsGems(200, 50), 0}, Case{LedgerCoinsGems(300, 50), 1},
          Case{LedgerCoinsGems(550, 47), 2}, Case{LedgerCoinsGems(300, 47), std::nullopt},
          Case{LedgerCoinsGems(400, 50), std::nullopt}, Case{LedgerCoinsGems(201, 50), std::nullopt}}) {
        EXPECT_EQ(ledger.CommittedPrefix(c.stored, 2), c.prefix) << c.stored.ToString();
    }
    // The 550/47 wallet that passes as prefix 2 above is refused once the second argument is 1,
    // the number the purchase was declared with.
    EXPECT_EQ(ledger.CommittedPrefix(LedgerCoinsGems(550, 47), 1), std::nullopt)
        << "a change stored before it was declared is not sound";
}

TEST(MoneyLedgerTest, TheWalletIsReadFromTheStoredRecord) {
    const auto w = Wallet::FromRecordJson(
        R"({"coinNum":7,"diamond":3,"energy":9,"riderPower":2,"horsePower":1,)"
        R"("_GameGoods":{"Wheat":{"name":"Wheat","count":4},"Stone":{"name":"Stone","count":0}}})");
    ASSERT_TRUE(w.has_value());
    // Stone gets no entry here though the record lists it with count 0: a good with none in stock
    // must not make two wallets differ.
    Wallet expected;
    expected.coins = 7;
    expected.gems = 3;
    expected.energy = 9;
    expected.riderPower = 2;
    expected.horsePower = 1;
    expected.goods["Wheat"] = 4;
    EXPECT_EQ(*w, expected) << w->ToString();
    EXPECT_FALSE(Wallet::FromRecordJson("not a record").has_value());
}

} // namespace moneytest
