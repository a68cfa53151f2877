// The dress-up scene after a payment and around the store: the outfit offer that takes over the
// leave (once per outfit), and the fly-in of clothes gained in the store.

#include "game/dress/tests/DressSceneSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"

#include <gtest/gtest.h>

namespace dressscenetest {
namespace {

// Two pieces of the outfit "suit_a": a coin top and trousers nobody owns yet.
const char* kDressOfferRows =
    "Tops,girl,top_suit,top_suit,m,3,Level,1,150,0,1,3,suit_a,0,0,\n"
    "Pants,girl,pants_suit,pants_suit,m,1,Level,1,120,0,1,2,suit_a,0,0,\n";

class DressSceneOfferTest : public DressSceneWorldTest {
protected:
    void SetUp() override {
        DressSceneWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("ClothConfig", std::string(kDressSceneTable) + kDressOfferRows, "");
    }
    void PayFor(game::ClothesType type, const std::string& id, const char* button) {
        DressButton(type, id)->OnClick();
        scene_->OnButtonClickWithButtonName(button);
        game::DressNeedPayPopup* popup = DressPayPopup();
        ASSERT_NE(popup, nullptr);
        popup->ClickChildBtn("BuyBtn");
        StepSeconds(3.0f);
    }
};

TEST_F(DressSceneOfferTest, AnOutfitsFirstPaidPieceLeadsToItsOfferAndLeavesAsBack) {
    StartDress(game::ActivityType::DressGirl);
    PayFor(game::ClothesType::Tops, "top_suit", "CompleteBtn");
    EXPECT_TRUE(record().HasKey("suit_a")) << "the offer is marked as shown";
    EXPECT_EQ(scene_->lastLeave, "BackBtn") << "the offer's end leaves as the back button";
    EXPECT_EQ(DressStoredWallet(), std::make_pair(850, 50));

    scene_->lastLeave.clear();
    PayFor(game::ClothesType::Pants, "pants_suit", "CompleteBtn");
    EXPECT_EQ(scene_->lastLeave, "CompleteBtn") << "an offer shown before is not shown again";
}

TEST_F(DressSceneOfferTest, GainedClothesFlyInBehindTheGreyBackgroundAndGoAway) {
    StartDress(game::ActivityType::DressGirl);
    auto* shirt = engine::GameObject::Create("GainedTop");
    auto* hat = engine::GameObject::Create("GainedHat");
    engine::Ref<engine::GameObject> shirtRef(shirt);
    engine::Ref<engine::GameObject> hatRef(hat);
    global_->flyStoreClothesSignal.Dispatch(studio::MirraSceneID::Map, {{game::ClothesType::Tops, shirtRef}});
    EXPECT_FALSE(scene_->tempGrayBg->activeSelf()) << "another scene's clothes";
    global_->flyStoreClothesSignal.Dispatch(studio::MirraSceneID::Dress,
                                            {{game::ClothesType::Tops, shirtRef}, {game::ClothesType::HeadGear, hatRef}});
    EXPECT_TRUE(scene_->tempGrayBg->activeSelf());
    StepSeconds(1.0f);
    EXPECT_EQ(scene_->appearFlyAmount, 1);
    StepSeconds(4.0f);
    EXPECT_FALSE(shirtRef);
    EXPECT_FALSE(hatRef);
    EXPECT_FALSE(scene_->tempGrayBg->activeSelf());
}

} // namespace
} // namespace dressscenetest

namespace dressscenetest {
namespace {

class DressSceneDebugKeyTest : public DressSceneWorldTest {
protected:
    void TearDown() override {
        fw::BuildSettings::Reset();
        DressSceneWorldTest::TearDown();
    }
};

TEST_F(DressSceneDebugKeyTest, ThePoseKeyWorksInDevelopmentBuildsOnly) {
    for (bool development : {false, true}) {
        SCOPED_TRACE(development ? "development" : "release");
        fw::BuildSettings::set_DevelopmentBuild(development);
        if (scene_ == nullptr) {
            StartDress(game::ActivityType::DressGirl);
        }
        ClearLog();
        engine::InputSimulator::TapKey(engine::KeyCode::U);
        StepFrames(2);
        EXPECT_EQ(LogContains("DressSceneManager->debug pose"), development);
    }
}

} // namespace
} // namespace dressscenetest
