// The outfit preview's own parts: the girl standing in a preview role camera, one item button per
// girl's item of the outfit in its order (a worn item still to be paid stays on when tapped), the
// map's panels slid away while the preview is open and back when it goes, and the banner for an
// event item with its background fitted to the text.
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressItemUI.h"
#include "game/dress/FCDressItem.h"
#include "runtime/engine/ui/Button.h"
#include "game/dress/FCOutfitPreviewPopup.h"
#include "game/dress/FCRoleCamera.h"
#include "game/dress/FCUIPosition.h"
#include "game/core/GameDressStateModel.h"
#include "game/dress/MapFashionContestControl.h"
#include "game/dress/tests/FCContestSupport.h"
#include "game/dress/FCOutfitPopupBase.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace fcpreviewitemstest {

// Each row plays a part. The top costs 200 coins and has a Level lock, the shoes are free, and the
// saddle belongs to the horse, so it must get no button in the girl's preview. The body is what
// the girl wears before the outfit is tried on.
const char* kPreviewItemClothes =
    "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,specialOfferTag,"
    "bundleTag,doubleMats,tagList\n"
    "Body,girl,pv_body,pv_body,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Tops,girl,pv_top_coin,pv_top_coin,m,1,Level,1,200,0,1,4,,0,0,\n"
    "Shoes,girl,pv_shoes_free,pv_shoes_free,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Saddle,horse,pv_saddle,pv_saddle,m,0,Non,1,0,0,1,1,,0,0,\n";

// Gives each test a dressed girl, a small clothes table and a way to open the preview. The popup
// reads the record and the table, so both are filled before any test body runs.
class FCPreviewItemsTest : public fctest::FCContestWorldTest {
protected:
    void SetUp() override {
        FCContestWorldTest::SetUp();
        // Drops any rows already in the static table, so that only the four above are known.
        game::GameAssetsControl::ResetForTests();
        game::GameAssetsControl::InitGLD("ClothConfig", kPreviewItemClothes, "");
        binder().Bind<game::GameDressStateModel>().ToSingleton();
        binder().Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder().Bind<studio::MirraPopupShowSignal>().ToSingleton();
        main_ = engine::GameObject::Create("MainController")->AddComponent<studio::MirraMainController>();
        main_->startModuleType = "fctest::NoStartModule";
        auto& record = *binder().GetInstance<game::GameRecordStateModel>();
        // Level 5 and 1000 coins are above the level 1 and the 200 coins of the dearest row, so
        // neither limit stands in the way of the items used here.
        record.set_level(5);
        record.set_coinNum(1000);
        game::RoleData rider;
        rider.roleType = game::RoleType::Girl_0;
        rider.basicTemplate = game::GameRoleControl::kGirlTemplate;
        // She wears the body alone, so no item of the outfits below is on at the start and their
        // buttons open unselected.
        rider.curCloths = {"pv_body"};
        record.set_girl0(rider);
    }
    void TearDown() override {
        // The module keeps a plain pointer, and one test points it at a vector on its own stack.
        // It is cleared first, before the rest of the teardown can follow it.
        module().PositionList = nullptr;
        game::GameAssetsControl::ResetForTests();
        FCContestWorldTest::TearDown();
    }
    // Opens a preview and runs frames until it accepts the back press, which marks the end of its
    // opening. Returns null if it couldn't be created or went away while opening, so callers
    // assert the result before using it.
    game::FCOutfitPreviewPopup* OpenPreviewOf(const std::vector<std::string>& ids, bool coinMarker = true) {
        game::FCOutfitPreviewPopup* preview = game::FCOutfitPreviewPopup::Create();
        if (preview == nullptr) {
            return nullptr;
        }
        if (!coinMarker) {
            // The marker is taken away before the data is set, so the preview opens without it.
            preview->m_CoinPos = {};
        }
        preview->SetDressupData(std::optional<std::vector<std::string>>(ids));
        // The popup may be destroyed during the frames below; the reference then reads as empty,
        // where the raw pointer would dangle.
        engine::Ref<game::FCOutfitPreviewPopup> held(preview);
        StepUntil([&] { return !held || held->handleBackEvent; }, 5);
        return held.get();
    }

