/*
 * Moves each purchase through the ledger's lists: BeginPurchase adds a pending entry,
 * RecordDelivered turns it into a delivered one, and GrantTogether replaces that by a granted id.
 * GrantUntracked goes from pending straight to the grant when there is no transaction id.
 * PendingAnswered decides for both which press an answer belongs to. Changes are made in memory
 * first and then saved; the recording and granting paths take a snapshot beforehand and put it
 * back on failure, so memory does not run ahead of the file.
 */
#include "framework/services/store/IAPLedgerStateModel.h"

#include "framework/data/LooseCommit.h"
#include "framework/services/platform/PlatformBridges.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace fw {

namespace {
// Its saves commit inside one player action (LooseCommit.h).
[[maybe_unused]] const bool kLedgerCountsAsOwned = fw::CountAsOwned("iapLedgerState");
} // namespace

bool IAPLedgerStateModel::IsGranted(const std::string& transactionId) {
    // An empty id is never granted, so the methods that record or grant test for it separately.
    if (transactionId.empty()) {
        return false;
    }
    const auto& data = Data();
    const auto& ids = data.transactionIds;
    const auto& owned = data.ownedTransactionIds;
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end() ||
           std::find(owned.begin(), owned.end(), transactionId) != owned.end();
}

bool IAPLedgerStateModel::KeptForGood(const std::string& productId) {
    // Without a product there is nothing to ask the store about; the id then goes to the list
    // limited by MaxTransactions.
    if (productId.empty()) {
        return false;
    }
    // Without the store's bridge a product counts as kept for good: its transaction never grants again.
    IBillingBridge* billing = base::Provided<IBillingBridge>::Get();
    return billing == nullptr || !billing->IsConsumable(productId);
}

// The pointer leads into the delivered list and holds only until that list changes.
const IAPDeliveredEntry* IAPLedgerStateModel::Delivered(const std::string& transactionId) {
    if (transactionId.empty()) {
        return nullptr;
    }
    for (const auto& entry : Data().delivered) {
        if (entry.transactionId == transactionId) {
            return &entry;
        }
    }
    return nullptr;
}

bool IAPLedgerStateModel::IsDelivered(const std::string& transactionId) {
    return Delivered(transactionId) != nullptr;
}

// Granting erases the delivered entry, so the discount must be read before or during the grant;
// afterwards this gives 0.
double IAPLedgerStateModel::DiscountOf(const std::string& transactionId) {
    const IAPDeliveredEntry* entry = Delivered(transactionId);
    return entry != nullptr ? entry->discount : 0.0;
}

bool IAPLedgerStateModel::RecordDelivered(const std::string& transactionId, const std::string& productId,
                                          const std::string& receipt) {
    // Tested before the pending list is touched, so a replay of a granted transaction uses up no
    // press.
    if (transactionId.empty() || IsGranted(transactionId)) {
        return false;
    }
    // A repeated delivery is a success but takes no further pending entry; otherwise two reports
    // of one transaction would use up two presses.
    if (IsDelivered(transactionId)) {
        auto& delivered = Data().delivered;
        auto known = std::find_if(delivered.begin(), delivered.end(),
                                  [&](const IAPDeliveredEntry& e) { return e.transactionId == transactionId; });
        // An entry recorded without its receipt takes the one the store delivers now, so that a
        // later start can retry its grant by itself.
        if (known != delivered.end() && known->receipt.empty() && !receipt.empty()) {
            known->receipt = receipt;
            Save();
        }
        return true;
    }
    // Taken before the pending entry is erased, because a failed save must undo both the removal
    // there and the addition to the delivered list.
    auto before = SnapshotRecord();
    auto& data = Data();
    IAPDeliveredEntry entry{transactionId, productId, 0.0, receipt, {}};
    auto pending = PendingAnswered(productId);
    if (pending != data.pending.end()) {
        // Copied before the erase, which invalidates the iterator. A press begun at discount 0.2
        // gives the entry 0.2; without a press it stays 0.0 with no package.
        entry.discount = pending->discount;
        entry.package = pending->package;
        data.pending.erase(pending);
    }
    data.delivered.push_back(std::move(entry));
    if (!Save()) {
        RestoreRecord(std::move(before));
        return false;
    }
    return true;
}

// Changes memory only: the caller saves, and restores its snapshot if that fails. An id with no
// delivered entry has no known product and goes to the limited list.
void IAPLedgerStateModel::MarkGrantedInMemory(const std::string& transactionId) {
    auto& data = Data();
    const IAPDeliveredEntry* entry = Delivered(transactionId);
    if (entry != nullptr && KeptForGood(entry->productId)) {
        data.delivered.erase(std::remove_if(data.delivered.begin(), data.delivered.end(),
                                            [&](const IAPDeliveredEntry& e) { return e.transactionId == transactionId; }),
                             data.delivered.end());
        data.ownedTransactionIds.push_back(transactionId);
        return;
    }
    data.delivered.erase(std::remove_if(data.delivered.begin(), data.delivered.end(),
                                        [&](const IAPDeliveredEntry& e) { return e.transactionId == transactionId; }),
                         data.delivered.end());
    auto& ids = data.transactionIds;
    ids.push_back(transactionId);
    if (ids.size() > MaxTransactions) {
        // Drops from the front, where the oldest ids are: the 1001st id pushes out one.
        ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(ids.size() - MaxTransactions));
    }
}

