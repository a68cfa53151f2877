/*
 * Checks the wardrobe data from a single CSV row up to the shipped catalogue. The first tests
 * build one clothing item or one special-offer pack from a row and compare each field, including
 * short rows and cells that do not read. The catalogue tests then load whole tables into the
 * static registry and look at the lists, the maps and the outfits grouped by offer tag. A reload
 * replaces that shared state, so it is reset around each of these tests. The last test loads the
 * shipped tables and checks that outfits and packs refer to each other.
 */
#include "game/core/ClothesData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameIAPLinkedGLD.h"
#include "game/core/SpecialOfferPackData.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::ClothesData;
using game::ClothesType;
using game::GameAssetsControl;
using game::MirraLockType;
using game::SpecialOfferPackData;
using Strings = std::vector<std::string>;

// Parses one line with the same parser as the tables. Text without a row gives an empty row
// instead of reading past the end of the list.
game::GLDRow Row(const std::string& line) {
    auto rows = game::CsvParser2::Parse(line);
    return rows.empty() ? game::GLDRow{} : rows[0];
}

// A row's text with the value expected in each field. Where the row stops early, the expected
// value is the item's default.
struct ClothRowCase {
    const char* row;
    ClothesType type;
    const char* id;
    Strings roles;
    Strings materials;
    MirraLockType lock;
    int showStatus, coin, diamond, level, style;
    const char* tag;
    Strings tags;
};

// Runs each row with the engine set up, since rows that cannot be used are logged.
class ClothRowTest : public hftest::EngineFixture, public ::testing::WithParamInterface<ClothRowCase> {};

TEST_P(ClothRowTest, ReadsTheRowColumnByColumn) {
    const auto& c = GetParam();
    // Built straight from the row, without the catalogue, so an item that a table load would drop
    // can still be inspected.
    const ClothesData item(Row(c.row));
    EXPECT_EQ(item.type, c.type);
    EXPECT_EQ(item.id, c.id);
    EXPECT_EQ(item.roleList, c.roles);
    EXPECT_EQ(item.materials, c.materials);
    EXPECT_EQ(item.lockType, c.lock);
    EXPECT_EQ(item.showStatus, c.showStatus);
    EXPECT_EQ(item.coin, c.coin);
    EXPECT_EQ(item.diamond, c.diamond);
    EXPECT_EQ(item.level, c.level);
    EXPECT_EQ(item.style, c.style);
    EXPECT_EQ(item.specialOfferTag, c.tag);
    EXPECT_EQ(item.tagList, c.tags);
}

// In the first row the quoted cell keeps its comma and is split afterwards into a and b. Then
// follow the order 3, the lock Gold, the show status 1, 150 coins, 0 diamonds, level 4 and style
// 6. The label cell at the end is split at semicolons. The fourth member, the model, is read past.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClothRowTest,
    ::testing::Values(
        ClothRowCase{"Tops,girl,top_1,m,\"a,b\",3,Gold,1,150,0,4,6,Winter Look,0,1,Pink;Cute",
                     ClothesType::Tops,
                     "top_1",
                     {"girl"},
                     {"a", "b"},
                     MirraLockType::Gold,
                     1,
                     150,
                     0,
                     4,
                     6,
                     "Winter Look",
                     {"Pink", "Cute"}},
        // A member's number is accepted; splits keep empty pieces; an empty label cell gives none.
        ClothRowCase{"250,\"girl,\",s_1,m,x,0,2,2,0,40,7,1,,0,0,",
                     ClothesType::Saddle,
                     "s_1",
                     {"girl", ""},
                     {"x"},
                     MirraLockType::IAP,
                     2,
                     0,
                     40,
                     7,
                     1,
                     "",
                     {}},
        // Integer cells that do not read give 0, not the defaults.
        ClothRowCase{"Hair,horse,h_1,m,x,a,Non,,-,abc,,,,,,Red;;Glam",
                     ClothesType::Hair,
                     "h_1",
                     {"horse"},
                     {"x"},
                     MirraLockType::Non,
                     0,
                     0,
                     0,
                     0,
                     0,
                     "",
                     {"Red", "", "Glam"}},
        // A spacer row reads nothing else; an unknown type drops the item (logged); an unknown lock is Non.
        ClothRowCase{
            ",girl,x", ClothesType::None, "cloth_01", {}, {}, MirraLockType::Non, 1, 0, 0, 1, 0, "", {}},
        ClothRowCase{"Cape,girl,cape_1",
                     ClothesType::None,
                     "cape_1",
                     {},
                     {},
                     MirraLockType::Non,
                     1,
                     0,
                     0,
                     1,
                     0,
                     "",
                     {}},
        ClothRowCase{"Shoes,girl,sh_1,m,x,1,Coin,1,5,0,1,0",
                     ClothesType::Shoes,
                     "sh_1",
                     {"girl"},
                     {"x"},
                     MirraLockType::Non,
                     1,
                     5,
                     0,
                     1,
                     0,
                     "",
                     {}}));

