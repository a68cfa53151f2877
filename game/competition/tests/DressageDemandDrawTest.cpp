// The dressage demand draws over small clothes tables: seeded draws give the same demands every
// time and keep their rules (count, conditions, one clothes type each, no repeat), catalogues too
// thin for a league's demands end with what they can give, and the title draw gives distinct titles
// while the pool lasts and stops without looping when it runs out.

#include "game/competition/ClothDataAnalysis.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageCompetitionGLDData.h"
#include "game/core/GameAssetsControl.h"
#include "runtime/base/Random.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::ClothesType;
using game::LabelDemandStruct;

// The sixteen columns of each row follow this order; the ones the draws turn on are show (eighth),
// level (eleventh) and tags (last, parted by semicolons). Adding a column here shifts the meaning
// of the rows in both tests.
const char* kDemandDrawHeader = "type,roles,id,model,mats,order,lock,show,coin,gem,level,style,offer,bundle,dbl,tags\n";

// Every demand type of the pool at level 1, each with a colour and a style, and one item above it.
const char* kDemandDrawFullTable =
    "Tops,girl,draw_top,m,x,0,Non,1,0,0,1,4,,,,Pink;Sporty\n"
    "Pants,girl,draw_pants,m,x,0,Non,1,0,0,1,3,,,,Blue;Elegant\n"
    "Shoes,girl,draw_shoes,m,x,0,Non,1,0,0,1,2,,,,Black;Classic\n"
    "HeadGear,girl,draw_hat,m,x,0,Non,1,0,0,1,9,,,,Gold;Royal\n"
    "Saddle,horse,draw_saddle,m,x,0,Non,1,0,0,1,5,,,,Red;Sweet\n"
    "Bridle,horse,draw_bridle,m,x,0,Non,1,0,0,1,5,,,,White;Cool\n"
    "LegWarmers,horse,draw_warm,m,x,0,Non,1,0,0,1,1,,,,Green;Punk\n"
    "Tops,girl,draw_top_late,m,x,0,Non,1,0,0,20,8,,,,Grey;Royal\n";

// Both ranges are inclusive, and equal ends pin a value: (5, 5, 3, 3) asks for exactly five
// demands of exactly three conditions each. The index is fixed because the cases differ in their
// ranges alone.
game::RequirementLeague DemandDrawLeague(int fewest, int most, int conditionsMin, int conditionsMax) {
    game::RequirementLeague league;
    league.LeagueIndex = 1;
    league.RequirementMin = fewest;
    league.RequirementMax = most;
    league.ParametersMin = conditionsMin;
    league.ParametersMax = conditionsMax;
    return league;
}

// A clothes type counts as one condition and each colour or style label as one more. Shoes with
// one colour and one style therefore count 3, the most an item of the full table can give.
int DemandDrawConditions(const LabelDemandStruct& demand) {
    return (demand.ClothesType != ClothesType::None ? 1 : 0) + static_cast<int>(demand.colorLabels.size()) +
           static_cast<int>(demand.styleLabels.size());
}

// Holds no table of its own, so a test loads one with UseTable before it draws.
class DressageDemandDrawTest : public hftest::EngineFixture {
protected:
    // Puts the header before the rows, so an empty string still gives a table with columns and no
    // items. The thin catalogue test loads one table after another, and its counts need each load
    // to replace the rows before it.
    void UseTable(const std::string& rows) {
        game::GameAssetsControl::InitClothDatas("", std::string(kDemandDrawHeader) + rows);
    }
    game::ClothDataAnalysis& analysis() { return *game::ClothDataAnalysis::GetInstance(); }
};

