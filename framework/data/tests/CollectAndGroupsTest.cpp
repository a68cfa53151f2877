/*
 * Checks how collected game elements are credited to the wallet, the inventory and the progress
 * record, and how item groups answer about upgrade chains and pack prices. SetUp writes config
 * rows to the database file first, because a config model loads its table when it is created, then
 * binds the models and ties the collect signal to its command. A dispatched list therefore runs
 * the real path from signal through command and models to the stored `state` rows. The grant test
 * compares both ends: the values the models hold and the raw stored text.
 */
#include "framework/data/CollectGameElementsCommand.h"
#include "framework/data/CollectGameElementsSignal.h"
#include "framework/data/ItemGroupConfigModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/CommandBinder.h"
#include "runtime/inject/InjectionBinder.h"
#include "testing/engine/EscapedExceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace fw::testdata {
namespace {

class CollectAndGroupsTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // The saddles give no itemType and take the record's default. The tests below rely on
        // coins_pack acting as 500 "soft" currency and on "price" acting as the cost entry of a
        // pack.
        Exec(dbFile, R"(INSERT INTO item_config VALUES
            ('saddle1', '{"id":"saddle1"}'), ('saddle2', '{"id":"saddle2"}'), ('saddle3', '{"id":"saddle3"}'),
            ('crown', '{"id":"crown","itemType":2}'), ('price', '{"id":"price","itemType":3}'),
            ('coins_pack', '{"id":"coins_pack","itemType":1,"itemTypeKey":"soft","quantity":500}'))");
        // "ghost" has no row in item_config on purpose, so it exercises the missing-item path.
        // "bare" holds no price entry, so looking up its cost has to fail.
        Exec(dbFile, R"(INSERT INTO item_group_config VALUES
            ('chain', '{"id":"chain","type":1,"items":["saddle1","saddle2","saddle3"]}'),
            ('pack', '{"id":"pack","type":0,"items":["ghost","crown","price"]}'),
            ('bare', '{"id":"bare","type":0,"items":["crown",""]}'))");
        // The fixture keeps ownership of the database; the binder gets a pointer that does not
        // delete it.
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        BindSignals();
        binder.Bind<IAPConfigModel>().ToSingleton();
        binder.Bind<ItemConfigModel>().ToSingleton();
        binder.Bind<CurrencyStateModel>().ToSingleton();
        binder.Bind<InventoryStateModel>().ToSingleton();
        binder.Bind<RankConfigModel>().ToSingleton();
        binder.Bind<ProgressStateModel>().ToSingleton();
        binder.Bind<ItemGroupConfigModel>().ToSingleton();
        commands = std::make_unique<inject::CommandBinder>(binder);
        commands->Bind<CollectGameElementsSignal>().To<CollectGameElementsCommand>();
        // Records each credit to the wallet as text, so a test can count how often the signal was
        // raised.
        binder.GetInstance<CurrencyIncreasingSignal>()->AddListener(
            [this](const GameElementData& e) { increases.push_back(e.ToString()); });
    }
    void BindSignals() {
        binder.Bind<SyncConfigsSignal>().ToSingleton();
        binder.Bind<SyncStatesSignal>().ToSingleton();
        binder.Bind<CurrencyIncreasingSignal>().ToSingleton();
        binder.Bind<CurrencyDecreasingSignal>().ToSingleton();
        binder.Bind<UpdateCurrencySignal>().ToSingleton();
        binder.Bind<InsufficientCurrencySignal>().ToSingleton();
        binder.Bind<RankUpSignal>().ToSingleton();
        binder.Bind<TopScoreSignal>().ToSingleton();
        binder.Bind<FirstWinInLevelSignal>().ToSingleton();
        binder.Bind<SocialProgressUpdatedSignal>().ToSingleton();
    }
    // The command binder goes first, as it was built on this binder. The models follow in reverse
    // order of binding, and before the base TearDown, because they work on a database pointer that
    // does not own the database.
    void TearDown() override {
        commands.reset();
        binder.Unbind<ItemGroupConfigModel>();
        binder.Unbind<ProgressStateModel>();
        binder.Unbind<InventoryStateModel>();
        binder.Unbind<CurrencyStateModel>();
        binder.Unbind<ItemConfigModel>();
        GameDbTest::TearDown();
    }
    // Uses the plain Dispatch, which gives back no outcome and keeps what was added before a
    // failing element. DispatchGrant is the all-or-nothing way.
    void Collect(std::vector<GameElementData> elements) {
        binder.GetInstance<CollectGameElementsSignal>()->Dispatch(elements);
    }
    inject::InjectionBinder binder;
    std::unique_ptr<inject::CommandBinder> commands;
    std::vector<std::string> increases;
};

