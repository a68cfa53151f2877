/*
 * Switches the button between its offer look and its removed look, judged afresh from IsPurchased
 * at each UpdatePrice. A tap is reported to analytics before the base class handles it.
 */
#include "game/store/core/GameNoadsButton.h"

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/store/core/MirraStoreKey.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(game::GameNoadsButton)

namespace game {

void GameNoadsButton::OnClick() {
    game::GameDDNAShopClickData::LunchDDNA("NoAdsBtn");
    MirraStoreItemButton::OnClick();
}

void GameNoadsButton::UpdatePrice() {
    const bool removed = IsPurchased();
    if (engine::Image* image = MainImage()) {
        image->set_sprite(removed ? purchesBg : originBg);
    }
    engine::Text* label = price.get();
    // Once removed, the price object is hidden and the name moves to unlockPosY. The other branch
    // switches the price back on, so the look can change in either direction.
    if (removed) {
        if (label != nullptr) {
            label->gameObject()->SetActive(false);
        }
        ShowName(nameText.get(), MirraStoreKey::Store_Name_Ads_Removed, unlockPosY);
        return;
    }
    if (label != nullptr) {
        label->gameObject()->SetActive(true);
        label->set_text(PriceText());
    }
    ShowName(nameText.get(), MirraStoreKey::Store_Name_NoAds, lockPosY);
}

} // namespace game
