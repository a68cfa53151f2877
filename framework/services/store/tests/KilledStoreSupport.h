#pragma once
// Test support for stops of the process: the store fixture over a journal database that can die
// after a given commit (later writes and store calls are lost), and the next start, which reads
// every record from the file again and starts billing without a restore.

#include "framework/services/store/BillingReadyCommand.h"
#include "framework/services/store/tests/StoreTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "testing/money/MoneyJournalDB.h"

#include <memory>

namespace fw::storetest {

class KilledStoreTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        retryPlatform_ = engine::Application::platform();
        engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
    }
    void TearDown() override {
        engine::Application::set_platform(retryPlatform_);
        sdk::BillingSdk::Current().set_ProcessAlive(nullptr);
        UseRetryDatabase(db.get());
        retryJournal_.reset();
        StoreTest::TearDown();
    }
    void UseRetryDatabase(IGameDB* target) {
        binder.Unbind<IGameDB>();
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(target));
    }
    // A process that dies after `commits` commits: later writes and store calls are lost.
    void StartKilledAfter(int commits) {
        retryJournal_ = std::make_unique<moneytest::MoneyJournalDB>(*db);
        retryJournal_->set_killAfterSaves(commits);
        UseRetryDatabase(retryJournal_.get());
        moneytest::MoneyJournalDB* journal = retryJournal_.get();
        sdk::BillingSdk::Current().set_ProcessAlive([journal] { return !journal->killed(); });
        RebindRetryRecords();
    }
    // The next start: records read from the file, billing started again and ready; no restore.
    void StartWithoutRestore() {
        ReadRetryRecordsFromFile();
        StartBillingWithoutRestore();
    }
    // What the next process reads before billing starts.
    void ReadRetryRecordsFromFile() {
        sdk::BillingSdk::Current().set_ProcessAlive(nullptr);
        UseRetryDatabase(db.get());
        RebindRetryRecords();
    }
    void StartBillingWithoutRestore() {
        auto& agent = sdk::BillingSdk::Current();
        agent.SimulateRestart();
        // The ready command runs as the ready signal runs it, before the store's queued answers.
        agent.Initialise(0);
        binder.Create<BillingReadyCommand>()->Execute();
        StepFrames(2);
    }
    void RebindRetryRecords() {
        binder.Unbind<CurrencyStateModel>();
        binder.Bind<CurrencyStateModel>().ToSingleton();
        binder.Unbind<InventoryStateModel>();
        binder.Bind<InventoryStateModel>().ToSingleton();
        binder.Unbind<IAPLedgerStateModel>();
        binder.Bind<IAPLedgerStateModel>().ToSingleton();
        binder.Unbind<SettingsStateModel>();
        binder.Bind<SettingsStateModel>().ToSingleton();
        // The groups answer which step is in use from the new inventory.
        binder.Unbind<ItemGroupConfigModel>();
        binder.Bind<ItemGroupConfigModel>().ToSingleton();
        // The store manager of the new process takes the new records.
        binder.Unbind<StoreManager>();
        binder.Unbind<IStoreManager>();
        binder.Bind<IStoreManager>().Bind<StoreManager>().To<StoreManager>().ToSingleton();
    }
    engine::RuntimePlatform retryPlatform_{};
    std::unique_ptr<moneytest::MoneyJournalDB> retryJournal_;
};

} // namespace fw::storetest
