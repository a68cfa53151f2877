// Clothes rows and their labels: how a "ClothConfig" row reads, which icon each label shows and
// which tips an item's labels make.
#include "game/core/ClothesData.h"
#include "game/dress/ClothLabelData.h"
#include "game/dress/ClothLabelTip.h"
#include "game/dress/ClothLabels.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace dresslabeltest {

// Checks how a clothes row turns into item data, and how an item's labels turn into icon names and
// tips. The row tests build ClothesData from cells read by position; the helper resizes to 16
// cells, so a case may leave out the trailing empty ones. The tip test needs a registered template
// before ClothLabels can fill its colour and style parents.
game::GLDRow DressLabelRow(std::vector<std::string> cells) {
    cells.resize(16);
    return cells;
}

TEST(DressLabelRows, CellsReadAsTheItemTheyDescribe) {
    // Counting from 0, the type is cell 0, the roles cell 1, the lock type cell 6, the coins cell
    // 8 and the tags cell 15. Roles and materials split at commas, tags at semicolons.
    const game::ClothesData top(DressLabelRow(
        {"Tops", "girl", "girl_top_9", "top_009", "m1,m2", "4", "Gold", "1", "120", "0", "3", "5", "", "0", "1", "Red;Casual"}));
    EXPECT_EQ(top.type, game::ClothesType::Tops);
    EXPECT_EQ(top.roleList, std::vector<std::string>{"girl"});
    EXPECT_EQ(top.materials, (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(top.lockType, game::MirraLockType::Gold);
    EXPECT_EQ(top.coin, 120);
    EXPECT_EQ(top.diamond, 0);
    EXPECT_EQ(top.level, 3);
    EXPECT_EQ(top.style, 5);
    EXPECT_EQ(top.doubleMats, 1);
    EXPECT_TRUE(top.specialOfferTag.empty());
    EXPECT_EQ(top.tagList, (std::vector<std::string>{"Red", "Casual"}));

    // Type and lock are given as numbers here, 53 for Hair and 4 for Level. The coin cell "x" is
    // no number and reads as 0. The trailing comma in "horse," yields a second, empty role, yet an
    // empty tag cell yields an empty list.
    const game::ClothesData hidden(DressLabelRow({"53", "horse,", "horse_hair_1", "h", "", "", "4", "", "x", "", "", ""}));
    EXPECT_EQ(hidden.type, game::ClothesType::Hair) << "a member's number is accepted";
    EXPECT_EQ(hidden.roleList, (std::vector<std::string>{"horse", ""})) << "empty pieces are kept";
    EXPECT_EQ(hidden.lockType, game::MirraLockType::Level);
    EXPECT_EQ(hidden.showStatus, 0) << "an empty cell hides the item";
    EXPECT_EQ(hidden.level, 0);
    EXPECT_EQ(hidden.coin, 0);
    EXPECT_TRUE(hidden.tagList.empty());

    // With an empty type the id cell is not taken over: the id stays at the default cloth_01.
    const game::ClothesData spacer(DressLabelRow({"", "girl", "ignored"}));
    EXPECT_EQ(spacer.type, game::ClothesType::None);
    EXPECT_EQ(spacer.id, "cloth_01");

    const game::ClothesData placeholder;
    EXPECT_EQ(placeholder.model, "top_001");
    EXPECT_EQ(placeholder.showStatus, 1);
    EXPECT_EQ(placeholder.level, 1);
}

TEST(DressLabelIcons, ColourLabelsMatchExactlyOthersAreStyleIcons) {
    struct Case {
        const char* label;
        const char* icon;
    };
    const game::ClothLabelData labels;
    // The colour match is case-sensitive and the name is lowercased afterwards: Red gives
    // color_red, while red is no colour and gives icon_red.
    for (const Case c : {Case{"Red", "color_red"}, Case{"Silver", "color_silver"}, Case{"Grey", "color_grey"},
                         Case{"red", "icon_red"}, Case{"Cowgirl", "icon_cowgirl"}, Case{"Casual", "icon_casual"},
                         Case{"", "icon_"}}) {
        EXPECT_EQ(labels.GetIconPath(c.label), c.icon) << c.label;
    }
    EXPECT_EQ(labels.Label.size(), 7u);
    EXPECT_EQ(labels.Label.back(), "Cute");
    EXPECT_EQ(labels.ColorLabel.size(), 13u);
}

class DressLabelTipsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The entry must exist before InitLabels makes tips from it; TearDown removes it so that
        // it does not outlast the test.
        engine::Templates::Register(game::ClothLabelTip::kTemplatePath, [] {
            auto* go = engine::GameObject::Create("labelTip");
            go->AddComponent<game::ClothLabelTip>();
            return go;
        });
        auto* root = engine::GameObject::Create("Labels");
        labels_ = root->AddComponent<game::ClothLabels>();
        labels_->colorLabel = engine::GameObject::Create("Colour")->transform();
        labels_->styleLabel = engine::GameObject::Create("Style")->transform();
    }
    void TearDown() override {
        engine::Templates::Unregister(game::ClothLabelTip::kTemplatePath);
        EngineFixture::TearDown();
    }
    engine::Ref<game::ClothLabels> labels_;
};

TEST_F(DressLabelTipsTest, FirstLabelIsTheColourTipTheRestStyleTips) {
    labels_->InitLabels({});
    EXPECT_TRUE(labels_->tips().empty());
    EXPECT_EQ(labels_->colorLabel->childCount(), 0);

    // tips() keeps the order of the list, so index 2 is Glam.
    labels_->InitLabels({"Pink", "Cute", "Glam"});
    ASSERT_EQ(labels_->tips().size(), 3u);
    EXPECT_EQ(labels_->colorLabel->childCount(), 1);
    EXPECT_EQ(labels_->styleLabel->childCount(), 2);
    EXPECT_EQ(labels_->tips()[0]->iconPath(), "color_pink");
    EXPECT_EQ(labels_->tips()[2]->iconPath(), "icon_glam");
}

} // namespace dresslabeltest
