#pragma once
// CommonIAPPrice: a plain price label of one store item (by default the silver wheel ticket). It
// keeps its template text until the store knows the price and refreshes on every store update.
// Owned by the engine; it lives with its object.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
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

// What a CommonIAPPrice holds once it runs; a clone of its template starts without it.
struct CommonIAPPriceRun {
    // Found in the game context when the listeners are added, unless set before.
    std::shared_ptr<studio::MirraStoreUpdateStateSignal> m_UpdateStateSingal;
};

class CommonIAPPrice : public fw::GameView, public base::FreshOnCopyFields<CommonIAPPriceRun> {
    HF_COMPONENT(CommonIAPPrice, "game::CommonIAPPrice")
    HF_INJECTABLE(CommonIAPPrice, fw::GameView);

public:
    CommonIAPPrice() = default;
    CommonIAPPrice(const CommonIAPPrice&) = default;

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
