/*
 * Puts one promotion's icon and amount into a popup, choosing the icon by an exact match of the
 * promotion's type string.
 */
#include "game/ui/promotions/PromoRewardInfoSetter.h"

HF_REGISTER_COMPONENT(game::PromoRewardInfoSetter)

namespace game {

void PromoRewardInfoSetter::SetData(const PromoData& data) {
    engine::Ref<engine::Sprite> icon;
    if (data.promoType == PromoReceiver::PUSH_PARAM_VALUE_PROMP_TYPE_GEMS) {
        icon = gemIcon;
    } else if (data.promoType == PromoReceiver::PUSH_PARAM_VALUE_PROMP_TYPE_COINS) {
        icon = coinIcon;
    } else if (data.promoType == PromoReceiver::PUSH_PARAM_VALUE_PROMP_TYPE_ENERGY) {
        icon = energyIcon;
    }
    // A type other than these three leaves the icon empty: the image keeps its sprite, yet the
    // amount is still written.
    if (rewardIconImage && icon) {
        rewardIconImage->set_sprite(icon);
    }
    if (rewardText) {
        rewardText->set_text("+ " + std::to_string(data.promoValue));
    }
}

} // namespace game
