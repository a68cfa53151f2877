/*
 * Drives a gem purchase popup from its opening to its teardown. Start listens for price changes
 * and raises the wallet bars, while the caller supplies the price, the rows and the purchase
 * callback. A buy click closes the popup when that callback returns true. Teardown drops the
 * listener and reports a close, unless a purchase has cleared the flag first.
 */
#include "game/care/BuyFeedFoodsPopView.h"

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/care/BuyFeedFoodsPopItemView.h"
#include "game/map/GameUpgradeBuildingNeedGoodsPopupTool.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/ui/ComUiBarBase.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/data/MirraSignals.h"

#include <vector>

namespace game {

namespace {

// The wallet bars on screen now, as references that outlive the popup.
std::vector<engine::Ref<ComUiBarBase>> WalletBars() {
    std::vector<engine::Ref<ComUiBarBase>> bars;
    // A bar with no instance is left out, so the list may hold fewer than three entries or none.
    if (auto* coins = UiCoinControl::instance()) {
        bars.emplace_back(coins);
    }
    if (auto* energy = UiEnergyControl::instance()) {
        bars.emplace_back(energy);
    }
    if (auto* gems = UiDiamondControl::instance()) {
        bars.emplace_back(gems);
    }
    return bars;
}

} // namespace

void BuyFeedFoodsPopView::Start() {
    ComPopupBase::Start();
    game::GameDDNAShopEnterData::EnterOOFPopup();
    // The flag keeps a second Start from adding another listener, of which OnUnRegister could
    // remove just the last. The lambda holds a checked reference, not a bare this, so a signal
    // that comes after the popup is gone does nothing.
    if (!_listening) {
        engine::Ref<BuyFeedFoodsPopView> self(this);
        _priceListener = studio::MirraSignals::updatePriceSignal().AddListener([self] {
            if (self) {
                self->UpUI();
            }
        });
        _listening = true;
    }
    engine::Canvas* canvas = gameObject()->GetComponent<engine::Canvas>();
    if (canvas == nullptr) {
        canvas = gameObject()->AddComponent<engine::Canvas>();
    }
    canvas->set_sortingOrder(kSortingOrder);
    // The bars go back a moment after the popup, whatever becomes of it by then.
    onClose.Subscribe([](ComPopupBase*) {
        // The bars are looked up at closing time, not at Start, and kept by reference through the
        // delay; one destroyed meanwhile is skipped by the check below.
        std::vector<engine::Ref<ComUiBarBase>> bars = WalletBars();
        tween::Tween::DelayedCall(kBarSeconds, [bars] {
            for (const auto& bar : bars) {
                if (ComUiBarBase* b = bar.get()) {
                    b->HideUiAtPosY(kBarSeconds);
                    b->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
                }
            }
        });
    });
    for (const auto& bar : WalletBars()) {
        bar->ShowUiAtPosY(kBarSeconds);
        bar->ShowUiAtTopLayer();
    }
}

void BuyFeedFoodsPopView::SetShoesCount(int count) {
    // Stored before the refresh, because UpUI takes the price from this field.
    shoesCountInt = count;
    UpUI();
}

void BuyFeedFoodsPopView::UpUI() {
    if (engine::Text* price = shoesCount.get()) {
        price->set_text(GameUpgradeBuildingNeedGoodsPopupTool::GetBuyButtonTextString(shoesCountInt));
    }
}

BuyFeedFoodsPopItemView* BuyFeedFoodsPopView::AddItem(const std::string& name, const std::string& countText) {
    engine::GameObject* prefab = engine::Templates::Has(BuyFeedFoodsPopItemView::kTemplatePath)
                                     ? engine::Templates::Load(BuyFeedFoodsPopItemView::kTemplatePath)
                                     : nullptr;
    if (prefab == nullptr) {
        engine::Debug::LogError(std::string("BuyFeedFoodsPopView->AddItem: no template [") +
                                BuyFeedFoodsPopItemView::kTemplatePath + "]");
        return nullptr;
    }
    // Without an assigned ItemContent the rows go directly under the popup itself.
    engine::Transform* parent = ItemContent ? ItemContent.get() : transform();
    engine::GameObject* row = engine::Object::Instantiate(prefab, parent);
    row->transform()->set_position(transform()->position());
    row->transform()->set_localPosition(engine::Vector3::zero());
    row->transform()->set_localScale(engine::Vector3{1.0f, 1.0f, 0.0f});
    auto* item = row->GetComponent<BuyFeedFoodsPopItemView>();
    // A template without the item component makes the method return null too, so callers must
    // allow for null.
    if (item != nullptr) {
        item->InitItem(name, countText);
    }
    return item;
}

void BuyFeedFoodsPopView::BuyBtnClick() {
    // Sent before the purchase is tried, so a failed purchase counts as a click as well. A price
    // of 5 is reported as "5 Gems for forages".
    game::GameDDNAShopClickData::LunchDDNA(base::Format("{0} Gems for forages", shoesCountInt));
    if (buyBtnEvent && buyBtnEvent()) {
        // Must be cleared before closing: OnUnRegister reads it and would otherwise report a close
        // without a purchase.
        _CanSendDDNAClick = false;
        CloseBtnClick();
    }
}

void BuyFeedFoodsPopView::ClickChildBtn(const std::string& buttonName) {
    // Handled here without reaching the base; every other button name is passed on to it.
    if (buttonName == kBuyButton) {
        BuyBtnClick();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

void BuyFeedFoodsPopView::OnUnRegister() {
    // A second call would report the close again, so the flag lets the teardown run once.
    if (_unregistered) {
        return;
    }
    _unregistered = true;
    if (_listening) {
        studio::MirraSignals::updatePriceSignal().RemoveListener(_priceListener);
        _listening = false;
    }
    if (_CanSendDDNAClick) {
        game::GameDDNAShopClickData::LunchDDNA_Close();
    }
    game::GameDDNAShopDataBase::ClearCache();
}

void BuyFeedFoodsPopView::OnDestroy() {
    OnUnRegister();
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::BuyFeedFoodsPopView)
