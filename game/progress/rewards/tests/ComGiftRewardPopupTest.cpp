// The gift box: what it grants (once, and only when asked to), what comes out and when, the taps it
// waits for, and that it closes by itself once empty.
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/Transform.h"

#include <gtest/gtest.h>

namespace progresstest {

// Gives the gift box a goods world with the coin, gem and experience bars its icons fly to. The
// coin bar is kept because its shown number may lag behind the stored record while an icon is in
// the air.
class ComGiftRewardPopupTest : public goodstest::GoodsWorldTest {
protected:
    // The base set-up and StartGoods come before the bars are made, and one frame runs afterwards
    // so that the bars have been updated once before a test opens a box.
    void SetUp() override {
        GoodsWorldTest::SetUp();
        StartGoods();
        auto* hud = engine::GameObject::Create("Hud");
        coinBar_ = engine::GameObject::Create("CoinBar", hud->transform())->AddComponent<game::UiCoinControl>();
        gemBar_ = engine::GameObject::Create("GemBar", hud->transform())->AddComponent<game::UiDiamondControl>();
        engine::GameObject::Create("XpBar", hud->transform())->AddComponent<game::UiXpControl>();
        StepFrames(1);
    }

    // Opens a box of the type with the bundle; autoOpen: no tap needed.
    game::ComGiftRewardPopup* Open(game::GiftType type, bool save, std::optional<game::GameRewardData> bundle,
                                   bool autoOpen) {
        // The box is shown first and filled afterwards. That works because no frame runs in
        // between: the box reads its bundle and the auto-open flag when it starts, on the first
        // frame a test steps. A nullopt bundle means none was given, which is not the same as an
        // empty one.
        auto* popup = game::ComGiftRewardPopup::ShowGiftBox(type, save, game::PrePopHideType::NotHide);
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr) {
            popup->giftRewardTool->rewardData = std::move(bundle);
            popup->giftRewardTool->m_AutoOpen = autoOpen;
        }
        return popup;
    }
    static game::GameRewardData Bundle(const std::string& text) {
        game::GameRewardData reward;
        // Entries are separated by semicolons and each is a key and an amount, so "Coin,40;Gem,3"
        // becomes two entries.
        reward.SetRewerdContent(text, false);
        return reward;
    }
    static game::ClothesDataPtr Clothes(const std::string& id) {
        auto item = std::make_shared<game::ClothesData>();
        item->id = id;
        return item;
    }
    // Counts the open popups, so 0 means the box has gone from the stack.
    int PopupCount() { return game::ComPopupManager::Instance()->PopupCount(); }

    game::UiCoinControl* coinBar_ = nullptr;
    game::UiDiamondControl* gemBar_ = nullptr;
};

// Runs the same bundle with and without saving at the start. The grant belongs to the start of the
// box and the bar to the landing, so the two are checked at different moments.
TEST_F(ComGiftRewardPopupTest, ABoxGrantsOnceWhenAskedAndTheBarsCountUpAsIconsLand) {
    struct Case {
        bool saveAtStart;
        int coinsStored; // change of the stored coins after the box
    };
    for (const Case& c : {Case{true, 40}, Case{false, 0}}) {
        // The baselines are read again for each case, because the first box has already added 40
        // coins and 3 gems to the record.
        const int coins = Reloaded().coinNum;
        const int gems = Reloaded().diamond;
        // Brings the bar level with the record, so that a later difference can only come from this
        // box.
        coinBar_->RefreshValue();
        auto* popup = Open(game::GiftType::Gift, c.saveAtStart, Bundle("Coin,40;Gem,3"), true);
        ASSERT_NE(popup, nullptr);
        const engine::Ref<game::ComGiftRewardTool> tool(popup->giftRewardTool.get());
        StepFrames(1);
        EXPECT_EQ(Reloaded().coinNum, coins + c.coinsStored) << "saved when the box starts, before anything shows";
        EXPECT_EQ(coinBar_->shownValue(), coins) << "the bar waits for the icon";
        EXPECT_EQ(tool->rewardAmount, 2);
        // Eight seconds cover the opening, both flights and the closing.
        StepSeconds(8.0f);
        EXPECT_EQ(PopupCount(), 0) << "the empty box closes by itself";
        EXPECT_EQ(Reloaded().coinNum, coins + c.coinsStored) << "granted once, never at the landing";
        EXPECT_EQ(Reloaded().diamond, gems + (c.saveAtStart ? 3 : 0));
        // Without saving, the record has not moved, so the bar must end on the old number although
        // a coin icon landed on it.
        EXPECT_EQ(coinBar_->shownValue(), Reloaded().coinNum) << "the landed icon brought the bar to the record";
    }
}

