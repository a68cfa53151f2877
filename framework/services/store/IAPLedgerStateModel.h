#pragma once
// The ledger of in-app purchases (state "iapLedgerState"). Every store transaction passes two
// states: delivered (the store reported it bought; the entry carries the product and the discount
// the purchase started with) and granted (what it bought reached the player). The granted mark is
// written in the same database commit as the grant itself (GrantTogether), so a process killed at
// any point neither grants a transaction twice nor loses it: a delivered entry is granted when the
// store delivers it again or when billing is ready at a later start (BillingReadyCommand, with the
// receipt kept here); its purchase stays unconsumed until granted. A commit of a grant that failed
// leaves every record it held as it was, in memory too, so the transaction is granted once, later.
// A granted id grants nothing; ids of non-consumables are kept for good, since the store replays
// those at every restore. Records written before the two states read their ids as granted.
//
// Each purchase the player started is kept as a pending entry (product, discount, the game's record
// of what the press sells) until its outcome arrives, also across a restart. The store names no
// press, so a delivery of the product being bought in this run takes that product's newest entry
// (the press it answers) and any other delivery (late, redelivered, handed in at a start) the
// oldest of this run's, else the oldest; once the start's restore has handed in what the store
// keeps, the entries of earlier runs that nothing took are dropped, but for those that keep a
// package (a deferred purchase, delivered after the restore, is granted by it). In memory only, the
// product of the purchase in progress in this run, for outcomes without transaction id. A
// cross-context singleton; main thread only.

#include "framework/data/IStateData.h"
#include "framework/data/StateModel.h"
#include "runtime/json/JsonFields.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {

// A transaction the store delivered that is not granted yet.
struct IAPDeliveredEntry {
    std::string transactionId;
    std::string productId;
    double discount = 0;
    // The store's signature of the purchase, checked again when the grant is retried at a start.
    // Empty in records written before it was kept; such entries wait for the store's redelivery.
    std::string receipt;
    // The game's own record of what the press sold (a JSON text the game reads); empty for none.
    std::string package;

    HF_JSON_FIELDS(IAPDeliveredEntry, transactionId, productId, discount, receipt, package)
};

// A purchase the player started whose outcome has not arrived.
struct IAPPendingPurchase {
    std::string productId;
    double discount = 0;
    // The game's own record of what the press sells (IAPDeliveredEntry::package).
    std::string package;
    // In memory only: started in this run (entries read from the file are of earlier runs).
    bool startedThisRun = false;

    HF_JSON_FIELDS(IAPPendingPurchase, productId, discount, package)
};

struct IAPLedgerStateData : IStateData {
    // Granted transactions, newest last.
    std::vector<std::string> transactionIds;
    std::vector<IAPDeliveredEntry> delivered;
    // Purchases started and not answered, oldest first; a product may have several.
    std::vector<IAPPendingPurchase> pending;
    // Granted transactions of non-consumables, kept for good: the store replays them at every
    // restore. Records written before it hold them in transactionIds.
    std::vector<std::string> ownedTransactionIds;

    std::string GetStateName() const override { return "iapLedgerState"; }
    std::string ToLogString() const override {
        return "IAPLedgerStateData: " + std::to_string(transactionIds.size() + ownedTransactionIds.size()) +
               " granted, " +
               std::to_string(delivered.size()) + " delivered, " + std::to_string(pending.size()) +
               " pending";
    }
    IAPLedgerStateData Clone() const { return *this; }

    HF_JSON_FIELDS(IAPLedgerStateData, transactionIds, delivered, pending, ownedTransactionIds)
};

class IAPLedgerStateModel : public StateModel<IAPLedgerStateData> {
public:
    // The oldest granted ids of consumables are dropped beyond this many (a store redelivers recent
    // outcomes of consumed purchases only). Ids of non-consumables are never dropped.
    static constexpr std::size_t MaxTransactions = 1000;
    // Pending purchases kept at most (the oldest goes first).
    static constexpr std::size_t MaxPending = 20;

    // The transaction was granted (on this start or an earlier one).
    bool IsGranted(const std::string& transactionId);
    // The transaction was delivered and waits for its grant.
    bool IsDelivered(const std::string& transactionId);
    const IAPDeliveredEntry* Delivered(const std::string& transactionId);
    std::vector<IAPDeliveredEntry> DeliveredEntries() { return Data().delivered; }

    // Records the delivery (once) and saves; the product's pending purchase it answers (the newest
    // when the product is being bought in this run, else the oldest of this run's, else the oldest),
    // when there is one, gives the
    // entry its discount and package and ends (the others wait for their own outcomes). False for an
    // empty id, a granted one, or when the record could not be saved (nothing recorded then).
    bool RecordDelivered(const std::string& transactionId, const std::string& productId,
                         const std::string& receipt = {});
    // The discount the transaction's purchase started with; 0 without one.
    double DiscountOf(const std::string& transactionId);