bool IAPLedgerStateModel::CommitGrant(const std::function<bool()>& grant, const std::function<bool()>& mark,
                                      bool& granted) {
    auto before = SnapshotRecord();
    granted = false;
    // Cleared first so that an earlier refusal cannot fail this grant; one made during it stays
    // readable through TakeGrantRefusal.
    _grantRefusal.clear();
    const auto writes = [&] {
        granted = grant();
        // A listener's refusal overrides a grant that answered true, and mark is then skipped.
        if (granted && !_grantRefusal.empty()) {
            granted = false;
        }
        return granted && mark();
    };
    // The database is used without a test here, so callers check it before they come in.
    const bool committed = _grantCommit ? _grantCommit(writes) : _gameDB->SaveTogether(writes);
    // The two flags differ when the grant held but its mark or the commit failed; callers log just
    // that case.
    if (granted && committed) {
        return true;
    }
    RestoreRecord(std::move(before));
    return false;
}

bool IAPLedgerStateModel::GrantTogether(const std::string& transactionId, const std::function<bool()>& grant) {
    if (transactionId.empty() || IsGranted(transactionId)) {
        return false;
    }
    if (!_gameDB) {
        engine::Debug::LogError("IAPLedgerStateModel: no database; transaction " +
                                engine::SystemInfo::MaskSecret(transactionId) + " is not granted now");
        return false;
    }
    bool granted = false;
    // Runs after the grant inside the same commit, so the delivered entry with its discount and
    // package is still there while the grant runs.
    const auto mark = [&] {
        MarkGrantedInMemory(transactionId);
        return Save();
    };
    if (CommitGrant(grant, mark, granted)) {
        return true;
    }
    // Nothing of it reached the file: the transaction is delivered again, in memory too, so a
    // redelivery in this run or a later start grants it.
    if (granted) {
        engine::Debug::LogError("IAPLedgerStateModel: the grant of transaction " +
                                engine::SystemInfo::MaskSecret(transactionId) +
                                " could not be saved; it stays delivered and is granted later");
    }
    return false;
}

// With no id there is nothing to recognise a repeat by: each call runs the grant, so call it once
// per answer.
bool IAPLedgerStateModel::GrantUntracked(const std::string& productId, const std::function<bool()>& grant) {
    if (!_gameDB) {
        engine::Debug::LogError("IAPLedgerStateModel: no database; " +
                                engine::SystemInfo::MaskSecret(productId) + " is not granted now");
        return false;
    }
    bool granted = false;
    // The press the answer takes (the newest while the product is being bought), as a recorded
    // delivery takes it, then the purchase ends and the grant runs; none to take writes nothing.
    const auto takeThenGrant = [&] {
        // Must come before EndPurchase, which clears the product in progress and would turn the
        // choice from the newest press to an older one.
        auto answered = PendingAnswered(productId);
        const bool taken = answered != Data().pending.end();
        if (taken) {
            Data().pending.erase(answered);
        }
        if (IsInProgress(productId)) {
            EndPurchase();
        }
        // When a press was taken, its removal has to be saved before the grant may run.
        return (!taken || Save()) && grant();
    };
    // The second callback has nothing to mark, since the ledger's own change was already saved in
    // the first.
    if (CommitGrant(
            takeThenGrant, [] { return true; }, granted)) {
        return true;
    }
    if (granted) {
        engine::Debug::LogError("IAPLedgerStateModel: the grant of " +
                                engine::SystemInfo::MaskSecret(productId) +
                                " could not be saved; its press stays pending");
    }
    return false;
}

void IAPLedgerStateModel::RefuseGrant(const std::string& reason) {
    engine::Debug::LogError("IAPLedgerStateModel: the grant is refused: " + reason);
    // The first reason is kept. An empty one becomes "refused", because CommitGrant recognises a
    // refusal by its text not being empty.
    if (_grantRefusal.empty()) {
        _grantRefusal = reason.empty() ? std::string("refused") : reason;
    }
}

bool IAPLedgerStateModel::MarkProcessed(const std::string& transactionId) {
    if (transactionId.empty() || IsGranted(transactionId)) {
        return false;
    }
    auto before = SnapshotRecord();
    MarkGrantedInMemory(transactionId);
    if (!Save()) {
        RestoreRecord(std::move(before));
        return false;
    }
    return true;
}

