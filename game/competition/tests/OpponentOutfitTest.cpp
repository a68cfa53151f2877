// The dressage outfit rules over a small clothes table: demands drawn from real items (counts,
// conditions, one per clothes type, no repeats), the duel opponent dressed for the demands, paid
// items told apart, and the shipped competition titles having their texts.

#include "game/competition/ClothDataAnalysis.h"
#include "game/competition/DressageCompetitionGLDData.h"
#include "game/competition/MiniGamePlayerControl.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "game/competition/MiniGameCameraAniControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/io/File.h"
#include "studio/core/localization/GameLocalization.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using game::ClothesType;
using game::LabelDemandStruct;

// type, roles, id, model, mats, order, lock, show, coin, gem, level, style, offer, bundle, mats2, tags
const char* kOutfitClothes =
    "type,roles,id,model,mats,order,lock,show,coin,gem,level,style,offer,bundle,dbl,tags\n"
    "Tops,girl,top_pink,m,x,0,Non,1,0,0,1,4,,,,Pink;Sporty\n"
    "Tops,girl,top_blue,m,x,0,Non,1,0,0,1,6,,,,Blue;Elegant\n"
    "Pants,girl,pants_pink,m,x,0,Non,1,0,0,1,3,,,,Pink;Elegant\n"
    "Shoes,girl,shoes_black,m,x,0,Non,1,0,0,1,2,,,,Black;Sporty\n"
    "HeadGear,girl,hat_gold,m,x,0,Non,1,0,0,1,9,,,,Gold;Royal\n"
    "Saddle,horse,saddle_red,m,x,0,Non,1,0,0,1,5,,,,Red;Classic\n"
    "Bridle,horse,bridle_red,m,x,0,Non,1,0,0,1,5,,,,Red;Classic\n"
    "LegWarmers,horse,warm_white,m,x,0,Non,1,0,0,1,1,,,,White;Sporty\n"
    "Tops,girl,top_late,m,x,0,Non,1,0,0,9,8,,,,Green;Royal\n"
    "Tops,girl,top_hidden,m,x,0,Non,0,0,0,1,8,,,,Green;Royal\n"
    "Hair,girl,hair_gem,m,x,0,Non,1,0,30,1,7,,,,Brown;Royal\n"
    "Hair,girl,hair_premium,m,x,0,Non,2,0,0,1,7,,,,Brown;Royal\n"
    "Hair,girl,hair_offer,m,x,0,Non,1,0,0,1,7,Summer,,,Brown;Royal\n"
    "Hair,girl,hair_plain,m,x,0,Non,1,0,0,1,2,,,,Brown;Royal\n"
    "Eyeball,girl,eye_blue,m,x,0,Non,1,0,0,1,3,,,,Blue\n"
    "Eyeball,horse,horse_eye,m,x,0,Non,1,0,0,1,0,,,,Black\n"
    "Shoes,girl,shoes_plain,m,x,0,Non,1,0,0,1,1,,,,Grey\n";

// The first pair bounds how many demands a competition makes, the second how many conditions each
// demand carries. Both ranges include their ends, so 3 and 3 means exactly three.
game::RequirementLeague OutfitLeague(int fewest, int most, int conditionsMin, int conditionsMax) {
    game::RequirementLeague league;
    league.LeagueIndex = 1;
    league.RequirementMin = fewest;
    league.RequirementMax = most;
    league.ParametersMin = conditionsMin;
    league.ParametersMax = conditionsMax;
    return league;
}

LabelDemandStruct OutfitDemand(ClothesType type, std::vector<std::string> colours, std::vector<std::string> styles,
                               std::string bestFit = {}) {
    LabelDemandStruct demand;
    demand.ClothesType = type;
    // Target follows from the type: a demand without a clothes type is open to any item, one with
    // a type is tied to it. The demand tests expect CreateDemand to keep the same pairing.
    demand.Target = type == ClothesType::None ? LabelDemandStruct::TargetType::Any : LabelDemandStruct::TargetType::Cloth;
    demand.colorLabels = std::move(colours);
    demand.styleLabels = std::move(styles);
    demand.BestFitCloth = std::move(bestFit);
    return demand;
}

