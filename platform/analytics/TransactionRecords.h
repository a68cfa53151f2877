#pragma once
// TransactionRecords: the store's transaction id of each product's latest purchase, and the id
// recorded last, so that a later store-purchase analytics event can carry the store's id. Memory
// only; the event migration keeps one per engine world (EventMigrationUtil::Transactions).

#include <map>
#include <optional>
#include <string>

namespace platform {

class TransactionRecords {
public:
    // Nothing when either id is empty.
    void AddRealTransactionRecord(const std::string& productId, const std::string& transactionId);
    // The product's id, else the one recorded last (none before any).
    std::optional<std::string> GetRealTransactionId(const std::string& productId) const;

    const std::map<std::string, std::string>& Records() const { return _records; }
    const std::optional<std::string>& LastTransactionId() const { return _lastTransactionId; }

private:
    std::map<std::string, std::string> _records;
    std::optional<std::string> _lastTransactionId;
};

} // namespace platform
