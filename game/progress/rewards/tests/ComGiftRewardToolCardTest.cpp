// Clothes and building cards leave the gift box for the profile button's picture.
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RawImage.h"

#include <gtest/gtest.h>

namespace progresstest {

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
        for (int frame = 0; frame < 6 * 60; ++frame) {
            StepFrames(1);
            for (auto* t : engine::Object::FindObjectsOfType<engine::Transform>()) {
                if (t->gameObject()->name() == "LevelUpRewardItem" && !t->gameObject()->IsDestroyPending()) {
                    last = t->position();
                }
            }
        }
        return last;
    }
};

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

} // namespace progresstest