TEST_F(CollectAndGroupsTest, EachElementGoesWhereItBelongs) {
    Collect({GameElementData::CreateCurrency("soft", 100), GameElementData::CreateItem("saddle1", 1),
             GameElementData::CreateState("rides", 2), GameElementData::CreateItem("coins_pack", 3),
             GameElementData::CreateItem("crown", 1), GameElementData::CreateItem("ghost", 1)});
    // 100 from the currency element plus 500 from coins_pack. The 3 asked for does not multiply
    // the pack, which would have given 1600.
    EXPECT_EQ(binder.GetInstance<CurrencyStateModel>()->GetCurrencyAmount("soft"), 600)
        << "a currency pack grants its configured amount once";
    // One raise for the plain currency and one for the pack, so a pack is credited through the
    // same signal.
    EXPECT_EQ(increases.size(), 2u);
    auto inventory = binder.GetInstance<InventoryStateModel>();
    EXPECT_EQ(inventory->GetQuantity("saddle1"), 1);
    EXPECT_EQ(inventory->GetQuantity("crown"), 1);
    // A currency pack is turned into money and leaves no entry in the inventory.
    EXPECT_FALSE(inventory->HasItem("coins_pack"));
    EXPECT_EQ(binder.GetInstance<ProgressStateModel>()->GetProgressValue("rides"), 2);
    ExpectLogContains("Skipped an item the item table lacks: [GameElementData: Type=Item, Key=ghost");
}

// Three grants that fail at different points run one after another on the same models, followed by
// one that succeeds. Sharing the models is what shows that a failed grant leaves nothing behind
// for the next.
TEST_F(CollectAndGroupsTest, AGrantIsAllOrNothing) {
    hftest::ExpectEscapedExceptions(); // a listener that throws, on purpose
    auto signal = binder.GetInstance<CollectGameElementsSignal>();
    auto wallet = binder.GetInstance<CurrencyStateModel>();
    auto inventory = binder.GetInstance<InventoryStateModel>();
    auto progress = binder.GetInstance<ProgressStateModel>();
    // Returns the stored JSON unparsed, so the comparisons below catch a change in the text even
    // where the model's value looks the same.
    auto stored = [this](const std::string& id) {
        return QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = '" + id + "'");
    };
    // One element for each of the three records, so an incomplete undo shows up in the wallet, the
    // inventory or the progress.
    const std::vector<GameElementData> prize = {GameElementData::CreateCurrency("soft", 100),
                                                GameElementData::CreateItem("saddle1", 1),
                                                GameElementData::CreateState("rides", 2)};
    // `arrange` prepares the state before the snapshots are taken; `failure` is a part of the text
    // expected in the result, not the whole of it.
    struct Case {
        const char* what;
        std::vector<GameElementData> elements;
        std::function<void()> arrange;
        const char* failure;
    };
    // Set by the last case through its by-reference capture and needed after the loop to remove
    // that listener.
    inject::ListenerId throwing = 0;
    // The order matters: the second case damages the inventory row and the third repairs it. In
    // the first, "ghost" stands third, so 100 soft and one saddle1 are already added and have to
    // be taken back.
    const std::vector<Case> cases = {
        {"an item the item table lacks, after others were added",
         {prize[0], prize[1], GameElementData::CreateItem("ghost", 1), prize[2]},
         [] {},
         "could not add [GameElementData: Type=Item, Key=ghost"},
        {"a record that cannot be written",
         prize,
         [&] {
             // The JSON breaks off after "items":, and Load makes the model meet it. The currency
             // comes before the saddle in the prize, so the wallet has already changed when the
             // inventory refuses.
             Exec(dbFile, R"(UPDATE state SET state_data = '{"items":' WHERE state_id = 'inventoryState')");
             inventory->Load();
         },
         "could not add [GameElementData: Type=Item, Key=saddle1"},
        {"a listener that throws after the elements were added",
         prize,
         [&] {
             Exec(dbFile, R"(UPDATE state SET state_data = '{"items":[]}' WHERE state_id = 'inventoryState')");
             inventory->Load();
             throwing = signal->AddListener([](const auto&) { throw std::runtime_error("disk full"); });
         },
         "disk full"},
    };
    for (const auto& c : cases) {
        // Must run before the snapshots, since two cases rewrite the inventory row themselves and
        // that change is not part of the grant.
        c.arrange();
        const std::string walletBefore = stored("currencyState");
        const std::string inventoryBefore = stored("inventoryState");
        const std::string progressBefore = stored("progressState");
        // A failure comes back in the result, even when a listener threw: the exception's text
        // "disk full" ends up in `failure`.
        const auto result = signal->DispatchGrant(c.elements);
        EXPECT_EQ(result.outcome, GameElementsGrant::Outcome::NothingGranted) << c.what;
        EXPECT_NE(result.failure.find(c.failure), std::string::npos) << c.what << ": " << result.failure;
        EXPECT_EQ(wallet->GetCurrencyAmount("soft"), 0) << c.what;
        EXPECT_EQ(inventory->GetQuantity("saddle1"), 0) << c.what;
        EXPECT_EQ(progress->GetProgressValue("rides"), 0) << c.what;
        EXPECT_EQ(stored("currencyState"), walletBefore) << c.what;
        EXPECT_EQ(stored("inventoryState"), inventoryBefore) << c.what;
        EXPECT_EQ(stored("progressState"), progressBefore) << c.what;
        // No grant may stay open after a failure, or the next dispatch would meet the remains of
        // this one.
        EXPECT_EQ(signal->OpenGrant(), nullptr) << c.what;
    }
    // Left in place, this listener would make the good grant below fail as well.
    signal->RemoveListener(throwing);

    // The same prize now goes through once. A wallet of exactly 100 shows that none of the three
    // failed tries was still counted in memory.
    const auto granted = signal->DispatchGrant(prize);
    EXPECT_TRUE(granted.Granted()) << granted.failure;
    EXPECT_EQ(wallet->GetCurrencyAmount("soft"), 100);
    EXPECT_EQ(inventory->GetQuantity("saddle1"), 1);
    EXPECT_EQ(progress->GetProgressValue("rides"), 2);
    EXPECT_NE(stored("currencyState").find(R"("value":100)"), std::string::npos);
    EXPECT_NE(stored("inventoryState").find(R"("itemConfigId":"saddle1","quantity":1)"), std::string::npos);
    EXPECT_NE(stored("progressState").find(R"("key":"rides","value":2)"), std::string::npos);

    // Dispatched plainly, the elements are still granted one by one.
    Collect({GameElementData::CreateCurrency("soft", 5), GameElementData::CreateItem("ghost", 1)});
    // 100 from the grant plus 5: the unknown "ghost" does not take back the currency added before
    // it.
    EXPECT_EQ(wallet->GetCurrencyAmount("soft"), 105);
}

