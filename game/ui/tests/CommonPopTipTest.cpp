// The common tip texts: a building that stands needs no tip; one not built asks to build it, one
// that is broken asks to repair it; the fixed texts come localised.
#include "game/core/tests/GoodsTestSupport.h"
#include "game/ui/CommonPopTip.h"
#include "studio/core/localization/GameLocalization.h"

#include <gtest/gtest.h>

namespace uitest {

using CommonPopTipTest = goodstest::GoodsWorldTest;

TEST_F(CommonPopTipTest, CheckBuildAsksToBuildOrRepairWhatDoesNotStand) {
    // The {0} in the two building texts must not reach the player: the cases below expect both
    // tips without it.
    studio::MirraLocalization::Set("English", {{"txt_tip_build_first", "Build it first{0}"},
                                               {"txt_tip_fix_first", "Repair it first{0}"},
                                               {"txt_tip_feed_not_diet", "Not in the diet"},
                                               {"txt_tip_food_full", "Full"},
                                               {"txt_store_gems_not_enough", "Not enough gems"}});
    // The Smith rows are appended to the fixture's own sheet text, so the buildings that text
    // describes stay available beside the new one.
    game::GameAssetsControl::InitGLD("upgraded",
                                     std::string(goodstest::kUpgraded) +
                                         "Smith Building,Fix,1\nLevel,Player level\n0,1\n1,3\n2+,5\n",
                                     "");
    game::BuildingStateStruct smith;
    smith.Type_ = game::BuildingType::Smith;
    smith.Level = 0;
    // A Smith stored at level 0 is the case that must ask for repair. The FoodMill is given no
    // state in this test and must ask to be built, so a missing state and level 0 have to stay
    // distinct.
    buildings_->SetBuildingStateStruct(smith);
    struct Case {
        game::BuildingType type;
        const char* tip;
    };
    // An empty tip means nothing stands in the way, so a caller can test the text for emptiness.
    for (const Case& c : {Case{game::BuildingType::Silo, ""}, Case{game::BuildingType::Smith, "Repair it first"},
                          Case{game::BuildingType::FoodMill, "Build it first"}}) {
        EXPECT_EQ(game::CommonPopTip::CheckBuild(c.type), c.tip) << static_cast<int>(c.type);
    }
    EXPECT_EQ(game::CommonPopTip::NeedFeedNotContaiThisFood(), "Not in the diet");
    EXPECT_EQ(game::CommonPopTip::ThisFoodIsFull(), "Full");
    EXPECT_EQ(game::CommonPopTip::NotEnoughGems(), "Not enough gems");
}

} // namespace uitest
