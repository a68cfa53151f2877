#pragma once
// BuyFeedFoodsPopView: the confirmation popup for buying missing forage with gems. The caller fills
// it (the price, the items, the purchase action); while it is open the wallet bars show above it
// and the price turns red when the gems do not cover it. A purchase that happens closes it; a
// failed or missing purchase action leaves it open. It reports the shop's entry, the buy click and,
// when nothing was bought, the shop's close. No flow of the game opens it yet. Owned by the engine;
// it lives on the game's popup stack.

#include "game/ui/ComPopupBase.h"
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

class BuyFeedFoodsPopView : public ComPopupBase {
    HF_COMPONENT(BuyFeedFoodsPopView, "game::BuyFeedFoodsPopView")
public:
    static constexpr const char* kBuyButton = "buyBtn";
    // Drawing order of the popup's canvas.
    static constexpr int kSortingOrder = 20;
    static constexpr float kBarSeconds = 0.25f;

    BuyFeedFoodsPopView() = default;
    BuyFeedFoodsPopView(const BuyFeedFoodsPopView& other)
        : ComPopupBase(other), shoesCount(other.shoesCount), ItemContent(other.ItemContent) {}

    // The buy button's price text.
    engine::Ref<engine::Text> shoesCount;
    // The purchase; true when it happened.
    std::function<bool()> buyBtnEvent;
    int shoesCountInt = 0;
    // Until a purchase closes the popup: the close is reported when it goes.
    bool _CanSendDDNAClick = true;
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
    inject::ListenerId _priceListener = 0;
    bool _listening = false;
    bool _unregistered = false;
};

} // namespace game