// Draws twice per case from equal seeds to compare the results, then checks the first result
// against the league's ranges and the items it came from.
TEST_F(DressageDemandDrawTest, SeededDrawsRepeatAndKeepTheirRules) {
    UseTable(kDemandDrawFullTable);
    struct Case {
        const char* name;
        unsigned seed;
        int level;
        game::RequirementLeague league;
    };
    // At level 1 the level 20 top is out of reach. The last case draws at level 30, where the
    // table offers eight items but still seven types, so seven demands must take each type once
    // and cannot use both tops.
    const Case cases[] = {
        {"no demands", 1, 1, DemandDrawLeague(0, 0, 1, 3)},
        {"one label each", 2, 1, DemandDrawLeague(3, 3, 1, 1)},
        {"two conditions", 3, 1, DemandDrawLeague(2, 4, 2, 2)},
        {"type, colour and style", 4, 1, DemandDrawLeague(5, 5, 3, 3)},
        {"mixed", 5, 1, DemandDrawLeague(1, 7, 1, 3)},
        {"every pool type", 6, 30, DemandDrawLeague(7, 7, 1, 3)},
    };
    for (const Case& c : cases) {
        // A draw moves its generator on, so the repeat needs a second one started from the same
        // seed; a shared generator would carry on from where the first draw stopped.
        base::Random first(c.seed);
        base::Random again(c.seed);
        const std::vector<LabelDemandStruct> demands = analysis().CreateDemand(c.level, c.league, first);
        const std::vector<LabelDemandStruct> repeat = analysis().CreateDemand(c.level, c.league, again);
        // Stops the test on a difference, because the loop below indexes both lists by the length
        // of the first.
        ASSERT_EQ(demands.size(), repeat.size()) << c.name;
        for (std::size_t i = 0; i < demands.size(); ++i) {
            EXPECT_EQ(demands[i].ToString(), repeat[i].ToString()) << c.name << ": the same seed, the same demand";
            EXPECT_EQ(demands[i].BestFitCloth, repeat[i].BestFitCloth) << c.name;
        }
        // The lower bound holds here because the full table has a type for each of the seven
        // demands a league may ask for. Over thinner tables a draw may end below it, as the next
        // test shows.
        EXPECT_GE(static_cast<int>(demands.size()), c.league.RequirementMin) << c.name;
        EXPECT_LE(static_cast<int>(demands.size()), c.league.RequirementMax) << c.name;
        // Collects the types of the source items rather than of the demands, since a demand
        // without a type condition holds None and would hide which type it was drawn from.
        std::set<ClothesType> sources;
        for (std::size_t i = 0; i < demands.size(); ++i) {
            const LabelDemandStruct& d = demands[i];
            game::ClothesDataPtr item = game::GameAssetsControl::getClothData(d.BestFitCloth);
            // Has to stop the test when the lookup fails, because the item is dereferenced right
            // after.
            ASSERT_TRUE(item) << c.name << ": every demand comes from a real item";
            EXPECT_LE(item->level, c.level) << c.name;
            EXPECT_TRUE(sources.insert(item->type).second) << c.name << ": one demand per clothes type";
            const int conditions = DemandDrawConditions(d);
            EXPECT_GE(conditions, c.league.ParametersMin) << c.name << " " << d.ToString();
            EXPECT_LE(conditions, c.league.ParametersMax) << c.name << " " << d.ToString();
            // The two sides must agree in both directions: a demand with target Any names no
            // clothes type, and one with another target names one.
            EXPECT_EQ(d.Target == LabelDemandStruct::TargetType::Any, d.ClothesType == ClothesType::None) << c.name;
            // Together with the check above, this means a lone condition is a colour or a style
            // and never a bare clothes type.
            if (conditions == 1) {
                EXPECT_EQ(d.Target, LabelDemandStruct::TargetType::Any) << c.name << ": one condition is a label";
            }
            // Looks back at the earlier demands only, which compares each pair once.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(demands[j].IsSimilar(d)) << c.name << ": no demand repeats an earlier one";
            }
        }
    }
}

