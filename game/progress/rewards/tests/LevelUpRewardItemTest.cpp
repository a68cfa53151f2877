// The reward item widget: what each kind of record shows, and the glow and icon growing in after
// the delay.
#include "game/core/ClothesData.h"
#include "game/core/GameGoodsUIData.h"
#include "game/progress/rewards/LevelUpRewardItem.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace progresstest {

using LevelUpRewardItemTest = hftest::EngineFixture;

// Each row pairs a record built through a different constructor with the type, icon and count text
// it must show. The plain string and the ClothesData both give the type "Cloth"; only the goods
// row, with a count of 12, expects a visible "+12".
TEST_F(LevelUpRewardItemTest, EachKindOfRecordShowsItsIconAndOnlyMaterialsACount) {
    game::ClothesData cloth;
    cloth.id = "girl_top_007";
    game::GameGoodsUIData goods;
    goods.SetGoodsData(game::GameGoodsData("Wood", 12));
    goods.SetIconPath("UI/icon_wood");
    struct Case {
        game::LevelUpRewardItemData data;
        std::string type, icon;
        bool countShown;
        std::string countText;
    };
    const Case cases[] = {
        {game::LevelUpRewardItemData(std::string("icon_taming")), "Cloth", "icon_taming", false, ""},
        {game::LevelUpRewardItemData(cloth), "Cloth", "girl_top_007", false, ""},
        {game::LevelUpRewardItemData(goods), "Material", "UI/icon_wood", true, "+12"},
        {game::LevelUpRewardItemData(game::BuildingType::Stable), "Building", "BuildingPrefabs/icon/Stable", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.data.type, c.type) << c.icon;
        EXPECT_EQ(c.data.iconPath, c.icon);
        // Records that show no count still carry 1, so a hidden count is not the same as a count
        // of zero.
        EXPECT_EQ(c.data.count, c.countShown ? 12 : 1) << c.icon;
        auto* object = engine::Object::Instantiate(engine::Templates::Load(game::LevelUpRewardItem::kTemplatePath));
        auto* item = object->GetComponent<game::LevelUpRewardItem>();
        // ASSERT_NE leaves the test here, before a null item could be dereferenced below.
        ASSERT_NE(item, nullptr);
        item->InitUis(c.data);
        EXPECT_EQ(item->RewardCount->gameObject()->activeSelf(), c.countShown) << c.icon;
        EXPECT_EQ(item->RewardCount->text(), c.countText) << c.icon;
        // InitUis alone leaves glow and icon at scale zero; they grow only once ShowUis is called,
        // which this test does not do.
        EXPECT_EQ(item->iconImage->transform()->localScale().x, 0.0f);
        EXPECT_EQ(item->lightUis->transform()->localScale().x, 0.0f);
        engine::Object::Destroy(object);
    }
}

TEST_F(LevelUpRewardItemTest, TheGlowThenTheIconGrowInAfterTheDelay) {
    auto* object = engine::Object::Instantiate(engine::Templates::Load(game::LevelUpRewardItem::kUnlockTemplatePath));
    auto* item = object->GetComponent<game::LevelUpRewardItem>();
    ASSERT_NE(item, nullptr);
    item->InitUis(game::LevelUpRewardItemData(game::BuildingType::Stable));
    item->ShowUis(0.5f);
    StepSeconds(0.45f);
    EXPECT_EQ(item->lightUis->transform()->localScale().x, 0.0f) << "still waiting";
    StepSeconds(0.1f);
    EXPECT_GT(item->lightUis->transform()->localScale().x, 0.0f);
    EXPECT_EQ(item->iconImage->transform()->localScale().x, 0.0f) << "the icon follows 0.1 s later";
    // This reaches 0.95 s, which is 0.45 s into the glow and 0.35 s into the icon; the glow
    // settles at 0.65, not at full scale.
    StepSeconds(0.4f);
    EXPECT_NEAR(item->lightUis->transform()->localScale().x, 0.65f, 1e-4);
    EXPECT_NEAR(item->iconImage->transform()->localScale().x, 1.0f, 1e-4);
}

} // namespace progresstest
