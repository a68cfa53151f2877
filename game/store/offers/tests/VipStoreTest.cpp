// The VIP store: the row of pack tiles (unbought first, bought last with their done effect, cut at
// a tag without pack row), one purchase per pack paid once, and the popup's end with its festival.
#include "game/store/offers/tests/OfferSupport.h"

#include "game/store/offers/VipStoreItemPack.h"
#include "game/store/offers/VipStorePopup.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/ScreenTouch.h"
#include "online/liveops/FestivalConfigData.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

namespace offertest {

namespace {

// The window is five days long, so advancing the clock by five days from any moment inside it
// reaches or passes the end. The popup's closing test relies on this.
const char* kVipStoreCalendar = R"({
  "festivals": [
    { "Name": "VIPStore",
      "Datas": [ { "TimeData": { "BeginTime": "2019-12-30T00:00:00", "EndTime": "2020-01-04T00:00:00" } } ] }
  ]
})";

// The prices drive the gem sums in the tests: Sun Hat at 120 turns 300 gems into 180, and On Flick
// at 90 is out of reach with 50. The row order matches the order in which the unbought tiles are
// expected.
const char* kVipStorePacks = "specialOfferTag,timer,discount,ddnaName,triggerCategory,price,closetScore\n"
                             "Sun Hat,0,0%,SunHatPack,0,120,60\n"
                             "On Flick,0,0%,OnFlickPack,0,90,60\n"
                             "Ready to Win,0,0%,ReadyPack,0,0,60\n"
                             "Mask On,0,0%,MaskPack,0,80,60\n"
                             "Cover Up,0,0%,CoverPack,0,70,60\n"
                             "Stripes,0,0%,StripesPack,0,60,60\n";

} // namespace

// Puts a running VIP festival and a known pack table on top of the offer world, whose record() and
// dress() hold the gems and the owned clothes. The helpers open the popup and read its row back as
// plain names.
class VipStoreTest : public OfferWorldTest {
protected:
    void SetUp() override {
        OfferWorldTest::SetUp();
        game::GameAssetsControl::InitSpecialOfferPack("", kVipStorePacks);
        festivals_ = engine::GameObject::Create("Festivals")->AddComponent<online::FestivalControl>();
        binder().Bind<online::FestivalControl>().ToValue(festivals_);
        StepFrames(1);
        // The calendar goes in after the frame that follows the component's creation, and
        // ForceCheck then evaluates it at once instead of leaving the tests to wait. The parsed
        // config is dereferenced directly, so the JSON above must stay valid.
        festivals_->InitData(*online::FestivalConfigData::FromJsonText(kVipStoreCalendar));
        festivals_->ForceCheck();
    }
    game::VipStorePopup* OpenVip() {
        auto* popup = game::ComPopupManager::ShowPopupOf<game::VipStorePopup>(
            game::VipStorePopup::kTemplatePath, game::PrePopHideType::HideAll, "test");
        // A fatal ASSERT cannot be used in a function that returns a value, so this only records
        // the failure. Callers still have to assert the pointer before they use it.
        EXPECT_NE(popup, nullptr);
        StepSeconds(1.0f);
        return popup;
    }
    // Walks the children of the content object in their display order, so it also sees objects
    // that are not pack tiles, such as the "blank" spacer. A missing content object gives an empty
    // list.
    std::vector<std::string> Row(game::VipStorePopup* popup) {
        std::vector<std::string> names;
        engine::Transform* row = popup->content.get();
        for (int i = 0; row != nullptr && i < row->childCount(); ++i) {
            auto* object = row->GetChild(i)->gameObject();
            auto* tile = object->GetComponent<game::VipStoreItemPack>();
            // A tile is named by its pack, with "+done" when it has a done effect. Other objects
            // lose the clone suffix: "blank(Clone)" becomes "blank", and a name without a bracket
            // stays whole because find then returns npos.
            names.push_back(
                tile != nullptr
                    ? tile->itemPackName + (tile->doneEffect ? "+done" : "")
                    : object->name().substr(0, object->name().find('('))); // copies are named "x(Clone)"
        }
        return names;
    }
    // Looks a tile up by its pack tag, so the tests do not depend on where sorting has put it.
    // Returns null when the row has no such tile.
    game::VipStoreItemPack* Tile(game::VipStorePopup* popup, const std::string& tag) {
        for (auto* tile : popup->Tiles()) {
            if (tile->itemPackName == tag) {
                return tile;
            }
        }
        return nullptr;
    }

    online::FestivalControl* festivals_ = nullptr;
};