    // Runs grant (which changes and saves the player's records) and marks the transaction granted,
    // all in one commit (the registered grant commit, else the database's SaveTogether). False, with
    // nothing marked, when the id is empty or granted already, when grant answers false or a
    // listener refused it (RefuseGrant), or when the commit failed (logged); the ledger's record is
    // then as it was, the transaction delivered, and the grant commit puts back the records it holds.
    bool GrantTogether(const std::string& transactionId, const std::function<bool()>& grant);
    // As GrantTogether for an answer without a transaction id the ledger could record: the pending
    // entry the answer takes (the one a delivery of the product answers) goes in the grant's commit,
    // and the purchase in progress ends before grant runs. False as GrantTogether (the id aside);
    // the ledger's record is then as it was, the press pending still.
    bool GrantUntracked(const std::string& productId, const std::function<bool()>& grant);
    // Inside a grant: a listener cannot grant what was bought (a table row it needs is broken); the
    // grant fails and its transaction stays delivered and unconsumed for a later start.
    void RefuseGrant(const std::string& reason);
    // The refusal made since the last call (empty for none), cleared.
    std::string TakeGrantRefusal() { return std::exchange(_grantRefusal, std::string()); }
    // Inside a grant: what the grant shows or sends once it is stored (its popup, its analytics
    // event, the copy for other devices). The purchase command runs them once the grant's commit
    // held and drops them when it failed, so nothing is shown or sent for a grant that was undone.
    void AfterGrant(std::function<void()> effect) { _afterGrant.push_back(std::move(effect)); }
    std::vector<std::function<void()>> TakeAfterGrant() { return std::exchange(_afterGrant, {}); }
    // The one commit a grant runs in: the game's holds the records its purchase listeners change and
    // puts them (and its bars) back in memory when the commit fails. False for a failed commit.
    using GrantCommit = std::function<bool(const std::function<bool()>& writes)>;
    void set_GrantCommit(GrantCommit commit) { _grantCommit = std::move(commit); }
    // Marks a delivered transaction granted without a grant of its own (nothing was due); saves.
    bool MarkProcessed(const std::string& transactionId);
    // Takes back a granted or delivered id, so that a redelivery grants it (tests, support tools).
    bool Forget(const std::string& transactionId);

    // The player starts buying the product: a pending entry of its own (with the discount and the
    // package the sources give now) until its outcome arrives. A time-out ends none, so a late
    // answer finds its discount.
    void BeginPurchase(const std::string& productId);
    // The product of the purchase in progress in this run; empty for none.
    const std::string& InProgressProductId() const { return _inProgressProductId; }
    // True when a purchase of the product was started in this run and not yet answered.
    bool IsInProgress(const std::string& productId) const {
        return !productId.empty() && productId == _inProgressProductId;
    }
    // The oldest stored pending purchase of the product (this run or an earlier one), if any.
    std::optional<IAPPendingPurchase> OldestPending(const std::string& productId);
    // The purchase in progress in this run is answered.
    void EndPurchase() { _inProgressProductId.clear(); }
    // A purchase of the product ended without a sale (cancelled, failed): its newest pending entry
    // goes, the one the store has just answered.
    void DropPending(const std::string& productId);
    // The start asks the store to restore (BillingReadyCommand): once it has handed in what it
    // keeps (EndStartRestore), the stored pending entries of earlier runs that no delivery took are
    // dropped.
    void BeginStartRestore() { _startRestoreAsked = true; }
    // A restore answered: after the start's own successful one, drops those entries (saved).
    void EndStartRestore(bool succeeded);

    // How many stored pending purchases the product has.
    std::size_t PendingCount(const std::string& productId);

    // Where the discount of a starting purchase comes from (the game's running sale); 0 without.
    void set_DiscountSource(std::function<double(const std::string& productId)> source) {
        _discountSource = std::move(source);
    }
    // Where the package of a starting purchase comes from (the game's record, as JSON text, of the
    // backend pack the press sells); empty without.
    void set_PackageSource(std::function<std::string(const std::string& productId)> source) {
        _packageSource = std::move(source);
    }
    // Whether the game sells the product through one of its store items (registered by the game at
    // start); without one, every product the configuration knows counts as sold.
    void set_SellsProduct(std::function<bool(const std::string& productId)> sells) { _sellsProduct = std::move(sells); }
    bool SellsProduct(const std::string& productId) const { return !_sellsProduct || _sellsProduct(productId); }

private:
    void MarkGrantedInMemory(const std::string& transactionId);
    // Runs grant, then mark (the ledger's own change, saved), in one commit; puts the ledger's
    // record back when either answers false, a listener refused the grant or the commit failed.
    // `granted` tells whether the grant itself held.
    bool CommitGrant(const std::function<bool()>& grant, const std::function<bool()>& mark, bool& granted);
    // The pending entry a delivery of the product answers: the newest while the product is being
    // bought in this run, else the oldest; end() for none.
    std::vector<IAPPendingPurchase>::iterator PendingAnswered(const std::string& productId);
    // Whether the store keeps the product's purchase for good (a non-consumable). A product the
    // store does not know counts as kept: its id then stays, which only costs room.
    static bool KeptForGood(const std::string& productId);

    std::string _inProgressProductId;
    std::string _grantRefusal;
    std::vector<std::function<void()>> _afterGrant;
    bool _startRestoreAsked = false;
    GrantCommit _grantCommit;
    std::function<double(const std::string&)> _discountSource;
    std::function<std::string(const std::string&)> _packageSource;
    std::function<bool(const std::string&)> _sellsProduct;
};

} // namespace fw