// The expected fields of a pack. The timer and the discount may have fractions, the rest are whole
// numbers.
struct PackRowCase {
    const char* row;
    const char* tag;
    float timer, discount;
    const char* ddnaName;
    int triggerCategory, price, closetScore;
};

// Reading a pack row needs no engine, so this is a plain parameterised test.
class PackRowTest : public ::testing::TestWithParam<PackRowCase> {};

TEST_P(PackRowTest, ReadsTheRow) {
    const auto& c = GetParam();
    const SpecialOfferPackData pack(Row(c.row));
    EXPECT_EQ(pack.specialOfferTag, c.tag);
    EXPECT_FLOAT_EQ(pack.timer, c.timer);
    EXPECT_FLOAT_EQ(pack.discount, c.discount);
    EXPECT_EQ(pack.ddnaName, c.ddnaName);
    EXPECT_EQ(pack.triggerCategory, c.triggerCategory);
    EXPECT_EQ(pack.price, c.price);
    EXPECT_EQ(pack.closetScore, c.closetScore);
}

// The discount 30% is stored as 30, not 0.3. In the second row x and y do not read and leave 0,
// while the 200 after them is still taken. The third row has no tag, and so its other cells are
// ignored although they are filled.
INSTANTIATE_TEST_SUITE_P(Rows, PackRowTest,
                         ::testing::Values(PackRowCase{"Winter,48,30%,WinterPack,1,180,60", "Winter", 48, 30,
                                                       "WinterPack", 1, 180, 60},
                                           // Six cells: no wardrobe score; bad numbers stay 0.
                                           PackRowCase{"Cool,1.5,x,C,y,200", "Cool", 1.5f, 0, "C", 0, 200, 0},
                                           PackRowCase{",48,30%,N,1,2,3", "", 0, 0, "", 0, 0, 0}));

// The catalogue lives in static members. It is cleared before a test so that it starts empty, and
// afterwards so that nothing loaded here reaches the next one.
class ClothCatalogueTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameAssetsControl::ResetForTests();
    }
    void TearDown() override {
        GameAssetsControl::ResetForTests();
        EngineFixture::TearDown();
    }
    // Reduces a list to its ids, so that one comparison covers both content and order.
    static Strings Ids(const std::vector<game::ClothesDataPtr>& items) {
        Strings ids;
        for (const auto& item : items) {
            ids.push_back(item->id);
        }
        return ids;
    }
};

// Holds the cases that matter in a load: a blank spacer row, two items sharing the tag Look, one
// row that ends before the tag cell, and a repeated id with a different price.
const char* kClothes = "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level\n"
                       "Tops,girl,top_1,m,x,1,Gold,1,100,0,1,1,Look\n"
                       ",,,,\n"
                       "Saddle,horse,saddle_1,m,x,1,Gold,1,0,30,2,1,Look\n"
                       "Tops,girl,top_2,m,x,1,Level,1,200,0,3\n"
                       "Tops,girl,top_1,m,x,1,Level,1,999,0,3\n";

