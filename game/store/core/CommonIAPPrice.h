#pragma once
// CommonIAPPrice: a plain price label of one store item (by default the silver wheel ticket). It
// keeps its template text until the store knows the price and refreshes on every store update.
// Owned by the engine; it lives with its object.

#include "framework/kernel/injection/GameView.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/store/MirraStoreID.h"

#include <memory>
#include <string>

namespace engine {
class Text;
}
namespace studio {
class MirraStoreUpdateStateSignal;
}

namespace game {

class CommonIAPPrice : public fw::GameView {
    HF_COMPONENT(CommonIAPPrice, "game::CommonIAPPrice")
    HF_INJECTABLE(CommonIAPPrice, fw::GameView);

public:
    CommonIAPPrice() = default;
    CommonIAPPrice(const CommonIAPPrice& other)
        : fw::GameView(other), m_StoreID(other.m_StoreID), m_price(other.m_price),
          useISOCurrencySymbol(other.useISOCurrencySymbol) {}

    // Found in the game context when the listeners are added, unless set before.
    std::shared_ptr<studio::MirraStoreUpdateStateSignal> m_UpdateStateSingal;

    // Set in the template.
    studio::MirraStoreID m_StoreID = studio::MirraStoreID::SilverSpinTheWheel;
    engine::Ref<engine::Text> m_price;
    bool useISOCurrencySymbol = false;

    void UpdatePrice();

protected:
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    // The store's price text of the item (empty while unknown).
    virtual std::string PriceText();
};

} // namespace game
