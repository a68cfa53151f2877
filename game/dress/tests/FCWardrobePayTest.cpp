// The contest's pay check for a look tried on (which items are unpaid, the four ways the pay
// popup ends) and the wardrobe tool (which clothes the wardrobe holds, the closet score).

#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/FCCheckPayCommand.h"
#include "game/dress/FCOutfitPreviewPopup.h"
#include "game/core/GameDressStateModel.h"
#include "game/dress/GameProfileWardrobeTool.h"
#include "game/dress/tests/FCContestSupport.h"
#include "game/world/GameRoleControl.h"
#include "online/contest/game/GameMPSupportAdapter.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/core/MirraMainController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace fcwardrobepaytest {

// type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,...
const char* kWardrobeClothes =
    "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,specialOfferTag,"
    "bundleTag,doubleMats,tagList\n"
    "Body,girl,girl_body_001,girl_body_001,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Tops,girl,girl_default_top,girl_default_top,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Tops,girl,top_coin,top_coin,m,1,Level,1,200,0,2,4,,0,0,\n"
    "Tops,girl,top_free_late,top_free_late,m,2,Level,1,0,0,9,1,,0,0,\n"
    "Tops,girl,top_free_early,top_free_early,m,3,Non,1,0,0,1,1,,0,0,\n"
    "Pants,girl,pants_free,pants_free,m,0,Non,1,0,0,1,2,,0,0,\n"
    "Pants,girl,pants_hidden_free,pants_hidden_free,m,1,Non,2,0,0,1,2,,0,0,\n"
    "HeadGear,girl,hat_gem,hat_gem,m,0,Gold,1,0,18,9,6,,0,0,\n"
    "Shoes,girl,shoes_coin_high,shoes_coin_high,m,0,Level,1,150,0,9,1,,0,0,\n"
    "Saddle,horse,saddle_coin,saddle_coin,m,0,Level,1,100,0,1,1,,0,0,\n"
    "Bridle,horse,bridle_pack,bridle_pack,m,0,Level,1,0,30,1,1,Trail Look,0,0,\n"
    "LegWarmers,horse,legs_pack,legs_pack,m,0,Level,1,500,0,1,1,Trail Look,0,0,\n";

// Gives the pay and wardrobe tests one known player: level 5, 1000 coins, 50 gems, a rate of 100
// coins to a gem, and the table above as the clothes. A test then tries clothes on a live role or
// buys them directly, and compares three separate things: what the role wears, what the dress
// model counts as purchased, and what the record has saved. The outfit preview tests further down
// build on the same fixture.
class FCWardrobePayTest : public fctest::FCContestWorldTest {
protected:
    void SetUp() override {
        FCContestWorldTest::SetUp();
        // The clothes and pack tables are static. They are cleared here and again in TearDown, so
        // rows from one test, such as the pack added by the score test, do not reach another.
        game::GameAssetsControl::ResetForTests();
        game::GameAssetsControl::InitGLD("ClothConfig", kWardrobeClothes, "");
        // Bound as a singleton so that dress() and the code under test get the same model; with
        // separate instances a purchase made by one would not be seen by the other.
        binder().Bind<game::GameDressStateModel>().ToSingleton();
        binder().Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder().Bind<studio::MirraPopupShowSignal>().ToSingleton();
        record().set_level(5);
        record().set_coinNum(1000);
        record().set_diamond(50);
        record().diamondToCoin = 100.0f;
        // Saving the start values gives later calls to Load something to return: where nothing is
        // bought, the reloaded record must still show 1000 coins.
        record().SaveState();
    }
    void TearDown() override {
        game::GameAssetsControl::ResetForTests();
        FCContestWorldTest::TearDown();
    }

    game::GameRecordStateModel& record() { return *binder().GetInstance<game::GameRecordStateModel>(); }
    game::GameDressStateModel& dress() { return *binder().GetInstance<game::GameDressStateModel>(); }

