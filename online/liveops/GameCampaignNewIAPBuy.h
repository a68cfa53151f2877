#pragma once
// GameCampaignNewIAPBuy: what follows the purchase of a backend new in-app item: the gift popup of
// its reward above the currency bars. Static; main thread only.

namespace game {
class GameRewardData;
}

namespace online {

class GameBEStoreItemData;

class GameCampaignNewIAPBuy {
public:
    static constexpr const char* kGiftPopup = "GiftRewardPopup";

    // Opens the gift popup (which grants nothing itself) for the bought item's reward; false when
    // the popup is not shipped or the stack is not running.
    static bool PurchaseFlyEffect(const game::GameRewardData& gift, const GameBEStoreItemData& item);
};

} // namespace online
