#pragma once
// SpecialOfferPopup: the popup of the starter pack (template "StarterPackPopup", store id
// StarterPack) and of the special offer (template "SpecialOfferPopup", store id SpecialOffer). It
// shows the pack's bundle, discount, price and the window's countdown, starts the purchase on
// "purchaseBtn" and moves the offer step when it closes unbought. The pack's grant and the step
// after a purchase are the purchase-done command's. At most one is registered (Instance); a popup
// that starts while another is registered replaces it. Owned by the engine, on the popup stack.

#include "framework/services/store/BuyItemResult.h"
#include "game/core/GameRewardData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"
#include "studio/core/store/MirraStoreID.h"

#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace game {

// What a SpecialOfferPopup holds once it runs; a clone of its template starts without it.
struct SpecialOfferPopupRun {
    GameRewardData rewardData;
    int curSpecialOfferPurchaseStatus = -1;
    bool havePurchased = false;
    bool isPurchasing = false;
    float timeCounter = 0.0f;
};

struct SpecialOfferPopupHeld {
    bool _storeListening = false;
    inject::ListenerId _storeListener = 0;
};

class SpecialOfferPopup : public ComPopupBase,
                          public base::FreshOnCopyFields<SpecialOfferPopupRun>,
                          private base::FreshOnCopyFields<SpecialOfferPopupHeld> {
    HF_COMPONENT(SpecialOfferPopup, "game::SpecialOfferPopup")
public:
    static constexpr const char* kPurchaseButton = "purchaseBtn";
    static constexpr float kCountdownInterval = 0.1f;

    SpecialOfferPopup() = default;
    // A copy (Instantiate) takes the template's widgets and store id, not the state.
    SpecialOfferPopup(const SpecialOfferPopup&) = default;

    // The registered popup, or none.
    static SpecialOfferPopup* Instance();
    // The analytics context of the next popup, set by its opener.
    static std::string& shopName();
    static std::string& shopSource();
    static std::string& shopOld();
    static std::string& shopBtnId();

    studio::MirraStoreID btnStoreId = studio::MirraStoreID::None;
    // Each may be unset.
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> discountText;
    engine::Ref<engine::Text> gemRewardText;
    engine::Ref<engine::Text> coinRewardText;
    engine::Ref<engine::Text> energyRewardText;
    engine::Ref<engine::Text> nailText;
    engine::Ref<engine::Text> ironText;

    void ClickChildBtn(const std::string& buttonName) override;
    void PurchaseStorePack();
    bool IsPurchased();
    void OnPurchaseResult(const std::optional<fw::BuyItemResult>& result);
    void ProcessPurchaseSuccess();
    void UpdatePriceUi();
    void CloseBtnClick() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUp();
};

} // namespace game