TEST_F(VipStoreTest, BoughtPacksComeLastWithTheirDoneEffectAndAMissingRowCutsTheRow) {
    // Two of the six packs are bought before the popup opens. The other four must come first in
    // table order, then the bought ones, then the spacer.
    record().AddPurchesedSpecialOfferPack("Sun Hat");
    record().AddPurchesedSpecialOfferPack("Cover Up");
    record().SaveState();
    auto* popup = OpenVip();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Row(popup), (std::vector<std::string>{"On Flick", "Ready to Win", "Mask On", "Stripes",
                                                    "Sun Hat+done", "Cover Up+done", "blank"}));
    const auto stored = Reloaded();
    ASSERT_TRUE(stored.intKeyValueDic.contains("SaveKey_VIPStore"));
    EXPECT_EQ(*stored.intKeyValueDic.get("SaveKey_VIPStore"), 2) << "the automatic opening is recorded";
    CloseAllPopups();
    StepSeconds(1.0f);

    // This table has no row for "Ready to Win". On Flick is placed, the next unbought tag finds no
    // row, and the row ends there, so Mask On is left out although it has a row of its own. Sun
    // Hat, which is bought, is left out as well.
    game::GameAssetsControl::InitSpecialOfferPack(
        "", "specialOfferTag,timer,discount,ddnaName,triggerCategory,price\n"
            "Sun Hat,0,0%,SunHatPack,0,120\nOn Flick,0,0%,OnFlickPack,0,90\nMask On,0,0%,MaskPack,0,80\n");
    popup = OpenVip();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Row(popup), std::vector<std::string>{"On Flick"})
        << "no tiles, bought packs or spacer after the gap";
}

TEST_F(VipStoreTest, APackIsBoughtOncePaidOnceAndItsClothesOwned) {
    record().set_diamond(300);
    record().SaveState();
    auto* popup = OpenVip();
    ASSERT_NE(popup, nullptr);
    game::VipStoreItemPack* sunHat = Tile(popup, "Sun Hat");
    ASSERT_NE(sunHat, nullptr);
    EXPECT_EQ(sunHat->DDNAkey, "New VIP store_Sun Hat");
    // The two clicks follow each other without a frame between them. If both were charged, 300
    // gems would fall to 60 instead of 180.
    sunHat->OnButtonClick();
    sunHat->OnButtonClick();
    StepSeconds(1.0f);
    // Reading the stored state back shows that payment and ownership were saved, not just changed
    // in memory.
    const auto stored = Reloaded();
    EXPECT_EQ(stored.diamond, 180);
    EXPECT_NE(
        std::find(stored.purchesSpecialOfferPack.begin(), stored.purchesSpecialOfferPack.end(), "Sun Hat"),
        stored.purchesSpecialOfferPack.end());
    EXPECT_TRUE(dress().IsItemPurchased("sun_hat"));
    EXPECT_TRUE(dress().IsItemPurchased("horse_hair_sun"));
    EXPECT_TRUE(stored.isOpenHorseHairCategory);
    EXPECT_NE(std::find(stored.newAvailableItems.begin(), stored.newAvailableItems.end(), "sun_hat"),
              stored.newAvailableItems.end());
    EXPECT_TRUE(sunHat->isPurches);
    EXPECT_TRUE(sunHat->doneObj->activeSelf());

    // Not enough gems for the next pack: nothing changes.
    record().set_diamond(50);
    record().SaveState();
    game::VipStoreItemPack* onFlick = Tile(popup, "On Flick");
    ASSERT_NE(onFlick, nullptr);
    onFlick->OnButtonClick();
    StepSeconds(1.0f);
    EXPECT_EQ(Reloaded().diamond, 50);
    EXPECT_FALSE(onFlick->isPurches);
    EXPECT_FALSE(record().IsSpecialOfferPackPurches("On Flick"));

    // A pack without clothes is not sold for gems.
    record().set_diamond(500);
    record().SaveState();
    onFlick->OnButtonClick();
    EXPECT_EQ(Reloaded().diamond, 500);
    EXPECT_FALSE(record().IsSpecialOfferPackPurches("On Flick"));
}

// Each tile's buy button stands where a tap presses it, and a tap on it buys that pack.
TEST_F(VipStoreTest, ATapOnATilesBuyButtonBuysItsPack) {
    record().set_diamond(300);
    record().SaveState();
    auto* popup = OpenVip();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->Tiles().empty());
    // Non-fatal checks let the loop go on, so one run reports every tile that cannot be pressed,
    // each with its reason.
    for (game::VipStoreItemPack* tile : popup->Tiles()) {
        std::string why;
        EXPECT_TRUE(game::ScreenTouch::Pressable(tile->buyButton.get(), &why)) << tile->itemPackName << ": " << why;
    }
    game::VipStoreItemPack* sunHat = Tile(popup, "Sun Hat");
    ASSERT_NE(sunHat, nullptr);
    std::string why;
    // The tap goes through the button itself, whereas the other purchase tests call OnButtonClick
    // directly.
    ASSERT_TRUE(game::ScreenTouch::Tap(sunHat->buyButton.get(), &why)) << why;
    StepSeconds(1.0f);
    const auto stored = Reloaded();
    EXPECT_EQ(stored.diamond, 180);
    EXPECT_NE(
        std::find(stored.purchesSpecialOfferPack.begin(), stored.purchesSpecialOfferPack.end(), "Sun Hat"),
        stored.purchesSpecialOfferPack.end());
    EXPECT_TRUE(dress().IsItemPurchased("sun_hat"));
}