    studio::MirraMainController* main_ = nullptr;
};

// Covers the buttons, the selection rule and the camera's lifetime in one preview. The saddle
// comes first in the list on purpose: it shows that a horse's item is skipped and doesn't shift or
// end the girl's items.
TEST_F(FCPreviewItemsTest, TheGirlStandsInHerCameraBesideOneButtonPerGirlsItem) {
    game::FCOutfitPreviewPopup* preview = OpenPreviewOf({"pv_saddle", "pv_top_coin", "pv_shoes_free"});
    ASSERT_NE(preview, nullptr);
    game::FCRoleCamera* camera = preview->RoleCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_GE(camera->CameraPos(), 500);
    ASSERT_NE(preview->curRoleControl(), nullptr);
    // The popup and its camera share one girl, so clothes put on through the popup are what the
    // camera shows.
    EXPECT_EQ(preview->curRoleControl(), camera->Role());
    std::vector<std::string> shown;
    for (game::DressItemBtn* button : preview->ItemButtons()) {
        shown.push_back(button->selfData->id);
        EXPECT_FALSE(button->IsSelect);
    }
    // From saddle, top, shoes the buttons are top, shoes: the list's order is kept and the horse's
    // item is left out.
    EXPECT_EQ(shown, (std::vector<std::string>{"pv_top_coin", "pv_shoes_free"}));

    game::DressItemBtn* top = preview->ItemButtons()[0];
    // The status is set by hand so that the result doesn't hang on how the preview judged the
    // price and the lock.
    top->itemStatus = game::DressItemStatus::NeedPurchase;
    preview->SelectItem(top);
    EXPECT_TRUE(top->IsSelect) << "put on and shown selected";
    preview->SelectItem(top);
    EXPECT_TRUE(top->IsSelect) << "a worn item still to be paid stays on";
    game::DressItemBtn* shoes = preview->ItemButtons()[1];
    preview->SelectItem(shoes);
    EXPECT_TRUE(shoes->IsSelect);
    // The same two taps as for the top, with the opposite end: with nothing to pay, the second tap
    // takes the shoes off.
    preview->SelectItem(shoes);
    EXPECT_FALSE(shoes->IsSelect) << "a free item comes off again";

    engine::Ref<game::FCRoleCamera> held(camera);
    // The object is destroyed directly, without the close button, so the camera's removal has to
    // be tied to the popup's own end.
    engine::Object::Destroy(preview->gameObject());
    StepFrames(1);
    EXPECT_FALSE(held.IsAlive()) << "the camera and its girl go with the preview";
}

// Uses one panel with y 0 when shown and -500 when hidden, so the two states can't be confused.
TEST_F(FCPreviewItemsTest, TheMapsPanelsSlideAwayWhileThePreviewIsOpen) {
    auto* panelObject = engine::GameObject::Create("Panel");
    auto* rect = panelObject->AddComponent<engine::RectTransform>();
    auto* panel = panelObject->AddComponent<game::FCUIPosition>();
    panel->m_RectTransform = rect;
    panel->pos_show = {0.0f, 0.0f};
    panel->pos_hide = {0.0f, -500.0f};
    // The panel is listed for the preview action, which is how it comes to be moved when a preview
    // opens.
    panel->m_ActionList = {game::FCUIPosition::ActionType::PreviewLayer};
    // The module stores the address of this local vector, so the preview has to be gone before the
    // test returns; TearDown then clears the pointer.
    const std::vector<engine::Ref<game::FCUIPosition>> panels{engine::Ref<game::FCUIPosition>(panel)};
    module().PositionList = &panels;
    game::FCOutfitPreviewPopup* preview = OpenPreviewOf({"pv_shoes_free"});
    ASSERT_NE(preview, nullptr);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -500.0f);
    engine::Object::Destroy(preview->gameObject());
    StepFrames(1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
}

