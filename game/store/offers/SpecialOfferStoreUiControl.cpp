/*
 * Drives an offer's tile in the store. Start fills the labels and, depending on the A/B group,
 * either hides the timer or widens the slot around the tile; Update then runs the countdown, and
 * ClickChildBtn starts a purchase whose answer OnPurchaseResult handles. Outside the Z group a
 * purchase or an ended window leads to CloseBtnClick, which shrinks the slot and destroys the
 * tile; in the Z group neither does. The templates build slot and tile together, and the tile
 * relies on the slot being its direct parent.
 */
#include "game/store/offers/SpecialOfferStoreUiControl.h"

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/ABTestControl.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/offers/OfferPurchase.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

namespace game {

namespace {

void SetStoreText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.get()) {
        label->set_text(value);
    }
}

void SetStoreCount(const engine::Ref<engine::Text>& text, const GameRewardData& reward, const char* key) {
    if (reward.rewardDic.contains(key)) {
        SetStoreText(text, base::Format("{0}", reward.GetRewardCount(key)));
    }
}

bool StoreCounts(int step) {
    return step == 1 || step == 2 || step == 6 || step == 7;
}

} // namespace

void SpecialOfferStoreUiControl::Start() {
    fw::GameView::Start();
    ABTestControl* abTest = ABTestControl::Instance();
    _zGroup = abTest != nullptr && abTest->isZGroup();
    rewardData = SpecialOfferControl::GetRewardData(btnStoreId);
    SetStoreCount(gemRewardText, rewardData, "Gem");
    SetStoreCount(coinRewardText, rewardData, "Coin");
    SetStoreCount(energyRewardText, rewardData, "Energy");
    SetStoreText(discountText, SpecialOfferControl::GetDiscountText(btnStoreId));
    // Read once and not refreshed. Nothing in the tile opens a window, so one that starts at step
    // -1 or 5 runs no countdown.
    curSpecialOfferPurchaseStatus = SpecialOfferControl::CurrentStep();
    UpdatePriceUi();
    if (_zGroup) {
        if (engine::Text* text = timeText.get()) {
            if (engine::Transform* parent = text->transform()->parent()) {
                parent->gameObject()->SetActive(false);
            }
        }
    } else if (auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent())) {
        parent->set_sizeDelta({kTileWidth, parent->sizeDelta().y});
    }
}

void SpecialOfferStoreUiControl::UpdatePriceUi() {
    SetStoreText(priceText, base::Format("{0}", MirraStoreControl::Instance()->GetPriceString(btnStoreId)));
}

void SpecialOfferStoreUiControl::Update() {
    if (_closing || _zGroup || !StoreCounts(curSpecialOfferPurchaseStatus) || engine::Time::time() < timeCounter) {
        return;
    }
    timeCounter = engine::Time::time() + 0.1f;
    const base::TimeSpan remaining = SpecialOfferControl::RemainingTime();
    // An ended window waits for a pending purchase: closing now would treat the offer as unbought
    // before the answer is in.
    if (remaining.Ticks() > 0) {
        SetStoreText(timeText, SpecialOfferControl::FormatRemaining(remaining, true));
    } else if (!isPurchasing) {
        CloseBtnClick();
    }
}

void SpecialOfferStoreUiControl::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kPurchaseButton) {
        PurchaseStorePack();
    }
}

bool SpecialOfferStoreUiControl::IsPurchased() {
    return MirraStoreControl::Instance()->IsPurchased(btnStoreId);
}

void SpecialOfferStoreUiControl::PurchaseStorePack() {
    if (isPurchasing || havePurchased || _closing) {
        return;
    }
    // Set first: a store that answers at once clears it again.
    isPurchasing = true;
    if (!StartOfferPurchase(this, btnStoreId)) {
        isPurchasing = false;
    }
}

void SpecialOfferStoreUiControl::OnPurchaseResult(const std::optional<fw::BuyItemResult>& result) {
    isPurchasing = false;
    if (IsOfferPurchaseSuccess(result)) {
        ProcessPurchaseSuccess();
    }
}

