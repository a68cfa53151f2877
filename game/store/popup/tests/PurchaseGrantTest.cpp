// The game's grants of finished purchases through the whole purchase chain over the billing
// stand-in: gem packs with the discount their purchase started with, the store reward popup while
// the store is open, a pack without a design row, the premium wheel's pre-rolled gems, and a gem
// purchase killed after any commit.
#include "game/store/popup/GameStoreItemUIFestival.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/store/popup/StoreRewardPopupView.h"
#include "game/store/popup/tests/PurchaseGrantSupport.h"
#include "game/core/GameBuySpecialOfferSignal.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "online/liveops/FestivalControl.h"
#include "studio/core/data/MirraSignals.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>

namespace purchasetest {
namespace {

using Outcome = sdk::BillingSdk::Outcome;

// Fixture for purchases made through Buy() and judged mainly by what is stored afterwards. Each
// test starts with 50 saved gems, which is why the tests where no gems are granted can compare
// with a plain 50, while the others take a reading before the purchase and add the expected gain
// to it.
class PurchaseGrantTest : public PurchaseGrantWorldTest {
protected:
    void SetUp() override {
        // The base world has to be set up first, because the record changed below belongs to it.
        PurchaseGrantWorldTest::SetUp();
        record().set_diamond(50);
        record().SaveState();
    }
    // Walks the open popups and returns the first one that is a reward popup by its dynamic type,
    // or null when none is open. The tests use the null to prove that a grant showed no popup.
    game::StoreRewardPopupView* RewardPopup() {
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            if (auto* view = dynamic_cast<game::StoreRewardPopupView*>(popup)) {
                return view;
            }
        }
        return nullptr;
    }
};

// Each pack is bought with a late answer, and the discount changes between the purchase and the
// answer. Only a discount fixed at the start of the purchase gives the expected counts.
TEST_F(PurchaseGrantTest, GemPacksGrantTheirRowWithTheDiscountTheirPurchaseStartedWith) {
    struct Case {
        const char* product;
        double discountAtStart;
        bool storeOpen;
        // The gems this one purchase adds, not the total held.
        int gems;
        // The image the reward popup must show; null means that no reward popup may appear.
        const char* icon;
    };
    const Case cases[] = {
        {"gems_2", 0.2, true, 600, "Gems02"},   // a festival sale of 20 % on a row of 500
        {"gems_1", 0.0, false, 80, nullptr},    // outside a sale, the store closed: no popup
        {"gems_3", 0.15, true, 1093, "Gems03"}, // 1092.5 rounds up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const int before = StoredGems();
        double discount = c.discountAtStart;
        // The source captures the variable by reference, so the assignment after Buy() changes
        // what it returns without installing a new source.
        ledger().set_DiscountSource([&discount](const std::string&) { return discount; });
        // An open store is what separates the two ways of granting: with it the reward popup
        // appears, without it the gems are added directly.
        if (c.storeOpen) {
            ASSERT_NE(game::GameStorePopup::Create(game::StoreOpenType::Diamonds), nullptr);
            StepFrames(1);
        }
        // The store answers late; the sale has ended by then.
        sdk::BillingSdk::Current().SetNextOutcome(Outcome::Late);
        Buy(c.product);
        // If the grant read the discount now, gems_2 would give 500 x 1.5 = 750 instead of 600,
        // and gems_1 would give 120 instead of 80.
        discount = 0.5;
        sdk::BillingSdk::Current().DeliverLate();
        StepFrames(2);
        EXPECT_EQ(StoredGems(), before + c.gems);
        auto* popup = RewardPopup();
        if (c.icon != nullptr) {
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->RewardCountText, "+" + std::to_string(c.gems));
            EXPECT_EQ(popup->rewardImg, c.icon);
        } else {
            EXPECT_EQ(popup, nullptr);
            // The expected log line says that no store popup was found and the reward is added
            // directly.
            ExpectLogContains("没有找到商店弹窗，奖励直接加上！");
        }
        // The store must be gone before the next case: gems_1 follows gems_2 and expects to be
        // granted with no store open.
        CloseAllPopups();
        StepFrames(2);
    }
    // Checked once after the loop, so a purchase left unconsumed by any of the three cases fails
    // here.
    EXPECT_TRUE(sdk::BillingSdk::Current().Unconsumed().empty());
}