// Walks through the taps of a box that does not open by itself. The open count goes 6, 4, 3, 0:
// the first tap releases both currencies, the second the clothes card, the third the three
// unlocked items together.
TEST_F(ComGiftRewardPopupTest, CurrenciesNeedOneTapEachCardItsOwn) {
    game::GameRewardData bundle = Bundle("Coin,10;Gem,2");
    bundle.gainCoinClotheData = {Clothes("girl_top_001")};
    bundle.unlockClotheData = {Clothes("girl_top_002"), Clothes("girl_top_003"), Clothes("girl_top_004")};
    auto* popup = Open(game::GiftType::Gift, false, bundle, false);
    ASSERT_NE(popup, nullptr);
    const engine::Ref<game::ComGiftRewardTool> tool(popup->giftRewardTool.get());
    StepFrames(1);
    EXPECT_EQ(tool->rewardAmount, 6) << "two entries, one clothes item, three unlocked items";
    // Waits long enough for the box to be ready for a tap, and proves that time alone releases
    // nothing.
    StepSeconds(4.0f);
    EXPECT_TRUE(tool->shotEntries().empty()) << "nothing leaves a closed box";
    ASSERT_TRUE(tool->TapAreaShown());
    EXPECT_FALSE(popup->isClosed());

    // A true answer means the box has used up the key press, so it acts as a tap and does not
    // close the popup.
    EXPECT_TRUE(popup->OnBackButtonPress()) << "the back key taps the box";
    StepSeconds(3.0f);
    EXPECT_EQ(tool->shotEntries(), (std::vector<std::string>{"Coin", "Gem"})) << "one tap frees every currency";
    EXPECT_EQ(tool->rewardAmount, 4);

    // A finger on the box's tap area, where the screen shows it.
    std::string why;
    ASSERT_TRUE(tool->TapAreaShown());
    // The tap goes through the screen to the button instead of calling its handler, so a covered
    // or hidden button fails here, with the reason in why.
    EXPECT_TRUE(game::ScreenTouch::Tap(tool->clickGiftBtn.get(), &why)) << why;
    StepSeconds(2.0f);
    EXPECT_EQ(tool->shotEntries().size(), 3u) << "the clothes card took its own tap";
    EXPECT_EQ(tool->rewardAmount, 3);
    EXPECT_TRUE(game::ScreenTouch::Tap(tool->clickGiftBtn.get(), &why)) << why;
    // A few frames are enough because the count drops when the card leaves the box, not when it
    // lands.
    StepFrames(3);
    EXPECT_EQ(tool->rewardAmount, 0) << "the unlocked items leave as one card, counting 3 at once";
    EXPECT_EQ(tool->unlockText->text(), "New Items Unlocked");
    StepSeconds(4.0f);
    EXPECT_EQ(PopupCount(), 0);
}

// A missing bundle must leave no trace even with saving asked for, so the whole stored record is
// compared as text, not only the currencies. The types listed are ones that do not make a bundle
// of their own.
TEST_F(ComGiftRewardPopupTest, WithoutABundleTheBoxClosesAtOnceAndGrantsNothing) {
    const std::string stored = StoredRecord();
    for (game::GiftType type : {game::GiftType::Gift, game::GiftType::RvGift, game::GiftType::FreeRide,
                                game::GiftType::TapResearch, game::GiftType::None}) {
        ASSERT_NE(Open(type, true, std::nullopt, true), nullptr);
        StepFrames(2);
        EXPECT_EQ(PopupCount(), 0) << game::GiftTypeName(type);
    }
    EXPECT_EQ(StoredRecord(), stored);
}

