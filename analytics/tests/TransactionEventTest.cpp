// The "transaction" event: its type and name from what was received, spent or bought, the shop
// context, and the free-play mission when the trade belongs to no mission.
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/MirraFlurry.h"
#include "testing/engine/EngineFixture.h"

#include "game/core/ClothesData.h"

#include <gtest/gtest.h>

#include <any>

namespace analyticstest {

// Flattens each event into one string, "name:type:transaction name:mission:button", so a test can
// compare the whole sequence, order included, with a single list.
class TransactionEventTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                events.push_back(name + ":" + Text(p, "transactionType") + ":" + Text(p, "transactionName") +
                                 ":" + Text(p, "missionID") + ":" + Text(p, "buttonID"));
            });
    }
    // The listener captures this fixture, so it is removed before the fixture goes away; an event
    // sent later would otherwise write into a destroyed list.
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        EngineFixture::TearDown();
    }
    // A missing key reads as "-", which keeps it distinct from a value such as "NA" or "None". A
    // value that is not a std::string makes any_cast throw.
    static std::string Text(const analytics::MirraFlurry::Parameters& p, const char* key) {
        auto it = p.find(key);
        return it == p.end() ? "-" : std::any_cast<std::string>(it->second);
    }
    std::vector<std::string> events;
};

// The first argument holds what was received, the second what was spent, and the flag marks a
// purchase. Null products and empty products both count as nothing, so five calls leave three
// events.
TEST_F(TransactionEventTest, TypeAndNameFollowWhatMovedAndNothingIsSentForNothing) {
    using game::GameDDNATransactionData;
    analytics::Products gems;
    gems.AddVirtualCurrency("Gem", 80);
    analytics::Products coins;
    coins.AddVirtualCurrency("Coin", 300);
    const analytics::Products none;

    GameDDNATransactionData::LunchDDNA(nullptr, nullptr, false);
    GameDDNATransactionData::LunchDDNA(&none, &none, true);
    // Sent before any shop data or free-play mission is set, hence "NA" and "None" in the first
    // expected string.
    GameDDNATransactionData::LunchDDNA(&coins, nullptr, false);
    // Shop data and the free-play mission stay set between calls: both events that follow carry
    // "GemsPack1" and "A7".
    GameDDNATransactionData::SetShopData("Main_gems", "OOG", "Main_gems", "GemsPack1");
    GameDDNATransactionData::freePlayMissionId() = "A7";
    // Coins received for gems spent is named "use", where coins received for nothing were named
    // "collect".
    GameDDNATransactionData::LunchDDNA(&coins, &gems, false);
    GameDDNATransactionData::LunchDDNA(&gems, nullptr, true);
    EXPECT_EQ(events, (std::vector<std::string>{"transaction:TRADE:collect:NA:None",
                                                "transaction:TRADE:use:A7:GemsPack1",
                                                "transaction:PURCHASE:Store Purchase:A7:GemsPack1"}));
}

} // namespace analyticstest

namespace analyticstest {

// The first wheel argument picks the wheel (0 daily, 1 gem) and the second is the slot number, not
// an amount: AddWheelAward(0, 4) gives slot 4 once. The same top added twice stays two entries,
// because the flag changes its type.
TEST(ProductsTest, WheelSlotsAndClothesAreOneItemEach) {
    game::ClothesData top;
    top.id = "top_017";
    analytics::Products won;
    won.AddWheelAward(0, 4).AddWheelAward(1, 2).AddClothData(top, false).AddClothData(top, true);
    std::vector<std::string> items;
    for (const auto& item : won.items()) {
        items.push_back(item.name + "/" + item.type + "/" + std::to_string(item.amount));
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Daily_wheel_slot4/Daily_wheel_slot/1",
                                               "Gem_wheel_slot2/Gem_wheel_slot/1", "top_017/Clothing/1",
                                               "top_017/ClothingPackContent/1"}));
}

} // namespace analyticstest