// The sale's discount comes from the festival table as a float; the row shows and the purchase
// grants ceil((1 + d) x gems) of the discount as the table writes it, never a gem more.
TEST_F(PurchaseGrantTest, TheRowAndTheGrantGiveTheSameDiscountedGemsOfTheTablesDiscount) {
    // Packs 4 and 5 are put on sale here and listed in the catalogue below, because the loop buys
    // them too.
    Sell(MirraStoreID::GemsPack4, "gems_4");
    Sell(MirraStoreID::GemsPack5, "gems_5");
    sdk::BillingSdk::Current().LoadCatalogue(R"([{"id":"gems_1","price":"$0.99"},{"id":"gems_2","price":"$4.99"},
        {"id":"gems_3","price":"$9.99"},{"id":"gems_4","price":"$19.99"},{"id":"gems_5","price":"$49.99"}])");
    struct Case {
        const char* product; // none: no row sells that count
        int rowGems;
        // Kept as a float on purpose. Widened to double, 0.2f is slightly more than 0.2, so a
        // plain ceil of 500 x (1 + d) would see about 600.00001 and give 601. The whole-number
        // cases catch that extra gem.
        float discount;
        int gems;
    };
    const Case cases[] = {
        {"gems_2", 500, 0.2f, 600},    // the sale's own example
        {"gems_1", 80, 0.2f, 96},      // the shipped 20 % sale
        {"gems_4", 2000, 0.1f, 2200},
        {"gems_5", 5500, 0.3f, 7150},
        {"gems_3", 950, 0.15f, 1093},  // 1092.5 rounds up
        {"gems_1", 80, 0.0f, 80},
        {nullptr, 120, 0.333f, 160},   // 159.96 rounds up
        {nullptr, 100, -0.5f, 100},    // a negative cell is no discount
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rowGems) + " at " + std::to_string(c.discount));
        EXPECT_EQ(game::GameStoreItemUIFestival::DiscountedGems(c.rowGems, c.discount), c.gems) << "the row";
        // The row takes the float and the grant takes a double, so both functions are checked
        // against the same count; otherwise the store could show one number and grant another.
        EXPECT_EQ(game::IAPPurchaseDoneCommand::DiscountedGems(c.rowGems, static_cast<double>(c.discount)),
                  c.gems);
        // Cases without a product check the arithmetic alone, since there is nothing to buy.
        if (c.product == nullptr) {
            continue;
        }
        // Read again in each round because the gems add up over the loop, and gems_1 is bought
        // twice.
        const int before = StoredGems();
        const float discount = c.discount;
        // As the game's source hands it over: the festival's float, widened.
        ledger().set_DiscountSource([discount](const std::string&) { return static_cast<double>(discount); });
        Buy(c.product);
        EXPECT_EQ(StoredGems(), before + c.gems) << "the grant";
    }
}

// Covers two ways a paid product cannot be granted: a known pack whose table row is missing, and a
// product id that nothing describes. Both leave the gems at 50 and the purchase unconsumed.
TEST_F(PurchaseGrantTest, APackWithoutARowOrAProductNoConfigurationKnowsGrantsNothing) {
    int priceUpdates = 0;
    auto listener = studio::MirraSignals::updatePriceSignal().AddListener([&] { ++priceUpdates; });
    // This table has a single USD-GEMS row, the 80 gems of the first pack, so gems_3 is still sold
    // but finds no row of its own.
    game::GameAssetsControl::InitGLD("IAPLinked", "USD-GEMS,1,$0.99,80\n\nTime to gems ratio\n", "");
    Buy("gems_3");
    EXPECT_EQ(StoredGems(), 50);
    EXPECT_GE(priceUpdates, 1) << "the prices are refreshed all the same";
    ExpectLogContains("no readable \"USD-GEMS\" row for GemsPack3");
    EXPECT_EQ(sdk::BillingSdk::Current().Unconsumed().size(), 1u)
        << "sold by a store item: kept for a later start";

    Buy("mystery");
    EXPECT_EQ(StoredGems(), 50);
    // The second unconsumed purchase joins the first, so a failure of one does not push out the
    // other.
    EXPECT_EQ(sdk::BillingSdk::Current().Unconsumed().size(), 2u) << "paid for: kept for a later start";
    // The listener writes to a local counter of this test, so it has to leave the signal before
    // the test returns.
    studio::MirraSignals::updatePriceSignal().RemoveListener(listener);
}

