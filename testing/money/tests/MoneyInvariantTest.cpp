// The money invariant over scripted sequences of what the heads-up bars and the goods inventory
// do with the player's wallet: every stored record is the start plus a prefix of the declared
// changes, and a run killed after any save, reloaded from the file and carried on, ends with every
// change stored once or not at all.
#include "game/care/ToFeedPopup.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiRiderPowerControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/hud/tests/HudTestSupport.h"
#include "game/progress/missions/ComMissionItem.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/profile/ComSetLevelPopup.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/store/popup/ComCoinNotEnoughPopup.h"
#include "game/core/GameAssetsControl.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/tests/WheelTestSupport.h"
#include "game/store/popup/StoreBuyConfirmPopView.h"
#include "testing/engine/LooseCommitCheck.h"
#include "testing/money/MoneyJournalDB.h"
#include "testing/money/MoneyLedger.h"

#include <gtest/gtest.h>

namespace moneytest {

// The coin trade the script makes: 10 gems for 500 coins.
inline const char* kMoneyTradePrices = "IAPLinked\n"
                                       "\n"
                                       "USD-GEMS,1,$0.99,80\n"
                                       "\n"
                                       "GEMS-Energy,1,10,20\n"
                                       "\n"
                                       "GEMS-COINS,1,10,500\n"
                                       "\n"
                                       "Currency-Ratio,,Gems-Energy,Gems-Coins\n"
                                       ",,2,100\n";

// Runs one script of wallet changes in simulated processes over the same file. Each step declares
// its change in a MoneyLedger and then acts through the game's own controls; the journal notes
// with each save how many entries were declared by then. The tests compare those saves, and the
// file itself, with the ledger's prefixes.
class MoneyInvariantTest : public hudtest::HudWorldTest {
protected:
    using StepFn = std::function<void(MoneyInvariantTest&, MoneyLedger&, size_t)>;
    // The name serves only the failure trace. The function is handed its own position in the
    // script and passes it to Declare, which lets ResumeStep get from a stored entry back to a
    // step.
    struct Step {
        const char* name;
        StepFn run;
    };

    // Builds the start record that both tests share. Balances, wheel and mission are set first,
    // then the inventory gives its starting goods, and only then is the record saved and its text
    // kept.
    void SetUp() override {
        HudWorldTest::SetUp();
        // Registers the popups that the script opens by template path or that its steps cause to
        // open.
        templates().Add<game::GameStorePopup>(game::GameStorePopup::kTemplatePath);
        templates().Add<game::ComCoinNotEnoughPopup>(game::ComCoinNotEnoughPopup::kTemplatePath);
        templates().Add<game::ToFeedPopup>(game::ToFeedPopup::kTemplatePath);
        templates().Add<game::ComSetLevelPopup>(game::ComSetLevelPopup::kTemplatePath);
        templates().Add<game::StoreBuyConfirmPopView>(game::GameStorePopup::kConfirmPopPath);
        game::GameAssetsControl::InitGLD("IAPLinked", kMoneyTradePrices, "");
        // The script's declared changes sum to 1040 coins and 184 gems, so a whole run goes from
        // 200 to 1240 coins and from 50 to 234 gems. A new step must keep each spend payable at
        // its place in the order.
        record().set_coinNum(200);
        record().set_diamond(50);
        record().set_energy(100);
        record().energyMax = 300;
        record().set_riderPower(20);
        game::GameAssetsControl::InitGLD(game::GameSpinDatasGLD::kTableName, wheeltest::SpinTable(), "");
        record().set_IsCanShowSpinWheel(true);
        record().set_SpinWheelState(0);
        // One second in the past, so the daily spin is already due when the wheel step comes.
        record().set_NextDailySpinTime(record().nowTime().AddSeconds(-1));
        game::MissionData mission;
        mission.id = "H1";
        mission.typeIndex = 0;
        // Already at Claim, so the script can collect the reward without playing the task. The 40
        // coins and 2 gems below must match what the mission step declares.
        mission.status = game::MissionStatus::Claim;
        game::TaskData task;
        task.id = "t0";
        task.missionType = game::MissionType::SendCar;
        mission.taskList.push_back(task);
        mission.rewardDic.emplace("Coin", 40);
        mission.rewardDic.emplace("Gem", 2);
        record().missionDatas().push_back(mission);
        // The inventory's first start gives the starting goods; the sequences start after it.
        StartGoods();
        StepFrames(1);
        record().SaveState();
        // This text is the start of each ledger and what RestoreStart writes back, so it is taken
        // after the starting goods are in; taken earlier, those goods would show up as a change
        // nobody declared.
        startJson_ = StoredRecord();
        // StartWorld makes its own inventory on a new record. The pointer is cleared so that
        // DropWorld does not destroy this one again.
        engine::Object::Destroy(goods_->gameObject());
        goods_ = nullptr;
        StepFrames(1);
    }
    void TearDown() override {
        // The world goes first, then the plain database is bound again, and only then is the
        // journal freed, because the binder holds it without owning it.
        DropWorld();
        binder().Unbind<fw::IGameDB>();
        binder().Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        journal_.reset();
        HudWorldTest::TearDown();
    }

