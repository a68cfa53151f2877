/*
 * Switches the no-ads button between its two looks: a raised name with a price, or the name alone
 * once the item counts as purchased. UpdatePrice picks the look and ShowName writes the localized
 * text and height.
 */
#include "game/store/core/MirraNoadsButton.h"

#include "game/store/core/MirraStoreKey.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

HF_REGISTER_COMPONENT(game::MirraNoadsButton)

namespace game {

void MirraNoadsButton::ShowName(engine::Text* name, const char* key, float height) {
    if (name == nullptr) {
        return;
    }
    name->set_text(studio::GameLocalization::Get(key));
    engine::Transform* t = name->transform();
    // Only y changes; x and z keep the values laid out in the scene.
    engine::Vector3 p = t->localPosition();
    p.y = height;
    t->set_localPosition(p);
}

void MirraNoadsButton::UpdatePrice() {
    engine::Text* label = price.get();
    if (IsPurchased()) {
        ShowName(m_ItemName.get(), MirraStoreKey::Store_Name_Ads_Removed, 0.0f);
        if (label != nullptr) {
            label->gameObject()->SetActive(false);
        }
        return;
    }
    if (label != nullptr) {
        // An earlier call may have hidden the label for a purchased item, so it is switched on
        // again before the text is set.
        label->gameObject()->SetActive(true);
        label->set_text(PriceText());
    }
    ShowName(m_ItemName.get(), MirraStoreKey::Store_Name_NoAds, 12.0f);
}

} // namespace game