// The expected size is exact in each case, so a draw that fills the gap with a repeated or
// incomplete demand fails as surely as one that gives too few.
TEST_F(DressageDemandDrawTest, ThinCataloguesEndWithWhatTheyCanGive) {
    struct Case {
        const char* name;
        const char* rows;
        int level;
        game::RequirementLeague league;
        std::size_t expected;
    };
    // Each count follows from the rows. One top gives one demand of the three asked for, as a type
    // is used once. Three conditions need type, colour and style, and a row tagged Pink alone
    // reaches two, so none is made. Two Pink items under a one-condition league both offer just
    // the label Pink, and the second would repeat the first, so one remains.
    const Case cases[] = {
        {"an empty catalogue", "", 5, DemandDrawLeague(3, 3, 1, 3), 0},
        {"nothing up to the level", "Tops,girl,thin_top,m,x,0,Non,1,0,0,10,4,,,,Pink;Sporty\n", 5,
         DemandDrawLeague(2, 2, 1, 1), 0},
        {"one type for three demands", "Tops,girl,thin_top,m,x,0,Non,1,0,0,1,4,,,,Pink;Sporty\n", 5,
         DemandDrawLeague(3, 3, 2, 2), 1},
        {"no second label for three conditions",
         "Tops,girl,thin_top,m,x,0,Non,1,0,0,1,4,,,,Pink\nPants,girl,thin_pants,m,x,0,Non,1,0,0,1,4,,,,Blue\n", 5,
         DemandDrawLeague(2, 2, 3, 3), 0},
        {"no labels at all", "Tops,girl,thin_top,m,x,0,Non,1,0,0,1,4,,,,\n", 5, DemandDrawLeague(1, 1, 1, 1), 0},
        {"only hidden items", "Tops,girl,thin_top,m,x,0,Non,0,0,0,1,4,,,,Pink;Sporty\n", 5,
         DemandDrawLeague(1, 1, 1, 1), 0},
        {"one colour for two single-label demands",
         "Tops,girl,thin_top,m,x,0,Non,1,0,0,1,4,,,,Pink\nPants,girl,thin_pants,m,x,0,Non,1,0,0,1,4,,,,Pink\n", 5,
         DemandDrawLeague(2, 2, 1, 1), 1},
    };
    for (const Case& c : cases) {
        UseTable(c.rows);
        // Made anew per case, so a case's result does not depend on how many numbers the earlier
        // ones used.
        base::Random random(11);
        const std::vector<LabelDemandStruct> demands = analysis().CreateDemand(c.level, c.league, random);
        EXPECT_EQ(demands.size(), c.expected) << c.name;
    }
}

TEST(DressageDemandTitleTest, TitlesAreDistinctWhileThePoolLastsAndTheDrawNeverLoops) {
    struct Case {
        const char* name;
        std::vector<std::string> pool;
        std::vector<std::string> preset;
        std::size_t titled;
    };
    // The length of the preset list sets the number of competitions, and an empty string marks one
    // still to be titled. In the last case Spring is kept, which leaves Royal for one of the two
    // open places: two titled, one empty.
    const Case cases[] = {
        {"three titles for three", {"Spring", "Royal", "Moon"}, {"", "", ""}, 3},
        {"two titles", {"Spring", "Royal"}, {"", "", ""}, 2},
        {"one title", {"Spring"}, {"", "", ""}, 1},
        {"no titles", {}, {"", "", ""}, 0},
        {"a kept title is not drawn again", {"Spring", "Royal"}, {"", "Spring", ""}, 2},
    };
    for (const Case& c : cases) {
        std::vector<game::CompetitionDemand> week(c.preset.size());
        for (std::size_t i = 0; i < week.size(); ++i) {
            // Presets go in before the draw, which has to see them to leave their titles out.
            week[i].TitleName = c.preset[i];
        }
        base::Random random(3);
        game::DressageCompetitionDataManager::RandomName(week, c.pool, random);
        std::set<std::string> titles;
        std::size_t titled = 0;
        for (const game::CompetitionDemand& competition : week) {
            // Competitions left without a title are skipped, or two empty ones would count as the
            // same title twice.
            if (competition.TitleName.empty()) {
                continue;
            }
            ++titled;
            EXPECT_TRUE(titles.insert(competition.TitleName).second) << c.name << ": no title twice";
        }
        EXPECT_EQ(titled, c.titled) << c.name;
        for (std::size_t i = 0; i < week.size(); ++i) {
            if (!c.preset[i].empty()) {
                EXPECT_EQ(week[i].TitleName, c.preset[i]) << c.name << ": a set title stays";
            }
        }
    }
}

} // namespace
