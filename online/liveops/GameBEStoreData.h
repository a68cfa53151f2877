#pragma once
// GameBEStoreData: the backend's items of the running parent events, as the store uses them: sales
// of store items, new packs and new in-app items, and the item being bought per store id. Made by
// the backend control (GameBEControl) each time the running events change; main thread only.

#include "online/liveops/GameBEStoreItemData.h"

#include <map>
#include <vector>

namespace online {

struct BERawData;

class GameBEStoreData {
public:
    std::vector<GameBEStoreItemData> saleDataList;
    std::vector<GameBEStoreItemData> newpackDataList;
    std::vector<GameBEStoreItemData> newIapDataList;

    // The items of the running events (items whose package the document lacks are left out).
    static GameBEStoreData Build(const BERawData& data, const std::vector<BEParentEventData>& active);

    // The sale item of a store id; null when none runs.
    const GameBEStoreItemData* GetSaleItemData(int storeId) const;
    // Records the item as being bought under its store id while its parent event runs; for an
    // event that no longer runs, forgets that store id instead. In memory only: the purchase
    // ledger keeps a copy with the purchase (IAPPurchaseDoneCommand::PurchaseStartPackage), from
    // which an answer after the event ended, or after a restart, is granted.
    void AddPurchaseData(const GameBEStoreItemData& item);
    const GameBEStoreItemData* GetPurchaseData(int storeId) const;
    void RemovePurchaseData(int storeId);
    // Takes over the purchases recorded in an earlier store data (those of running events).
    void CarryPurchases(const GameBEStoreData& earlier);

private:
    std::map<int, GameBEStoreItemData> m_PurchaseData;
};

} // namespace online
