// The sale festival's tip popup: the discount as a percent, the automatic opening recorded, the
// popup closing with its festival (and not for a festival that is not enabled), and the store
// button.
#include "game/store/offers/tests/OfferSupport.h"

#include "game/store/offers/ComSpecialSaleTipPopup.h"
#include "game/store/offers/StoreFestivalDecorateControl.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/ScreenTouch.h"
#include "online/liveops/FestivalConfigData.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

namespace offertest {

namespace {

// Opens the sale tips and the store's decorations against a festival calendar given as JSON, and
// checks how they follow it. The fixture loads the calendar into a FestivalControl; after a clock
// move the tests call ForceCheck and then run frames, so that the festival state is current before
// the popup or the decorations react. Popups are held through a Ref, since a closed one is
// destroyed. The New Year sale ends a day before the other two, which lets one clock move end it
// alone.
const char* kSaleTipCalendar = R"({
  "festivals": [
    { "Name": "ChristmasSale",
      "Datas": [ { "TimeData": { "BeginTime": "2019-12-30T00:00:00", "EndTime": "2020-01-03T00:00:00" } } ] },
    { "Name": "NewYearSale",
      "Datas": [ { "TimeData": { "BeginTime": "2019-12-30T00:00:00", "EndTime": "2020-01-02T00:00:00" } } ] },
    { "Name": "ThanksgivingSale",
      "Datas": [ { "TimeData": { "BeginTime": "2019-12-30T00:00:00", "EndTime": "2020-01-03T00:00:00" } } ] }
  ]
})";

// The same three sales with StoreSale added, for the test that also opens the store's own sale
// tip.
const char* kStoreSaleCalendar = R"({
  "festivals": [
    { "Name": "ChristmasSale",
      "Datas": [ { "TimeData": { "BeginTime": "2019-12-30T00:00:00", "EndTime": "2020-01-03T00:00:00" } } ] },
    { "Name": "NewYearSale",
      "Datas": [ { "TimeData": { "BeginTime": "2019-12-30T00:00:00", "EndTime": "2020-01-02T00:00:00" } } ] },
    { "Name": "ThanksgivingSale",
      "Datas": [ { "TimeData": { "BeginTime": "2019-12-30T00:00:00", "EndTime": "2020-01-03T00:00:00" } } ] },
    { "Name": "StoreSale",
      "Datas": [ { "TimeData": { "BeginTime": "2019-12-30T00:00:00", "EndTime": "2020-01-03T00:00:00" } } ] }
  ]
})";

} // namespace

class SaleTipTest : public OfferWorldTest {
protected:
    // The control is bound and given a frame before it receives its calendar, and ForceCheck then
    // settles which sales are running before a test opens anything.
    void SetUp() override {
        OfferWorldTest::SetUp();
        festivals_ = engine::GameObject::Create("Festivals")->AddComponent<online::FestivalControl>();
        binder().Bind<online::FestivalControl>().ToValue(festivals_);
        StepFrames(1);
        festivals_->InitData(*online::FestivalConfigData::FromJsonText(kSaleTipCalendar));
        festivals_->ForceCheck();
    }
    // Runs a second of frames so that the popup has started and filled its texts before a test
    // reads them. A null popup does not stop the test here, so callers assert it.
    game::ComSpecialSaleTipPopup* OpenTip(const char* path) {
        auto* popup = game::ComPopupManager::ShowPopupOf<game::ComSpecialSaleTipPopup>(
            path, game::PrePopHideType::HideAll, "test");
        EXPECT_NE(popup, nullptr) << path;
        StepSeconds(1.0f);
        return popup;
    }
    online::FestivalControl* festivals_ = nullptr;
};

TEST_F(SaleTipTest, TheDiscountShowsAsAPercent) {
    // The float 0.3f is not exactly 0.3, yet the text must be a plain 30 with no stray digits. A
    // real fraction is kept: 0.125 gives 12.5.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.3f, "30"}, {0.0f, "0"}, {0.25f, "25"}, {0.125f, "12.5"}, {1.0f, "100"}};
    for (const auto& [fraction, text] : cases) {
        EXPECT_EQ(game::ComSpecialSaleTipPopup::DiscountPercentText(fraction), text) << fraction;
    }
}