// Counts a condition the way the league limits do: a named type is one and each label is one. Tops
// with Pink and Sporty makes 3, Pink alone makes 1.
int OutfitConditions(const LabelDemandStruct& demand) {
    return (demand.ClothesType != ClothesType::None ? 1 : 0) + static_cast<int>(demand.colorLabels.size()) +
           static_cast<int>(demand.styleLabels.size());
}

bool OutfitWears(const game::RoleData& role, const std::string& id) {
    return std::find(role.curCloths.begin(), role.curCloths.end(), id) != role.curCloths.end();
}

// Loads the small clothes table before each test, so the expected ids, levels and tags below can
// be read straight from kOutfitClothes. ClothDataAnalysis is reached through its shared instance
// and looks the items up in that table.
class OpponentOutfitTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::GameAssetsControl::InitClothDatas("", kOutfitClothes);
    }
    game::ClothDataAnalysis& analysis() { return *game::ClothDataAnalysis::GetInstance(); }
};

TEST_F(OpponentOutfitTest, DemandsComeFromDistinctItemTypesWithTheirConditions) {
    struct Case {
        int fewest, most, conditionsMin, conditionsMax;
    };
    // The cases cover no demands at all, fixed and open ranges, and seven demands, which uses up
    // every type that can be asked for at level 1. Each runs over 25 seeds, since a single draw
    // could satisfy the rules by luck.
    for (const Case& c : {Case{0, 0, 1, 3}, Case{1, 1, 1, 1}, Case{3, 3, 3, 3}, Case{2, 4, 1, 3}, Case{7, 7, 2, 2}}) {
        for (int seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << "count " << c.fewest << "-" << c.most << " conditions "
                                            << c.conditionsMin << "-" << c.conditionsMax << " seed " << seed);
            base::Random random(seed);
            const std::vector<LabelDemandStruct> demands =
                analysis().CreateDemand(1, OutfitLeague(c.fewest, c.most, c.conditionsMin, c.conditionsMax), random);
            ASSERT_GE(static_cast<int>(demands.size()), c.fewest);
            ASSERT_LE(static_cast<int>(demands.size()), c.most);
            std::set<ClothesType> itemTypes;
            for (std::size_t i = 0; i < demands.size(); ++i) {
                const LabelDemandStruct& d = demands[i];
                // BestFitCloth holds the id of the item the demand was drawn from, which lets the
                // test compare the demand's labels with their source.
                game::ClothesDataPtr item = game::GameAssetsControl::getClothData(d.BestFitCloth);
                ASSERT_TRUE(item) << "drawn from a real item";
                // The draw is made for player level 1, so top_late (level 9) must not appear; the
                // next check keeps out top_hidden, whose show status is 0.
                EXPECT_EQ(item->level, 1) << "the player could own it";
                EXPECT_EQ(item->showStatus, 1);
                // The type is taken from the item and not from the demand, because a demand of one
                // condition names no type. insert gives false in second when the type was already
                // there.
                EXPECT_TRUE(itemTypes.insert(item->type).second) << "one demand per item type";
                const std::vector<ClothesType>& pool = game::ClothDataAnalysis::m_randomPool();
                EXPECT_NE(std::find(pool.begin(), pool.end(), item->type), pool.end());
                const int conditions = OutfitConditions(d);
                EXPECT_GE(conditions, c.conditionsMin);
                EXPECT_LE(conditions, c.conditionsMax);
                // A single condition is always a label and never a bare type, so the demand has to
                // be open to any item.
                if (conditions == 1) {
                    EXPECT_EQ(d.Target, LabelDemandStruct::TargetType::Any);
                    EXPECT_EQ(d.ClothesType, ClothesType::None);
                }
                // Three conditions use everything the item offers: its type, its first tag as the
                // colour and its second tag as the style. For top_pink that is Tops, Pink and
                // Sporty.
                if (conditions == 3) {
                    EXPECT_EQ(d.ClothesType, item->type);
                    EXPECT_EQ(d.colorLabels, std::vector<std::string>{item->tagList[0]});
                    EXPECT_EQ(d.styleLabels, std::vector<std::string>{item->tagList[1]});
                }
                EXPECT_EQ(d.Target == LabelDemandStruct::TargetType::Any, d.ClothesType == ClothesType::None);
                // The earlier demand is the one asked, because IsSimilar is not symmetric: it
                // tests whether the new demand repeats the labels of the old one.
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(demands[j].IsSimilar(d)) << "no demand repeats an earlier one";
                }
            }
        }
    }
}

