/*
 * Runs an offer popup from opening to purchase or close. An opener fills the shared analytics
 * texts, then Start registers the popup, pushing out an older one, and SetUp reports the shop
 * visit, lets the offer's window begin and fills the labels. From there Update redraws the
 * countdown and closes the popup through CloseBtnClick when the window ends. A purchase goes out
 * through StartOfferPurchase and its answer is handled by OnPurchaseResult; only a close without a
 * purchase hands the step to SpecialOfferControl. One function builds the templates of both packs.
 */
#include "game/store/offers/SpecialOfferPopup.h"
#include "game/ui/PopupTemplates.h"

#include "game/store/core/GameConnectivityManager.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/offers/OfferPurchase.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

namespace game {

namespace {

struct OfferPopupState {
    engine::Ref<SpecialOfferPopup> instance;
    std::string shopName;
    std::string shopSource;
    std::string shopOld;
    std::string shopBtnId;
};

// One state serves the accessors below and the popup's own methods, so SetUp reads the texts an
// opener stored before the popup existed.
OfferPopupState& SpecialOfferPopupState() {
    return studio::detail::World<OfferPopupState>();
}

// Writes a count only when the bundle holds the key; otherwise the label keeps the text it has. An
// unset label is skipped, as with the nail and iron labels of the special offer's template.
void SetCount(const engine::Ref<engine::Text>& text, const GameRewardData& reward, const char* key) {
    engine::Text* label = text.get();
    if (label != nullptr && reward.rewardDic.contains(key)) {
        label->set_text(base::Format("{0}", reward.GetRewardCount(key)));
    }
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.get()) {
        label->set_text(value);
    }
}

// The steps with a running window: 1 and 2 for the starter pack, 6 and 7 for the special offer. At
// 3 or 8 the window is over, so there is nothing to count down.
bool Counts(int step) {
    return step == 1 || step == 2 || step == 6 || step == 7;
}

} // namespace

SpecialOfferPopup* SpecialOfferPopup::Instance() {
    return SpecialOfferPopupState().instance.get();
}
std::string& SpecialOfferPopup::shopName() {
    return SpecialOfferPopupState().shopName;
}
std::string& SpecialOfferPopup::shopSource() {
    return SpecialOfferPopupState().shopSource;
}
std::string& SpecialOfferPopup::shopOld() {
    return SpecialOfferPopupState().shopOld;
}
std::string& SpecialOfferPopup::shopBtnId() {
    return SpecialOfferPopupState().shopBtnId;
}

void SpecialOfferPopup::Start() {
    ComPopupBase::Start();
    OfferPopupState& state = SpecialOfferPopupState();
    if (SpecialOfferPopup* old = state.instance.get(); old != nullptr && old != this) {
        // The newer popup is the one the player asked for last: the older one goes without moving
        // the step, and this one takes its place fully set up.
        engine::Debug::LogWarning("SpecialOfferPopup: another offer popup was open; it is replaced");
        // Unregistered before it closes: the old popup's OnDestroy then does not find itself here
        // and leaves the analytics cache alone, whenever it is destroyed.
        state.instance = {};
        old->CloseWithoutAnimation();
    }
    state.instance = engine::Ref<SpecialOfferPopup>(this);
    gameObject()->AddComponent<GameConnectivityManager>();
    SetUp();
}

void SpecialOfferPopup::SetUp() {
    if (game::GameDDNAManager* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendShopEnterDDNA(shopName(), shopSource(), shopOld());
    }
    game::GameDDNATransactionData::SetShopData(shopName(), shopSource(), shopOld(), shopBtnId());
    // Must run before CurrentStep is read below. A special offer stored at step 5 moves to 6 here,
    // so the copy taken is 6 and Update counts down; read earlier it would be 5, which Counts
    // refuses, and the timer would stand still.
    SpecialOfferControl::OnOfferPopupStart(btnStoreId);
    if (UiCoinControl* bar = UiCoinControl::instance()) {
        bar->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
    }
    if (UiXpControl* bar = UiXpControl::instance()) {
        bar->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
    }
    if (UiDiamondControl* bar = UiDiamondControl::instance()) {
        bar->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
    }
    if (UiEnergyControl* bar = UiEnergyControl::instance()) {
        bar->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
    }
    rewardData = SpecialOfferControl::GetRewardData(btnStoreId);
    SetCount(gemRewardText, rewardData, "Gem");
    SetCount(coinRewardText, rewardData, "Coin");
    SetCount(energyRewardText, rewardData, "Energy");
    SetCount(nailText, rewardData, "Nail");
    SetCount(ironText, rewardData, "Iron Bar");
    SetText(discountText, SpecialOfferControl::GetDiscountText(btnStoreId));
    curSpecialOfferPurchaseStatus = SpecialOfferControl::CurrentStep();
    const std::string price = MirraStoreControl::Instance()->GetPriceString(btnStoreId);
    SetText(priceText, base::Format(studio::GameLocalization::Get("txt_store_buy"), price));
    if (!_storeListening) {
        if (auto signal = studio::MirraRoot::TryGetInstance<studio::MirraStoreUpdateStateSignal>()) {
            // The listener holds a Ref instead of this, so a signal that comes after the popup is
            // gone does nothing. _storeListening is set only once a listener was added, which
            // tells OnDestroy whether there is one to remove.
            engine::Ref<SpecialOfferPopup> self(this);
            _storeListener = signal->AddListener([self] {
                if (SpecialOfferPopup* popup = self.get()) {
                    popup->UpdatePriceUi();
                }
            });
            _storeListening = true;
        }
    }
}

