// The game's easy tests: goods added (through the silo check) and removed by the chosen item and
// number, the truck's reward popup around the truck's gift box, the avatar shake request, the
// experience sum, all only in god mode.
#include "debug/tools/GameEasyTestNormalItemData.h"
#include "debug/tools/GameEasyTestStorageItemData.h"
#include "debug/tools/GamePonytrekTest.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/GameCarRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/ui/GameAnimationCurveDefine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/GUIRecorder.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "studio/core/debug/CommonDebugData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using debugtools::GameEasyTestNormalItemData;
using debugtools::GameEasyTestStorageItemData;

// Runs the items of the easy-test panel against the goods world of the base fixture. The tests
// pick an item by its fixed position in easyTestData, through Storage for the two goods items and
// Normal for the three others, and then call Run or press the button it draws. Results are read
// from goods counts, from subscribed events, from the log or from popups found in the scene. God
// mode has to be on for a run to have an effect, so SetUp turns it on before the panel object is
// made.
class PonytrekEasyTestTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(debugswitchtest::DevelopmentDebugOn());
        studio::CommonDebugData::SettingsInstance()->godMode = true;
        // The level table the experience sum is worked out from; it is loaded before the goods
        // start and before InitData is called.
        game::GameAssetsControl::InitGLD("general",
                                         "Other,1\n\nLevel,XP\n1,100\n2,250\n3,500\n4,800\n5+,1200\n", "");
        StartGoods();
        test_ = engine::GameObject::Create("Ponytrek")->AddComponent<debugtools::GamePonytrekTest>();
        StepFrames(1);
        test_->InitData();
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        GoodsWorldTest::TearDown();
    }
    // The cast gives null when the item at this position is of the other kind, and at() throws
    // past the end. The list keeps ownership of the item.
    GameEasyTestStorageItemData* Storage(std::size_t i) {
        return dynamic_cast<GameEasyTestStorageItemData*>(test_->easyTestData.at(i).get());
    }
    GameEasyTestNormalItemData* Normal(std::size_t i) {
        return dynamic_cast<GameEasyTestNormalItemData*>(test_->easyTestData.at(i).get());
    }
    // A name that is not found gives the size of the list, not -1, so callers check the result
    // against the size first. The list of the adding item is searched even when the index is meant
    // for the removing one, which works as long as both list the goods in the same order.
    int IndexOf(const std::string& name) {
        const auto& items = Storage(0)->items;
        return static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
    }
    debugtools::GamePonytrekTest* test_ = nullptr;
};

TEST_F(PonytrekEasyTestTest, TheItemsComeInOrderWithTheirTexts) {
    ASSERT_EQ(test_->easyTestData.size(), 5u);
    // Fatal checks, because the lines below read through these pointers.
    ASSERT_NE(Storage(0), nullptr);
    ASSERT_NE(Storage(1), nullptr);
    EXPECT_EQ(Storage(0)->actionDescription, "增加");
    EXPECT_EQ(Storage(1)->actionDescription, "减少");
    EXPECT_EQ(Storage(0)->itemDescription, "特殊材料");
    EXPECT_EQ(Storage(0)->items, debugtools::GamePonytrekTest::GoodsNames());
    const auto& items = Storage(0)->items;
    EXPECT_EQ(std::count(items.begin(), items.end(), "Coin"), 0) << "currencies are not goods";
    EXPECT_EQ(Normal(2)->actionDescription, "汽车奖励弹窗");
    EXPECT_EQ(Normal(3)->actionDescription, "晃动头像星星");
    EXPECT_EQ(Normal(4)->actionDescription, "当前等级总XP");
}

TEST_F(PonytrekEasyTestTest, GoodsAreAddedAndRemovedByTheChosenItemAndNumber) {
    const int stone = Count("Stone");
    ASSERT_LT(IndexOf("Stone"), static_cast<int>(Storage(0)->items.size()));
    Storage(0)->currentIndex = IndexOf("Stone");
    Storage(0)->actionNumber = 4;
    Storage(0)->Run();
    EXPECT_EQ(Count("Stone"), stone + 4);
    Storage(1)->currentIndex = IndexOf("Stone");
    // No number is set here, so one stone goes: 4 added and 1 removed leaves 3 more than at the
    // start.
    Storage(1)->Run();
    EXPECT_EQ(Count("Stone"), stone + 3) << "a storage item starts with number 1";

    studio::CommonDebugData::SettingsInstance()->godMode = false;
    // The item still holds Stone and 4, so a run that ignored god mode would give stone + 7.
    Storage(0)->Run();
    EXPECT_EQ(Count("Stone"), stone + 3) << "nothing outside god mode";
}

TEST_F(PonytrekEasyTestTest, TheShakeAndTheExperienceSumItems) {
    std::vector<std::string> shakes;
    auto token = game::GameAnimationCurveDefine::PlayShakeCurve().Subscribe(
        [&](const std::string& kind) { shakes.push_back(kind); });
    Normal(3)->Run();
    EXPECT_EQ(shakes, (std::vector<std::string>{"map_avatar"}));
    // The handler refers to a local vector, so it must be gone before the test returns.
    game::GameAnimationCurveDefine::PlayShakeCurve().Unsubscribe(token);
    // The complete list of error messages is compared next, so earlier ones must not be in it.
    ClearLog();
    Normal(4)->Run();
    // The 1200 of the open-ended 5+ row is not part of the sum.
    EXPECT_EQ(LogMessages(engine::LogType::Error), (std::vector<std::string>{"1680"}))
        << "levels 1 to 4 (100 + 250 + 500 + 800) plus 30";
}

