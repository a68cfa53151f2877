// The store's gold-wheel button: it leaves the store for the premium wheel from its level pack;
// without the pack the store stays open.
#include "game/core/tests/GoodsTestSupport.h"
#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "game/store/wheels/ComBtnEventReceiver.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace uitest {

// The popup the level pack delivers. The manifest written by LoadWheelPack names this template by
// its path, so the two strings must stay equal.
HF_TEMPLATE("uitest/PremiumWheelPopup", [] {
    auto* root = engine::GameObject::Create("PremiumWheelPopup");
    root->AddComponent<game::GamePremiumWheelPopup>();
    return root;
})

class ComBtnEventReceiverTest : public goodstest::GoodsWorldTest {
protected:
    // Opens a bare popup under the store's name, so the tests see how the button treats the open
    // popup without any of the real store's content.
    void SetUp() override {
        GoodsWorldTest::SetUp();
        storeTemplate_.emplace("GameStorePopup", [] {
            auto* root = engine::GameObject::Create("GameStorePopup");
            root->AddComponent<game::ComPopupBase>();
            return root;
        });
        // Comes before the new control is made, so that each test works with its own control and
        // its own list of packs.
        game::GameAssetsControl::ResetForTests();
        assets_ = engine::GameObject::Create("GameAssetsControl")->AddComponent<game::GameAssetsControl>();
        assets_->useServer = false;
        receiver_ = engine::GameObject::Create("Receiver")->AddComponent<game::ComBtnEventReceiver>();
        StepFrames(1);
        game::ComPopupManager::Instance()->ShowPopupWithBase("GameStorePopup", game::PrePopHideType::HideAll,
                                                             nullptr);
    }
    void TearDown() override {
        GoodsWorldTest::TearDown();
        storeTemplate_.reset();
    }
    // The shipped store comes back when the test ends.
    std::optional<hftest::ScopedTemplate> storeTemplate_;
    // Writes a pack folder holding just a manifest, loads it and enters it in the control's list
    // by hand, as if its download had finished. Without this call the wheel counts as not loaded.
    void LoadWheelPack() {
        const std::filesystem::path packDir = tempRoot() / "packs" / "level_3_pack";
        std::filesystem::create_directories(packDir);
        std::ofstream(packDir / "manifest.json")
            << R"({"name": "level_3_pack", "assets": [)"
               R"({"name": "PremiumWheelPopup", "type": "template", "path": "uitest/PremiumWheelPopup"}]})";
        engine::AssetBundle* pack = engine::AssetBundle::LoadFromFile(packDir.string());
        ASSERT_NE(pack, nullptr);
        // The limit list ties the wheel's entry, spelled in lower case, to level 3, and the pack
        // is listed under "level_3_pack"; the level in both has to agree for the wheel to be
        // found.
        assets_->odrLimit = game::ODRLimitList{{{"premiumwheelpopup_mod", 3}}, {3}};
        assets_->odrDownloadedList["level_3_pack"] = engine::Ref<engine::AssetBundle>(pack);
    }

    game::GameAssetsControl* assets_ = nullptr;
    game::ComBtnEventReceiver* receiver_ = nullptr;
};

TEST_F(ComBtnEventReceiverTest, TheGoldWheelButtonLeavesTheStoreForThePremiumWheel) {
    LoadWheelPack();
    // An event name the receiver does not know must change nothing. Checked first, it shows that
    // the switch below comes from the gold-wheel name.
    receiver_->ClickBtnEvent("SomethingElse");
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"GameStorePopup"});
    receiver_->ClickBtnEvent("StoreGoldSpinZGroup");
    StepFrames(1);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"PremiumWheelPopup"});
    EXPECT_TRUE(game::GamePremiumWheelPopup::isZGroupOpen());
}

TEST_F(ComBtnEventReceiverTest, WithoutTheWheelsPackTheStoreStaysOpen) {
    // LoadWheelPack is left out here, so the same button press has to find out that the wheel is
    // missing before it closes the store; otherwise the player would be left with no popup at all.
    receiver_->ClickBtnEvent("StoreGoldSpinZGroup");
    StepFrames(1);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"GameStorePopup"});
    EXPECT_FALSE(game::GamePremiumWheelPopup::isZGroupOpen());
    ExpectLogContains("ComBtnEventReceiver->ClickBtnEvent: the premium wheel [PremiumWheelPopup] is not loaded");
}

} // namespace uitest