    // Everything that holds the wallet in memory goes; the next world reads the file.
    void DropWorld() {
        // Each pointer is cleared once its object is destroyed, so this can run at the start of
        // StartWorld, again in TearDown, and before any world exists.
        if (hud_ != nullptr) {
            engine::Object::Destroy(hud_);
            hud_ = nullptr;
        }
        if (goods_ != nullptr) {
            engine::Object::Destroy(goods_->gameObject());
            goods_ = nullptr;
        }
        CloseAllPopups();
        StepFrames(1);
    }
    // A fresh process over the file: a new journal (killed after `killAfter` saves, -1 never),
    // the models reloaded, the goods inventory and the heads-up bars started.
    void StartWorld(int killAfter, MoneyLedger& ledger) {
        // Must come before the assignment to journal_, which destroys the journal the old world
        // was saving to.
        DropWorld();
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        // Set before the models and controls start, so a save they make on starting counts towards
        // the limit.
        journal_->set_killAfterSaves(killAfter);
        // Asks for the size at the time of the call, and so takes the ledger by reference: a save
        // is judged by what had been declared when it was made, not by what came later.
        journal_->declaredEntries = [&ledger] { return ledger.entries().size(); };
        binder().Unbind<fw::IGameDB>();
        binder().Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(journal_.get()));
        // A new record instance reads the file again; the old one could still hold changes that
        // were never stored.
        binder().Unbind<game::GameRecordStateModel>();
        binder().Bind<game::GameRecordStateModel>().ToSingleton();
        // Both values were not set by SetUp on this new instance, so each world sets them before
        // its controls start.
        record().energyMax = 300;
        record().diamondToCoin = 100.0f;
        StartGoods();
        hud_ = engine::GameObject::Create("Hud");
        hud_->AddComponent<game::UiCoinControl>();
        hud_->AddComponent<game::UiDiamondControl>();
        hud_->AddComponent<game::UiEnergyControl>();
        hud_->AddComponent<game::UiRiderPowerControl>();
        StepFrames(1);
    }
    Wallet StoredWallet() {
        auto w = Wallet::FromRecordJson(StoredRecord());
        // The failure does not stop the test; the caller then compares an empty wallet.
        EXPECT_TRUE(w.has_value());
        return w.value_or(Wallet{});
    }
    long long Coins() { return record().coinNum(); }

    static Wallet Delta(long long coins, long long gems) {
        Wallet w;
        w.coins = coins;
        w.gems = gems;
        return w;
    }