// The panel draws its items as buttons; the tester presses the truck reward's.
class EasyTestPanelOfTheGame : public engine::MonoBehaviour {
    HF_COMPONENT(EasyTestPanelOfTheGame, "EasyTestPanelOfTheGame")
public:
    EasyTestPanelOfTheGame() = default;
    // Copies the base only: target takes its default and is null in a copy, so it has to be set
    // again before the copy draws.
    EasyTestPanelOfTheGame(const EasyTestPanelOfTheGame& other) : engine::MonoBehaviour(other) {}
    debugtools::GameEasyTestBase* target = nullptr;
    // Draws the items on every GUI pass and reads target unchecked, so target must be set before
    // the first frame is stepped.
    void OnGUI() override {
        for (const auto& item : target->easyTestData) {
            item->Rendering();
        }
    }
};

TEST_F(PonytrekEasyTestTest, TheTruckRewardButtonShowsTheRewardPopupAroundTheTrucksGiftBoxUntilItCloses) {
    // The truck's gift at the player's level: 60 coins.
    game::GameAssetsControl::InitGLD(
        "giftboxes", "giftboxes\n\nTruck - chance to get currency \nLevel,Reward\n1,\"Coin,60,100\"\n", "");
    const int coins = Reloaded().coinNum;
    std::vector<bool> closed;
    auto token =
        game::GameCarRewardPopup::OnCarRewardPopupClose().Subscribe([&](bool c) { closed.push_back(c); });
    engine::GameObject::Create("Panel")->AddComponent<EasyTestPanelOfTheGame>()->target = test_;
    StepFrames(1);
    // The button is found by its text, the action description of item 2. The frames after it let
    // the press reach the item and the popup appear.
    engine::GUIRecorder::Get().PressButton("汽车奖励弹窗");
    StepFrames(2);
    auto* popup = engine::Object::FindObjectOfType<game::GameCarRewardPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupKey, game::GameCarRewardPopup::kPath);
    EXPECT_EQ(popup->hideType(), game::PrePopHideType::HideAll);
    ASSERT_TRUE(popup->selfCanvas);
    const int ownOrder = popup->selfCanvas->sortingOrder();
    // If the popup started with the opened order, the later check that its order changes would
    // prove nothing.
    EXPECT_NE(ownOrder, game::GameCarRewardPopup::kOpenedSortingOrder);

    // The entrance played: the truck's box opens over the popup, which stays behind it.
    StepSeconds(0.5f);
    auto* box = engine::Object::FindObjectOfType<game::ComGiftRewardPopup>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->giftType, game::GiftType::Truck);
    EXPECT_EQ(box->hideType(), game::PrePopHideType::HideGrayBg);
    EXPECT_EQ(popup->selfCanvas->sortingOrder(), ownOrder) << "the box has not opened yet";
    // The box destroys itself later on, so the waits ask this Ref before they touch the raw
    // pointer.
    const engine::Ref<game::ComGiftRewardPopup> boxAlive(box);
    ASSERT_TRUE(StepUntil([&] { return boxAlive && box->boxState() == "open"; }, 5));
    StepSeconds(0.35f);
    EXPECT_EQ(popup->selfCanvas->sortingOrder(), game::GameCarRewardPopup::kOpenedSortingOrder)
        << "above the box once it opened";
    EXPECT_EQ(engine::Object::FindObjectOfType<game::GameCarRewardPopup>(), popup)
        << "waits while the box is there";
    EXPECT_TRUE(closed.empty());

    // The 60 is the amount in the table row loaded above; it is in the saved state although nobody
    // has tapped the box yet.
    EXPECT_EQ(Reloaded().coinNum, coins + 60) << "the truck's gift is stored when the box starts";

    // The coins wait for a tap on the box (its tap area has no place of its own on the screen: tapped
    // as the box's own tests do); then the box closes, the flags fade and the popup closes, once.
    ASSERT_TRUE(StepUntil([&] { return box->giftRewardTool->TapAreaShown(); }, 5));
    box->giftRewardTool->ClickGiftBox();
    // Taken while the popup still exists, since it also goes away by itself after the box.
    const engine::Ref<game::GameCarRewardPopup> popupAlive(popup);
    ASSERT_TRUE(StepUntil([&] { return !boxAlive; }, 10));
    StepFrames(2);
    ASSERT_TRUE(popupAlive) << "the flags fade first";
    // Two frames after the box has gone the fade has begun but not ended, so the popup is still
    // there with both flags partly transparent.
    EXPECT_LT(popup->flagUi1->alpha(), 1.0f);
    EXPECT_LT(popup->flagUi2->alpha(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return !popupAlive; }, 5));
    // Extra time in which a second close event would show up; the list must hold exactly one
    // entry, true.
    StepSeconds(0.5f);
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
    // The handler writes to the local list, so it is removed before that list goes out of scope.
    game::GameCarRewardPopup::OnCarRewardPopupClose().Unsubscribe(token);
}

} // namespace
