// The level-up popup and its unlock popup: the level's gift granted once through the gift box, the
// pending level removed in the same save, what each level unlocks and marks new, which unlocks
// reach the unlock popup, and the popups queued on the way out.
#include "game/core/GameGlobalData.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/progress/rewards/LevelUpPopup.h"
#include "game/progress/rewards/LevelUpUnlockPopup.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>

#include <memory>

namespace progresstest {

namespace {
// Level 5 has no row of its own and takes the one for 4, so both give 300 coins. From 6 on the
// gift is 0 gems, which lets a test see that the energy is granted without any currency. The
// reward lists are quoted because they contain commas themselves.
const char* kLevelUpGiftBoxes = "Level up gifts - chance to get currency\n"
                                "Level,Reward\n"
                                "1,\"Coin,100,100;Gem,2,100\"\n"
                                "4,\"Coin,300,100\"\n"
                                "6+,\"Gem,0,100\"\n";
// No building or clothes row below belongs to level 6, so that level shows what happens when the
// activity is the only unlock.
const char* kLevelUpGeneral = "Unlock Jump Skill,6\n";
// The stable unlocks at 4, the smithy at 5, the rider house at 7 (first upgrade row, column 1).
const char* kLevelUpUpgrades = "Stable Building,Construct,1\nLevel,Player level\n0,4\n1,8\n"
                               "Smith Building,Construct,1\nLevel,Player level\n0,5\n"
                               "RiderHouse Building,Construct,1\nLevel,Player level\n0,7\n"
                               "HorseHouse Building,Construct,1\nLevel,Player level\n0,7\n"
                               "Silo Building,Construct,1\nLevel,Player level\n0,1\n";
// Level 5 mixes the kinds that are treated differently: girl clothes, horse tack, horse hair, an
// accessory, and shoes whose show column is 0. Level 7 has five visible pieces, enough to go over
// the icon limit together with buildings.
const char* kLevelUpClothes = "type,roles,id,model,mats,order,lock,show,coin,dia,level,style\n"
                              "Tops,girl,top_4,m,,1,Non,1,0,0,4,0\n"
                              "Pants,girl,pants_5,m,,1,Non,1,0,0,5,0\n"
                              "Saddle,horse,saddle_5,m,,1,Non,1,0,0,5,0\n"
                              "Hair,horse,mane_5,m,,1,Non,1,0,0,5,0\n"
                              "Shoes,girl,shoes_5_hidden,m,,1,Non,0,0,0,5,0\n"
                              "Accessories,girl,ring_5,m,,1,Non,1,0,0,5,0\n"
                              "Tops,girl,top_7a,m,,1,Non,1,0,0,7,0\n"
                              "Tops,girl,top_7b,m,,1,Non,1,0,0,7,0\n"
                              "Pants,girl,pants_7,m,,1,Non,1,0,0,7,0\n"
                              "Shoes,girl,shoes_7,m,,1,Non,1,0,0,7,0\n"
                              "HeadGear,girl,hat_7,m,,1,Non,1,0,0,7,0\n";
} // namespace

// Loads small tables for gifts, unlock levels and clothes in place of the full ones, so the
// expected amounts and ids can be read from the strings above. Its helpers open a level, play its
// gift to the end and list what was queued.
class LevelUpPopupTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        // The tables and the global data are put in place before StartGoods, so that whatever
        // starts there already finds them.
        game::GameAssetsControl::InitGLD("giftboxes", kLevelUpGiftBoxes, "");
        game::GameAssetsControl::InitGLD("general", kLevelUpGeneral, "");
        game::GameAssetsControl::InitGLD("upgraded", kLevelUpUpgrades, "");
        game::GameAssetsControl::InitClothDatas("", kLevelUpClothes);
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        StartGoods();
        // Begins with these four unbuilt, since an unlock's usefulness depends on the rider house
        // and the horse house. Tests switch on what they need.
        for (game::BuildingType type : {game::BuildingType::Stable, game::BuildingType::Smith,
                                        game::BuildingType::RiderHouse, game::BuildingType::HorseHouse}) {
            SetBuilt(type, false);
        }
        auto* hud = engine::GameObject::Create("Hud");
        engine::GameObject::Create("CoinBar", hud->transform())->AddComponent<game::UiCoinControl>();
        engine::GameObject::Create("GemBar", hud->transform())->AddComponent<game::UiDiamondControl>();
        engine::GameObject::Create("EnergyBar", hud->transform())->AddComponent<game::UiEnergyControl>();
        engine::GameObject::Create("XpBar", hud->transform())->AddComponent<game::UiXpControl>();
        StepFrames(1);
    }
    // Level 1 stands for built and level 0 for not built.
    void SetBuilt(game::BuildingType type, bool built) {
        game::BuildingStateStruct state;
        state.Type_ = type;
        state.Level = built ? 1 : 0;
        buildings_->SetBuildingStateStruct(state);
    }
    // Opens the popup for the level with its box opening by itself.
    game::LevelUpPopup* OpenLevel(int level) {
        // The gift box is created by the popup during its first frame, so it can be set to open by
        // itself only after that step. A popup without a box is left as it is.
        auto* popup = game::LevelUpPopup::Open(level);
        EXPECT_NE(popup, nullptr);
        StepFrames(1);
        if (popup != nullptr && popup->giftBox) {
            popup->giftBox->giftRewardTool->m_AutoOpen = true;
        }
        return popup;
    }
    // Runs the popup through its gift; answers the unlock popup when one opened.
    game::LevelUpUnlockPopup* PlayGift(game::LevelUpPopup* popup) {
        // The popup can be destroyed while time is stepped, so it is held through a Ref that is
        // tested on every round before the box is touched.
        engine::Ref<game::LevelUpPopup> ref(popup);
        // Steps in quarter seconds until the box has closed, at most 120 times, which is 30
        // seconds. The limit keeps a box that never closes from hanging the test.
        for (int i = 0; i < 120 && ref && ref->giftBox && !ref->giftBox->isClosed(); ++i) {
            StepSeconds(0.25f);
        }
        // The unlock popup opens only after the box has closed, so a further second passes before
        // the stack is searched. Finding none is a valid result and gives nullptr.
        StepSeconds(1.0f);
        for (auto* open : game::ComPopupManager::Instance()->OpenPopups()) {
            if (auto* unlock = dynamic_cast<game::LevelUpUnlockPopup*>(open)) {
                return unlock;
            }
        }
        return nullptr;
    }
    // Lists only the ids of the queued popups, in the order in which the container yields them.
    std::vector<std::string> Queued() {
        std::vector<std::string> ids;
        for (const auto& [id, data] : global_->prepareShowPopups) {
            ids.push_back(id);
        }
        return ids;
    }
    int Open() { return game::ComPopupManager::Instance()->PopupCount(); }

    std::shared_ptr<game::GameGlobalData> global_;
};