    // Stores a girl in the two default pieces, makes the live role from her and then tries the
    // given clothes on in order. Since curCloths and defaultCloths start out equal, taking a trial
    // piece off has a known result: girl_default_top comes back.
    game::GameRoleControl* MakeRider(const std::vector<std::string>& trial) {
        game::RoleData rider;
        rider.roleType = game::RoleType::Girl_0;
        rider.name = "Riley";
        rider.basicTemplate = game::GameRoleControl::kGirlTemplate;
        rider.curCloths = {"girl_body_001", "girl_default_top"};
        rider.defaultCloths = {"girl_body_001", "girl_default_top"};
        record().set_girl0(rider);
        // The role is built from the record's girl and not from the local rider, which is gone
        // when this function returns.
        game::GameRoleControl* role = game::GameRoleControl::CreateRole(*record().girl0(), true);
        for (const auto& id : trial) {
            role->TakeOnCloth(id, true);
        }
        return role;
    }
    static std::vector<std::string> Ids(const std::vector<game::ClothesDataPtr>& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows) {
            ids.push_back(row->id);
        }
        return ids;
    }
    // Looks at the live role, whereas Saved looks at a list of ids from the record. Tests use
    // both, because a piece can be worn without being part of the saved look.
    static bool Wears(game::GameRoleControl* role, const std::string& id) {
        return std::any_of(role->dressedClothList.begin(), role->dressedClothList.end(),
                           [&](const game::ClothesDataPtr& item) { return item->id == id; });
    }
    static bool Saved(const std::vector<std::string>& saved, const std::string& id) {
        return std::find(saved.begin(), saved.end(), id) != saved.end();
    }
    // The popup the check opened, once it takes input.
    game::DressNeedPayPopup* OpenedPopup() {
        auto* popup = engine::Object::FindObjectOfType<game::DressNeedPayPopup>();
        if (popup != nullptr) {
            // The handle guards the wait: if the popup is destroyed while frames are stepped, the
            // condition ends the wait instead of reading a dead object. handleBackEvent turning
            // true is the sign that clicks will be taken.
            engine::Ref<game::DressNeedPayPopup> held(popup);
            StepUntil([&] { return !held || held->handleBackEvent; }, 5);
        }
        return popup;
    }
};

// Needs no world, because IsUnpaid is static and decides from the item, the ownership and the
// player's level alone.
TEST(FCCheckPayRuleTest, AnItemIsUnpaidWhenNotOwnedAndPricedForThePlayer) {
    struct Case {
        const char* name;
        bool owned;
        int playerLevel, itemLevel, coin, showStatus, diamond;
        bool unpaid;
    };
    // After the name come owned, player level, item level, coins, show status, gems and the
    // result. A coin price counts from the item's level on: player 5 at item 5 is unpaid, player 4
    // is not. A gem price ignores the level but needs the item on show. The owned row has both
    // prices, so ownership alone clears it.
    const Case cases[] = {
        {"coins from its level", false, 5, 5, 100, 1, 0, true},
        {"coins below its level", false, 4, 5, 100, 1, 0, false},
        {"gems on show below its level", false, 1, 9, 0, 1, 20, true},
        {"gems not on show", false, 9, 1, 0, 0, 20, false},
        {"free", false, 5, 1, 0, 1, 0, false},
        {"owned", true, 5, 1, 100, 1, 20, false},
    };
    for (const Case& c : cases) {
        game::ClothesData item;
        item.level = c.itemLevel;
        item.coin = c.coin;
        item.showStatus = c.showStatus;
        item.diamond = c.diamond;
        EXPECT_EQ(game::FCCheckPayCommand::IsUnpaid(item, c.owned, c.playerLevel), c.unpaid) << c.name;
    }
}