// The bar has to sit exactly one above the popup's sorting order while it is open, and return to
// its own layer afterwards.
TEST_F(FCPreviewItemsTest, TheWalletBarsDrawAboveThePreviewWhileItIsOpen) {
    auto* hud = engine::GameObject::Create("Hud");
    auto* coin = hud->AddComponent<game::UiCoinControl>();
    StepFrames(1);
    // Read before the popup opens, because the layer is changed while it is up.
    const int ownLayer = coin->sortLayer();
    game::FCOutfitPreviewPopup* preview = OpenPreviewOf({"pv_shoes_free"});
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(coin->sortLayer(), game::fcoutfit::PopupSortingOrder(*preview) + 1);
    engine::Object::Destroy(preview->gameObject());
    StepFrames(1);
    EXPECT_EQ(coin->sortLayer(), ownLayer) << "the bars are back on their own layer";
    engine::Object::Destroy(hud);
}

// The control lends the address of its own member, not a copy. The pointer must therefore be
// cleared when the control is destroyed, or a later preview would read freed memory.
TEST_F(FCPreviewItemsTest, TheMapsContestControlLendsItsPanelsOnlyWhileItLives) {
    auto* control = engine::GameObject::Create("MapFashionContest")->AddComponent<game::MapFashionContestControl>();
    StepFrames(1);
    EXPECT_EQ(module().PositionList, &control->m_PositionList);
    engine::Object::Destroy(control->gameObject());
    StepFrames(1);
    EXPECT_EQ(module().PositionList, nullptr) << "no preview slides the panels of a map that is gone";
}

TEST_F(FCPreviewItemsTest, AnEventItemShowsTheLimitedBannerFittedToItsText) {
    struct Case {
        float textWidth;
        float background;
    };
    // The background isn't the text plus a fixed margin: 1000 gets 300 more, but 500 gets 1000 and
    // 1500 gets 1700.
    for (const Case c : {Case{500.0f, 1000.0f}, Case{1000.0f, 1300.0f}, Case{1500.0f, 1700.0f}}) {
        EXPECT_FLOAT_EQ(game::FCOutfitPreviewTip::BackgroundWidth(c.textWidth), c.background) << c.textWidth;
    }
    game::FCOutfitPreviewPopup* preview = OpenPreviewOf({"pv_shoes_free"});
    ASSERT_NE(preview, nullptr);
    game::FCOutfitPreviewTip* tip = preview->m_DresssTip.get();
    ASSERT_NE(tip, nullptr);
    // The Level case goes first, while the banner hasn't been shown yet, so a hidden banner here
    // can't be left over from the Activity case. Neither call names an item.
    preview->PlayItemLock(nullptr, game::MirraLockType::Level);
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "only event items have the banner";
    preview->PlayItemLock(nullptr, game::MirraLockType::Activity);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->content->text(), "Limited Item");
    StepSeconds(2.6f);
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "hidden again after its time";
}

