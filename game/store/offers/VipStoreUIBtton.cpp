/*
 * Runs the base tip button's step first and then hides the object when no VIP festival is in
 * progress, so the hide comes last; nothing here shows the button again.
 */
#include "game/store/offers/VipStoreUIBtton.h"

#include "game/store/offers/VipStorePopup.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

namespace game {

bool VipStoreUIBtton::CheckShowVipStore() {
    return VipStorePopup::CheckShowVipStore();
}

void VipStoreUIBtton::SetSaleTime() {
    online::FestivalCommonTipButton::SetSaleTime();
    if (!CheckShowVipStore()) {
        gameObject()->SetActive(false);
    }
}

void VipStoreUIBtton::Update() {
    online::FestivalCommonTipButton::Update();
    if (!CheckShowVipStore()) {
        gameObject()->SetActive(false);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::VipStoreUIBtton)