TEST_F(FCWardrobePayTest, NothingUnpaidEndsAtOnceWithNothing) {
    game::GameRoleControl* role = MakeRider({"pants_free"});
    int calls = 0;
    // Starts out filled, so an empty value at the end can only have come from the callback.
    std::optional<std::vector<std::string>> bought{std::vector<std::string>{"x"}};
    game::FCCheckPayCommand check;
    check.Execute(role, [&](std::optional<std::vector<std::string>> ids) {
        ++calls;
        bought = ids;
    });
    // No frame is stepped after Execute, so with nothing to pay the callback has to run inside the
    // call, exactly once and without ids.
    EXPECT_EQ(engine::Object::FindObjectOfType<game::DressNeedPayPopup>(), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bought.has_value());
}

TEST_F(FCWardrobePayTest, BuyingOwnsAndSavesTheLookAndAnswersTheIds) {
    // top_coin costs 200 coins at level 2, and hat_gem costs 18 gems at level 9, above the
    // player's 5. pants_free has no price, so it is worn but must not appear among the bought ids.
    game::GameRoleControl* role = MakeRider({"top_coin", "hat_gem", "pants_free"});
    std::optional<std::vector<std::string>> bought;
    int calls = 0;
    game::FCCheckPayCommand check;
    check.SetButtonID("fashioncontest_outfit_preview");
    check.Execute(role, [&](std::optional<std::vector<std::string>> ids) {
        ++calls;
        bought = ids;
    });
    game::DressNeedPayPopup* popup = OpenedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->totalPrice, 200);
    EXPECT_EQ(popup->totalGem, 18) << "a gem item below its level counts while on show";
    popup->ClickChildBtn("BuyBtn");
    // The purchase is carried out over some frames, so time is stepped before the callback's
    // result is read.
    StepSeconds(1.0f);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(bought.has_value());
    std::vector<std::string> ids = *bought;
    // Sorted so that the comparison does not depend on the order in which the ids are answered.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"hat_gem", "top_coin"}));
    EXPECT_TRUE(dress().IsItemPurchased("top_coin"));
    EXPECT_TRUE(dress().IsItemPurchased("hat_gem"));
    // Reads the record back from its saved state, so the sums below must have been stored and not
    // just changed in memory: 1000 - 200 = 800 coins and 50 - 18 = 32 gems.
    record().Load();
    EXPECT_EQ(record().coinNum(), 800);
    EXPECT_EQ(record().diamond(), 32);
    EXPECT_TRUE(Saved(record().girl0()->curCloths, "top_coin")) << "the bought look is the saved look";
    EXPECT_TRUE(Saved(record().girl0()->curCloths, "hat_gem"));
}

TEST_F(FCWardrobePayTest, TakingOffPutsTheDefaultsBackAndClosingLeavesTheCallerWaiting) {
    {
        SCOPED_TRACE("take off");
        game::GameRoleControl* role = MakeRider({"top_coin"});
        int calls = 0;
        // Starts as true, so false afterwards shows that the callback ran and brought no ids.
        bool gotIds = true;
        game::FCCheckPayCommand check;
        check.Execute(role, [&](std::optional<std::vector<std::string>> ids) {
            ++calls;
            gotIds = ids.has_value();
        });
        game::DressNeedPayPopup* popup = OpenedPopup();
        ASSERT_NE(popup, nullptr);
        popup->ClickChildBtn("RemoveBtn");
        StepSeconds(1.0f);
        // Taking the clothes off answers the caller just as having nothing to pay does: one call
        // without ids. The caller can go on in both cases and needs to treat only a list of ids as
        // a purchase.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(gotIds);
        EXPECT_FALSE(Wears(role, "top_coin"));
        EXPECT_TRUE(Wears(role, "girl_default_top"));
        EXPECT_FALSE(dress().IsItemPurchased("top_coin"));
        EXPECT_TRUE(Saved(record().girl0()->curCloths, "girl_default_top"));
    }
    {
        SCOPED_TRACE("closed without a choice");
        // Stores a fresh girl in place of the one from the first block. top_coin was taken off
        // there and not bought, so it is unpaid again and the popup opens a second time.
        game::GameRoleControl* role = MakeRider({"top_coin"});
        int calls = 0;
        game::FCCheckPayCommand check;
        check.Execute(role, [&](std::optional<std::vector<std::string>>) { ++calls; });
        game::DressNeedPayPopup* popup = OpenedPopup();
        ASSERT_NE(popup, nullptr);
        popup->CloseBtnClick();
        StepSeconds(1.0f);
        // Closing the popup gives no answer at all, so a caller must not depend on the callback to
        // tidy up. The trial piece stays on the role, and no coins are spent.
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(Wears(role, "top_coin"));
        EXPECT_FALSE(dress().IsItemPurchased("top_coin"));
        record().Load();
        EXPECT_EQ(record().coinNum(), 1000);
    }
}

