/*
 * Rebuilds the store's item data whenever the event control passes in a document, and reads the
 * new packs back out. Init fills a fresh GameBEStoreData, copies the recorded purchases into it
 * and only then swaps it in, so a holder of the old shared pointer keeps a complete object.
 */
#include "online/liveops/GameBEControl.h"

#include "studio/core/debug/BEDebugData.h"
#include "online/liveops/BERawData.h"

namespace online {

// With the debug switch off the first test is already true, and m_Ready is not consulted.
bool GameBEControl::BEReady() { return !studio::BEDebugData::IsEnabled() || Instance()->m_Ready; }

void GameBEControl::Init(const BERawData* data, const std::vector<BEParentEventData>& active) {
    // Purchases in flight keep their records across a refresh.
    auto previous = m_StoreData;
    if (data == nullptr) {
        m_StoreData.reset();
    } else {
        auto store = std::make_shared<GameBEStoreData>(GameBEStoreData::Build(*data, active));
        if (previous) {
            store->CarryPurchases(*previous);
        }
        m_StoreData = std::move(store);
    }
    // Set for a null document too, so a wait for BEReady also ends when there is no document.
    m_Ready = true;
}

std::vector<GameBEStoreItemData> GameBEControl::GetNewpackStoreData() const {
    if (!m_StoreData) {
        return {};
    }
    std::vector<GameBEStoreItemData> items;
    for (const auto& item : m_StoreData->newpackDataList) {
        if (item.parentData.IsActive()) {
            items.push_back(item);
        }
    }
    return items;
}

} // namespace online