TEST_F(ClothCatalogueTest, BuildsListsMapsAndOutfitsInTableOrder) {
    // Asking before anything is loaded is allowed and gives null or an empty list.
    EXPECT_EQ(GameAssetsControl::getClothData("top_1"), nullptr);
    EXPECT_TRUE(GameAssetsControl::GetSpecialOfferOutfit("Look").empty());
    GameAssetsControl::InitGLD("ClothConfig", kClothes, "");
    // The spacer row and the repeated top_1 leave no entry, so five rows give three items.
    EXPECT_EQ(Ids(GameAssetsControl::allCloth()), (Strings{"top_1", "saddle_1", "top_2"}));
    EXPECT_EQ(Ids(GameAssetsControl::clothDic().at(ClothesType::Tops)), (Strings{"top_1", "top_2"}));
    // An outfit may mix clothing types. top_2 is missing from it because its row has no tag cell.
    EXPECT_EQ(Ids(GameAssetsControl::GetSpecialOfferOutfit("Look")), (Strings{"top_1", "saddle_1"}));
    EXPECT_TRUE(GameAssetsControl::GetSpecialOfferOutfit("Other").empty());
    // A repeated id keeps the first item and is logged.
    EXPECT_EQ(GameAssetsControl::getClothData("top_1")->coin, 100);
    ExpectLogContains("[top_1] is listed again");
}

TEST_F(ClothCatalogueTest, ReloadReplacesTheCatalogueAndAMissingFileKeepsIt) {
    GameAssetsControl::InitGLD("ClothConfig", kClothes, "");
    // Holds on to an item of the first table to see what happens to it when the catalogue is
    // replaced.
    const game::ClothesDataPtr held = GameAssetsControl::getClothData("saddle_1");
    GameAssetsControl::InitGLD("ClothConfig", "header\nPants,girl,pants_1\n", "");
    EXPECT_EQ(Ids(GameAssetsControl::allCloth()), (Strings{"pants_1"}));
    EXPECT_EQ(GameAssetsControl::getClothData("saddle_1"), nullptr);
    // The outfit map is rebuilt together with the list. The new row carries no tag, so the old
    // outfit must be gone.
    EXPECT_TRUE(GameAssetsControl::outfitSpecialOfferDic().empty());
    EXPECT_EQ(held->diamond, 30); // an item handed out before stays readable
    // The table is looked up before the old data is cleared: a missing file is logged and the
    // pants stay.
    GameAssetsControl::InitClothDatas("GLD/NoSuchTable", "");
    ExpectLogContains("[GLD/NoSuchTable] is missing");
    EXPECT_EQ(Ids(GameAssetsControl::allCloth()), (Strings{"pants_1"}));
}

TEST_F(ClothCatalogueTest, PacksByTag) {
    // The first line is the header. The blank line is skipped, the second Look is refused, and
    // Cool has just its tag and timer.
    GameAssetsControl::InitGLD("SpecialOfferPack",
                               "h\nLook,48,30%,LookPack,1,180,60\n\nLook,1,1,x,0,0\nCool,72\n", "");
    ASSERT_EQ(GameAssetsControl::allSpecialOfferPack().size(), 2u);
    // The 60 comes from the first Look row. The repeated one has no such cell and would have left
    // 0.
    EXPECT_EQ(GameAssetsControl::GetSpecialOfferPackData("Look")->closetScore, 60);
    EXPECT_EQ(GameAssetsControl::GetSpecialOfferPackData("Cool")->timer, 72.0f);
    // An empty or unknown tag gives null, so callers must check before they use the pack.
    EXPECT_EQ(GameAssetsControl::GetSpecialOfferPackData(""), nullptr);
    EXPECT_EQ(GameAssetsControl::GetSpecialOfferPackData("None"), nullptr);
    ExpectLogContains("[Look] is listed again");
}

// A table is accepted when at least one row gives a usable entry. A header alone is not enough,
// nor is a row with the unknown type Cape or a pack without a tag; a blank line before a good row
// does no harm.
TEST_F(ClothCatalogueTest, DownloadedCataloguesMustListItems) {
    EXPECT_FALSE(GameAssetsControl::IsAcceptableTable("ClothConfig", "type,roleList,id\n"));
    EXPECT_FALSE(GameAssetsControl::IsAcceptableTable("ClothConfig", "type,roleList,id\nCape,girl,c\n"));
    EXPECT_TRUE(GameAssetsControl::IsAcceptableTable("ClothConfig", "type,roleList,id\n\nTops,girl,t\n"));
    EXPECT_FALSE(GameAssetsControl::IsAcceptableTable("SpecialOfferPack", "specialOfferTag,timer\n,1\n"));
    EXPECT_TRUE(GameAssetsControl::IsAcceptableTable("SpecialOfferPack", "specialOfferTag,timer\nLook,1\n"));
}