TEST_F(OpponentOutfitTest, ACatalogueTooThinForTheDemandsGivesWhatItCanInsteadOfHanging) {
    // Three conditions need a second label: only the items with two tags can give them, and the
    // catalogue has seven demand types at level 1.
    base::Random random(7);
    // The seven are Tops, Pants, Shoes, HeadGear, Saddle, Bridle and LegWarmers. hair_plain also
    // has two tags at level 1, yet Hair adds no eighth, so it is not a type that can be demanded.
    // The draw has to stop when the types run out, and it logs the shortfall.
    const std::vector<LabelDemandStruct> demands = analysis().CreateDemand(1, OutfitLeague(9, 9, 3, 3), random);
    EXPECT_EQ(demands.size(), 7u);
    EXPECT_TRUE(LogContains("gives only 7 of 9 distinct demands"));
}

TEST_F(OpponentOutfitTest, SimilarDemandsAreThoseWhoseLabelsTheNewOneRepeats) {
    struct Case {
        const char* name;
        LabelDemandStruct existing;
        LabelDemandStruct added;
        bool similar;
    };
    // Two demands are similar when the new one contains all labels of the earlier one, unless both
    // name a type. Pink followed by Tops, Pink, Sporty is a repeat, since an outfit for the second
    // already meets the first. Pink with Royal followed by Pink alone is not, because Royal is
    // missing from the new one.
    const std::vector<Case> cases = {
        {"same colour, no style", OutfitDemand(ClothesType::None, {"Pink"}, {}), OutfitDemand(ClothesType::None, {"Pink"}, {}), true},
        {"colour repeated under a type", OutfitDemand(ClothesType::None, {"Pink"}, {}),
         OutfitDemand(ClothesType::Tops, {"Pink"}, {"Sporty"}), true},
        {"both name a type", OutfitDemand(ClothesType::Tops, {"Pink"}, {}), OutfitDemand(ClothesType::Pants, {"Pink"}, {}), false},
        {"the earlier asks for a style too", OutfitDemand(ClothesType::None, {"Pink"}, {"Royal"}),
         OutfitDemand(ClothesType::None, {"Pink"}, {}), false},
        {"another colour", OutfitDemand(ClothesType::None, {"Blue"}, {}), OutfitDemand(ClothesType::None, {"Pink"}, {}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.existing.IsSimilar(c.added), c.similar);
        // The grey shoes come first and match none of the added demands, so the search has to go
        // past a non-matching entry to find the similar one.
        EXPECT_EQ(game::ClothDataAnalysis::ContainSameDemand({OutfitDemand(ClothesType::Shoes, {"Grey"}, {}), c.existing},
                                                             c.added),
                  c.similar);
    }
    // Each part is followed by a dash, the last one included, and a missing type is written as
    // Any.
    EXPECT_EQ(OutfitDemand(ClothesType::Tops, {"Pink"}, {"Sporty"}).ToString(), "Tops-Pink-Sporty-");
    EXPECT_EQ(OutfitDemand(ClothesType::None, {"Pink"}, {}).ToString(), "Any-Pink-");
}

TEST_F(OpponentOutfitTest, TheOpponentWearsEachDemandsBestFitOfItsTypesAndOnlyWhatThePlayerCouldWear) {
    // Only the first demand names a type; the others are placed by the type of their best-fit
    // item, so pants_pink goes to the girl and saddle_red to the horse. The id in the last one is
    // not in the table and must be passed over without spoiling the rest of the outfit.
    const std::vector<LabelDemandStruct> demands = {
        OutfitDemand(ClothesType::Tops, {"Blue"}, {}, "top_blue"),
        OutfitDemand(ClothesType::None, {"Pink"}, {}, "pants_pink"),
        OutfitDemand(ClothesType::None, {"Red"}, {}, "saddle_red"),
        OutfitDemand(ClothesType::None, {"Gold"}, {}, "no_such_item"),
    };
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        base::Random random(seed);
        const std::vector<game::RoleData> pair = analysis().CreateOpponentPairData(demands, random);
        ASSERT_EQ(pair.size(), 2u);
        // The order of the pair is fixed, girl first and horse second; the duel and the other
        // tests rely on the position.
        const game::RoleData& girl = pair[0];
        const game::RoleData& horse = pair[1];
        EXPECT_EQ(girl.roleType, game::RoleType::Girl_0);
        EXPECT_EQ(girl.basicTemplate, "girl_player");
        EXPECT_EQ(horse.roleType, game::RoleType::Horse_0);
        EXPECT_EQ(horse.basicTemplate, "horse_player");
        ASSERT_GE(girl.curCloths.size(), 2u);
        // Takes the last digit of the head's id, a number from 1 to 4 drawn at random. The body
        // has to carry the same number, so that head and body belong together. These two come
        // before any clothes in the list.
        const std::string k = girl.curCloths[0].substr(girl.curCloths[0].size() - 1);
        EXPECT_TRUE(k >= "1" && k <= "4");
        EXPECT_EQ(girl.curCloths[0], "girl_head_00" + k);
        EXPECT_EQ(girl.curCloths[1], "girl_body_00" + k);
        EXPECT_TRUE(horse.curCloths[0].rfind("horse_body_00", 0) == 0);

        EXPECT_TRUE(OutfitWears(girl, "top_blue"));
        EXPECT_TRUE(OutfitWears(girl, "pants_pink"));
        EXPECT_TRUE(OutfitWears(horse, "saddle_red"));
        // top_pink and top_blue share one clothes type, so wearing the demanded top leaves no room
        // for the other.
        EXPECT_FALSE(OutfitWears(girl, "top_pink")) << "one top, the demanded one";
        // No demand mentions eyes or a bridle; types without a demand are filled from the table.
        // eye_blue, horse_eye and bridle_red are each the only candidate for their role, so they
        // are expected with every seed.
        EXPECT_TRUE(OutfitWears(girl, "eye_blue"));
        EXPECT_TRUE(OutfitWears(horse, "horse_eye")) << "the horse's own items";
        EXPECT_TRUE(OutfitWears(horse, "bridle_red"));
        // Two pairs of shoes are open to level 1 and no demand picks between them, so either is
        // right depending on the seed.
        EXPECT_TRUE(OutfitWears(girl, "shoes_black") || OutfitWears(girl, "shoes_plain"));
        EXPECT_FALSE(OutfitWears(girl, "top_late")) << "above the player's level";
        // Several hair items are in the table, but a role wears one item per type, so exactly one
        // id with this prefix may appear.
        EXPECT_EQ(std::count_if(girl.curCloths.begin(), girl.curCloths.end(),
                                [](const std::string& id) { return id.rfind("hair_", 0) == 0; }),
                  1);
    }
}

