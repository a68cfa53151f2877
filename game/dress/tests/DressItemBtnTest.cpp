// Dress item buttons: the lock, status, sound and tap an item shows for its row, ownership and the
// player's level; trying on and buying through taps, and what the wallet and the dress state hold
// afterwards.
#include "game/core/GameAssetsControl.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedSkillItem.h"
#include "game/dress/DressNeedSkillPanel.h"
#include "game/core/GameDressStateModel.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace dressitembtntest {

using game::DressItemBtn;
using game::DressItemStatus;
using game::MirraLockType;
using Tap = game::DressItemBtn::TapAction;
using Audio = studio::MirraAudioID;

// Builds a row from the columns the lock rules are tested with; every other field keeps the
// default ClothesData gives it. The id is the same for each row, so rows are told apart by the
// case name alone.
game::ClothesData DressItemRow(MirraLockType lock, int coin, int gem, int level, int showStatus = 1) {
    game::ClothesData item;
    item.id = "item";
    item.lockType = lock;
    item.coin = coin;
    item.diamond = gem;
    item.level = level;
    item.showStatus = showStatus;
    return item;
}

// Runs each row through ResolveLock, then feeds the resolved lock and status, not the row's own,
// into ClickSoundFor and ResolveTap. A wrong lock can therefore fail several expectations of one
// case at once; start with the first.
TEST(DressItemStates, LockStatusSoundAndTapFollowTheRow) {
    // The cases are filled by position, so the order of these members is part of the table. The
    // four numbers coin, gem, itemLevel and showStatus share a type, and swapping two of them
    // still compiles.
    struct Case {
        const char* name;
        MirraLockType rowLock;
        bool owned;
        int playerLevel;
        int coin, gem, itemLevel, showStatus;
        bool activityLockObject;
        // The status the button had before resolving. It matters for a priced item: NeedPurchase
        // survives as a running trial, while Available becomes TryFirst for an unowned coin item.
        // An owned coin item ends as Available even from NeedPurchase.
        DressItemStatus before;
        MirraLockType lock;
        DressItemStatus status;
        bool dimmed;
        Audio sound;
        Tap tap;
    };
    // Two rows worth tracing: the gem item has row lock Level, but player level 5 reaches item
    // level 1, so its price of 8 gems decides and the lock resolves to Gold. The priced item above
    // the level has row lock Gold, but level 2 is below 3, so it resolves to Level and is dimmed.
    // Its tap still reads DressWithMission here; the refusal of such a tap shows only through
    // OnClick, in ShortWalletOrLevelBuysNothing.
    const Case cases[] = {
        {"free item", MirraLockType::Non, false, 5, 0, 0, 1, 1, false, DressItemStatus::Available,
         MirraLockType::Non, DressItemStatus::Available, false, Audio::Button_Click_01, Tap::DressWithMission},
        {"lock Non keeps a priced trial", MirraLockType::Non, false, 5, 100, 0, 1, 1, false,
         DressItemStatus::NeedPurchase, MirraLockType::Non, DressItemStatus::NeedPurchase, false,
         Audio::Button_Click_01, Tap::DressWithMission},
        {"lock Non above the level shows no lock", MirraLockType::Non, false, 2, 0, 0, 9, 1, false,
         DressItemStatus::Available, MirraLockType::Non, DressItemStatus::Available, false, Audio::Button_Click_01,
         Tap::DressWithMission},
        {"rewarded video item", MirraLockType::RV, false, 5, 100, 0, 1, 1, false, DressItemStatus::TryFirst,
         MirraLockType::RV, DressItemStatus::Available, false, Audio::Button_Click_01, Tap::Nothing},
        {"store item", MirraLockType::IAP, true, 5, 0, 0, 1, 1, false, DressItemStatus::Available,
         MirraLockType::IAP, DressItemStatus::Available, false, Audio::Button_Click_01, Tap::Nothing},
        {"owned coin item", MirraLockType::Gold, true, 5, 100, 0, 1, 1, false, DressItemStatus::NeedPurchase,
         MirraLockType::Non, DressItemStatus::Available, false, Audio::Button_Click_01, Tap::DressWithMission},
        {"coin item to try", MirraLockType::Gold, false, 5, 100, 0, 1, 1, false, DressItemStatus::Available,
         MirraLockType::Gold, DressItemStatus::TryFirst, false, Audio::Common_TryDress, Tap::TryOn},
        {"gem item on trial", MirraLockType::Level, false, 5, 0, 8, 1, 1, false, DressItemStatus::NeedPurchase,
         MirraLockType::Gold, DressItemStatus::NeedPurchase, false, Audio::Common_BuyDress, Tap::Buy},
        {"priced item above the level", MirraLockType::Gold, false, 2, 100, 0, 3, 1, false,
         DressItemStatus::TryFirst, MirraLockType::Level, DressItemStatus::Available, true, Audio::Button_Click_01,
         Tap::DressWithMission},
        {"free lockable item", MirraLockType::Activity, false, 5, 0, 0, 1, 1, false, DressItemStatus::TryFirst,
         MirraLockType::Non, DressItemStatus::Available, false, Audio::Button_Click_01, Tap::DressWithMission},
        {"event item with its lock", MirraLockType::Activity, false, 5, 100, 0, 1, 2, true,
         DressItemStatus::Available, MirraLockType::Activity, DressItemStatus::Available, true,
         Audio::Button_Click_01, Tap::Refuse},
        {"event item without a lock object", MirraLockType::Gold, false, 5, 100, 0, 1, 2, false,
         DressItemStatus::Available, MirraLockType::Gold, DressItemStatus::TryFirst, false, Audio::Common_TryDress,
         Tap::TryOn},
    };
    for (const Case& c : cases) {
        const game::ClothesData item = DressItemRow(c.rowLock, c.coin, c.gem, c.itemLevel, c.showStatus);
        const DressItemBtn::LockState state =
            DressItemBtn::ResolveLock(item, c.owned, c.playerLevel, c.activityLockObject, c.before);
        EXPECT_EQ(state.lock, c.lock) << c.name;
        EXPECT_EQ(state.status, c.status) << c.name;
        EXPECT_EQ(state.dimmed, c.dimmed) << c.name;
        EXPECT_EQ(DressItemBtn::ClickSoundFor(state.lock, state.status), c.sound) << c.name;
        EXPECT_EQ(DressItemBtn::ResolveTap(state.lock, state.status, false), c.tap) << c.name;
    }
    // The table passes false for the last argument throughout, so this is the one check of the
    // laundry flag; it uses the lock and status of a free item, which would otherwise give
    // DressWithMission.
    EXPECT_EQ(DressItemBtn::ResolveTap(MirraLockType::Non, DressItemStatus::Available, true), Tap::MissionPopup)
        << "an item in the laundry opens the mission popup";
    // No row of the table resolves to Gold together with Available, so this pair is checked by
    // hand.
    EXPECT_EQ(DressItemBtn::ResolveTap(MirraLockType::Gold, DressItemStatus::Available, false), Tap::Dress);
}

