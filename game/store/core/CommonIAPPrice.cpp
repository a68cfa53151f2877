/*
 * Fills the price label once at the start and again on each store update signal. Both paths end in
 * UpdatePrice, which takes its text from the overridable PriceText.
 */
#include "game/store/core/CommonIAPPrice.h"

#include "game/store/core/MirraStoreControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

HF_REGISTER_COMPONENT(game::CommonIAPPrice)

namespace game {

void CommonIAPPrice::Start() {
    fw::GameView::Start();
    UpdatePrice();
}

void CommonIAPPrice::AddListeners() {
    fw::GameView::AddListeners();
    // A signal that is already set is kept, so the lookup is skipped when listeners are added
    // again.
    if (!m_UpdateStateSingal) {
        m_UpdateStateSingal = studio::MirraRoot::TryGetInstance<studio::MirraStoreUpdateStateSignal>();
    }
    if (m_UpdateStateSingal) {
        m_UpdateStateSingal->AddListener(this, &CommonIAPPrice::UpdatePrice);
    }
}

void CommonIAPPrice::RemoveListeners() {
    if (m_UpdateStateSingal) {
        m_UpdateStateSingal->RemoveListener(this, &CommonIAPPrice::UpdatePrice);
    }
    fw::GameView::RemoveListeners();
}

std::string CommonIAPPrice::PriceText() {
    return MirraStoreControl::Instance()->GetPriceString(m_StoreID, useISOCurrencySymbol);
}

void CommonIAPPrice::UpdatePrice() {
    engine::Text* label = m_price.get();
    if (label == nullptr) {
        return;
    }
    std::string text = PriceText();
    // An unknown price comes back empty and leaves the current text alone instead of blanking the
    // label.
    if (!text.empty()) {
        label->set_text(std::move(text));
    }
}

} // namespace game
