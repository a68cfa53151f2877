#pragma once
// SpecialOfferStoreUiControl: the starter pack or special offer tile of the in-game store
// ("StoreStarterPackUi" / "StoreSpecialOfferUi", and the Z group's tiles without countdown). It
// sells the pack like the offer popup; closing it unbought moves the offer step as the popup does,
// and it shrinks away. One purchase at a time; none once bought or while closing. Owned by the
// engine, inside the store popup.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/store/BuyItemResult.h"
#include "game/core/GameRewardData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/store/MirraStoreID.h"

#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace game {

// What a SpecialOfferStoreUiControl holds once it runs; a clone of its template starts without it.
struct SpecialOfferStoreUiControlRun {
    GameRewardData rewardData;
    int curSpecialOfferPurchaseStatus = -1;
    bool havePurchased = false;
    bool isPurchasing = false;
    float timeCounter = 0.0f;
};

struct SpecialOfferStoreUiControlHeld {
    bool _zGroup = false;
    bool _closing = false;
};

class SpecialOfferStoreUiControl : public fw::GameView,
                                   public base::FreshOnCopyFields<SpecialOfferStoreUiControlRun>,
                                   private base::FreshOnCopyFields<SpecialOfferStoreUiControlHeld> {
    HF_COMPONENT(SpecialOfferStoreUiControl, "game::SpecialOfferStoreUiControl")
    HF_INJECTABLE(SpecialOfferStoreUiControl, fw::GameView);

public:
    static constexpr const char* kPurchaseButton = "purchaseBtn";
    static constexpr float kTileWidth = 480.0f;
    static constexpr float kShrinkSeconds = 0.5f;

    SpecialOfferStoreUiControl() = default;
    SpecialOfferStoreUiControl(const SpecialOfferStoreUiControl&) = default;

    studio::MirraStoreID btnStoreId = studio::MirraStoreID::None;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> discountText;
    engine::Ref<engine::Text> gemRewardText;
    engine::Ref<engine::Text> coinRewardText;
    engine::Ref<engine::Text> energyRewardText;

    void ClickChildBtn(const std::string& buttonName);
    void PurchaseStorePack();
    bool IsPurchased();
    void OnPurchaseResult(const std::optional<fw::BuyItemResult>& result);
    void ProcessPurchaseSuccess();
    void UpdatePriceUi();
    void CloseBtnClick();
    bool closing() const { return _closing; }

    void Start() override;
    void Update() override;
};

} // namespace game