TEST_F(SaleTipTest, TheTipRecordsItsOpeningAndClosesWithItsFestival) {
    auto* popup = OpenTip("ComChristmasSaleTipPopup");
    ASSERT_NE(popup, nullptr);
    engine::Ref<game::ComSpecialSaleTipPopup> ref(popup);
    EXPECT_TRUE(popup->festivalEnable);
    EXPECT_FALSE(popup->timeText->text().empty());
    // The test makes no save call of its own, so finding the key in the reloaded record shows that
    // opening the tip also stored it.
    const auto stored = Reloaded();
    ASSERT_TRUE(stored.intKeyValueDic.contains("SaveKey_ChristmasSale"));
    EXPECT_EQ(*stored.intKeyValueDic.get("SaveKey_ChristmasSale"), 2);
    EXPECT_EQ(popup->gameDDNAPopupStringName, "ChristmasSalePromo");

    // Four days pass the calendar's end on January 3. No button is pressed, so the tip has to
    // close by itself.
    Advance(base::TimeSpan::FromDays(4));
    festivals_->ForceCheck();
    StepSeconds(1.0f);
    EXPECT_FALSE(ref) << "the festival is over";
}

TEST_F(SaleTipTest, ATipOfAFestivalThatIsNotEnabledNeitherCountsDownNorCloses) {
    auto* popup = OpenTip("ComThanksgivingSaleTipPopup");
    ASSERT_NE(popup, nullptr);
    engine::Ref<game::ComSpecialSaleTipPopup> ref(popup);
    // What the festival control answers for the Thanksgiving sale without an A/B discount.
    popup->festivalEnable = false;
    // Emptied so that a later countdown refresh would show up as new text. The clock then moves by
    // the same four days that close the Christmas tip above.
    popup->timeText->set_text("");
    Advance(base::TimeSpan::FromDays(4));
    festivals_->ForceCheck();
    StepSeconds(1.5f);
    // Must be an assert, because the next line reads through the raw popup pointer.
    ASSERT_TRUE(ref);
    EXPECT_EQ(popup->timeText->text(), "");
}

TEST_F(SaleTipTest, TheStoreButtonClosesTheTipToOpenTheStore) {
    auto* popup = OpenTip("ComChristmasSaleTipPopup");
    ASSERT_NE(popup, nullptr);
    engine::Ref<game::ComSpecialSaleTipPopup> ref(popup);
    popup->ClickChildBtn("otherBtn");
    // A button with another name must not start the way to the store.
    EXPECT_FALSE(popup->goStore);
    popup->ClickChildBtn("purchaseBtn");
    // Read before any frame runs, since the popup is destroyed during the second that follows.
    EXPECT_TRUE(popup->goStore);
    StepSeconds(1.0f);
    EXPECT_FALSE(ref);
}