    // The sequence: a gift box, the compensation of a progress reset (and its popup shown again),
    // a coin shortage bought for gems, a gem spend, a training paid with rider power, a mission claim,
    // bought energy.
    static std::vector<Step> Script() {
        // A position in this list is a step number, and resuming skips everything before it, so
        // the order is part of the test. Each declaring step does so before it acts: a save made
        // during the action would otherwise hold a change that no entry explains.
        return {
            {"gift box",
             [](MoneyInvariantTest& t, MoneyLedger& ledger, size_t step) {
                 // The box grants its whole bundle in the save it makes when it starts.
                 Wallet bundle = Delta(100, 5);
                 bundle.goods["Wheat"] = 3;
                 // One entry for the whole bundle, so a save with the 100 coins but without the 3
                 // Wheat matches no prefix and fails.
                 ledger.Declare("gift box Coin,100;Gem,5;Wheat,3", bundle, step);
                 auto* box = game::ComGiftRewardPopup::ShowGiftBox(game::GiftType::Gift, true,
                                                                   game::PrePopHideType::NotHide);
                 ASSERT_NE(box, nullptr);
                 game::GameRewardData reward;
                 // The content is set before another frame runs, since the box saves its bundle
                 // when it starts. It must stay equal to the bundle declared above.
                 reward.SetRewerdContent("Coin,100;Gem,5;Wheat,3", false);
                 box->giftRewardTool->rewardData = reward;
                 box->giftRewardTool->m_AutoOpen = true;
                 t.StepSeconds(8.0f);
             }},
            {"reset compensation",
             [](MoneyInvariantTest& t, MoneyLedger& ledger, size_t step) {
                 // The mark that stops a second payment is tested by the next step, which shows
                 // the same popup again: a second 200 gems would match no prefix.
                 ledger.Declare("progress reset compensation", Delta(0, 200), step);
                 t.CloseResetPopup();
             }},
            {"reset popup shown again",
             [](MoneyInvariantTest& t, MoneyLedger&, size_t) {
                 // Paid already (the mark is in the same save as the gems): nothing is declared.
                 t.CloseResetPopup();
             }},
            {"coin shortage bought for gems",
             [](MoneyInvariantTest& t, MoneyLedger& ledger, size_t step) {
                 // Always 250 more than the player has, whatever earlier steps or a resumed run
                 // left: with 300 coins it asks for 550.
                 const long long need = t.Coins() + 250;
                 // At 100 coins per gem, 250 coins come to 2.5 gems, and the purchase charges 3.
                 // Coins and gems are one entry, so neither may be stored without the other.
                 ledger.Declare("coin shortage purchase", Delta(250, -3), step);
                 game::UiCoinControl::instance()->CheckHaveEnoughValue(static_cast<int>(need), false);
                 t.StepSeconds(1.0f);
                 auto* popup = t.OpenPopupOf<game::ComCoinNotEnoughPopup>();
                 ASSERT_NE(popup, nullptr);
                 popup->ClickChildBtn("BuyBtn");
                 t.StepSeconds(1.0f);
             }},
            {"gem spend",
             [](MoneyInvariantTest& t, MoneyLedger& ledger, size_t step) {
                 ledger.Declare("gem spend", Delta(0, -10), step);
                 auto* gems = game::UiDiamondControl::instance();
                 // A failed assertion leaves only this step's function; the script goes on with
                 // the next step, and the entry stays declared.
                 ASSERT_TRUE(gems->CheckHaveEnoughValue(10, false));
                 {
                     const hftest::CaughtLooseCommits played; // the bar's own save, called in a screen's place
                     gems->AddValueForSave(-10);
                 }
                 // Called with 0 because the 10 gems were already taken by the save above; the
                 // ledger expects them to go once.
                 gems->AddValueForEffect(0);
                 t.StepSeconds(0.6f);
             }},
            {"training paid with rider power",
             [](MoneyInvariantTest& t, MoneyLedger& ledger, size_t step) {
                 Wallet power;
                 power.riderPower = -8;
                 ledger.Declare("rider power for training", power, step);
                 // Starts at a value the check below does not accept, so a callback that is never
                 // called fails as well.
                 int answer = -1;
                 {
                     const hftest::CaughtLooseCommits played; // the bar's own payment, called in a screen's place
                     game::UiRiderPowerControl::instance()->CheckHaveEnoughValue(
                         8, [&answer](int a) { answer = a; }, true);
                 }
                 EXPECT_EQ(answer, 1);
                 t.StepSeconds(0.6f);
             }},
            {"mission claim",
             [](MoneyInvariantTest& t, MoneyLedger& ledger, size_t step) {
                 // The finished mission is in the start record: a run that lost it without its
                 // rewards finds no row to claim.
                 ledger.Declare("mission claim Coin,40;Gem,2", Delta(40, 2), step);
                 // Placed under the bars' object, so that it goes with them when the world is
                 // dropped.
                 auto* control = engine::GameObject::Create("Missions", t.hud_->transform())
                                     ->AddComponent<game::UiMissionControl>();
                 control->recordStateModel = t.binder().GetInstance<game::GameRecordStateModel>();
                 // Always the low end of the range, which keeps the missions control the same from
                 // run to run.
                 control->randomRange = [](int lo, int) { return lo; };
                 auto* popup = game::ComPopupManager::ShowPopupOf<game::ComMissionPopup>(
                     game::ComMissionPopup::kTemplatePath, game::PrePopHideType::HideAll, "money test");
                 ASSERT_NE(popup, nullptr);
                 t.StepFrames(2);
                 game::ComMissionItem* row = nullptr;
                 for (game::ComMissionItem* item : popup->items()) {
                     // Picks the row by the mission's id and not by its place; the row found so
                     // far is kept when an item is another mission.
                     row = item->missionId() == "H1" ? item : row;
                 }
                 ASSERT_NE(row, nullptr);
                 row->OnChildBtnClick("claimBtn");
                 // The second press must pay nothing: only one reward is declared, so 80 coins
                 // would match no prefix.
                 row->OnChildBtnClick("claimBtn");
                 t.StepSeconds(3.0f);
                 t.CloseAllPopups();
             }},
            {"store trade, confirmed twice",
             [](MoneyInvariantTest& t, MoneyLedger& ledger, size_t step) {
                 // 10 gems for 500 coins; the second press on the confirmation trades nothing.
                 ledger.Declare("store trade Coins-1", Delta(500, -10), step);
                 auto* store = game::GameStorePopup::Create(game::StoreOpenType::Coins);
                 ASSERT_NE(store, nullptr);
                 t.StepSeconds(1.0f);
                 // The first GEMS-COINS row of kMoneyTradePrices, which gives the 10 gems and 500
                 // coins declared above; change the two together.
                 store->ClickChildBtn("Coins-1");
                 t.StepSeconds(0.5f);
                 auto* confirm = t.OpenPopupOf<game::StoreBuyConfirmPopView>();
                 ASSERT_NE(confirm, nullptr);
                 confirm->ClickChildBtn("ConfirmBtn");
                 confirm->ClickChildBtn("ConfirmBtn");
                 t.StepSeconds(1.0f);
                 t.CloseAllPopups();
                 t.StepSeconds(0.5f);
             }},
            {"daily wheel spin",
             [](MoneyInvariantTest& t, MoneyLedger& ledger, size_t step) {
                 // Every roll lands on the first slot: 150 coins, with the spin used in that save.
                 ledger.Declare("daily wheel Coin,150", Delta(150, 0), step);
                 auto* wheel = engine::GameObject::Create("SpinWheelPopup")->AddComponent<game::GameSpinWheelPopupControl>();
                 // Gives the new wheel some frames to start before its button is pressed.
                 t.StepFrames(30);
                 wheel->OnWheelButtonClick();
                 t.StepSeconds(8.0f);
                 if (wheel != nullptr && engine::Ref<game::GameSpinWheelPopupControl>(wheel).IsAlive()) {
                     engine::Object::Destroy(wheel->gameObject());
                 }
                 t.CloseAllPopups();
                 t.StepSeconds(0.5f);
             }},
            {"bought energy",
             [](MoneyInvariantTest& t, MoneyLedger& ledger, size_t step) {
                 Wallet energy;
                 // On top of 100 this gives 350, above the energyMax of 300. The whole pack must
                 // be stored: a save capped at 300 would equal no prefix.
                 energy.energy = 250;
                 ledger.Declare("energy pack", energy, step);
                 {
                     const hftest::CaughtLooseCommits played; // the bar's own save, called in the store's place
                     game::UiEnergyControl::instance()->AddValueForSaveNoLimite(250);
                 }
                 t.StepSeconds(0.6f);
             }},
        };
    }