// The store is left by a tap: its close button closes it, its more-gems button closes it for the
// store's gem tab.
TEST_F(VipStoreTest, ATapOnTheCloseOrTheMoreGemsButtonClosesTheStore) {
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    struct Case {
        const char* button;
        bool store;
    };
    // Both buttons must destroy the VIP popup, but only the second may leave a GameStorePopup
    // open.
    for (const Case& c : {Case{"Body/CloseBtn", false}, Case{"Body/GetMoreGems", true}}) {
        SCOPED_TRACE(c.button);
        auto* popup = OpenVip();
        ASSERT_NE(popup, nullptr);
        // The raw pointer cannot tell whether the popup still exists. The Ref turns false once the
        // object is destroyed, which makes the later check possible.
        engine::Ref<game::VipStorePopup> ref(popup);
        engine::GameObject* button = game::ScreenTouch::Find(popup->transform(), c.button);
        ASSERT_NE(button, nullptr);
        const auto rect = game::ScreenTouch::ScreenRect(button);
        ASSERT_TRUE(rect.has_value());
        EXPECT_TRUE(game::ScreenTouch::OnScreen(*rect)) << rect->ToString();
        std::string why;
        ASSERT_TRUE(game::ScreenTouch::Tap(button, &why)) << why;
        StepSeconds(1.0f);
        EXPECT_FALSE(ref) << "the tap closes the store";
        EXPECT_EQ(game::GameStorePopup::Instance() != nullptr, c.store);
        // Clears the gem store left by the second case, so that no popup outlives its pass.
        CloseAllPopups();
    }
}

// Every piece arrived after the store opened (another pack, a reward): the tap takes no gems.
TEST_F(VipStoreTest, APackWhosePiecesAreAllOwnedAtTheTapTakesNoGems) {
    record().set_diamond(300);
    record().SaveState();
    auto* popup = OpenVip();
    ASSERT_NE(popup, nullptr);
    game::VipStoreItemPack* sunHat = Tile(popup, "Sun Hat");
    ASSERT_NE(sunHat, nullptr);
    ASSERT_FALSE(sunHat->isPurches);
    // The pieces are bought through the dress data and not through the pack, so the pack itself is
    // still unbought when its tile is clicked. The click must notice that both are owned, keep the
    // 300 gems and show the done mark.
    dress().PurchaseItems({"sun_hat", "horse_hair_sun"}, false);
    dress().SaveState();
    sunHat->OnButtonClick();
    StepSeconds(1.0f);
    EXPECT_EQ(Reloaded().diamond, 300) << "nothing is left to sell";
    EXPECT_TRUE(sunHat->doneObj->activeSelf());
    sunHat->OnButtonClick();
    EXPECT_EQ(Reloaded().diamond, 300);
}

TEST_F(VipStoreTest, ThePopupClosesWhenItsFestivalEndsAndGetMoreGemsSkipsTheCloseEvent) {
    auto* popup = OpenVip();
    ASSERT_NE(popup, nullptr);
    engine::Ref<game::VipStorePopup> ref(popup);
    EXPECT_FALSE(popup->timeText->text().empty());
    // goStore is checked right after the click, while the popup still exists. The Ref is checked a
    // second later, once closing has had time to finish.
    popup->ClickChildBtn("GetMoreGems");
    EXPECT_TRUE(popup->goStore);
    StepSeconds(1.0f);
    EXPECT_FALSE(ref);
    CloseAllPopups();

    popup = OpenVip();
    ASSERT_NE(popup, nullptr);
    ref = engine::Ref<game::VipStorePopup>(popup);
    // Moving the clock alone is not relied on: ForceCheck makes the festival control see that the
    // window is over, and the popup then gets time to close by itself.
    Advance(base::TimeSpan::FromDays(5));
    festivals_->ForceCheck();
    StepSeconds(1.5f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(game::VipStorePopup::CheckShowVipStore());
}

TEST_F(VipStoreTest, ATileOfAClosingStoreSellsNothing) {
    record().set_diamond(300);
    record().SaveState();
    auto* popup = OpenVip();
    ASSERT_NE(popup, nullptr);
    game::VipStoreItemPack* sunHat = Tile(popup, "Sun Hat");
    ASSERT_NE(sunHat, nullptr);
    engine::Ref<game::VipStoreItemPack> tile(sunHat);
    // The click follows the close in the same frame, while the tile can still be called. The 300
    // gems would cover the price of 120, so only the closing popup can stop the sale.
    popup->CloseBtnClick();
    sunHat->OnButtonClick();
    StepSeconds(1.0f);
    EXPECT_EQ(Reloaded().diamond, 300);
    EXPECT_FALSE(record().IsSpecialOfferPackPurches("Sun Hat"));
}

} // namespace offertest