TEST_F(CollectAndGroupsTest, UpgradeChainsAndPackPrices) {
    auto groups = binder.GetInstance<ItemGroupConfigModel>();
    auto inventory = binder.GetInstance<InventoryStateModel>();
    EXPECT_EQ(groups->GetUsedItemId("chain"), "");
    // saddle3 enters the inventory before saddle2, the reverse of their order in the chain. With
    // both in use, a search in chain order would answer saddle2, so the expected saddle3 proves
    // that inventory order counts.
    inventory->IncreaseQuantity("saddle3", 1);
    inventory->IncreaseQuantity("saddle2", 1);
    inventory->SetItemInUse("saddle2");
    inventory->SetItemInUse("saddle3");
    EXPECT_EQ(groups->GetUsedItemId("chain"), "saddle3") << "the first item in use in the inventory decides";
    // The next upgrade is the member after the given one. The last member and an id outside the
    // chain both give no value.
    EXPECT_EQ(groups->GetNextUpgradeItemId("saddle2", "chain"), "saddle3");
    EXPECT_EQ(groups->GetNextUpgradeItemId("saddle3", "chain"), std::nullopt);
    EXPECT_EQ(groups->GetNextUpgradeItemId("other", "chain"), std::nullopt);

    // The members are tried in order: "ghost" has no row, "crown" is not a price, "price" matches.
    EXPECT_EQ(groups->GetPackCost("pack")->id, "price") << "a member the item table lacks is skipped";
    EXPECT_FALSE(groups->GetPackCost("chain").has_value());
    ExpectLogContains("Attempted to get cost for an item group type that is not a pack: Upgrades");
    EXPECT_FALSE(groups->GetPackCost("bare").has_value());
    ExpectLogContains("Cannot find a pack cost item for item group with id bare");
}

} // namespace
} // namespace fw::testdata
