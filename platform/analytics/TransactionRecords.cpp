/*
 * Keeps purchase ids in a map where a newer purchase of a product overwrites the older one, beside
 * a single last id.
 */
#include "platform/analytics/TransactionRecords.h"

namespace platform {

void TransactionRecords::AddRealTransactionRecord(const std::string& productId, const std::string& transactionId) {
    if (productId.empty() || transactionId.empty()) {
        return;
    }
    _records[productId] = transactionId;
    _lastTransactionId = transactionId;
}

std::optional<std::string> TransactionRecords::GetRealTransactionId(const std::string& productId) const {
    if (!productId.empty()) {
        if (const auto it = _records.find(productId); it != _records.end()) {
            return it->second;
        }
    }
    // After ids for gems_1 and then gems_2, an unknown product gets the gems_2 id.
    return _lastTransactionId;
}

} // namespace platform
