#include "framework/services/store/IAPLedgerStateModel.h"

#include <algorithm>

namespace fw {

bool IAPLedgerStateModel::IsProcessed(const std::string& transactionId) {
    const auto& ids = Data().transactionIds;
    return !transactionId.empty() && std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

bool IAPLedgerStateModel::MarkProcessed(const std::string& transactionId) {
    if (transactionId.empty() || IsProcessed(transactionId)) {
        return false;
    }
    auto before = SnapshotRecord();
    auto& ids = Data().transactionIds;
    ids.push_back(transactionId);
    if (ids.size() > MaxTransactions) {
        ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(ids.size() - MaxTransactions));
    }
    if (!Save()) {
        RestoreRecord(std::move(before));
        return false;
    }
    return true;
}

bool IAPLedgerStateModel::Forget(const std::string& transactionId) {
    auto& ids = Data().transactionIds;
    auto it = std::find(ids.begin(), ids.end(), transactionId);
    if (it == ids.end()) {
        return false;
    }
    ids.erase(it);
    return Save();
}

} // namespace fw