// type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,...
const char* kDressItemTable =
    "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,specialOfferTag,"
    "bundleTag,doubleMats,tagList\n"
    "Tops,girl,top_both,top_both,m,0,Gold,1,100,20,1,4,,0,0,\n"
    "Tops,girl,top_gem,top_gem,m,0,Gold,1,0,8,1,4,,0,0,\n"
    "Tops,girl,top_high,top_high,m,0,Gold,1,50,0,9,4,,0,0,\n";

// The wallet and level are chosen against the table: 500 coins cover the 100 of top_both, 5 gems
// cover neither its 20 nor the 8 of top_gem, and level 5 is below the 9 of top_high.
class DressItemBuyTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        // The table has to be loaded before Button looks up a row by its id.
        game::GameAssetsControl::InitGLD("ClothConfig", kDressItemTable, "");
        record().set_level(5);
        record().set_coinNum(500);
        record().set_diamond(5);
        // Stores the starting wallet, so that a test reading Reloaded() can tell an uncharged 500
        // from a charged 400.
        record().SaveState();
    }
    // Makes a new button on each call, with both models and the click callback set before InitUis
    // receives the row. The callback only counts, so no clothes are really put on.
    DressItemBtn& Button(const std::string& id) {
        auto* button = engine::GameObject::Create("DressItemBtn")->AddComponent<DressItemBtn>();
        button->recordStateModel = binder().GetInstance<game::GameRecordStateModel>();
        button->dressStateModel = binder().GetInstance<game::GameDressStateModel>();
        button->onItemBtnClick = [this](DressItemBtn*) { ++dressed_; };
        button->InitUis(game::GameAssetsControl::getClothData(id));
        return *button;
    }
    // Shared by all buttons of one test; with more than one button, compare against a count taken
    // just before the tap.
    int dressed_ = 0;
};

