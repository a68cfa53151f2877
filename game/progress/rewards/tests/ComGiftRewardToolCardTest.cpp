// Clothes and building cards: the reward item widget of each kind, leaving the gift box for the
// profile button's picture.
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/progress/rewards/LevelUpRewardItem.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RawImage.h"

#include <gtest/gtest.h>
#include <set>

namespace progresstest {

// Supplies the goods world and an experience bar, but no profile button. A test that cares where
// cards land builds the button itself.
class GiftCardFlightTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        StartGoods();
        engine::GameObject::Create("XpBar")->AddComponent<game::UiXpControl>();
        StepFrames(1);
    }
    // Opens a box holding one clothes card and follows the card until it is gone; its last position.
    std::optional<engine::Vector3> FlyOneCard() {
        game::GameRewardData bundle;
        auto item = std::make_shared<game::ClothesData>();
        item->id = "girl_top_001";
        bundle.gainCoinClotheData = {item};
        auto* popup = game::ComGiftRewardPopup::ShowGiftBox(game::GiftType::Gift, false, game::PrePopHideType::NotHide);
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) {
            return std::nullopt;
        }
        popup->giftRewardTool->rewardData = bundle;
        popup->giftRewardTool->m_AutoOpen = true;
        std::optional<engine::Vector3> last;
        // The loop runs a fixed 360 frames instead of stopping at the landing, so last keeps the
        // position from the final frame in which the card was alive.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            StepFrames(1);
            for (auto* t : engine::Object::FindObjectsOfType<engine::Transform>()) {
                // The card is found by its component, as the box gives no handle to it. An object
                // already marked for destruction is skipped so that it cannot overwrite the
                // landing position.
                if (t->GetComponent<game::LevelUpRewardItem>() != nullptr && !t->gameObject()->IsDestroyPending()) {
                    last = t->position();
                }
            }
        }
        return last;
    }
};

// The picture sits on a child that is moved to (420, 260), apart from its button. A card flying to
// the button's own position instead of to roleImage would therefore miss the tolerance of one
// unit.
TEST_F(GiftCardFlightTest, ACardEndsOnTheProfilePicture) {
    auto* button = engine::GameObject::Create("ProfileBtn");
    auto* head = engine::GameObject::Create("Head", button->transform());
    head->transform()->set_position(engine::Vector3{420.0f, 260.0f, 0.0f});
    auto* profile = button->AddComponent<game::UiProfileControl>();
    profile->roleImage = engine::Ref<engine::RawImage>(head->AddComponent<engine::RawImage>());
    StepFrames(1);

    const std::optional<engine::Vector3> landed = FlyOneCard();
    ASSERT_TRUE(landed.has_value());
    EXPECT_NEAR(landed->x, 420.0f, 1.0f);
    EXPECT_NEAR(landed->y, 260.0f, 1.0f);
}

// Puts four things into one box, a bought cloth, two unlocked clothes and a building, and expects
// three cards, because the unlocked clothes share one.
TEST_F(GiftCardFlightTest, EachCardIsARewardItemOfItsKind) {
    game::GameRewardData bundle;
    auto cloth = std::make_shared<game::ClothesData>();
    cloth->id = "girl_top_001";
    bundle.gainCoinClotheData = {cloth};
    for (const char* id : {"girl_hat_002", "girl_boots_003"}) {
        auto unlocked = std::make_shared<game::ClothesData>();
        unlocked->id = id;
        bundle.unlockClotheData.push_back(unlocked);
    }
    bundle.unlockBuildings = {game::BuildingType::Stable};
    auto* popup = game::ComGiftRewardPopup::ShowGiftBox(game::GiftType::Gift, false, game::PrePopHideType::NotHide);
    ASSERT_NE(popup, nullptr);
    popup->giftRewardTool->rewardData = bundle;
    popup->giftRewardTool->m_AutoOpen = true;

    struct Seen {
        std::string name;
        bool countShown;
        std::string countText;
        float iconScale;
        float glowScale;
    };
    std::vector<Seen> seen;
    // Holds the address of each card already noted, so a card that lives for many frames is
    // recorded once. The pointers serve only as keys and are never followed later.
    std::set<const game::LevelUpRewardItem*> known;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        StepFrames(1);
        for (auto* item : engine::Object::FindObjectsOfType<game::LevelUpRewardItem>()) {
            if (known.insert(item).second) {
                // Records names, texts and scales as values in the first frame a card is seen, so
                // the checks after the loop do not need the card to exist any more.
                seen.push_back({item->gameObject()->name(), item->RewardCount->gameObject()->activeSelf(),
                                item->RewardCount->text(), item->iconImage->transform()->localScale().x,
                                item->lightUis->transform()->localScale().x});
            }
        }
    }
    struct Expected {
        std::string templateName;
        bool countShown;
        std::string countText;
        float iconScale;
    };
    // The order is the order in which the cards leave the box. Only the shared card shows a count,
    // "+2" for its two clothes, and its icon is drawn at 0.6 of the usual scale.
    const std::vector<Expected> expected = {
        {game::LevelUpRewardItem::kTemplatePath, false, "", 1.0f},           // the bought cloth
        {game::LevelUpRewardItem::kUnlockTemplatePath, true, "+2", 0.6f},    // both unlocked clothes at once
        {game::LevelUpRewardItem::kTemplatePath, false, "", 1.0f},           // the building
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Searching backwards from position 0 tests for a prefix. The added bracket ends the
        // template name, so a template whose longer name merely begins the same way does not
        // match.
        EXPECT_EQ(seen[i].name.rfind(expected[i].templateName + "(", 0), 0u) << seen[i].name;
        EXPECT_EQ(seen[i].countShown, expected[i].countShown) << i;
        EXPECT_EQ(seen[i].countText, expected[i].countText) << i;
        EXPECT_FLOAT_EQ(seen[i].iconScale, expected[i].iconScale) << i;
        EXPECT_FLOAT_EQ(seen[i].glowScale, 1.0f) << i;
    }
}

} // namespace progresstest