    // Shared by the two reset steps, so that both go through exactly the same actions and differ
    // only in what they declare.
    void CloseResetPopup() {
        auto* popup = game::ComPopupManager::ShowPopupOf<game::ComSetLevelPopup>(
            game::ComSetLevelPopup::kTemplatePath, game::PrePopHideType::HideAll, "money test");
        ASSERT_NE(popup, nullptr);
        StepSeconds(1.0f);
        popup->CloseBtnClick();
        StepSeconds(1.5f);
    }

    template <class T> T* OpenPopupOf() {
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            // Looks for the component on each open popup's object and returns the first that has
            // it, or null when none is open; callers assert on that.
            if (auto* typed = popup->gameObject()->GetComponent<T>()) {
                return typed;
            }
        }
        return nullptr;
    }

    void RunSteps(MoneyLedger& ledger, size_t from) {
        const auto steps = Script();
        // Passes the position in the full script even when starting part-way, so entries of a
        // resumed run carry the same step numbers as those of a whole one.
        for (size_t s = from; s < steps.size(); ++s) {
            SCOPED_TRACE(steps[s].name);
            steps[s].run(*this, ledger, s);
        }
    }

    // Every record the journal saw written is the start plus a prefix of what was declared then.
    void ExpectEverySaveSound(const MoneyLedger& ledger, const std::string& run) {
        for (size_t i = 0; i < journal_->saves().size(); ++i) {
            const JournalSave& save = journal_->saves()[i];
            // The journal records saves of other states too, and those texts hold no wallet.
            if (save.stateId != "GameRecordState") {
                continue;
            }
            const auto w = Wallet::FromRecordJson(save.json);
            ASSERT_TRUE(w.has_value());
            // The limit is the number declared at that save, so a change stored before its
            // declaration fails even if a later entry would explain it.
            EXPECT_TRUE(ledger.CommittedPrefix(*w, save.declared).has_value())
                << run << ": save " << i << " holds " << w->ToString() << " after "
                << (save.declared > 0 ? ledger.entries()[save.declared - 1].cause : std::string("nothing"));
        }
    }

    // The first step that stored none of its changes (a step stopped half-way is not redone).
    static size_t ResumeStep(const MoneyLedger& ledger, size_t committed) {
        const auto& entries = ledger.entries();
        // Everything was stored, so the answer lies past the last step and RunSteps does nothing.
        if (committed >= entries.size()) {
            return Script().size();
        }
        const size_t step = entries[committed].step;
        // Tells whether the entry before the first unstored one came from the same step. Example:
        // with gift box and compensation stored, committed is 2; entry 2 belongs to step 3 and
        // entry 1 to step 1, so the run resumes at step 3, passing over the popup step that
        // declares nothing.
        const bool started = committed > 0 && entries[committed - 1].step == step;
        return started ? step + 1 : step;
    }

    void RestoreStart() {
        // Puts back the game record's row alone, the one the wallets are read from.
        fw::testdata::Exec(dbFile, "UPDATE state SET state_data = '" + startJson_ +
                                       "' WHERE state_id = 'GameRecordState'");
    }

    engine::GameObject* hud_ = nullptr;
    std::unique_ptr<MoneyJournalDB> journal_;
    // The game record's text as SetUp stored it, before any step has run.
    std::string startJson_;
};