// Two purchases of one pack wait for the store, the first started during a sale: each grants with
// the discount it started with, across a restart.
TEST_F(PurchaseGrantTest, TwoPendingPurchasesOfOnePackEachGrantWithTheirOwnDiscount) {
    const int before = StoredGems();
    double discount = 0.2;
    ledger().set_DiscountSource([&discount](const std::string&) { return discount; });
    sdk::BillingSdk::Current().SetNextOutcome(Outcome::Late);
    Buy("gems_2");
    discount = 0.0;
    // The late outcome is requested again because it is set for the next purchase; both purchases
    // have to be waiting at the restart.
    sdk::BillingSdk::Current().SetNextOutcome(Outcome::Late);
    Buy("gems_2");
    // Both purchases have the same product id and the source returns 0 by now, so the 20 % can
    // come only from what was kept for the first purchase.
    Restart();
    ASSERT_TRUE(sdk::BillingSdk::Current().DeliverLate());
    StepFrames(2);
    Restart();
    // 500 x 1.2 = 600 for the first and 500 for the second. Sharing one discount between them
    // would give 1200 or 1000 in total.
    EXPECT_EQ(StoredGems(), before + 600 + 500);
}

// The framework knows the product and its item, but no store item of the game sells it: nothing is
// granted, the purchase stays unconsumed, and a later start whose store sells it grants it once.
TEST_F(PurchaseGrantTest, AProductNoStoreItemSellsGrantsNothingUntilALaterStartSellsIt) {
    // The two rows form a chain: the item pack_lost points to iap_lost, which carries the product
    // id lost_pack. No store item is added for it yet, and that is the gap under test.
    Exec(R"(INSERT OR REPLACE INTO iap_config VALUES ('iap_lost', '{"id":"iap_lost","iapData":[{"store":0,"iapId":"lost_pack"},{"store":2,"iapId":"lost_pack"}],"consumable":true}'))");
    Exec(R"(INSERT OR REPLACE INTO item_config VALUES ('pack_lost', '{"id":"pack_lost","iapConfigId":"iap_lost","quantity":1}'))");
    sdk::BillingSdk::Current().LoadCatalogue(R"([{"id":"gems_2","price":"$4.99"},{"id":"lost_pack","price":"$1.99"}])");
    Restart(); // the configuration rows are read again
    std::vector<fw::PurchaseIAPResult> done;
    // The listener is added after the restart that reads the new rows and removed before the next
    // one, so it hears only the purchase made in between.
    auto hook = binder().GetInstance<fw::IAPPurchaseDoneSignal>()->AddListener(
        [&done](const fw::PurchaseIAPResult& r) { done.push_back(r); });
    Buy("lost_pack");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].result, fw::PurchaseIAPResultCode::Failed);
    EXPECT_EQ(done[0].error, fw::BillerErrors::ITEM_UNAVAILABLE);
    ExpectLogContains("no store item sells");
    ASSERT_EQ(sdk::BillingSdk::Current().Unconsumed().size(), 1u) << "paid for: kept for a later start";
    const std::string transaction = sdk::BillingSdk::Current().Unconsumed()[0].transactionId;
    // Delivered and granted are separate facts in the ledger. This purchase has reached the game
    // but has given nothing, which leaves room for a later start to grant it.
    EXPECT_TRUE(ledger().IsDelivered(transaction));
    EXPECT_FALSE(ledger().IsGranted(transaction));
    binder().GetInstance<fw::IAPPurchaseDoneSignal>()->RemoveListener(hook);

    Restart();
    EXPECT_EQ(binder().GetInstance<fw::InventoryStateModel>()->GetQuantity("pack_lost"), 0)
        << "the framework's item alone is not granted";
    EXPECT_EQ(sdk::BillingSdk::Current().Unconsumed().size(), 1u) << "tried again, still unsold";

    // An update sells it as a gem pack: the next start grants it, once.
    storeConfig_->Add(MirraStoreID::GemsPack2, "iap_lost", "lost_pack");
    const int before = StoredGems();
    // No new Buy() is made: the 500 gems come from the old unconsumed purchase, which now finds a
    // store item and the row of the second pack.
    Restart();
    EXPECT_EQ(StoredGems(), before + 500);
    EXPECT_TRUE(sdk::BillingSdk::Current().Unconsumed().empty());
    // With the purchase consumed, another start must find nothing left to grant.
    Restart();
    EXPECT_EQ(StoredGems(), before + 500);
}

