/*
 * Logs what a bought in-app item gave and opens the gift popup. The result only tells whether the
 * popup opened.
 */
#include "online/liveops/GameCampaignNewIAPBuy.h"

#include "game/core/GameRewardData.h"
#include "game/ui/ComPopupManager.h"
#include "online/liveops/BELogger.h"
#include "online/liveops/GameBEStoreItemData.h"
#include "runtime/engine/core/Templates.h"

#include <string>

namespace online {

bool GameCampaignNewIAPBuy::PurchaseFlyEffect(const game::GameRewardData& gift, const GameBEStoreItemData& item) {
    BELogger::Log("gift of new in-app item " + std::to_string(item.itemData.beEventID) + ": " +
                  std::to_string(gift.rewardDic.size() + gift.gainCoinClotheData.size() +
                                 gift.gainDiamondClotheData.size()) +
                  " entries");
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    if (popups == nullptr || !engine::Templates::Has(kGiftPopup)) {
        return false;
    }
    return popups->ShowPopupWithPrefab(kGiftPopup) != nullptr;
}

} // namespace online
