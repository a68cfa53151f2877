/*
 * Turns the package of a store item into analytics products. Grants and extra grants go one after
 * the other into the same product list, which Send then passes to the game's transaction logger.
 */
#include "online/liveops/GameBEDDNALog.h"

#include "game/core/analytics/GameDDNATransactionData.h"
#include "online/liveops/GameBEStoreItemData.h"

namespace online {

namespace {
void Add(const std::vector<game::BEGrantData>& grants, analytics::Products& products) {
    for (const auto& grant : grants) {
        // Clothing is counted by its ids and ignores grantValue: two ids give two items of amount
        // 1. Other grants need a value above zero.
        if (grant.grantType == "Clothing") {
            for (const auto& id : grant.itemIds) {
                products.AddItem(id, "Clothing", 1);
            }
        } else if (grant.grantValue > 0) {
            products.AddVirtualCurrency(grant.grantType, grant.grantValue);
        }
    }
}
} // namespace

void GameBEDDNALog::TransactionData::Send() const {
    game::GameDDNATransactionData::LunchDDNA(&received, nullptr, true);
}

GameBEDDNALog::TransactionData GameBEDDNALog::CreateTransactionData(const GameBEStoreItemData& item) {
    TransactionData data;
    Add(item.packageData.grants, data.received);
    Add(item.packageData.extraGrants, data.received);
    return data;
}

} // namespace online
