#pragma once
// The ledger of in-app purchases already granted (state "iapLedgerState"): the store's transaction
// ids, newest last, so that an outcome the store delivers again grants nothing the second time, on
// this start or a later one. Beside the stored ids it holds, in memory only, the product of the
// purchase the player started last: an outcome without transaction id is granted only when it
// names that product. A cross-context singleton; main thread only.

#include "framework/data/IStateData.h"
#include "framework/data/StateModel.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace fw {

struct IAPLedgerStateData : IStateData {
    std::vector<std::string> transactionIds;

    std::string GetStateName() const override { return "iapLedgerState"; }
    std::string ToLogString() const override {
        return "IAPLedgerStateData: " + std::to_string(transactionIds.size()) + " transactions";
    }
    IAPLedgerStateData Clone() const { return *this; }

    HF_JSON_FIELDS(IAPLedgerStateData, transactionIds)
};

class IAPLedgerStateModel : public StateModel<IAPLedgerStateData> {
public:
    // The oldest ids are dropped beyond this many (a store redelivers recent outcomes only).
    static constexpr std::size_t MaxTransactions = 1000;

    bool IsProcessed(const std::string& transactionId);
    // Records the id and saves; false (nothing recorded) for an empty id, one already recorded, or
    // when the record could not be saved.
    bool MarkProcessed(const std::string& transactionId);
    // Takes back an id whose grant failed, so that a redelivery may grant it.
    bool Forget(const std::string& transactionId);

    void BeginPurchase(const std::string& productId) { _pendingProductId = productId; }
    const std::string& PendingProductId() const { return _pendingProductId; }
    // True when a purchase of the product was started and not yet answered.
    bool IsPending(const std::string& productId) const {
        return !productId.empty() && productId == _pendingProductId;
    }
    void EndPurchase() { _pendingProductId.clear(); }

private:
    std::string _pendingProductId;
};

} // namespace fw
