// Clothes bought in the dressage scene go on the avatar of their role and are kept in its saved
// look; an empty purchase changes nothing.
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dressagescenebuytest {

// Drives a purchase through the dressage scene from end to end. The fixture starts the scene over
// a saved week, and the test hands OnBuyClothes first an empty list, then one item for the rider
// and one for the horse. It looks at the two avatars on stage, then at the record read back from
// storage, so an item worn but not saved would fail.
class DressageSceneBuyTest : public dressagetest::DressageSceneWorldTest {};

TEST_F(DressageSceneBuyTest, BoughtClothesGoOnTheAvatarOfTheirRoleAndAreSaved) {
    // The clothes are loaded before StartScene, and getClothData is dereferenced below without a
    // check, so both ids must be in this table.
    game::GameAssetsControl::InitClothDatas(
        "", "type,roles,id,model,mats,order,lock,show,coin,gem,level,style,x,y,z,w,tags\n"
            "Tops,girl,buy_top,m,x,0,Non,1,0,0,1,4,,,,Pink\n"
            "Saddle,horse,buy_saddle,m,x,0,Non,1,0,0,1,4,,,,Red\n");
    SetWeek();
    game::DressageSceneManager& scene = StartScene();
    ASSERT_TRUE(scene.girlControl) << "the scene dresses the record's rider";
    ASSERT_TRUE(scene.horseControl);

    scene.OnBuyClothes({});
    EXPECT_EQ(scene.girlControl->GetDressedCloth(game::ClothesType::Tops), nullptr);

    std::vector<game::ClothesData> bought;
    for (const char* id : {"buy_top", "buy_saddle"}) {
        bought.push_back(*game::GameAssetsControl::getClothData(id));
    }
    scene.OnBuyClothes(bought);
    ASSERT_NE(scene.girlControl->GetDressedCloth(game::ClothesType::Tops), nullptr);
    EXPECT_EQ(scene.girlControl->GetDressedCloth(game::ClothesType::Tops)->id, "buy_top");
    EXPECT_EQ(scene.girlControl->GetDressedCloth(game::ClothesType::Saddle), nullptr) << "a horse's item";
    ASSERT_NE(scene.horseControl->GetDressedCloth(game::ClothesType::Saddle), nullptr);
    EXPECT_EQ(scene.horseControl->GetDressedCloth(game::ClothesType::Saddle)->id, "buy_saddle");
    // A role missing from the record counts as not wearing the item, so the test fails cleanly
    // instead of reading an empty optional.
    const auto wears = [](const std::optional<game::RoleData>& role, const char* id) {
        return role && std::find(role->curCloths.begin(), role->curCloths.end(), id) != role->curCloths.end();
    };
    const game::GameRecordData stored = Reloaded();
    EXPECT_TRUE(wears(stored.girl0, "buy_top")) << "the rider's stored look";
    EXPECT_TRUE(wears(stored.horse0, "buy_saddle")) << "the horse's stored look";
}

} // namespace dressagescenebuytest
