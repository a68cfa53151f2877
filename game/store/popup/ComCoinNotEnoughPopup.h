#pragma once
// ComCoinNotEnoughPopup: opened by the coin bar when a coin price cannot be paid (template
// "ComCoinNotEnoughPopup"); it sells the missing coins for gems. The opener sets needCoin (the whole
// price) and, when it waits for the answer, closeResultAc, which the popup calls with 1 (bought) or
// 0 when it closes. The amounts are taken once, when the popup starts. Owned by the engine; it lives
// on the game's popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <functional>
#include <string>

namespace game {

// What a ComCoinNotEnoughPopup holds once it runs; a clone of its template starts without it.
struct ComCoinNotEnoughPopupRun {
    int needCoin = 0;
    int offsetCoin = 0;
    int needDiamond = 0;
    std::string costDiamondText;
    int purchaseResult = 0;
    std::function<void(int)> closeResultAc;
    bool CanSendDDNAClick = true;
};

struct ComCoinNotEnoughPopupHeld {
    bool _answered = false;
    bool _closeHandled = false;
    inject::ListenerId _priceListener = 0;
    bool _listening = false;
};

class ComCoinNotEnoughPopup : public ComPopupBase,
                              public base::FreshOnCopyFields<ComCoinNotEnoughPopupRun>,
                              private base::FreshOnCopyFields<ComCoinNotEnoughPopupHeld> {
    HF_COMPONENT(ComCoinNotEnoughPopup, "game::ComCoinNotEnoughPopup")
public:
    static constexpr const char* kTemplatePath = "ComCoinNotEnoughPopup";

    ComCoinNotEnoughPopup() = default;
    ComCoinNotEnoughPopup(const ComCoinNotEnoughPopup&) = default;

    // Coins the caller needs in total.
    // Coins missing and their gem price, taken when the popup starts.
    // 1 once the coins were bought.
    std::string tipKey = "NoMaterialTipKey";

    void ClickChildBtn(const std::string& buttonName) override;
    // Pays the gems and adds the missing coins, then closes; short of gems the gem bar opens the
    // store and nothing is paid.
    void PurchaseCoins();
    // Answers the opener once, with purchaseResult, while the popup still takes input.
    void CloseBtnClick() override;
    // Closed without buying: the materials tutorial, once per player.
    void ClosePopup() override;
    // The price label: the gem price in red while the gems do not suffice.
    static std::string PriceText(int needDiamond, int diamonds, const std::string& buyWord);
    static constexpr const char* kTutorialPopup = "ComMaterialsTutorialPopup";

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Its own flag, not the popup base's.
    using ComCoinNotEnoughPopupHeld::_listening;

    void UpdatePriceText();
};

} // namespace game
