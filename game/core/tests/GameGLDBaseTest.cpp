/*
 * Tests the table base class through a small subclass filled from text, then the functions that
 * turn cells into numbers. Rows and columns count from 0, and a section is found by the text of
 * its first cell. Row numbers found this way are cached, so replacing the table has to drop them.
 * A band lookup takes two calls: GetEndIndex finds the last row of a block, and
 * GetMaxIndexBetweenStartAndEnd picks the row for a value within it.
 */
#include "game/core/GameGLDBase.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "runtime/base/FormatException.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class TestTable : public game::GameGLDBase {
public:
    std::string resourcesPath() const override { return "test"; }
    int replaced = 0;

protected:
    void OnTableReplaced() override { ++replaced; }
};

class GameGLDBaseTest : public hftest::EngineFixture {
protected:
    TestTable table;
    // Text that is not empty is used as it is, so the path need not name an existing asset.
    void Load(const std::string& text) { table.InitGLD("GLD/none", text); }
};

TEST_F(GameGLDBaseTest, SectionLookupFindsFirstRowCachesHitsAndLogsMisses) {
    // The empty line counts as a row, which puts the Truck section at 4. Names are compared with
    // their spaces, so leaving out the last one is a miss.
    Load("x,1\nLevel,head\nLevel,again\n\nTruck - chance ,v");
    EXPECT_EQ(table.GetStartIndexByName("Level"), 1);
    EXPECT_EQ(table.GetStartIndexByName("Truck - chance "), 4);
    EXPECT_EQ(table.GetStartIndexByName("Truck - chance"), -1);
    ExpectLogContains("GLD错误 : 在[TestTable]中查找[Truck - chance]失败");
    ClearLog();
    EXPECT_EQ(table.GetStartIndexByName(""), -1);
    ExpectLogContains("GLD错误");
    EXPECT_EQ(table.GetStartIndexByName("level"), -1); // case counts
}

TEST_F(GameGLDBaseTest, ReloadWithAnotherLayoutClearsTheSectionCache) {
    Load("A\nB");
    ASSERT_EQ(table.GetStartIndexByName("B"), 1);
    Load("B\nA");
    EXPECT_EQ(table.GetStartIndexByName("B"), 0);
    // The hook runs once per load, the first one included.
    EXPECT_EQ(table.replaced, 2);
}

TEST_F(GameGLDBaseTest, MissingAssetWithoutContentKeepsRows) {
    Load("A");
    // Empty text makes the table turn to the asset; as that is missing too, the row from the first
    // load stays.
    table.InitGLD("GLD/does_not_exist", "");
    EXPECT_EQ(table.RowCount(), 1);
    TestTable fresh;
    EXPECT_FALSE(fresh.isLoaded());
    EXPECT_EQ(fresh.GetStartIndexByName("A"), -1);
}

struct BandCase {
    std::string column; // the band cells, one per line
    int limit;
    int expectedEnd;
    int expectedRow;
};

class BandTest : public GameGLDBaseTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandTest, EndAndBandRow) {
    Load(GetParam().column);
    const int end = table.GetEndIndex(0, 0);
    EXPECT_EQ(end, GetParam().expectedEnd);
    EXPECT_EQ(table.GetMaxIndexBetweenStartAndEnd(0, end, 0, GetParam().limit), GetParam().expectedRow);
}

// A block ends at an open band such as 10+, before an empty cell or at the last row, so in 1, 5,
// 10+, 12 the end is row 2. The chosen row is the last whose lower bound does not exceed the
// value: 7 gives row 1 there, and 99 gives row 2. A value below the first band, such as 0, gives
// the first row.
INSTANTIATE_TEST_SUITE_P(
    Bands, BandTest,
    ::testing::Values(BandCase{"1\n5\n10+\n12", 7, 2, 1}, BandCase{"1\n5\n10+\n12", 0, 2, 0},
                      BandCase{"1\n5\n10+\n12", 99, 2, 2}, BandCase{"1\n5\n\n9", 6, 1, 1},
                      BandCase{"1\n5-9\n10-19\n20+", 12, 3, 2}, BandCase{"1\n5-9\n10-19\n20+", 9, 3, 1},
                      BandCase{"1\n5\n10", 99, 2, 2}));

TEST_F(GameGLDBaseTest, EndIndexOfEmptyOrOutsideStartIsZero) {
    Load("1\n\n3");
    // The 0 is also a row number, so the result alone does not tell a caller that the start cell
    // was empty or outside the table.
    EXPECT_EQ(table.GetEndIndex(1, 0), 0);
    EXPECT_EQ(table.GetEndIndex(10, 0), 0);
    EXPECT_EQ(table.GetEndIndex(0, 5), 0); // no such column
}

TEST_F(GameGLDBaseTest, CellAccessOutsideTableThrowsAndCellOrEmptyDoesNot) {
    Load("a,b");
    EXPECT_EQ(table.cell(0, 1), "b");
    EXPECT_THROW(table.cell(0, 2), std::out_of_range);
    EXPECT_THROW(table.row(3), std::out_of_range);
    EXPECT_EQ(table.CellOrEmpty(3, 0), "");
    EXPECT_EQ(table.CellOrEmpty(0, 9), "");
}

TEST(CellParsersTest, RangesPercentsAndFormatErrors) {
    using game::GameAssetsControl;
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(GameAssetsControl::ParseToMaxInt("5-9"), 9);
    // An open band has no upper bound, so the largest int stands for it and a comparison with any
    // int still works.
    EXPECT_EQ(GameAssetsControl::ParseToMaxInt("30+"), kMax);
    EXPECT_EQ(GameAssetsControl::ParseToMaxInt("7"), 7);
    EXPECT_EQ(GameAssetsControl::ParseToMinInt("5-9"), 5);
    EXPECT_EQ(GameAssetsControl::ParseToMinInt("30+"), 30);
    // ParseToMinInt needs a range or a plus sign, while ParseToMinInt2 also takes a plain number.
    EXPECT_THROW(GameAssetsControl::ParseToMinInt("7"), base::FormatException);
    EXPECT_EQ(GameAssetsControl::ParseToMaxInt2("30+"), kMax);
    EXPECT_EQ(GameAssetsControl::ParseToMinInt2(" 30+ "), 30);
    EXPECT_EQ(GameAssetsControl::ParseToMinInt2("5"), 5);
    EXPECT_THROW(GameAssetsControl::ParseToMinInt2("x"), base::FormatException);
    EXPECT_FLOAT_EQ(GameAssetsControl::ParseToFloat(" 12.5% "), 12.5f);
    // The comma is read as a thousands separator, not as a decimal sign.
    EXPECT_FLOAT_EQ(game::ComParse::FloatParse("1,250.5"), 1250.5f);
    EXPECT_FLOAT_EQ(game::ComParse::FloatParse("-1e2"), -100.0f);
    EXPECT_THROW(game::ComParse::FloatParse("abc"), base::FormatException);
    EXPECT_EQ(game::GameGLDDefine::TextToInt(" 42 "), 42);
    // Bad text gives 0 here instead of an exception, so a caller cannot tell it from a real 0.
    EXPECT_EQ(game::GameGLDDefine::TextToInt("4x"), 0);
    EXPECT_EQ(game::GameGLDDefine::GetGLDResourcePath("general"), "GLD/general");
}

} // namespace
