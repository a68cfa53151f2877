// How rows and gem pack ids map to the price table and sprites, and which resource names built from
// data may be looked up.
#include "game/store/popup/GameStoreItemConfigData.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/store/popup/tests/StorePopupSupport.h"

#include <gtest/gtest.h>

namespace storepopuptest {

using game::GameStoreItemConfigData;
using game::StoreRewardType;
using studio::MirraStoreID;

class StoreRowConfigTest : public StorePopupWorldTest {};

// Looks rows up by type and an index counted from 0. A row that does not exist gives an empty
// optional, not an entry filled with zeros.
TEST_F(StoreRowConfigTest, RowsReadTheirSectionOfThePriceTable) {
    struct Case {
        StoreRewardType type;
        int index;
        bool found;
        int count;
        float price;
    };
    // Each section is tried at its last row and one past it: gems end at index 5, energy at 2 and
    // coins at 1. An index of -1 and the type None must also find nothing. Adding a pack to the
    // table moves these limits.
    const Case cases[] = {
        {StoreRewardType::Diamond, 0, true, 80, 0.99f},  {StoreRewardType::Diamond, 2, true, 120, 9.99f},
        {StoreRewardType::Diamond, 5, true, 12000, 99.99f}, {StoreRewardType::Diamond, 6, false, 0, 0},
        {StoreRewardType::energy, 2, true, 160, 60.0f},  {StoreRewardType::energy, 3, false, 0, 0},
        {StoreRewardType::Coin, 1, true, 2750, 50.0f},   {StoreRewardType::Coin, 2, false, 0, 0},
        {StoreRewardType::Coin, -1, false, 0, 0},        {StoreRewardType::None, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto entry = GameStoreItemConfigData::GetPriceData(c.type, c.index);
        ASSERT_EQ(entry.has_value(), c.found) << static_cast<int>(c.type) << " row " << c.index;
        // Count and price are compared only for rows that exist; the zeros in the other cases just
        // fill the struct.
        if (entry) {
            EXPECT_EQ(entry->RewardsCount, c.count);
            EXPECT_FLOAT_EQ(entry->Price, c.price);
        }
    }
    // The store's own entry point answers an empty entry for None.
    const auto none = game::GameStorePopup::GetStorePriceKeyValue(StoreRewardType::None, 0);
    // GetPriceData holds nothing for the same arguments, but this call returns a present entry
    // with a count of 0. A caller cannot tell None from a real row by has_value() here and has to
    // look at the count.
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->RewardsCount, 0);
}

// Checks the pack mapping in both directions: from the id to type, index, icon and price, and from
// the index back to the id. The icon number is one more than the index, so GemsPack3 has index 2
// and "Gems03".
TEST_F(StoreRowConfigTest, GemPacksMapToTheirRowsAndIcons) {
    struct Case {
        MirraStoreID id;
        StoreRewardType type;
        int index;
        const char* icon;
        int gems;
    };
    // The last two ids are valid store ids that are no gem packs. They give type None, index -1,
    // an empty icon and no price entry, so code that handles any purchase can ask about them too.
    const Case cases[] = {
        {MirraStoreID::GemsPack1, StoreRewardType::Diamond, 0, "Gems01", 80},
        {MirraStoreID::GemsPack3, StoreRewardType::Diamond, 2, "Gems03", 120},
        {MirraStoreID::GemsPack6, StoreRewardType::Diamond, 5, "Gems06", 12000},
        {MirraStoreID::StarterPack, StoreRewardType::None, -1, "", 0},
        {MirraStoreID::ChristmasOutfit, StoreRewardType::None, -1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(studio::ToString(c.id));
        EXPECT_EQ(GameStoreItemConfigData::GetStoreRewardType(c.id), c.type);
        EXPECT_EQ(GameStoreItemConfigData::GetStoreGemsIndex(c.id), c.index);
        EXPECT_EQ(GameStoreItemConfigData::GetIconPath(c.id), c.icon);
        const auto entry = GameStoreItemConfigData::GetPriceData(c.id);
        // A missing entry counts as 0 gems, which lets packs and other ids share one check.
        EXPECT_EQ(entry ? entry->RewardsCount : 0, c.gems);
        // The way back exists only for gem packs: the other ids share the index -1, which cannot
        // lead back to one of them.
        if (c.index >= 0) {
            EXPECT_EQ(GameStoreItemConfigData::GemsPackOfRank(c.index), c.id);
        }
    }
    // Ranks run from 0 to 5. One past the end and one before the start answer None.
    EXPECT_EQ(GameStoreItemConfigData::GemsPackOfRank(6), MirraStoreID::None);
    EXPECT_EQ(GameStoreItemConfigData::GemsPackOfRank(-1), MirraStoreID::None);
    // This overload takes the type and the number shown in the icon name, counted from 1, unlike
    // the indices above.
    EXPECT_EQ(GameStoreItemConfigData::GetIconPath(StoreRewardType::energy, 2), "Energy02");
    EXPECT_EQ(GameStoreItemConfigData::GetIconPath(StoreRewardType::Coin, 3), "Coins03");
    EXPECT_EQ(GameStoreItemConfigData::GetIconPath(StoreRewardType::None, 1), "");
}

// The kind is the part of a row name before the dash, and it has to match exactly: "gems" in lower
// case is None. The currency keys are separate words, so "Gems" gives Diamond but Diamond gives
// "Gem", and the two sets of strings cannot be swapped.
TEST(StoreRowNamesTest, RowKindsAndCurrencyKeysFollowTheirNames) {
    using game::GameStorePopup;
    EXPECT_EQ(GameStorePopup::GetStoreRewardTypeFromString("Gems"), StoreRewardType::Diamond);
    EXPECT_EQ(GameStorePopup::GetStoreRewardTypeFromString("Energy"), StoreRewardType::energy);
    EXPECT_EQ(GameStorePopup::GetStoreRewardTypeFromString("Coins"), StoreRewardType::Coin);
    EXPECT_EQ(GameStorePopup::GetStoreRewardTypeFromString("gems"), StoreRewardType::None);
    EXPECT_EQ(GameStorePopup::GetStoreRewardTypeFromString(""), StoreRewardType::None);
    EXPECT_EQ(GameStorePopup::GetCurrencyKey(StoreRewardType::Diamond), "Gem");
    EXPECT_EQ(GameStorePopup::GetCurrencyKey(StoreRewardType::energy), "Energy");
    EXPECT_EQ(GameStorePopup::GetCurrencyKey(StoreRewardType::Coin), "Coin");
    EXPECT_EQ(GameStorePopup::GetCurrencyKey(StoreRewardType::None), "");
}

// Refused are the empty name, both kinds of slash, two dots in a row anywhere in the name, and
// control characters such as tab and line break. Letters and underscores pass, as in
// "Com_Sale_TipPopup". This keeps a name from data from pointing outside the place where resources
// are looked up.
TEST(StoreRowNamesTest, OnlyPlainNamesFromDataMayNameAResource) {
    const std::pair<const char*, bool> cases[] = {
        {"GlamourPackStoreUI", true}, {"Com_Sale_TipPopup", true}, {"", false},
        {"../secret", false},         {"store/x", false},          {"a\\b", false},
        {"two..dots", false},         {"tab\there", false},        {"line\nbreak", false},
    };
    for (const auto& [name, safe] : cases) {
        EXPECT_EQ(GameStoreItemConfigData::IsSafeResourceName(name, "test"), safe) << name;
    }
}

} // namespace storepopuptest
