/*
 * Builds a fresh set of injected models, signals and services for a test on top of the database
 * fixture, and takes it down in reverse. SetUp pins the clock, binds the open database and
 * registers the rest as singletons, so a test and the services it drives share the same instances.
 * Derived fixtures run this SetUp first, add their own bindings and push clean-up functions, which
 * TearDown calls before it unbinds the models underneath.
 */
#pragma once
// Test support of the framework services: the data layer's database fixture with every model,
// signal and service of the wallet, inventory, progress and rewards bound, the collect command
// bound to its signal, and the game's clock over the fixture's manual wall clock.

#include "framework/data/CollectGameElementsCommand.h"
#include "framework/data/CollectGameElementsSignal.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/services/LocalServerTime.h"
#include "framework/services/RestrictionVerifier.h"
#include "framework/services/RewardService.h"
#include "runtime/inject/CommandBinder.h"
#include "runtime/inject/InjectionBinder.h"

#include <memory>
#include <string>

namespace fw::testdata {

class ServiceTest : public GameDbTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, because the lines below use its wall clock and its
        // db.
        GameDbTest::SetUp();
        // A fixed start time keeps countdowns and cooldowns independent of the machine's own
        // clock.
        wallClock().Set(base::DateTime(2024, 3, 10, 12, 0, 0, base::DateTimeKind::Utc));
        // The fixture keeps ownership of db. The binding is only a pointer to it, so the services
        // bound here must not use it after the fixture has released it.
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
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
        binder.Bind<RestrictionsNotMetSignal>().ToSingleton();
        binder.Bind<IServerTime>().ToValue(std::make_shared<LocalServerTime>());
        binder.Bind<IAPConfigModel>().ToSingleton();
        binder.Bind<ItemConfigModel>().ToSingleton();
        binder.Bind<GeneralParameterConfigModel>().ToSingleton();
        binder.Bind<CurrencyStateModel>().ToSingleton();
        binder.Bind<InventoryStateModel>().ToSingleton();
        binder.Bind<RankConfigModel>().ToSingleton();
        binder.Bind<ProgressStateModel>().ToSingleton();
        binder.Bind<RestrictionVerifier>().ToSingleton();
        binder.Bind<RewardConfigModel>().ToSingleton();
        binder.Bind<RewardItemConfigModel>().ToSingleton();
        binder.Bind<RewardStateModel>().ToSingleton();
        binder.Bind<RewardService>().ToSingleton();
        commands = std::make_unique<inject::CommandBinder>(binder);
        commands->Bind<CollectGameElementsSignal>().To<CollectGameElementsCommand>();
    }
    void TearDown() override {
        // The command binder was built over the injection binder, so it goes before any binding is
        // removed.
        commands.reset();
        // The derived fixtures' services may hold the models below, so their bindings are removed
        // first.
        for (auto unbind : unbinders) {
            unbind(binder);
        }
        // Users go before what they use: the reward service first, the plain config models last.
        binder.Unbind<RewardService>();
        binder.Unbind<RewardStateModel>();
        binder.Unbind<RewardItemConfigModel>();
        binder.Unbind<RewardConfigModel>();
        binder.Unbind<RestrictionVerifier>();
        binder.Unbind<ProgressStateModel>();
        binder.Unbind<RankConfigModel>();
        binder.Unbind<InventoryStateModel>();
        binder.Unbind<CurrencyStateModel>();
        binder.Unbind<GeneralParameterConfigModel>();
        binder.Unbind<ItemConfigModel>();
        binder.Unbind<IAPConfigModel>();
        GameDbTest::TearDown();
    }
    void Row(const std::string& table, const std::string& id, const std::string& json) {
        // The table must have exactly two columns, id and JSON. Both texts go into the statement
        // as they are, so they must not contain a single quote.
        Exec(dbFile, "INSERT OR REPLACE INTO " + table + " VALUES ('" + id + "', '" + json + "')");
    }
    std::string Stored(const std::string& id) {
        return QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = '" + id + "'");
    }
    template <class T> std::shared_ptr<T> Get() { return binder.GetInstance<T>(); }
    // Takes fractions, and negative hours to move the clock back.
    void Advance(double hours) { wallClock().Advance(base::TimeSpan::FromHours(hours)); }

    inject::InjectionBinder binder;
    std::unique_ptr<inject::CommandBinder> commands;
    // These are plain function pointers, so a lambda pushed here cannot capture anything and works
    // only on the binder it is given.
    std::vector<void (*)(inject::InjectionBinder&)> unbinders;
};

} // namespace fw::testdata
