#pragma once
// BuyFeedFoodsPopView: the confirmation popup for buying missing forage with gems. The caller fills
// it (the price, the items, the purchase action); while it is open the wallet bars show above it
// and the price turns red when the gems do not cover it. A purchase that happens closes it; a
// failed or missing purchase action leaves it open. It reports the shop's entry, the buy click and,
// when nothing was bought, the shop's close. No flow of the game opens it yet. Owned by the engine;
// it lives on the game's popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <functional>
#include <string>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace game {

class BuyFeedFoodsPopItemView;

// What a BuyFeedFoodsPopView holds once it runs; a clone of its template starts without it.
struct BuyFeedFoodsPopViewRun {
    // The purchase; true when it happened.
    std::function<bool()> buyBtnEvent;
    int shoesCountInt = 0;
    // Until a purchase closes the popup: the close is reported when it goes.
    bool _CanSendDDNAClick = true;
};

struct BuyFeedFoodsPopViewHeld {
    inject::ListenerId _priceListener = 0;
    bool _listening = false;
    bool _unregistered = false;
};

class BuyFeedFoodsPopView : public ComPopupBase,
                            public base::FreshOnCopyFields<BuyFeedFoodsPopViewRun>,
                            private base::FreshOnCopyFields<BuyFeedFoodsPopViewHeld> {
    HF_COMPONENT(BuyFeedFoodsPopView, "game::BuyFeedFoodsPopView")
public:
    static constexpr const char* kBuyButton = "buyBtn";
    // Drawing order of the popup's canvas.
    static constexpr int kSortingOrder = 20;
    static constexpr float kBarSeconds = 0.25f;

    BuyFeedFoodsPopView() = default;
    BuyFeedFoodsPopView(const BuyFeedFoodsPopView&) = default;

    // The buy button's price text.
    engine::Ref<engine::Text> shoesCount;
    engine::Ref<engine::Transform> ItemContent;

    void SetShoesCount(int count);
    // Rewrites the price text (the gems held may have changed).
    void UpUI();
    // A row of the item's icon and "X" + countText under ItemContent; answers it, or none (logged)
    // without its template.
    BuyFeedFoodsPopItemView* AddItem(const std::string& name, const std::string& countText);
    void BuyBtnClick();
    void ClickChildBtn(const std::string& buttonName) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Leaving the popup stack: the price listener goes and the shop's visit ends.
    void OnUnRegister();
    // Its own flag, not the popup base's.
    using BuyFeedFoodsPopViewHeld::_listening;
};

} // namespace game
