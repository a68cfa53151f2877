#pragma once
// CommonBuyGoodsPopup: offers the goods a payment lacks for gems. Opened from the template
// "UI/CommonBuyGoodsPopup" on the popup stack with the goods and amounts a caller needs; it prices
// what the inventory is short of at the goods' buy prices (design table "resource"). Goods without
// a price row are not sold: the popup then offers nothing to buy. The first accepted buy press ends
// buying: it takes the price, adds the missing goods without a room check, saves, raises HadBuyGoods
// once with true and closes. Short of gems the press opens the store's gem section instead. The
// engine owns it.

#include "game/core/GameGoodsData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace game {

// What a CommonBuyGoodsPopup holds once it runs; a clone of its template starts without it.
struct CommonBuyGoodsPopupRun {
    base::Event<bool> HadBuyGoods;
    // Missing goods without a price row: while any is listed nothing is sold.
    std::vector<std::string> unpricedGoods;
    // The gem balance the price text was written for (-1: not yet).
    int CacheDiamond = -1;
    bool hasBuyEnoughMaterial = false;
    bool CanSendDDNAClick = true;
};

struct CommonBuyGoodsPopupHeld {
    bool _used = false;
    bool _started = false;
    bool _barsLowered = false;
    bool _closeHandled = false;
    bool _listening = false;
    std::uint64_t _priceListener = 0;
};

class CommonBuyGoodsPopup : public ComPopupBase,
                            public base::FreshOnCopyFields<CommonBuyGoodsPopupRun>,
                            private base::FreshOnCopyFields<CommonBuyGoodsPopupHeld> {
    HF_COMPONENT(CommonBuyGoodsPopup, "game::CommonBuyGoodsPopup")
public:
    static constexpr const char* kTemplatePath = "UI/CommonBuyGoodsPopup";
    static constexpr const char* kItemTemplatePath = "UpgradeBuildingBuyGoodsItem";

    CommonBuyGoodsPopup() = default;
    CommonBuyGoodsPopup(const CommonBuyGoodsPopup&) = default;

    // Shows the popup (hide type HideGrayBg) for the goods needed; null (logged by the popup
    // manager) when the template is missing.
    static CommonBuyGoodsPopup* Create(const base::OrderedMap<std::string, int>& goods);

    engine::Ref<engine::Text> m_GemsNeedText;
    engine::Ref<engine::Transform> m_UpgradeItemRoot;

    // What the caller needs, what the inventory lacks of it, and the gems that buy the lack.
    base::OrderedMap<std::string, int> needGoods;
    std::vector<GameGoodsData> missingGoods;
    int gemPrice = 0;

    // The buy button: reports the click; short of gems opens the store's gem section and stays;
    // else buys (BuyClick).
    void OnBuyButtonClick();
    // Takes the price, adds the missing goods, saves the record, raises HadBuyGoods(true) and
    // closes. False, with nothing taken, when the gems do not cover the price, when a missing name is
    // no goods item of the inventory or has no price, or when the popup was used.
    bool BuyClick();
    void ClickChildBtn(const std::string& buttonName) override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    // Rewrites the price text when the gem balance changed since it was written.
    void OnPriceUpgrade();

    void Start() override;
    void OnShowFinished() override;
    void OnReShow() override;

protected:
    void OnDestroy() override;

private:
    // The popup's own listening flag, not its base's.
    using CommonBuyGoodsPopupHeld::_listening;

    void Price();
    void AddGoodsItems();
    // Puts the wallet bars the popup raised back below the popups, once.
    void LowerWalletBars();
    // Automated play: presses buy after a second of blocked touch, on showing and again when the
    // store it opened closed with enough gems.
    engine::Routine AutoBuy();
};

} // namespace game