void SpecialOfferPopup::UpdatePriceUi() {
    SetText(priceText, base::Format("{0}", MirraStoreControl::Instance()->GetPriceString(btnStoreId)));
}

void SpecialOfferPopup::Update() {
    if (isClosed() || !Counts(curSpecialOfferPurchaseStatus) || engine::Time::time() < timeCounter) {
        return;
    }
    // timeCounter starts at 0, so the first pass is not held back. Drawn at 12.3 s, the next
    // redraw waits until 12.4 s.
    timeCounter = engine::Time::time() + kCountdownInterval;
    const base::TimeSpan remaining = SpecialOfferControl::RemainingTime();
    // With the time used up the popup closes itself, but not while a purchase is pending: it keeps
    // the last time shown until OnPurchaseResult clears isPurchasing, and a later pass closes it
    // if nothing was bought.
    if (remaining.Ticks() > 0) {
        SetText(timeText, SpecialOfferControl::FormatRemaining(remaining, true));
    } else if (!isPurchasing) {
        CloseBtnClick();
    }
}

void SpecialOfferPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kPurchaseButton) {
        PurchaseStorePack();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

bool SpecialOfferPopup::IsPurchased() {
    return MirraStoreControl::Instance()->IsPurchased(btnStoreId);
}

void SpecialOfferPopup::PurchaseStorePack() {
    // One purchase at a time, none once bought or while closing.
    if (isPurchasing || havePurchased || isClosed()) {
        return;
    }
    // Set first: a store that answers at once clears it again.
    isPurchasing = true;
    // When no purchase started, the flag must drop again, or later taps would be refused and an
    // ended window could not close the popup.
    if (!StartOfferPurchase(this, btnStoreId)) {
        isPurchasing = false;
    }
}

// Any answer, an empty one included, ends the pending state. After a failure the popup stays open
// for another try while the window lasts.
void SpecialOfferPopup::OnPurchaseResult(const std::optional<fw::BuyItemResult>& result) {
    isPurchasing = false;
    if (IsOfferPurchaseSuccess(result)) {
        ProcessPurchaseSuccess();
    }
}

void SpecialOfferPopup::ProcessPurchaseSuccess() {
    isPurchasing = false;
    // Set before closing, since CloseBtnClick reads it to skip the close report and the step
    // change.
    havePurchased = true;
    CloseBtnClick();
}

void SpecialOfferPopup::CloseBtnClick() {
    // A refused close is not remembered; for an ended window Update asks again about a tenth of a
    // second later.
    if (!handleBackEvent || isClosed()) {
        return;
    }
    ComPopupBase::CloseBtnClick();
    curSpecialOfferPurchaseStatus = SpecialOfferControl::CurrentStep();
    if (!havePurchased) {
        game::GameDDNAShopClickData::LunchDDNA_Close();
        SpecialOfferControl::CheckSpecialOfferStep(false);
    }
}

void SpecialOfferPopup::OnDestroy() {
    // Only the registered popup clears the cache; one that was replaced would otherwise wipe the
    // shop data its successor set in SetUp.
    if (SpecialOfferPopupState().instance.get() == this) {
        SpecialOfferPopupState().instance = {};
        game::GameDDNAShopDataBase::ClearCache();
    }
    if (_storeListening) {
        if (auto signal = studio::MirraRoot::TryGetInstance<studio::MirraStoreUpdateStateSignal>()) {
            signal->RemoveListener(_storeListener);
        }
        _storeListening = false;
    }
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::SpecialOfferPopup)

namespace {

engine::GameObject* BuildOfferPopup(const char* path, studio::MirraStoreID id) {
    auto* root = engine::GameObject::Create(path);
    auto* popup = root->AddComponent<game::SpecialOfferPopup>();
    popup->btnStoreId = id;
    auto text = [root](const char* name) {
        return engine::Ref<engine::Text>(
            engine::GameObject::Create(name, root->transform())->AddComponent<engine::Text>());
    };
    // The buy and close buttons stand on the screen where a tap presses them.
    game::PopupTemplates::EnsureRect(root);
    // ClickChildBtn compares with this name, so a button named otherwise would not start the
    // purchase.
    game::PopupTemplates::AddButton(*popup, game::SpecialOfferPopup::kPurchaseButton, "txt_com_buy");
    game::PopupTemplates::AddCloseButton(*popup);
    popup->priceText = text("PriceText");
    popup->timeText = text("TimeText");
    popup->discountText = text("DiscountText");
    popup->gemRewardText = text("GemText");
    popup->coinRewardText = text("CoinText");
    popup->energyRewardText = text("EnergyText");
    if (id == studio::MirraStoreID::StarterPack) {
        popup->nailText = text("NailText");
        popup->ironText = text("IronText");
    }
    return root;
}

} // namespace

HF_TEMPLATE(game::SpecialOfferControl::kStarterPackPopup, [] {
    return BuildOfferPopup(game::SpecialOfferControl::kStarterPackPopup, studio::MirraStoreID::StarterPack);
})
HF_TEMPLATE(game::SpecialOfferControl::kSpecialOfferPopup, [] {
    return BuildOfferPopup(game::SpecialOfferControl::kSpecialOfferPopup, studio::MirraStoreID::SpecialOffer);
})