// An empty bundle counts as a bundle: the box plays its opening, is still there after one second
// and is gone by the fifth.
TEST_F(ComGiftRewardPopupTest, AnEmptyBundleStillOpensAndCloses) {
    auto* popup = Open(game::GiftType::Gift, true, game::GameRewardData{}, true);
    ASSERT_NE(popup, nullptr);
    StepSeconds(1.0f);
    EXPECT_EQ(PopupCount(), 1);
    StepSeconds(4.0f);
    EXPECT_EQ(PopupCount(), 0);
}

// This type fills rewardData itself when the caller leaves it empty. The bundle it makes here has
// no entries, so the box opens and then closes as with an empty bundle.
TEST_F(ComGiftRewardPopupTest, TheDressageSeasonBoxMakesItsOwnBundle) {
    auto* popup = Open(game::GiftType::DressageRankSeason, false, std::nullopt, true);
    ASSERT_NE(popup, nullptr);
    StepFrames(2);
    EXPECT_EQ(PopupCount(), 1) << "it opens although the caller gave no bundle";
    ASSERT_TRUE(popup->giftRewardTool->rewardData.has_value());
    EXPECT_TRUE(popup->giftRewardTool->rewardData->rewardDic.empty());
    StepSeconds(6.0f);
    EXPECT_EQ(PopupCount(), 0);
}

// A key that is no known currency must neither block the box nor change the coins. The second box
// repeats the key to show that the warning is remembered across boxes, not per box.
TEST_F(ComGiftRewardPopupTest, UnknownKeysFlyToTheExperienceBarGrantNothingAndAreLoggedOnce) {
    const std::string stored = StoredRecord();
    for (int box = 0; box < 2; ++box) {
        ASSERT_NE(Open(game::GiftType::Gift, false, Bundle("Sparkles,5"), true), nullptr);
        StepSeconds(6.0f);
        EXPECT_EQ(PopupCount(), 0);
    }
    int warnings = 0;
    for (const std::string& line : LogMessages(engine::LogType::Warning)) {
        warnings += line.find("[Sparkles]") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1) << "two boxes, one line";
    // The stored text is parsed back so that only the coin count is compared.
    EXPECT_EQ(Reloaded().coinNum, json::FromJson<game::GameRecordData>(stored).value().coinNum);
}

// The type picks the box model, and for Competition the medal does too: medal 1 gives index 3 and
// medal 3 gives index 1, while 0 and 4, outside the medals, fall back to 0. The model name does
// not always repeat the index, as the season box with index 9 shows.
TEST_F(ComGiftRewardPopupTest, TheBoxModelFollowsTheGiftTypeAndMedal) {
    struct Case {
        game::GiftType type;
        int medal;
        int index;
        const char* model;
    };
    const Case cases[] = {
        {game::GiftType::Gift, 1, 3, "giftbox@003"},
        {game::GiftType::RvGift, 1, 8, "giftbox@008"},
        {game::GiftType::Competition, 1, 3, "giftbox@003"},
        {game::GiftType::Competition, 3, 1, "giftbox@001"},
        {game::GiftType::Competition, 4, 0, "giftbox@000"},
        {game::GiftType::Competition, 0, 0, "giftbox@000"},
        {game::GiftType::FreeRide, 2, 7, "giftbox@007"},
        {game::GiftType::DressageRankSeason, 1, 9, "giftbox@006_du_rank_season"},
        {game::GiftType::DailyMission, 1, 2, "giftbox@002"},
    };
    for (const Case& c : cases) {
        auto* popup = Open(c.type, false, game::GameRewardData{}, true);
        ASSERT_NE(popup, nullptr);
        // The medal has to be set before the first frame, since the index and the model path are
        // chosen in it.
        popup->curMedal = c.medal;
        StepFrames(1);
        EXPECT_EQ(popup->giftIndex, c.index) << game::GiftTypeName(c.type) << " medal " << c.medal;
        EXPECT_EQ(popup->m_GiftModelPath, c.model);
        // Closes at once and lets a frame pass, so that the boxes of the cases do not pile up.
        popup->CloseWithoutAnimation();
        StepFrames(1);
    }
}

} // namespace progresstest