TEST_F(DressItemBuyTest, ItemWithBothPricesCostsItsCoinsOnly) {
    DressItemBtn& button = Button("top_both");
    ASSERT_EQ(button.itemStatus, DressItemStatus::TryFirst);
    button.OnClick();
    EXPECT_EQ(button.itemStatus, DressItemStatus::NeedPurchase) << "the first tap tries the item on";
    EXPECT_EQ(dressed_, 1);
    EXPECT_FALSE(dress().IsItemPurchased("top_both"));
    EXPECT_EQ(record().coinNum(), 500);

    // The second tap finds NeedPurchase and buys: 500 - 100 leaves 400 coins. The 20 gems of the
    // row exceed the 5 held, so a buy that asked for both prices could not go through.
    button.OnClick();
    EXPECT_TRUE(dress().IsItemPurchased("top_both"));
    EXPECT_EQ(record().coinNum(), 400);
    EXPECT_EQ(record().diamond(), 5) << "the gems are not taken as well";
    EXPECT_EQ(button.itemStatus, DressItemStatus::Available);
    // The status is Available at once, but the lock is checked only after time has been stepped,
    // because it settles with the end of the buy effect.
    StepSeconds(1.0f);
    EXPECT_EQ(button.curLockTyoe, MirraLockType::Non) << "after the buy effect the item reads as owned";
}

TEST_F(DressItemBuyTest, ShortWalletOrLevelBuysNothing) {
    DressItemBtn& gem = Button("top_gem");
    gem.OnClick();
    // The first tap only tried the item on; this one attempts the buy, and 8 gems against 5 leaves
    // wallet, ownership and trial as they were.
    gem.OnClick();
    EXPECT_FALSE(dress().IsItemPurchased("top_gem"));
    EXPECT_EQ(record().diamond(), 5);
    EXPECT_EQ(gem.itemStatus, DressItemStatus::NeedPurchase) << "still worn on trial";

    DressItemBtn& high = Button("top_high");
    EXPECT_EQ(high.curLockTyoe, MirraLockType::Level);
    // Empty until the callback runs, so a callback that never fires cannot be mistaken for some
    // lock value.
    std::optional<MirraLockType> refused;
    high.OnLockAction = [&refused](DressItemBtn*, MirraLockType lock) { refused = lock; };
    // The gem button's try-on has already been counted, so the expectation is no change rather
    // than zero.
    const int before = dressed_;
    high.OnClick();
    EXPECT_EQ(dressed_, before) << "a tap below the item's level is refused";
    EXPECT_EQ(refused, MirraLockType::Level);
    EXPECT_EQ(record().coinNum(), 500);
}

TEST_F(DressItemBuyTest, AnItemOwnedMeanwhileIsNotPaidForAndReadsAsOwned) {
    DressItemBtn& button = Button("top_both");
    button.OnClick(); // tried on
    ASSERT_EQ(button.itemStatus, DressItemStatus::NeedPurchase);
    // Goes straight to the model, so the button is not the one that makes the purchase and must
    // find out about it when BuyItem runs.
    dress().PurchaseItem("top_both"); // a pack granted it while the button showed its price

    button.BuyItem();
    // The repeat checks that a second answer neither charges nor adds the id to the purchased list
    // again.
    button.BuyItem();
    // Both the stored record and the one in memory are checked, since a charge could show in just
    // one of them.
    EXPECT_EQ(Reloaded().coinNum, 500) << "nothing is charged for an owned item";
    EXPECT_EQ(record().coinNum(), 500);
    EXPECT_EQ(button.itemStatus, DressItemStatus::Available);
    EXPECT_EQ(dress().purchasedItemIds(), std::vector<std::string>{"top_both"}) << "owned once";
}