TEST_F(FCWardrobePayTest, WardrobeHoldsOwnedItemsAndTheFreeItemsOfTheLevel) {
    // Ownership lifts the filters. hat_gem is level 9 and has a gem price, and pants_hidden_free
    // has show status 2, so neither would be listed for this level 5 player without the purchase.
    dress().PurchaseItem("hat_gem", true);
    dress().PurchaseItem("pants_hidden_free", true);
    auto girl = game::GameProfileWardrobeTool::GetClothesData("girl");
    ASSERT_TRUE(girl.has_value());
    // By type (head gear, hair, tops, pants, shoes), each type by level; free items above the level,
    // priced items not owned, hidden rows and items of another role are left out.
    EXPECT_EQ(Ids(*girl), (std::vector<std::string>{"hat_gem", "top_free_early", "pants_free", "pants_hidden_free"}));
    EXPECT_EQ(game::GameProfileWardrobeTool::GetClothesIds(), Ids(*girl)) << "the profile publishes the girl's only";
    EXPECT_FALSE(game::GameProfileWardrobeTool::GetClothesData("boy").has_value());
    // With a list of ids the result keeps the caller's order and leaves out ids that are not in
    // the table. The player's own state plays no part: shoes_coin_high is listed although it is
    // level 9 and not owned.
    auto fromServer = game::GameProfileWardrobeTool::GetClothesData(
        std::optional<std::vector<std::string>>{{"shoes_coin_high", "no_such_item", "hat_gem"}});
    ASSERT_TRUE(fromServer.has_value());
    EXPECT_EQ(Ids(*fromServer), (std::vector<std::string>{"shoes_coin_high", "hat_gem"}));
    // No list at all gives no result, which is different from a list with unknown ids, where the
    // known ones are still returned.
    EXPECT_FALSE(game::GameProfileWardrobeTool::GetClothesData(std::optional<std::vector<std::string>>{}).has_value());
}