// Searches the delivered list and both granted lists; an id found in none gives false without a
// save. A pending entry the delivery took is not brought back.
bool IAPLedgerStateModel::Forget(const std::string& transactionId) {
    auto& data = Data();
    auto& ids = data.transactionIds;
    auto& owned = data.ownedTransactionIds;
    const auto idsBefore = ids.size() + owned.size();
    const auto deliveredBefore = data.delivered.size();
    ids.erase(std::remove(ids.begin(), ids.end(), transactionId), ids.end());
    owned.erase(std::remove(owned.begin(), owned.end(), transactionId), owned.end());
    data.delivered.erase(std::remove_if(data.delivered.begin(), data.delivered.end(),
                                        [&](const IAPDeliveredEntry& e) { return e.transactionId == transactionId; }),
                         data.delivered.end());
    if (ids.size() + owned.size() == idsBefore && data.delivered.size() == deliveredBefore) {
        return false;
    }
    return Save();
}

void IAPLedgerStateModel::BeginPurchase(const std::string& productId) {
    // Set even for an empty id, which thus ends any purchase in progress.
    _inProgressProductId = productId;
    if (productId.empty()) {
        return;
    }
    // A negative discount from the source counts as 0.
    const double discount = _discountSource ? std::max(0.0, _discountSource(productId)) : 0.0;
    std::string package = _packageSource ? _packageSource(productId) : std::string();
    auto& pending = Data().pending;
    pending.push_back({productId, discount, std::move(package), true});
    // The limit covers all products together: the 21st press drops the oldest, whichever product
    // it was for.
    if (pending.size() > MaxPending) {
        pending.erase(pending.begin());
    }
    // The entry stays in memory after a failed save, so an answer in this run still finds its
    // discount.
    if (!Save()) {
        engine::Debug::LogError("IAPLedgerStateModel: the purchase of " + productId +
                                " could not be recorded; a late outcome grants without its discount");
    }
}

// Returns a copy, which stays usable after the list changes; unlike PendingAnswered it does not
// prefer presses of this run.
std::optional<IAPPendingPurchase> IAPLedgerStateModel::OldestPending(const std::string& productId) {
    for (const auto& p : Data().pending) {
        if (p.productId == productId) {
            return p;
        }
    }
    return std::nullopt;
}

void IAPLedgerStateModel::DropPending(const std::string& productId) {
    auto& pending = Data().pending;
    auto newest = std::find_if(pending.rbegin(), pending.rend(),
                               [&](const IAPPendingPurchase& p) { return p.productId == productId; });
    if (newest == pending.rend()) {
        return;
    }
    // The base of a reverse iterator points one past its element, so it is advanced once first.
    // With A, B, A pending, dropping A removes the third entry.
    pending.erase(std::next(newest).base());
    Save();
}

std::vector<IAPPendingPurchase>::iterator IAPLedgerStateModel::PendingAnswered(const std::string& productId) {
    auto& pending = Data().pending;
    const auto ofProduct = [&](const IAPPendingPurchase& p) { return p.productId == productId; };
    // With A (earlier run), A (this run), A (this run) pending, the third is taken while A is
    // being bought, and the second otherwise.
    if (IsInProgress(productId)) {
        auto newest = std::find_if(pending.rbegin(), pending.rend(), ofProduct);
        return newest == pending.rend() ? pending.end() : std::next(newest).base();
    }
    // A press of this run before one of an earlier run, whose discount was offered to another sale.
    auto ofThisRun = std::find_if(pending.begin(), pending.end(),
                                  [&](const IAPPendingPurchase& p) { return ofProduct(p) && p.startedThisRun; });
    return ofThisRun != pending.end() ? ofThisRun : std::find_if(pending.begin(), pending.end(), ofProduct);
}

void IAPLedgerStateModel::EndStartRestore(bool succeeded) {
    // The exchange uses up the start's request even when the restore failed, so a later restore in
    // this run drops nothing unless BeginStartRestore is called again.
    if (!std::exchange(_startRestoreAsked, false) || !succeeded) {
        return;
    }
    auto& pending = Data().pending;
    const auto before = pending.size();
    // An entry that keeps what its press sold waits on: a deferred purchase is delivered after the
    // restore and needs its package to be granted.
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [](const IAPPendingPurchase& p) { return !p.startedThisRun && p.package.empty(); }),
                  pending.end());
    if (pending.size() == before) {
        return;
    }
    engine::Debug::Log("IAPLedgerStateModel: " + std::to_string(before - pending.size()) +
                       " purchase(s) of earlier runs without a package got no outcome from the store; they are "
                       "dropped");
    if (!Save()) {
        engine::Debug::LogError("IAPLedgerStateModel: dropping the unanswered purchases of earlier runs "
                                "could not be saved; the next start drops them");
    }
}

// Counts presses of this run and of earlier ones alike.
std::size_t IAPLedgerStateModel::PendingCount(const std::string& productId) {
    const auto& pending = Data().pending;
    return static_cast<std::size_t>(std::count_if(
        pending.begin(), pending.end(), [&](const IAPPendingPurchase& p) { return p.productId == productId; }));
}

} // namespace fw