// Shows the pending levels one by one, always taking the front of the record's list, and checks
// the record early in each show as well as at the end.
TEST_F(LevelUpPopupTest, TwoLevelsAtOnceShowOneAfterTheOtherEachGrantingItsGiftOnce) {
    record().set_lvUpEffect({4, 5});
    record().SaveState();
    const int coins = Reloaded().coinNum;
    const int energy = Reloaded().energy;
    std::vector<int> shown;
    // Relies on each popup removing its own level from the record. Without that removal the same
    // level would come up again, and the check at the end of the loop stops it after four shows.
    while (!record().lvUpEffect().empty()) {
        const int level = record().lvUpEffect().front();
        shown.push_back(level);
        auto* popup = OpenLevel(level);
        ASSERT_NE(popup, nullptr);
        StepFrames(1);
        // Only two frames have passed here, so the removal and the coins are stored long before
        // the box has finished playing. With level 4 showing, level 5 must still be pending.
        const std::vector<int> rest = level == 4 ? std::vector<int>{5} : std::vector<int>{};
        EXPECT_EQ(Reloaded().lvUpEffect, rest) << "one save holds the removal and the gift";
        // One gift is 300 coins, so the total is 300 after the first level and 600 after the
        // second. A gift granted twice would already show up here.
        EXPECT_EQ(Reloaded().coinNum, coins + 300 * static_cast<int>(shown.size()));
        // Level 5 or 4 may open an unlock popup on top. It has to be confirmed, because the
        // level-up popup closes only together with it.
        if (auto* unlock = PlayGift(popup)) {
            unlock->OKButtonClick();
            StepSeconds(1.0f);
        }
        EXPECT_EQ(Open(), 0) << level;
        if (shown.size() > 3) {
            break;
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 5}));
    EXPECT_EQ(Reloaded().coinNum, coins + 300 + 300) << "level 4 and 5 both use the 4 row";
    EXPECT_EQ(Reloaded().energy, energy + 20 + 20) << "the configured energy, once per level";
    EXPECT_TRUE(Reloaded().lvUpEffect.empty());
}

