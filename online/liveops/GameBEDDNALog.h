#pragma once
// GameBEDDNALog: the analytics events of backend store items. Static; main thread only.

#include "analytics/Products.h"

namespace online {

class GameBEStoreItemData;

class GameBEDDNALog {
public:
    // The store-purchase transaction of a backend item, ready to send.
    struct TransactionData {
        analytics::Products received;
        void Send() const;
    };

    // What the item's package grants, as received products: currencies and goods by their key,
    // clothing as items of type "Clothing".
    static TransactionData CreateTransactionData(const GameBEStoreItemData& item);
};

} // namespace online
