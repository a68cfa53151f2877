#pragma once
// ComEnergyNotEnoughPopupView: the energy shortage popup. A spender asked the energy bar for more
// energy than the player holds; the popup offers exactly the missing energy for gems at the design
// rate, pays and grants it on "BuyBtn", and tells the spender on close whether the energy was bought.
// The first close per game record also registers for notifications. Opened through Show from the
// template "ComEnergyNotEnoughPopup" on the game's popup stack; one per shortage, owned by the engine.

#include "game/ui/ComPopupBase.h"
#include "game/ui/PrePopHideType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}

namespace game {

// What a ComEnergyNotEnoughPopupView holds once it runs; a clone of its template starts without it.
struct ComEnergyNotEnoughPopupViewRun {
    int needEnergy = 0;
    int offsetEnergy = 0;
    int needDiamond = 0;
    bool purchaseResult = false;
    // Told 1 (bought) or 0 when the popup closes; may be empty.
    std::function<void(int)> closeResultAc;
    bool CheckValueNotCallBackEvent = true;
    std::string _notificationsKey = "NotificationsKey";
    bool _CanSendDDNAClose = true;
};

struct ComEnergyNotEnoughPopupViewHeld {
    bool _buying = false;
    bool _priceListening = false;
    inject::ListenerId _priceListener = 0;
};

class ComEnergyNotEnoughPopupView : public ComPopupBase,
                                    public base::FreshOnCopyFields<ComEnergyNotEnoughPopupViewRun>,
                                    private base::FreshOnCopyFields<ComEnergyNotEnoughPopupViewHeld> {
    HF_COMPONENT(ComEnergyNotEnoughPopupView, "game::ComEnergyNotEnoughPopupView")
public:
    static constexpr const char* kTemplatePath = "ComEnergyNotEnoughPopup";
    static constexpr const char* kBuyButton = "BuyBtn";

    ComEnergyNotEnoughPopupView() = default;
    // A copy (Instantiate) takes the template's widgets, not the shortage.
    ComEnergyNotEnoughPopupView(const ComEnergyNotEnoughPopupView&) = default;

    // The shown popup, or none when the template or the popup stack is missing (logged). Without a
    // result action the popup was opened by the plain check (CheckValueNotCallBackEvent).
    static ComEnergyNotEnoughPopupView* Show(int needEnergy, std::function<void(int)> closeResultAc,
                                             PrePopHideType hideType);

    // The price label "{2}  <color=#{1}>{0}</color>" of a price, the gems held and the buy word.
    static std::string PriceText(int needDiamond, int diamonds, const std::string& buyWord);

    engine::Ref<engine::Text> costDiamondText;

    void Start() override;
    void ClickChildBtn(const std::string& buttonName) override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    void OnDestroy() override;

private:
    void Buy();
    void UpdatePrice();
};

} // namespace game
