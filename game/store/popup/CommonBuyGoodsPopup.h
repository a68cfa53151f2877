#pragma once
// CommonBuyGoodsPopup: offers the goods a payment lacks for gems. Opened from the template
// "UI/CommonBuyGoodsPopup" on the popup stack with the goods and amounts a caller needs; it prices
// what the inventory is short of at the goods' buy prices. After the player paid, it adds the
// missing goods to the inventory without a room check and raises HadBuyGoods once with true, then
// drops its listeners. The engine owns it.

#include "game/core/GameGoodsData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/OrderedMap.h"

#include <string>
#include <vector>

namespace game {

class CommonBuyGoodsPopup : public ComPopupBase {
    HF_COMPONENT(CommonBuyGoodsPopup, "game::CommonBuyGoodsPopup")
public:
    CommonBuyGoodsPopup() = default;
    CommonBuyGoodsPopup(const CommonBuyGoodsPopup& other)
        : ComPopupBase(other), needGoods(other.needGoods), missingGoods(other.missingGoods),
          gemPrice(other.gemPrice) {}

    // Shows the popup (hide type HideGrayBg) for the goods needed; null (logged by the popup
    // manager) when the template is missing.
    static CommonBuyGoodsPopup* Create(const base::OrderedMap<std::string, int>& goods);

    base::Event<bool> HadBuyGoods;

    // What the caller needs, what the inventory lacks of it, and the gems that buy the lack.
    base::OrderedMap<std::string, int> needGoods;
    std::vector<GameGoodsData> missingGoods;
    int gemPrice = 0;

    // The buy button: with enough gems, takes the price, adds the missing goods, saves the record,
    // raises HadBuyGoods(true) and closes. False, with nothing taken, when the gems do not cover the
    // price, when a missing name is no goods item of the inventory, or when the popup was used.
    bool BuyClick();

private:
    void Price();
    bool _used = false;
};

} // namespace game