TEST_F(FCWardrobePayTest, ClosetScoreCountsGemsAndTheCoinPart) {
    // There are no gems to count, and the coin part of 0 coins is 1 and not 0, as the second case
    // in the table below shows.
    EXPECT_EQ(game::GameProfileWardrobeTool::GetScore(), 1) << "a wardrobe of free items only scores 1";
    dress().PurchaseItem("hat_gem", true);
    dress().PurchaseItem("saddle_coin", true);
    dress().PurchaseItem("shoes_coin_high", true);
    // 18 gems + ceil((100 + 150) / 100) = 18 + 3; the horse's saddle counts too.
    EXPECT_EQ(game::GameProfileWardrobeTool::GetScore(), 21);
    // The adapter is asked with no set-up of its own, so its score and ids must come from the same
    // player data that the wardrobe tool reads.
    online::GameMPSupportAdapter adapter;
    EXPECT_EQ(adapter.GetWardrobeScore(), 21) << "the closet leaderboard hears the local score";
    EXPECT_EQ(adapter.GetClothesIDs(), game::GameProfileWardrobeTool::GetClothesIds());

    struct Case {
        long long coins;
        float rate;
        int part;
    };
    // The part is coins divided by the rate, rounded up and at least 1: 250 at 100 gives 3, an
    // exact 200 gives 2, and 0 gives 1. A rate of zero or below counts as 1, so 5 coins at -4 give
    // 5.
    const Case cases[] = {{250, 100.0f, 3}, {0, 100.0f, 1}, {200, 100.0f, 2}, {250, 0.0f, 250}, {5, -4.0f, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::GameProfileWardrobeTool::CoinScore(c.coins, c.rate), c.part) << c.coins << " at " << c.rate;
    }
    // With the rate taken as 1, the 100 + 150 coins count in full beside the 18 gems: 268.
    record().diamondToCoin = 0.0f;
    EXPECT_EQ(game::GameProfileWardrobeTool::GetScore(), 18 + 250) << "a rate of 0 counts as 1, no division by zero";

    // The rate has to be put back first, because the sum below builds on the 21 points reached at
    // 100 coins to a gem.
    record().diamondToCoin = 100.0f;
    // The first column is matched with the clothes' offer tag, and closetScore is the last one,
    // 50. bridle_pack and legs_pack both carry the tag Trail Look, so they add 50 each, and their
    // own prices of 30 gems and 500 coins do not count: 21 + 50 + 50 = 121.
    game::GameAssetsControl::InitSpecialOfferPack(
        "", "specialOfferTag,timer,discount,ddnaName,triggerCategory,price,closetScore\nTrail Look,10,30%,TrailLookPack,1,0,50\n");
    dress().PurchaseItem("bridle_pack", true);
    dress().PurchaseItem("legs_pack", true);
    EXPECT_EQ(game::GameProfileWardrobeTool::GetScore(), 21 + 50 + 50) << "each item of a pack adds the pack's score";
}

} // namespace fcwardrobepaytest

namespace fcwardrobepaytest {

// Adds to the pay fixture what the preview tests use: a main controller, whose touch state is read
// while the buy effect plays, and a stored girl in her default clothes. The tests open a preview,
// tap items, close it and then answer the pay popup if one comes up.
class FCOutfitPreviewTest : public FCWardrobePayTest {
protected:
    void SetUp() override {
        FCWardrobePayTest::SetUp();
        main_ = engine::GameObject::Create("MainController")->AddComponent<studio::MirraMainController>();
        main_->startModuleType = "fctest::NoStartModule";
        // Called for the girl it stores in the record; the role it returns is not used, as these
        // tests look at the preview's own curRoleControl.
        MakeRider({});
    }
    game::FCOutfitPreviewPopup* OpenPreview(const std::vector<std::string>& ids) {
        game::FCOutfitPreviewPopup* preview = game::FCOutfitPreviewPopup::Create();
        if (preview == nullptr) {
            return nullptr;
        }
        // The outfit, the work id and the user id are handed over before any frame is stepped, so
        // the popup has all its data by its first update. After that the wait is the same as in
        // OpenedPopup.
        preview->SetDressupData(std::optional<std::vector<std::string>>(ids));
        preview->SetWorkID("work-7");
        preview->SetUserID("user-other-0042");
        engine::Ref<game::FCOutfitPreviewPopup> held(preview);
        StepUntil([&] { return !held || held->handleBackEvent; }, 5);
        return held.get();
    }
    bool PreviewOpen() { return engine::Object::FindObjectOfType<game::FCOutfitPreviewPopup>() != nullptr; }

