#pragma once
// ComCoinNotEnoughPopup: opened by the coin bar when a coin price cannot be paid (template
// "ComCoinNotEnoughPopup"); it sells the missing coins for gems. The opener sets needCoin (the whole
// price) and, when it waits for the answer, closeResultAc, which the popup calls with 1 (bought) or
// 0 when it closes. The amounts are taken once, when the popup starts. Owned by the engine; it lives
// on the game's popup stack.

#include "game/ui/ComPopupBase.h"

#include <functional>
#include <string>

namespace game {

class ComCoinNotEnoughPopup : public ComPopupBase {
    HF_COMPONENT(ComCoinNotEnoughPopup, "game::ComCoinNotEnoughPopup")
public:
    static constexpr const char* kTemplatePath = "ComCoinNotEnoughPopup";

    ComCoinNotEnoughPopup() = default;
    ComCoinNotEnoughPopup(const ComCoinNotEnoughPopup& other) : ComPopupBase(other), tipKey(other.tipKey) {}

    // Coins the caller needs in total.
    int needCoin = 0;
    // Coins missing and their gem price, taken when the popup starts.
    int offsetCoin = 0;
    int needDiamond = 0;
    std::string costDiamondText;
    // 1 once the coins were bought.
    int purchaseResult = 0;
    std::function<void(int)> closeResultAc;
    std::string tipKey = "NoMaterialTipKey";
    bool CanSendDDNAClick = true;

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
    void UpdatePriceText();
    bool _answered = false;
    bool _closeHandled = false;
    inject::ListenerId _priceListener = 0;
    bool _listening = false;
};

} // namespace game
