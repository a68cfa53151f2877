#pragma once
// GameUpgradeBuildingNeedGoodsPopupTool: texts of the popup that offers, for gems, what a building
// upgrade lacks. Stateless; reads the game record of the current context.

#include <string>

namespace game {

class GameUpgradeBuildingNeedGoodsPopupTool {
public:
    // The buy button's text: the localised "txt_com_buy", two spaces and the gem price, red
    // ("FF0000") when the record holds fewer gems (or there is no record), else white.
    static std::string GetBuyButtonTextString(int gems);
};

} // namespace game
