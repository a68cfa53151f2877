#pragma once
// GameUpgradeBuildingBuyGoodsPopup: offers, for gems, the goods and coins a building upgrade lacks.
// The upgrade flow opens it from the template "GameUpgradeBuildingBuyGoodsPopup" on the popup stack
// when the inventory or the coins fall short; it prices the lack (goods at their buy prices, coins
// at the record's coin rate). After the player paid, it adds what was missing (goods without a
// room check), saves, raises HadBuyGoods once with true and closes. The engine owns it.

#include "game/core/GameGoodsData.h"
#include "game/core/BuildingStateStruct.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

// What a GameUpgradeBuildingBuyGoodsPopup holds once it runs; a clone of its template starts without it.
struct GameUpgradeBuildingBuyGoodsPopupRun {
    base::Event<bool> HadBuyGoods;
};

struct GameUpgradeBuildingBuyGoodsPopupHeld {
    bool _used = false;
};

class GameUpgradeBuildingBuyGoodsPopup
    : public ComPopupBase,
      public base::FreshOnCopyFields<GameUpgradeBuildingBuyGoodsPopupRun>,
      private base::FreshOnCopyFields<GameUpgradeBuildingBuyGoodsPopupHeld> {
    HF_COMPONENT(GameUpgradeBuildingBuyGoodsPopup, "game::GameUpgradeBuildingBuyGoodsPopup")
public:
    static constexpr const char* kTemplatePath = "GameUpgradeBuildingBuyGoodsPopup";
    static constexpr const char* kBuyButton = "BuyBtn";

    GameUpgradeBuildingBuyGoodsPopup() = default;
    GameUpgradeBuildingBuyGoodsPopup(const GameUpgradeBuildingBuyGoodsPopup&) = default;

    // Shows the popup (hide type HideAll) for what the building's next level lacks, with the action
    // on HadBuyGoods; null (logged by the popup manager) when the template is missing.
    static GameUpgradeBuildingBuyGoodsPopup* Create(const BuildingStateStruct& state,
                                                    std::function<void(bool)> action);

    // The buy button's price text.
    engine::Ref<engine::Text> m_GemsNeedText;

    BuildingStateStruct buildingState;
    std::vector<GameGoodsData> missingGoods;
    int missingCoins = 0;
    int gemPrice = 0;

    // The buy button's text for the price (red while the gems fall short).
    std::string BuyButtonText() const;
    // The buy button: with enough gems, takes the price, adds the missing goods and coins, saves,
    // raises HadBuyGoods(true) and closes. False, nothing taken, when the gems do not cover the
    // price, without a goods inventory, or when the popup was used.
    bool BuyClick();
    // The buy button runs BuyClick.
    void ClickChildBtn(const std::string& buttonName) override;

private:
    void Price();
};

} // namespace game