// Each sale's tip is left by a tap: its close button closes it, its store button closes it and
// opens the store's gem tab.
TEST_F(SaleTipTest, EachSaleTipIsClosedByATapOnItsCloseOrItsStoreButton) {
    // The store field says whether the store popup has to be open after the tap.
    struct Case {
        const char* tip;
        const char* button;
        bool store;
    };
    // The taps below go through the real buttons instead of ClickChildBtn, so the click signal
    // needs a binding.
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    // The store's own sale runs beside the festival sales.
    festivals_->InitData(*online::FestivalConfigData::FromJsonText(kStoreSaleCalendar));
    festivals_->ForceCheck();
    const Case cases[] = {
        {"ComNewYearSaleTipPopup", "Body/CloseBtn", false},
        {"ComChristmasSaleTipPopup", "Body/CloseBtn", false},
        {"ComThanksgivingSaleTipPopup", "Body/CloseBtn", false},
        {"ComStoreSaleTipPopup", "Body/CloseBtn", false},
        {"ComNewYearSaleTipPopup", "Body/purchaseBtn", true},
        {"ComStoreSaleTipPopup", "Body/purchaseBtn", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " " + c.button);
        auto* popup = OpenTip(c.tip);
        ASSERT_NE(popup, nullptr);
        engine::Ref<game::ComSpecialSaleTipPopup> ref(popup);
        engine::GameObject* button = game::ScreenTouch::Find(popup->transform(), c.button);
        ASSERT_NE(button, nullptr);
        // The button needs a screen rectangle, and one lying on the screen, before the tap means
        // anything: a button out of reach would leave the player stuck in the tip.
        const auto rect = game::ScreenTouch::ScreenRect(button);
        ASSERT_TRUE(rect.has_value());
        EXPECT_TRUE(game::ScreenTouch::OnScreen(*rect)) << rect->ToString();
        std::string why;
        ASSERT_TRUE(game::ScreenTouch::Tap(button, &why)) << why;
        StepSeconds(1.0f);
        EXPECT_FALSE(ref) << "the tap closes the tip";
        // Checked in both directions: the close button must not bring up the store, and the store
        // button must.
        EXPECT_EQ(game::GameStorePopup::Instance() != nullptr, c.store);
        // Closes whatever the tap left open, such as the store, and lets two frames pass. A store
        // left over from one case would otherwise satisfy the check of the next.
        for (game::ComPopupBase* open : game::ComPopupManager::Instance()->OpenPopups()) {
            open->CloseWithoutAnimation();
        }
        StepFrames(2);
    }
}

TEST_F(SaleTipTest, TheStoreWearsTheRunningSalesDecorationsAndTheNewYearBackgroundUntilTheyEnd) {
    record().set_level(5);
    record().SaveState();
    auto* store = engine::GameObject::Create("StoreDecor");
    auto* decor = store->AddComponent<game::StoreFestivalDecorateControl>();
    // Both roots are set after the component is added but before the first step, so they are in
    // place once frames run.
    decor->_decorateRoot =
        engine::Ref<engine::Transform>(engine::GameObject::Create("Decor", store->transform())->transform());
    decor->_decorateBgRoot = engine::Ref<engine::Transform>(
        engine::GameObject::Create("DecorBg", store->transform())->transform());
    StepSeconds(0.5f);
    // Three sales are running, yet the background is the New Year one.
    EXPECT_EQ(decor->currentBg, "StoreBg_NewYearSale");
    ASSERT_TRUE(decor->_festivalDecDic.contains(online::FestivalName::NewYearSale));
    ASSERT_TRUE(decor->_festivalDecDic.contains(online::FestivalName::ChristmasSale));
    // Kept to look at the same object after the sale has ended: the decoration is switched off,
    // not destroyed.
    engine::GameObject* newYear = decor->_festivalDecDic[online::FestivalName::NewYearSale].front().get();
    ASSERT_NE(newYear, nullptr);
    EXPECT_TRUE(newYear->activeSelf());
    EXPECT_EQ(decor->_decorateRoot->childCount(), 3) << "one decoration per running sale";

    // A day and a half passes the New Year sale's end on January 2 but not the Christmas sale's on
    // January 3, so one decoration goes off while the other stays on.
    Advance(base::TimeSpan::FromDays(1.5));
    festivals_->ForceCheck();
    StepFrames(2);
    EXPECT_EQ(decor->currentBg, "StoreBg_Normal");
    EXPECT_FALSE(newYear->activeSelf());
    EXPECT_TRUE(decor->_festivalDecDic[online::FestivalName::ChristmasSale].front()->activeSelf());
    // A refresh must reuse the decorations already in the dictionary, the hidden one included, so
    // the root still has three children and not more.
    decor->RefreshUI();
    EXPECT_EQ(decor->_decorateRoot->childCount(), 3) << "made once per popup";
}

} // namespace offertest
