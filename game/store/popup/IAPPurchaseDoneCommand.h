#pragma once
// IAPPurchaseDoneCommand: the game's grants for a finished real-money purchase, run for every
// IAPPurchaseDoneSignal (bound by GameStartModule). It finds the bought store item and grants by
// its kind: a backend package (the one kept with the purchase when its press recorded one, so an
// answer after its event ended still grants it), the backend's fixed clothes bundles, a festival
// pack's outfit, gems of a gem pack (with the discount its purchase started with), the premium
// wheel's pre-rolled gems. The framework's purchase command dispatches the signal inside the commit
// that marks the transaction granted, so every save made here lands in that same commit (run by
// CommitGrant). A grant that cannot be made (a gem pack whose table row is unreadable) is refused
// through the purchase ledger: the purchase stays delivered and unconsumed for a later start. Then
// the presentation starts (the store reward popup) and the analytics are sent. A fresh command per
// result; it keeps nothing.

#include "framework/kernel/injection/GameView.h"
#include "online/liveops/GameBEStoreItemData.h"
#include "platform/LMKBilling.h"
#include "studio/core/store/MirraStoreID.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

class GameRecordStateModel;
class GameRewardData;

class IAPPurchaseDoneCommand : public fw::GameCommand {
    HF_INJECTABLE(IAPPurchaseDoneCommand, fw::GameCommand);

public:
    HF_INJECT(fw::PurchaseIAPResult, purchaseResult);

    // Record key: the premium wheel being bought was opened from the store's gold-wheel entry.

    void Execute() override;

    // The backend store item recorded as being bought for the id, when the backend is ready.
    static const online::GameBEStoreItemData* GetBEStoreItemData(studio::MirraStoreID id);
    void PurchaseBEItem(const online::GameBEStoreItemData& item, studio::MirraStoreID id);
    void PurchaseFestivalPack(studio::MirraStoreID id);
    void PurchaseGems(studio::MirraStoreID id);
    void PurchaseWheel();

    // The discount the purchase started with (0 without one).
    double Discount() const;
    // Gems a pack of `rewardsCount` grants with the discount: game::DiscountedGems, as the row shows.
    static int DiscountedGems(int rewardsCount, double discount);

    // The store id of a product, none when no IAP configuration or store item knows it.
    static std::optional<studio::MirraStoreID> StoreIdOfProduct(const std::string& productId);
    // A store item of the game sells the product; the purchase ledger asks it before a grant, so a
    // product nothing here sells stays unconsumed instead of being granted for nothing.
    static bool StoreItemSells(const std::string& productId) { return StoreIdOfProduct(productId).has_value(); }
    // The discount a purchase of the product starts with: the running festival sale's for a gem
    // pack, else 0. The purchase ledger keeps it with the purchase until the grant.
    static double PurchaseStartDiscount(const std::string& productId);
    // The backend package a purchase of the product starts with (the one its press records), as
    // the JSON text the purchase ledger keeps with the purchase until the grant; empty without.
    static std::string PurchaseStartPackage(const std::string& productId);
    // The purchase ledger's grant commit: the game record and the dress state take part, and a
    // failed commit puts them and the bars back (PlayerAction).
    static bool CommitGrant(const std::function<bool()>& writes);

private:
    // The backend package kept with the purchase's delivery, when it sells this store id.
    std::optional<online::GameBEStoreItemData> KeptBEPackage(studio::MirraStoreID id) const;
    // This grant cannot be made: the purchase ledger fails it, the purchase stays unconsumed.
    static void RefuseGrant(const std::string& reason);
    static bool OnMap();
    static void SaveCrossDevice();
};

} // namespace game
