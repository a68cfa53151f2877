/*
 * Fills the upgrade button from the row it is given; PackUIControl passes the bag's current row,
 * since that one holds the price of the next level.
 */
#include "game/training/PackUnlockButton.h"

#include "game/core/GameGoodsConfig.h"
#include "game/training/BagData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraSprite.h"

#include <string>

HF_REGISTER_COMPONENT(game::PackUnlockButton)

namespace game {

void PackUnlockButton::Init(const BagData& row) {
    if (engine::Text* cost = _costText.get()) {
        cost->set_text(std::to_string(row.Cost()));
    }
    const std::string currency = row.CurrencyType();
    // A currency that is empty or has no mapped icon leaves the picture as it was, while the price
    // is still updated.
    if (engine::Image* icon = _currencyType.get(); icon != nullptr && !currency.empty()) {
        const auto& icons = GameGoodsConfig::goodsMapingIcon();
        if (auto it = icons.find(currency); it != icons.end()) {
            studio::MirraSprite::SetSprite(icon, it->second);
        }
    }
}

} // namespace game