// Separates two results of a level: the ids marked new in the record, and the icons shown. The
// first list is the wider one, since it also holds clothes the player has no building for yet.
TEST_F(LevelUpPopupTest, WhatALevelUnlocksIsMarkedNewAndOnlyUsableUnlocksOpenTheUnlockPopup) {
    struct Case {
        const char* what;
        int level;
        bool riderHouse, horseHouse;
        std::vector<std::string> marked;
        bool unlockPopup;
        std::vector<std::string> icons;
    };
    // At level 4 the top is marked, but without the rider house only the stable gets an icon. At
    // level 5 the saddle gets one because the horse house stands, while the pants lack the rider
    // house and the mane gets none. The ring and the hidden shoes are not even marked. At level 6
    // nothing is marked and no popup opens.
    const Case cases[] = {
        {"only the taming activity", 6, true, true, {}, false, {}},
        {"girl clothes without the rider house", 4, false, true, {"top_4", "Stable"}, true,
         {"BuildingPrefabs/icon/Stable"}},
        {"horse hair never, tack with the horse house", 5, false, true,
         {"pants_5", "saddle_5", "mane_5", "Smith"}, true, {"BuildingPrefabs/icon/Smith", "saddle_5"}},
    };
    for (const Case& c : cases) {
        // The cases share one world, so the buildings are set anew and the marks of the case
        // before are cleared and saved. Otherwise they would show up in the next comparison.
        SetBuilt(game::BuildingType::RiderHouse, c.riderHouse);
        SetBuilt(game::BuildingType::HorseHouse, c.horseHouse);
        record().newAvailableItems().clear();
        record().SaveState();
        const int energy = Reloaded().energy;
        auto* popup = OpenLevel(c.level);
        ASSERT_NE(popup, nullptr);
        auto* unlock = PlayGift(popup);
        EXPECT_EQ(Reloaded().newAvailableItems, c.marked) << c.what;
        EXPECT_EQ(Reloaded().energy, energy + 20) << c.what << ": the configured energy, currency or not";
        ASSERT_EQ(unlock != nullptr, c.unlockPopup) << c.what;
        if (unlock != nullptr) {
            EXPECT_EQ(unlock->ShownIcons(), c.icons) << c.what;
            // Both popups are on the stack at this point. Confirming the unlock popup must
            // therefore bring the count from 2 down to 0, not to 1.
            EXPECT_EQ(Open(), 2) << c.what << ": the level-up popup waits behind";
            unlock->OKButtonClick();
            StepSeconds(1.0f);
        }
        EXPECT_EQ(Open(), 0) << c.what << ": closing the unlock popup closes the level-up popup";
    }
}

// The first level-up sets the offer step to 1 and starts a window of 48 hours; level 3 also queues
// the dressage intro. A second level-up must then change neither the step nor the window.
TEST_F(LevelUpPopupTest, TheFirstLevelUpOpensTheStarterPackWindowAndLevelThreeQueuesTheDressageIntro) {
    ASSERT_FALSE(record().HasKey("specialOfferStepKey"));
    // Taken before the popup opens, so the measured window may be a little longer than 48 hours by
    // the time the gift has played. The tolerance of 0.1 hours, six minutes, covers this.
    const base::DateTime before = record().nowTime();
    PlayGift(OpenLevel(3));
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(Reloaded().intKeyValueDic.at("specialOfferStepKey"), 1);
    const double hours = (record().specialOfferTime() - before).TotalHours();
    EXPECT_NEAR(hours, 48.0, 0.1);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"DressageFTUEIntro", "StarterPackPopup"}));

    // Empties the queue, so that whatever it holds after the second level-up was put there by that
    // level-up.
    global_->prepareShowPopups.clear();
    const base::DateTime window = record().specialOfferTime();
    PlayGift(OpenLevel(4));
    StepSeconds(1.0f);
    // Level 4 leaves its unlock popup open. All popups are closed through their close button, with
    // a second for the closing, until the stack is empty.
    while (Open() > 0) {
        for (auto* open : game::ComPopupManager::Instance()->OpenPopups()) {
            open->CloseBtnClick();
        }
        StepSeconds(1.0f);
    }
    EXPECT_EQ(Reloaded().intKeyValueDic.at("specialOfferStepKey"), 1) << "later level-ups leave the step alone";
    // Compared in ticks, so even restarting the window with the same length would be noticed.
    EXPECT_EQ(record().specialOfferTime().Ticks(), window.Ticks());
    EXPECT_EQ(Queued(), std::vector<std::string>{});
}