// The prefix check alone would accept saves that lag behind, so the last comparison also demands
// that the file ends with every declared entry in it.
TEST_F(MoneyInvariantTest, AnUninterruptedRunStoresEveryChangeOnceAndNoHalfOfOne) {
    MoneyLedger ledger(*Wallet::FromRecordJson(startJson_));
    StartWorld(-1, ledger);
    RunSteps(ledger, 0);
    ExpectEverySaveSound(ledger, "whole run");
    EXPECT_EQ(StoredWallet(), ledger.After(ledger.entries().size()));
}

TEST_F(MoneyInvariantTest, ARunKilledAfterAnySaveResumesWithEveryChangeOnceOrNotAtAll) {
    size_t saves = 0;
    {
        MoneyLedger whole(*Wallet::FromRecordJson(startJson_));
        StartWorld(-1, whole);
        RunSteps(whole, 0);
        // The uninterrupted run is only there to count the saves, which gives the range of kill
        // points.
        saves = journal_->saves().size();
    }
    // Guards the loop below, which would prove little if the script hardly saved.
    ASSERT_GT(saves, 4u);
    // Goes up to and including the last save, where the kill should cost nothing and the resumed
    // run has nothing left to do.
    for (size_t kill = 1; kill <= saves; ++kill) {
        SCOPED_TRACE("killed after save " + std::to_string(kill));
        RestoreStart();
        MoneyLedger first(*Wallet::FromRecordJson(startJson_));
        StartWorld(static_cast<int>(kill), first);
        // The script is played to its end even though saves stop reaching the file, so the ledger
        // also holds the entries that were lost; ResumeStep needs them to find where to go on.
        RunSteps(first, 0);
        ExpectEverySaveSound(first, "killed run");

        const Wallet stored = StoredWallet();
        // Reads from the file alone how far the killed run got. No match means the file holds part
        // of an entry or one twice.
        const auto committed = first.CommittedPrefix(stored, first.entries().size());
        ASSERT_TRUE(committed.has_value()) << "the file after the kill holds " << stored.ToString();

        // Starts from what was stored, with no entries, so the resumed run is checked only for
        // what it adds. Killed after the first two entries, it starts at 300 coins and 255 gems.
        MoneyLedger second(stored);
        StartWorld(-1, second);
        EXPECT_EQ(record().coinNum(), stored.coins) << "the reloaded world reads what was stored";
        RunSteps(second, ResumeStep(first, *committed));
        ExpectEverySaveSound(second, "resumed run");
        // Ends the round by comparing the file with the stored wallet plus each change the resumed
        // steps declared, so one lost or paid again after the restart shows here.
        EXPECT_EQ(StoredWallet(), second.After(second.entries().size()));
    }
}

} // namespace moneytest