void SpecialOfferStoreUiControl::ProcessPurchaseSuccess() {
    isPurchasing = false;
    havePurchased = true;
    // A Z group tile stays after the purchase; havePurchased remains set, so further taps are
    // refused.
    if (!_zGroup) {
        CloseBtnClick();
    }
}

void SpecialOfferStoreUiControl::CloseBtnClick() {
    if (_closing) {
        return;
    }
    // Not cleared again: the tile lives on while its slot shrinks, and the flag keeps Update and
    // taps from closing or buying a second time.
    _closing = true;
    if (!havePurchased) {
        SpecialOfferControl::CheckSpecialOfferStep(false);
    }
    engine::Ref<engine::GameObject> self(gameObject());
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    // Without a RectTransform around it there is nothing to shrink, so the tile goes at once.
    if (parent == nullptr) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // The tween outlives this call, so it works through Refs to the slot and the tile, either of
    // which may be destroyed first.
    engine::Ref<engine::RectTransform> ref(parent);
    // Runs from the present width to 0. OutQuad is fastest at the start: a slot 400 wide is down
    // to 100 at half time.
    tween::Tween::To([ref] { return ref ? ref->sizeDelta().x : 0.0f; },
                     [ref](float width) {
                         if (ref) {
                             ref->set_sizeDelta({width, ref->sizeDelta().y});
                         }
                     },
                     0.0f, kShrinkSeconds)
        .SetEase(tween::Ease::OutQuad)
        .SetLink([ref] { return ref.IsAlive(); })
        .OnComplete([self] {
            // Only the tile is destroyed here; the slot remains, at width 0.
            if (engine::GameObject* tile = self.get()) {
                engine::Object::Destroy(tile);
            }
        });
}

} // namespace game

HF_REGISTER_COMPONENT(game::SpecialOfferStoreUiControl)

namespace {

// The tile sits in a slot of its own, whose width it sets and shrinks.
engine::GameObject* BuildOfferTile(const char* path, studio::MirraStoreID id, bool zGroup) {
    auto* slot = engine::GameObject::Create(path);
    // A plain slot begins at width 0 because Start widens it to kTileWidth. In the Z group Start
    // leaves the width alone, so the template has to bring it: 480.
    slot->AddComponent<engine::RectTransform>()->set_sizeDelta({zGroup ? 480.0f : 0.0f, 600.0f});
    auto* root = engine::GameObject::Create("Tile", slot->transform());
    auto* tile = root->AddComponent<game::SpecialOfferStoreUiControl>();
    tile->btnStoreId = id;
    auto text = [root](const char* name, engine::Transform* parent = nullptr) {
        return engine::Ref<engine::Text>(
            engine::GameObject::Create(name, parent != nullptr ? parent : root->transform())
                ->AddComponent<engine::Text>());
    };
    engine::GameObject::Create(game::SpecialOfferStoreUiControl::kPurchaseButton, root->transform());
    tile->priceText = text("PriceText");
    // The text gets a holder of its own because Start hides the text's parent in the Z group.
    // Placed directly under the tile, it would take the whole tile out of sight.
    tile->timeText = text("TimeText", engine::GameObject::Create("Timer", root->transform())->transform());
    tile->discountText = text("DiscountText");
    tile->gemRewardText = text("GemText");
    tile->coinRewardText = text("CoinText");
    tile->energyRewardText = text("EnergyText");
    return slot;
}

} // namespace

// The last argument sets just the slot's width, while the tile asks ABTestControl at Start. The
// two must agree: a plain template used in the Z group would stay 0 wide.
HF_TEMPLATE("StoreStarterPackUi",
            [] { return BuildOfferTile("StoreStarterPackUi", studio::MirraStoreID::StarterPack, false); })
HF_TEMPLATE("StoreSpecialOfferUi",
            [] { return BuildOfferTile("StoreSpecialOfferUi", studio::MirraStoreID::SpecialOffer, false); })
HF_TEMPLATE("StoreStarterPackUiZGroup", [] {
    return BuildOfferTile("StoreStarterPackUiZGroup", studio::MirraStoreID::StarterPack, true);
})
HF_TEMPLATE("StoreSpecialOfferUiZGroup", [] {
    return BuildOfferTile("StoreSpecialOfferUiZGroup", studio::MirraStoreID::SpecialOffer, true);
})