TEST_F(OpponentOutfitTest, TheDuelsOpponentIsDressedForTheEnteredCompetition) {
    auto* go = engine::GameObject::Create("PlayerControl");
    auto* control = go->AddComponent<game::MiniGamePlayerControl>();
    // Both roots are assigned before PlayerInit, which creates the opponent's role control as well
    // as the outfit data.
    control->playerRoot = engine::Ref<engine::Transform>(engine::GameObject::Create("PlayerRoot")->transform());
    control->opponentRoot = engine::Ref<engine::Transform>(engine::GameObject::Create("OpponentRoot")->transform());
    control->PlayerInit({OutfitDemand(ClothesType::Tops, {"Blue"}, {"Elegant"}, "top_blue"),
                         OutfitDemand(ClothesType::None, {"Red"}, {}, "saddle_red")});
    EXPECT_TRUE(OutfitWears(control->opponentRoleData, "top_blue"));
    EXPECT_TRUE(OutfitWears(control->opponentHorseRoleData, "saddle_red"));
    // The outfit has to reach the spawned girl too: her own role data must list the same clothes
    // in the same order as the data kept by the control.
    EXPECT_EQ(control->m_opponentGrilControl->selfRoleData.curCloths, control->opponentRoleData.curCloths);
}

TEST_F(OpponentOutfitTest, AnOutfitWithAGemPremiumOrOfferItemIsPaid) {
    struct Case {
        const char* item;
        bool paid;
    };
    // Each of the first three items is paid for one reason only: a gem price of 30, show status 2,
    // or an offer name. An id that is not in the table counts as unpaid.
    for (const Case& c : {Case{"hair_gem", true}, Case{"hair_premium", true}, Case{"hair_offer", true},
                          Case{"hair_plain", false}, Case{"not_in_table", false}}) {
        SCOPED_TRACE(c.item);
        game::RoleData girl;
        // top_pink and the horse's saddle_red cost nothing, so the result depends on the tested
        // item alone.
        girl.curCloths = {"top_pink", c.item};
        game::RoleData horse;
        horse.roleType = game::RoleType::Horse_0;
        horse.curCloths = {"saddle_red"};
        EXPECT_EQ(game::ClothDataAnalysis::HaveGemItem({girl, horse}), c.paid);
        EXPECT_EQ(game::ClothDataAnalysis::HaveGemItem({horse, girl}), c.paid) << "either role";
    }
    game::RoleData plain;
    plain.curCloths = {"top_pink", "hair_plain", "eye_blue"};
    // top_pink gives 4 and hair_plain 2. eye_blue has a style of 3 in the table, so counting it
    // would make 9.
    EXPECT_EQ(game::ClothDataAnalysis::GetStyleByClothes({plain}), 4 + 2) << "the eyes do not count for style";
}