TEST_F(DressItemBuyTest, ABuyStoresThePriceWithTheOwnedItem) {
    DressItemBtn& button = Button("top_both");
    button.OnClick();
    button.OnClick();
    // Must leave 400 coins; a second charge would make it 300.
    button.BuyItem(); // a further answer once owned
    EXPECT_EQ(Reloaded().coinNum, 400);
    // Binding the model anew makes dress() return a fresh instance, which can know of the item
    // only from what was stored. The button still holds the earlier model, so it should not be
    // tapped after this point.
    binder().Unbind<game::GameDressStateModel>();
    binder().Bind<game::GameDressStateModel>().ToSingleton();
    EXPECT_TRUE(dress().IsItemPurchased("top_both")) << "the next start owns what was paid for";
}

// The name is icon_, the role, an underscore and the type in lower case, so HeadGear gives
// headgear without a separator. The flag appends _xz.
TEST(DressItemCategoryIcons, RoleAndTypeLowerCased) {
    EXPECT_EQ(game::DressCategoryBtn::IconName("horse", game::ClothesType::Saddle, false), "icon_horse_saddle");
    EXPECT_EQ(game::DressCategoryBtn::IconName("horse", game::ClothesType::Saddle, true), "icon_horse_saddle_xz");
    EXPECT_EQ(game::DressCategoryBtn::IconName("girl", game::ClothesType::HeadGear, false), "icon_girl_headgear");
}

class DressItemSkillPanelTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The builder has to be fetched before the next call replaces it, or TearDown would have
        // nothing to put back.
        shippedRow_ = engine::Templates::Builder(game::DressNeedSkillItem::kTemplatePath);
        // A bare object with just the row component stands in for the full template, so the panel
        // can create rows without its other content.
        engine::Templates::Register(game::DressNeedSkillItem::kTemplatePath, [] {
            auto* go = engine::GameObject::Create("DressNeedSkillItem");
            go->AddComponent<game::DressNeedSkillItem>();
            return go;
        });
        panel_ = engine::GameObject::Create("Skills")->AddComponent<game::DressNeedSkillPanel>();
        // Using the panel's own transform as the grid makes the rows its direct children, which is
        // what the childCount check relies on.
        panel_->gridTrans = panel_->transform();
    }
    // The template registration is reached through static calls and would outlast this fixture, so
    // it is undone here. An empty builder means the path had none before, and then the entry is
    // removed instead.
    void TearDown() override {
        if (shippedRow_) {
            engine::Templates::Register(game::DressNeedSkillItem::kTemplatePath, shippedRow_);
        } else {
            engine::Templates::Unregister(game::DressNeedSkillItem::kTemplatePath);
        }
        EngineFixture::TearDown();
    }
    engine::Ref<game::DressNeedSkillPanel> panel_;
    engine::TemplateBuilder shippedRow_;
};

// Requires Style 12 and Jump 3. Style at exactly 12 counts as reached, Speed 99 belongs to no
// requirement and changes nothing, and Jump 4 completes the match. Style 11 then breaks it, so a
// requirement once met is not remembered.
TEST_F(DressItemSkillPanelTest, MatchedOnlyWhenEveryRequirementIsReached) {
    panel_->InitData({});
    EXPECT_TRUE(panel_->IsMatch()) << "no requirements count as met";

    panel_->InitData({{game::RoleSkillType::Style, 12}, {game::RoleSkillType::Jump, 3}});
    EXPECT_EQ(panel_->transform()->childCount(), 2);
    EXPECT_FALSE(panel_->IsMatch());
    panel_->UpdateState(game::RoleSkillType::Style, 12);
    panel_->UpdateState(game::RoleSkillType::Speed, 99);
    EXPECT_FALSE(panel_->IsMatch());
    panel_->UpdateState(game::RoleSkillType::Jump, 4);
    EXPECT_TRUE(panel_->IsMatch());
    panel_->UpdateState(game::RoleSkillType::Style, 11);
    EXPECT_FALSE(panel_->IsMatch()) << "a value that drops below unmatches the row";
}

} // namespace dressitembtntest
