/*
 * Checks that a list of restrictions is tested to the end and that the failures are reported in
 * one signal. The test gives the player a currency, an item and a level, then passes lists that
 * hold or fail against that state and compares both the returned value and the keys sent.
 */
#include "framework/services/tests/ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

class RestrictionVerifierTest : public ServiceTest {};

TEST_F(RestrictionVerifierTest, EveryRestrictionIsTestedAndTheFailedOnesSentTogether) {
    Row("item_config", "saddle", R"({"id":"saddle"})");
    Get<CurrencyStateModel>()->IncreaseCurrency(CurrenciesType::soft, 50);
    Get<InventoryStateModel>()->IncreaseQuantity("saddle", 1);
    Get<ProgressStateModel>()->ReportLevel(4);
    std::vector<std::vector<GameElementData>> sent;
    Get<RestrictionsNotMetSignal>()->AddListener([&](const auto& failed) { sent.push_back(failed); });
    auto verifier = Get<RestrictionVerifier>();

    struct Case {
        std::vector<GameElementData> restrictions;
        bool holds;
        std::vector<std::string> failedKeys;
    };
    // The player has 50 soft, one saddle and level 4. Asking for exactly these amounts holds, so
    // the limits are inclusive; 51 soft and level 5 fail, each by one. An empty list holds as
    // well.
    const std::vector<Case> cases = {
        {{}, true, {}},
        {{GameElementData::CreateCurrency("soft", 50), GameElementData::CreateItem("saddle", 1),
          GameElementData::CreateState("maxLevel", 4)},
         true,
         {}},
        {{GameElementData::CreateCurrency("soft", 51), GameElementData::CreateItem("saddle", 1),
          GameElementData::CreateState("maxLevel", 5)},
         false,
         {"soft", "maxLevel"}},
    };
    for (const auto& c : cases) {
        sent.clear();
        EXPECT_EQ(verifier->VerifyRestrictions(c.restrictions), c.holds);
        // When nothing fails no signal may be sent, not even one with an empty list.
        if (c.failedKeys.empty()) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << "one signal with every failed restriction";
        std::vector<std::string> keys;
        for (const auto& r : sent[0]) {
            keys.push_back(r.key);
        }
        // The keys are compared in order: failures keep the order of the restrictions, and the
        // saddle between them is left out because it is met.
        EXPECT_EQ(keys, c.failedKeys);
    }
}

} // namespace
} // namespace fw::testdata