// The origin of the purchase decides the outcome. Bought from the map's wheel, it uses up a spin
// and sets the wheel state to 2; opened from the store, it leaves both as they were. The rolled
// gems are granted either way.
TEST_F(PurchaseGrantTest, TheGoldWheelGrantsItsRolledGemsWhereverItWasOpenedAndNeverDrivesTheCountBelowZero) {
    struct Case {
        const char* name;
        int spinsBefore;
        std::optional<bool> fromStoreEntry; // kept with the roll; none: an older roll without it
        // Matters only when no origin was kept with the roll. In the third case the flag is false
        // but the kept origin is true, and the spins stay at 2, so the kept origin wins.
        bool popupFlag;
        int spinsAfter;
        int wheelState;
    };
    const Case cases[] = {
        {"bought from the map's wheel, last spin", 1, false, false, 0, 2},
        {"no spin left: the count stays at 0", 0, false, false, 0, 2},
        {"opened from the store, the popup closed before the answer", 2, true, false, 2, -1},
        {"an older roll without origin: the popup's flag", 2, std::nullopt, true, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = StoredGems();
        record().set_SpinPremiumCount(c.spinsBefore);
        // Starts at -1 in every case, so an expected -1 means the purchase left the state alone.
        record().set_SpinWheelState(-1);
        game::RecordMap<fw::Pair<int, int>> awards;
        awards["Gem_300"] = fw::Pair<int, int>(300, 4);
        // A slot with a negative amount must be ignored and not subtracted: the gain is 300, not
        // 280.
        awards["broken"] = fw::Pair<int, int>(-20, 2);
        record().set_AwardDataDic(awards);
        if (c.fromStoreEntry) {
            record().SetData(game::GamePremiumWheelPopup::kFromStoreKey, *c.fromStoreEntry);
        } else {
            // Removed explicitly so that the last case really has no origin, whatever the cases
            // before it left behind.
            record().RemoveData(game::GamePremiumWheelPopup::kFromStoreKey);
        }
        record().SaveState();
        game::GamePremiumWheelPopup::set_isZGroupOpen(c.popupFlag);
        Buy("gold_wheel");
        const game::GameRecordData stored = Reloaded();
        EXPECT_EQ(stored.diamond, before + 300) << "the slot's gems; a negative amount grants nothing";
        EXPECT_EQ(stored.spinPremiumCount, c.spinsAfter);
        EXPECT_FALSE(stored.isCanPremiumSPin);
        EXPECT_EQ(record().SpinWheelState(), c.wheelState);
        // The grant uses up the kept origin, so it cannot decide a later purchase.
        EXPECT_FALSE(record().HasKey(game::GamePremiumWheelPopup::kFromStoreKey));
        // The flag is static and outlives the case, so it is put back for whatever runs next.
        game::GamePremiumWheelPopup::set_isZGroupOpen(false);
    }
}

TEST_F(PurchaseGrantTest, TheBackendsGirlPackGrantsTheClothesTheTableKnowsWithoutAPopup) {
    // The table lists the trousers and the top but not the shoes, so one piece of the pack is
    // unknown to the game.
    game::GameAssetsControl::InitGLD("ClothConfig",
                                     "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level\n"
                                     "Pants,girl,girl_pants_015_001,m,x,1,Gold,1,100,0,1\n"
                                     "Tops,girl,girl_top_023_001,m,x,1,Gold,1,100,0,1\n",
                                     "");
    StartGoods();
    StepFrames(1);
    // The store is opened on purpose: with it open, the missing reward popup is a property of this
    // pack and not of a closed store.
    ASSERT_NE(game::GameStorePopup::Create(game::StoreOpenType::Diamonds), nullptr);
    StepFrames(1);
    Buy("be_girl");
    EXPECT_TRUE(dress().IsItemPurchased("girl_pants_015_001"));
    EXPECT_TRUE(dress().IsItemPurchased("girl_top_023_001"));
    EXPECT_FALSE(dress().IsItemPurchased("girl_shoes_012_001")) << "not in the table: skipped";
    EXPECT_EQ(RewardPopup(), nullptr);
    EXPECT_EQ(StoredGems(), 50);
    // The skipped piece does not hold the purchase back; it is consumed all the same.
    EXPECT_TRUE(sdk::BillingSdk::Current().Unconsumed().empty());
}

// A purchase is matched to a festival pack by its store id, and the pack's tag then picks the
// clothes. The test checks the pieces, the saved tag key, the signal and that the gems stay as
// they were.
TEST_F(PurchaseGrantTest, AFestivalOutfitPackGrantsEveryPieceItsTagAndOneSignalAndNothingElse) {
    // top_1 and saddle_1 end with the tag Look, while top_2 has no tag and must stay unbought. The
    // tagged pieces belong to different roles, so the role does not limit the pack.
    game::GameAssetsControl::InitGLD("ClothConfig",
                                     "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level\n"
                                     "Tops,girl,top_1,m,x,1,Gold,1,100,0,1,1,Look\n"
                                     "Saddle,horse,saddle_1,m,x,1,Gold,1,0,30,2,1,Look\n"
                                     "Tops,girl,top_2,m,x,1,Level,1,200,0,3\n",
                                     "");
    Sell(MirraStoreID::WinterLook, "winter_look");
    sdk::BillingSdk::Current().LoadCatalogue(R"([{"id":"winter_look","price":"$6.99"}])");
    auto* festivals = engine::GameObject::Create("Festivals")->AddComponent<online::FestivalControl>();
    binder().Bind<online::FestivalControl>().ToValue(festivals);
    online::FestivalConfigData config;
    online::FestivalPackData pack;
    pack.packTag = "Look";
    pack.storeId = static_cast<int>(MirraStoreID::WinterLook);
    config.festivalPackDatas.push_back(pack);
    // A second pack with another store id shows that only the tag of the bought pack is set.
    online::FestivalPackData other;
    other.packTag = "Other";
    other.storeId = -1;
    config.festivalPackDatas.push_back(other);
    festivals->InitData(config);
    binder().Bind<game::GameBuySpecialOfferSignal>().ToSingleton();
    std::vector<std::string> tags;
    auto listener = binder().GetInstance<game::GameBuySpecialOfferSignal>()->AddListener(
        [&tags](const std::string& tag) { tags.push_back(tag); });

    Buy("winter_look");
    EXPECT_TRUE(dress().IsItemPurchased("top_1"));
    EXPECT_TRUE(dress().IsItemPurchased("saddle_1"));
    EXPECT_FALSE(dress().IsItemPurchased("top_2"));
    bool storedTag = false;
    // Searches the reloaded record rather than the live one, and the key must also hold true, so a
    // tag that was set but not saved fails.
    for (const auto& [key, value] : Reloaded().boolKeyValueDic) {
        storedTag = storedTag || (key == "Look" && value);
    }
    EXPECT_TRUE(storedTag) << "the pack's tag key is saved";
    EXPECT_FALSE(record().GetBool("Other"));
    // Comparing the whole list also proves that the signal fired just once.
    EXPECT_EQ(tags, (std::vector<std::string>{"Look"}));
    EXPECT_EQ(StoredGems(), 50) << "nothing else is granted";
    binder().GetInstance<game::GameBuySpecialOfferSignal>()->RemoveListener(listener);
}

// A first run counts the commits of a whole purchase, then the purchase is repeated with a kill
// after every possible number of them. Each time the next start must bring the gems to exactly 500
// more.
TEST_F(PurchaseGrantTest, AGemPurchaseKilledAfterAnyCommitGrantsItsGemsOnceAtTheNextStart) {
    int commits = 0;
    {
        moneytest::MoneyJournalDB journal(*db);
        Restart(&journal);
        Buy("gems_2");
        // Commits made by the start itself are counted too. The runs below also start through a
        // journal, so their kill points are counted the same way.
        commits = journal.commits();
        // Leaves the journal before it goes out of scope, so the world does not keep a database
        // that no longer exists.
        Restart();
    }
    // Keeps the loop from passing on almost nothing if the purchase stopped committing through the
    // journal.
    ASSERT_GE(commits, 3);
    // Both ends are included: 0 kills before anything is committed, and the last value lets every
    // counted commit through. Three commits would give four runs.
    for (int kill = 0; kill <= commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        const int before = StoredGems();
        moneytest::MoneyJournalDB journal(*db);
        journal.set_killAfterSaves(kill);
        Restart(&journal);
        sdk::BillingSdk::Current().set_ProcessAlive([&journal] { return !journal.killed(); });
        Buy("gems_2");
        // Starts again on the real database, where only the commits made before the kill remain;
        // the purchase has to be finished from those.
        Restart();
        EXPECT_EQ(StoredGems(), before + 500);
        EXPECT_TRUE(sdk::BillingSdk::Current().Unconsumed().empty());
        Restart();
        EXPECT_EQ(StoredGems(), before + 500) << "a later start grants nothing more";
    }
}

TEST_F(PurchaseGrantTest, ABoughtStarterPackMovesTheOfferStepAndGrantsItsBundleOnce) {
    // Adds the pack's row to the shared table. The bundle cell is quoted because it contains
    // commas itself: 60 gems and 3000 coins.
    game::GameAssetsControl::InitGLD(
        "IAPLinked", std::string(kGrantIAPLinked) + "\nStarter pack,$4.99,\"Gem,60;Coin,3000\",80% OFF\n", "");
    StartGoods();
    Sell(MirraStoreID::StarterPack, "starter");
    sdk::BillingSdk::Current().LoadCatalogue(R"([{"id":"starter","price":"$4.99"}])");
    sdk::BillingSdk::Current().Initialise(0);
    record().SetData(game::SpecialOfferControl::specialOfferStepKey, 1);
    record().SaveState();
    const int gems = StoredGems();
    const int coins = Reloaded().coinNum;

    // The duplicate outcome is what tests the "once" of the name: a bundle granted twice would
    // show 120 gems and 6000 coins.
    sdk::BillingSdk::Current().SetNextOutcome(sdk::BillingSdk::Outcome::Duplicate);
    Buy("starter");
    StepFrames(2);

    const game::GameRecordData stored = Reloaded();
    EXPECT_EQ(stored.diamond, gems + 60);
    EXPECT_EQ(stored.coinNum, coins + 3000);
    const int* step = stored.intKeyValueDic.get(game::SpecialOfferControl::specialOfferStepKey);
    // The lookup gives a pointer that is null when the key is absent, so it is checked before it
    // is read.
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(*step, 4) << "bought in the first window: the special offer comes next";
}

} // namespace
} // namespace purchasetest