// Opens the unlock popup on its own and fills it as the level-up popup would. Three buildings, one
// activity and five clothes make nine candidates. The first six are kept, which leaves room for
// just two of the clothes.
TEST_F(LevelUpPopupTest, TheUnlockPopupShowsAtMostSixIconsEachTheSameHeight) {
    auto* unlock = game::ComPopupManager::ShowPopupOf<game::LevelUpUnlockPopup>(
        "LevelUpUnlockPopup", game::PrePopHideType::HideAll, "test");
    ASSERT_NE(unlock, nullptr);
    // The lists have to be filled before the first frame, because the popup builds its icons from
    // them then.
    unlock->curLv = 7;
    unlock->unlockBuildings = {game::BuildingType::Stable, game::BuildingType::Smith, game::BuildingType::Silo};
    unlock->unlockActivity = {"icon_taming"};
    for (const auto& cloth : game::GameAssetsControl::allCloth()) {
        if (cloth->level == 7) {
            unlock->unlockClothes.push_back(cloth);
        }
    }
    // Guards the test's own data: with fewer clothes the limit of six might not be reached and the
    // checks below would prove less.
    ASSERT_EQ(unlock->unlockClothes.size(), 5u);
    StepFrames(1);
    EXPECT_EQ(unlock->ShownIcons(), (std::vector<std::string>{"BuildingPrefabs/icon/Stable",
                                                              "BuildingPrefabs/icon/Smith",
                                                              "BuildingPrefabs/icon/Silo", "icon_taming", "top_7a",
                                                              "top_7b"}));
    EXPECT_EQ(unlock->itemParent->childCount(), 6);
    // The clothes ids have no sprite here, so the last icon is not scaled to the common height and
    // stays at 1.
    EXPECT_EQ(unlock->itemParent->GetChild(5)->GetChild(1)->localScale().x, 1.0f)
        << "a missing sprite keeps the default scale";
}

// Commits after the popup opens before the process dies (-1: it never does): the first level-up's
// starter pack mark, then the gift box's start.
class LevelUpGiftKillTest : public LevelUpPopupTest, public ::testing::WithParamInterface<int> {
protected:
    // The record holds only a bare pointer to the journal, so it lets go first. The journal is
    // destroyed last, after the base fixture has finished.
    void TearDown() override {
        record()._gameDB = nullptr;
        LevelUpPopupTest::TearDown();
        journal_.reset();
    }
    std::unique_ptr<moneytest::MoneyJournalDB> journal_;
};

// Whatever moment the process dies at, the stored record must show one of two states: level 4
// pending with the old coins, or nothing pending and 300 more. A level removed without its coins,
// or coins with the level still pending, would lose or repeat a gift.
TEST_P(LevelUpGiftKillTest, TheNextStartReadsTheLevelStillPendingOrItsGiftGranted) {
    record().set_lvUpEffect({4});
    record().SaveState();
    const int coins = Reloaded().coinNum;
    journal_ = std::make_unique<moneytest::MoneyJournalDB>(*db);
    // Sharing ownership with an empty pointer gives a shared pointer that owns nothing, so the
    // record can use the journal while journal_ remains its only owner.
    record()._gameDB = std::shared_ptr<fw::IGameDB>(std::shared_ptr<void>{}, journal_.get());
    // The limit is set after the starting state was saved, so that save does not use up one of the
    // allowed commits.
    if (GetParam() >= 0) {
        journal_->set_killAfterSaves(GetParam());
    }
    auto* popup = OpenLevel(4);
    ASSERT_NE(popup, nullptr);
    // The run goes on in memory after the point of death as if nothing had happened. Only the
    // stored record tells what survived, so the popup may open here even when the gift was not
    // kept.
    if (auto* unlock = PlayGift(popup)) {
        unlock->OKButtonClick();
        StepSeconds(1.0f);
    }

    // Read once, so that the level and the coins are judged from the same stored state.
    const game::GameRecordData next = Reloaded();
    // The check does not fix which kill point leads to which state, only that the two values
    // agree.
    const bool pending = next.lvUpEffect == std::vector<int>{4};
    EXPECT_TRUE(pending || next.lvUpEffect.empty());
    EXPECT_EQ(next.coinNum, pending ? coins : coins + 300)
        << "the level's show taken off and its gift are stored together";
    // Without this check, a run that never stores the gift would pass as still pending every time.
    if (GetParam() < 0) {
        EXPECT_FALSE(pending) << "a run that does not die grants the level's gift";
    }
}

// The values stop the storage after 0, 1 or 2 commits, and -1 lets the run finish. The name
// function is needed because a test name may not contain a minus sign, so -1 becomes "Never" and 2
// becomes "After2".
INSTANTIATE_TEST_SUITE_P(KillPoints, LevelUpGiftKillTest, ::testing::Values(0, 1, 2, -1), [](const auto& info) {
    return info.param < 0 ? std::string("Never") : "After" + std::to_string(info.param);
});

} // namespace progresstest