TEST_F(OpponentOutfitTest, EveryShippedCompetitionTitleHasItsText) {
    game::DressageCompetitionGLDData table;
    table.Decode(comptest::Rows(
        engine::File::ReadAllText(std::string(HF_SOURCE_DIR) + "/assets/Resources/GLD/DressageCompetition.csv")
            .value_or("")));
    // Guards the loop below, which would pass without checking a single title if the table had
    // failed to load.
    ASSERT_GE(table.NamePool.size(), 3u);
    const std::string texts =
        engine::File::ReadAllText(std::string(HF_SOURCE_DIR) + "/assets/Resources/GameLocalization.csv").value_or("");
    ASSERT_TRUE(studio::MirraLocalization::LoadCSV(texts));
    for (const char* language : {"language_en", "language_fr", "language_de"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(studio::MirraLocalization::SelectLanguage(language));
        for (const std::string& title : table.NamePool) {
            const std::string key = "txt_dressage_Name_" + title;
            const std::string shown = studio::GameLocalization::Get(key);
            EXPECT_FALSE(shown.empty()) << key;
            // A lookup that hands back the key itself means the language has no text for it, so a
            // non-empty result alone is not enough.
            EXPECT_NE(shown, key);
        }
    }
    // The selected language is shared state, so English is restored for the check below and for
    // tests that run later.
    studio::MirraLocalization::SelectLanguage("language_en");
    EXPECT_EQ(studio::GameLocalization::Get("txt_dressage_Name_SpringCup"), "Spring Cup");
}

} // namespace