// The shipped catalogue holds the items the game names and every outfit has its pack.
TEST_F(ClothCatalogueTest, ShippedCatalogueAndPacksFitTogether) {
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    // The object is local, but the loaded tables are reached through the class's static functions.
    GameAssetsControl control;
    control.InitGld();
    // These ids are looked up by name, so removing or renaming one in the table breaks whoever
    // asks for it.
    for (const char* id : {"girl_skin_001",
                           "girl_body_001",
                           "girl_head_001",
                           "girl_eyeball_001",
                           "girl_eyebrow_001",
                           "girl_eyelash_001",
                           "girl_tongue_001",
                           "girl_tooth_001",
                           "girl_hair_001_001",
                           "girl_default_top",
                           "girl_default_pants",
                           "girl_default_shoes",
                           "horse_body_005",
                           "horse_eyeball_001",
                           "horse_gender_female",
                           "horse_hair_001_005",
                           "horse_tooth_001",
                           "horse_tail_001_005",
                           "horse_bridle_001_001",
                           "horse_saddle_001_001",
                           "girl_pants_015_001",
                           "girl_shoes_012_001",
                           "girl_top_023_001",
                           "horse_bridle_015_001",
                           "horse_legwarmers_014_001",
                           "horse_saddle_017_001",
                           "girl_headgear_001_001"}) {
        EXPECT_NE(GameAssetsControl::getClothData(id), nullptr) << id;
    }
    const auto pinkTop = GameAssetsControl::getClothData("girl_top_005_001");
    // Ends the test when the item is missing, because the next line reads from it.
    ASSERT_NE(pinkTop, nullptr);
    // The position counts: Pink must be the first label.
    EXPECT_EQ(pinkTop->tagList.front(), "Pink");
    EXPECT_GT(GameAssetsControl::getClothData("girl_headgear_001_001")->coin, 0);
    // The numbers have one digit, so adding them after two zeros gives the three-digit endings of
    // the ids, such as horse_hair_001_007. From 10 on the padding would have to change.
    for (int n = 1; n <= 7; ++n) {
        const std::string digit = std::to_string(n);
        EXPECT_NE(GameAssetsControl::getClothData("horse_hair_001_00" + digit), nullptr);
        EXPECT_NE(GameAssetsControl::getClothData("horse_tail_001_00" + digit), nullptr);
    }
    // From outfit to pack: each tag used by an item must have a pack row, or the outfit could not
    // be offered.
    for (const auto& [tag, items] : GameAssetsControl::outfitSpecialOfferDic()) {
        const auto pack = GameAssetsControl::GetSpecialOfferPackData(tag);
        ASSERT_NE(pack, nullptr) << tag;
        EXPECT_GT(pack->closetScore, 0) << tag;
        // Reads as a condition: a pack with trigger category 1 needs a running time above zero.
        // Category 1 with timer 0 fails, while another category passes with any timer.
        EXPECT_TRUE(pack->triggerCategory != 1 || pack->timer > 0) << tag;
        EXPECT_GE(items.size(), 3u) << tag;
    }
    // The opposite direction: a pack whose tag no item carries would offer nothing.
    for (const auto& pack : GameAssetsControl::allSpecialOfferPack()) {
        EXPECT_FALSE(GameAssetsControl::GetSpecialOfferOutfit(pack->specialOfferTag).empty())
            << pack->specialOfferTag;
    }
    // The Christmas outfit bought in the store names its pack through the IAP-linked table.
    auto* iap = GameAssetsControl::gameIAPLinkedGLD();
    const int christmas = iap->GetStartIndexByName("ChristmasOutfit");
    // The index is used to read a cell next, so a missing row has to stop the test.
    ASSERT_GE(christmas, 0);
    // The third cell of the row holds the outfit's tag; an empty or misspelt one finds no items
    // and fails here.
    EXPECT_FALSE(GameAssetsControl::GetSpecialOfferOutfit(iap->CellOrEmpty(christmas, 2)).empty());
    EXPECT_GE(GameAssetsControl::gameChristmasGld()->GetStartIndexByName("ChristmasGLD"), 0);
    std::set<std::string> ids;
    for (const auto& item : GameAssetsControl::allCloth()) {
        // Inserting into the set reports false for an id that is already there, so each repeat is
        // named.
        EXPECT_TRUE(ids.insert(item->id).second) << item->id;
    }
    EXPECT_FALSE(LogContains("ClothesData->"));
    EXPECT_FALSE(LogContains("GLD错误"));
}

} // namespace