    studio::MirraMainController* main_ = nullptr;
};

TEST_F(FCOutfitPreviewTest, AnOutfitTriedOnIsBoughtAndBecomesTheSavedLook) {
    game::FCOutfitPreviewPopup* preview = OpenPreview({"saddle_coin", "top_coin", "pants_free"});
    ASSERT_NE(preview, nullptr);
    // saddle_coin comes first in the outfit but belongs to the horse, so it is dropped and the
    // rest moves up: index 0 is top_coin and index 1 is pants_free in the taps below.
    ASSERT_EQ(Ids(preview->OfferedItems()), (std::vector<std::string>{"top_coin", "pants_free"}))
        << "only the girl's clothes, in the outfit's order";
    preview->SelectItem(preview->OfferedItems()[0]);
    const int firstPose = preview->poseIndex();
    preview->SelectItem(preview->OfferedItems()[1]);
    EXPECT_NE(preview->poseIndex(), firstPose) << "two taps, two poses";
    EXPECT_TRUE(Wears(preview->curRoleControl(), "top_coin"));
    // This is the second tap on top_coin. It is already worn and still to be paid for, so the tap
    // must leave it on; otherwise closing would find nothing to pay.
    preview->SelectItem(preview->OfferedItems()[0]);
    EXPECT_TRUE(Wears(preview->curRoleControl(), "top_coin")) << "a worn unpaid item is not taken off";

    // Closing the preview starts the pay check on what is worn. As top_coin is unpaid, the preview
    // does not go away yet but waits for the popup's answer.
    preview->CloseBtnClick();
    game::DressNeedPayPopup* pay = OpenedPopup();
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->totalPrice, 200);
    pay->ClickChildBtn("BuyBtn");
    // The two waits bracket the buy effect: after 0.5 seconds it must still block touch, and after
    // 2 seconds in all touch must be back and the preview gone. A change to the effect's length
    // has to stay between these times.
    StepSeconds(0.5f);
    EXPECT_FALSE(main_->TouchEnable()) << "touch waits while the buy effect plays";
    StepSeconds(1.5f);
    EXPECT_TRUE(main_->TouchEnable());
    EXPECT_FALSE(PreviewOpen());
    record().Load();
    EXPECT_EQ(record().coinNum(), 800);
    EXPECT_TRUE(dress().IsItemPurchased("top_coin"));
    EXPECT_TRUE(Saved(record().girl0()->curCloths, "top_coin"));
    // The free piece was never among the bought ids, so finding it here shows that the whole worn
    // look is saved and not just the purchases.
    EXPECT_TRUE(Saved(record().girl0()->curCloths, "pants_free"));
}

TEST_F(FCOutfitPreviewTest, FreeItemsAreSavedAtOnceAndAPayPopupClosedWithoutAChoiceKeepsThePreview) {
    {
        SCOPED_TRACE("free items");
        game::FCOutfitPreviewPopup* preview = OpenPreview({"pants_free"});
        ASSERT_NE(preview, nullptr);
        preview->SelectItem(preview->OfferedItems()[0]);
        preview->CloseBtnClick();
        // Asked before any frame is stepped: with free clothes only, closing must not open a pay
        // popup even for a moment.
        EXPECT_EQ(engine::Object::FindObjectOfType<game::DressNeedPayPopup>(), nullptr);
        StepSeconds(1.0f);
        EXPECT_FALSE(PreviewOpen());
        record().Load();
        EXPECT_TRUE(Saved(record().girl0()->curCloths, "pants_free"));
    }
    {
        SCOPED_TRACE("pay popup closed");
        game::FCOutfitPreviewPopup* preview = OpenPreview({"top_coin"});
        ASSERT_NE(preview, nullptr);
        preview->SelectItem(preview->OfferedItems()[0]);
        preview->CloseBtnClick();
        game::DressNeedPayPopup* pay = OpenedPopup();
        ASSERT_NE(pay, nullptr);
        // A closed pay popup does not call back, so the preview never learns of a decision and
        // stays open. The tried-on top is then neither owned nor saved, and the reloaded record
        // still has all its coins.
        pay->CloseBtnClick();
        StepSeconds(1.0f);
        EXPECT_TRUE(PreviewOpen());
        EXPECT_FALSE(dress().IsItemPurchased("top_coin"));
        record().Load();
        EXPECT_EQ(record().coinNum(), 1000);
        EXPECT_FALSE(Saved(record().girl0()->curCloths, "top_coin"));
    }
}

} // namespace fcwardrobepaytest