// Runs the whole open, show again, close cycle twice, with and without the coin marker. Each bar
// gets its own starting place, so a mix-up between them would show.
TEST_F(FCPreviewItemsTest, TheWalletBarsMoveBesideThePreviewAndComeBackOnce) {
    for (const bool coinMarker : {true, false}) {
        SCOPED_TRACE(coinMarker ? "both markers" : "no coin marker");
        auto* coinObject = engine::GameObject::Create("CoinBar");
        auto* coin = coinObject->AddComponent<game::UiCoinControl>();
        auto* gemObject = engine::GameObject::Create("GemBar");
        auto* gem = gemObject->AddComponent<game::UiDiamondControl>();
        auto* energyObject = engine::GameObject::Create("EnergyBar");
        auto* energy = energyObject->AddComponent<game::UiEnergyControl>();
        coin->transform()->set_position({10.0f, 20.0f, 0.0f});
        gem->transform()->set_position({30.0f, 40.0f, 0.0f});
        // The energy bar is placed and checked by its local position, the other two by their world
        // position.
        energy->transform()->set_localPosition({50.0f, 60.0f, 0.0f});
        StepFrames(1);

        game::FCOutfitPreviewPopup* preview = OpenPreviewOf({"pv_shoes_free"}, coinMarker);
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(preview->m_DiamondPos);
        // Without its marker the coin bar stays where it was, at 10, 20; the diamond bar still
        // moves to its own marker.
        const engine::Vector3 coinAt = coinMarker ? preview->m_CoinPos->position() : engine::Vector3{10.0f, 20.0f, 0.0f};
        EXPECT_EQ(coin->transform()->position(), coinAt);
        EXPECT_EQ(gem->transform()->position(), preview->m_DiamondPos->position());
        // The energy bar has no marker: it is pushed up by 1000, from 60 to 1060.
        EXPECT_FLOAT_EQ(energy->transform()->localPosition().y, 1060.0f);

        // Shown again over another popup: the positions are not saved a second time.
        preview->OnReShow();
        // A second push would give 2060. Saving again would also lose the first place, and closing
        // would then put the bar back at 1060 in place of 60.
        EXPECT_FLOAT_EQ(energy->transform()->localPosition().y, 1060.0f);

        engine::Ref<game::FCOutfitPreviewPopup> held(preview);
        // The bars are back as soon as the button is clicked, with no frame run in between,
        // although the popup itself lives a little longer.
        preview->CloseBtnClick();
        EXPECT_EQ(coin->transform()->position(), (engine::Vector3{10.0f, 20.0f, 0.0f}));
        EXPECT_EQ(gem->transform()->position(), (engine::Vector3{30.0f, 40.0f, 0.0f}));
        EXPECT_EQ(energy->transform()->localPosition(), (engine::Vector3{50.0f, 60.0f, 0.0f}));
        // Given back once: the bar's later place stays when the preview goes.
        energy->transform()->set_localPosition({0.0f, 5.0f, 0.0f});
        // Time for the closing popup to be destroyed. Its end must not restore the bars again, or
        // the energy bar would jump from y 5 back to 60.
        StepSeconds(1.0f);
        EXPECT_FALSE(held.IsAlive());
        EXPECT_EQ(energy->transform()->localPosition(), (engine::Vector3{0.0f, 5.0f, 0.0f}));
        // The bars are removed before the next round, so that its preview finds just the new ones.
        engine::Object::Destroy(coinObject);
        engine::Object::Destroy(gemObject);
        engine::Object::Destroy(energyObject);
        StepFrames(1);
    }
}

// The widget, the button and the item sit on one object, wired by hand. The row is set before the
// first frame, so it has to survive the item's start.
TEST_F(FCPreviewItemsTest, AContestItemShowsItsRowAndHandsItOverWhenTapped) {
    auto* object = engine::GameObject::Create("FCDressItem");
    auto* item = object->AddComponent<game::FCDressItem>();
    item->m_UI = object->AddComponent<game::DressItemUI>();
    item->m_Button = object->AddComponent<engine::Button>();
    const game::ClothesDataPtr row = game::GameAssetsControl::getClothData("pv_shoes_free");
    ASSERT_TRUE(row);
    item->SetItemData(row);
    game::FCDressItem* tapped = nullptr;
    item->OnClickAction = [&tapped](game::FCDressItem* which) { tapped = which; };
    StepFrames(1);
    EXPECT_EQ(item->m_UI->m_ClothesData, row) << "the row is on the item widget";
    item->m_Button->onClick().Invoke();
    ASSERT_EQ(tapped, item);
    // Compares the row pointers, so the listener gets the very row of the table and can't be
    // holding an equal copy.
    EXPECT_EQ(tapped->selfData(), row);
    engine::Object::Destroy(object);
}

} // namespace fcpreviewitemstest
