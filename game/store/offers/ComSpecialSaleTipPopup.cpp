/*
 * Runs a sale festival's tip popup from its template to the store it leads to. Start fills in the
 * discount, records the tip as shown and begins a repeating check; OnShowFinished adds a listener
 * for festival changes. Both paths end in CheckSpecialSale, which refreshes the countdown or
 * closes the popup. The purchase button only sets goStore and closes, and ClosePopup opens the
 * store afterwards. At the end of the file a template is registered for each sale festival.
 */
#include "game/store/offers/ComSpecialSaleTipPopup.h"

#include "framework/data/LooseCommit.h"
#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/MirraRootData.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/PopupTemplates.h"
#include "online/liveops/FestivalCommonConfig.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <cmath>

namespace game {

// Works in double and keeps at most two decimals: 0.125 becomes 1250, then 12.5, and reads "12.5".
std::string ComSpecialSaleTipPopup::DiscountPercentText(float fraction) {
    // Rounded to hundredths of a percent, so a stored 0.3 reads 30 and not 30.000001.
    const double percent = std::round(static_cast<double>(fraction) * 10000.0) / 100.0;
    return base::Format("{0}", percent);
}

void ComSpecialSaleTipPopup::Start() {
    ComPopupBase::Start();
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    if (engine::Text* content = contentText.get()) {
        // Without a festival control the text is still filled in, with a discount of 0.
        const float discount =
            festivals != nullptr ? festivals->FestivalStoreDiscount(_type, kDiscountPackIndex) : 0.0f;
        content->set_text(base::Format(studio::GameLocalization::Get("txt_store_abtest_discount"),
                                       DiscountPercentText(discount)));
    }
    // Callbacks hold a Ref instead of this, so a call that arrives after the popup is destroyed
    // finds null and does nothing.
    engine::Ref<ComSpecialSaleTipPopup> self(this);
    // First run after 0.1 s, then every 0.5 s. The delay also means festivalEnable, set just
    // below, has its value before the first check.
    InvokeRepeating(
        [self] {
            if (ComSpecialSaleTipPopup* popup = self.get()) {
                popup->CheckSpecialSale();
            }
        },
        0.1f, 0.5f);
    // Read once here. While it is false CheckSpecialSale returns at once, so such a popup neither
    // counts down nor closes by itself.
    festivalEnable = festivals != nullptr && festivals->FestivalEnable(_type);
    const std::string name = online::FestivalNameText(_type);
    if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
        // One key, built from the festival's name, serves both the pending popup entry and the
        // stored mark; the two must stay in step.
        const std::string key = global->GetSaveKey(name);
        global->RemovePopupFromDic(key);
        if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
            // Has to be a named local declared before SetData, so that it is alive during the
            // write.
            const fw::LooseCommit shown("the festival sale's tip is marked shown; it pays nothing");
            record->SetData(key, 2);
        }
    }
    if (UiXpControl* bar = UiXpControl::instance()) {
        bar->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
    }
    // The fallback name is built from the festival only when the template gives none of its own.
    if (m_DDNAPopupName.empty()) {
        gameDDNAPopupStringName = base::Format("{0}Promo", name);
    }
}

void ComSpecialSaleTipPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    // The flag keeps a second call from adding a second listener, whose id would overwrite the
    // first and leave that one impossible to remove.
    if (festivals == nullptr || _listening) {
        return;
    }
    engine::Ref<ComSpecialSaleTipPopup> self(this);
    _festivalListener = festivals->FestivalSateChangeSignal.AddListener(
        [self](std::string, online::FestivalEventProgress, online::FestivalEventProgress) {
            if (ComSpecialSaleTipPopup* popup = self.get()) {
                popup->OnFestivalSateChange();
            }
        });
    _listening = true;
}

void ComSpecialSaleTipPopup::OnFestivalSateChange() {
    CheckSpecialSale();
}

// Called by the timer and by the festival signal, so it must tolerate repeated calls, including
// ones after the popup has closed.
void ComSpecialSaleTipPopup::CheckSpecialSale() {
    if (!festivalEnable || isClosed()) {
        return;
    }
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    online::EachFestivalData* main = festivals != nullptr ? festivals->GetFestivalMainData(_type) : nullptr;
    // A non-null main implies a non-null festivals, so the second test may use the pointer. If
    // CloseBtnClick refuses because handleBackEvent is off, the next tick tries again.
    if (main == nullptr || !festivals->IsInFestival(_type)) {
        CloseBtnClick();
        return;
    }
    if (engine::Text* text = timeText.get()) {
        // Time left is the festival's end minus the game's clock, worked out anew on each check,
        // so no error adds up between ticks.
        text->set_text(
            GameGlobalData::GetTimeStr(main->TimeData.EndTime - online::FestivalControl::GameNow()));
    }
}

void ComSpecialSaleTipPopup::ClickChildBtn(const std::string& buttonName) {
    // These are the same conditions CloseBtnClick checks. Without them a refused press would leave
    // goStore set, and a later plain close would open the store.
    if (buttonName == kPurchaseButton && handleBackEvent && !isClosed()) {
        goStore = true;
        CloseBtnClick();
    }
}

// Purchase button, close button and expiry all come through here, so hideUis is hidden whichever
// way the close began.
void ComSpecialSaleTipPopup::CloseBtnClick() {
    if (!handleBackEvent || isClosed()) {
        return;
    }
    ComPopupBase::CloseBtnClick();
    HideUis();
}

void ComSpecialSaleTipPopup::HideUis() {
    for (const auto& ui : hideUis) {
        if (engine::GameObject* object = ui.get()) {
            object->SetActive(false);
        }
    }
}

void ComSpecialSaleTipPopup::ClosePopup() {
    // Read before the base call, which closes the popup. goStore is never reset, so this is what
    // stops a repeated ClosePopup from opening the store twice.
    const bool first = !isClosed();
    ComPopupBase::ClosePopup();
    if (first && goStore) {
        DoGoStore();
    }
}

void ComSpecialSaleTipPopup::DoGoStore() {
    GameStorePopup::Open(StoreOpenType::Diamonds, PrePopHideType::HideAll, "ComSpecialSaleTipPopup");
    game::GameDDNAShopEnterData::Enter("Main store", "Main store", shopSource);
}

void ComSpecialSaleTipPopup::OnDestroy() {
    if (_listening) {
        // The control may already be gone at shutdown; then there is no signal to leave, and only
        // the flag is cleared.
        if (online::FestivalControl* festivals = MirraRootData::FestivalControl()) {
            festivals->FestivalSateChangeSignal.RemoveListener(_festivalListener);
        }
        _listening = false;
    }
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComSpecialSaleTipPopup)

namespace {

// One tip popup per sale festival, "Com{festival}TipPopup".
const bool kSaleTipTemplatesRegistered = [] {
    for (online::FestivalName festival : online::FestivalCommonConfig::FestivalSaleEventsNames) {
        const std::string path = base::Format("Com{0}TipPopup", online::FestivalNameText(festival));
        // Only the builder is registered here; it runs when the template is needed. It captures
        // path and festival by value because the loop's variables are gone by then.
        engine::Templates::Register(path, [path, festival] {
            auto* root = engine::GameObject::Create(path);
            auto* popup = root->AddComponent<game::ComSpecialSaleTipPopup>();
            // Both fields default to the Christmas sale, so each template has to set its own
            // festival and shop source.
            popup->_type = festival;
            popup->shopSource = online::FestivalNameText(festival) + "Popup";
            // The discount and the time left on the body; the store button and the close button
            // (the base's close handler) stand on the screen where a tap presses them.
            game::PopupTemplates::AddFrame(*popup, "txt_store_sale_tip_title", "txt_store_abtest_discount");
            engine::Transform* body = popup->scaleCanvas->transform();
            popup->contentText =
                engine::Ref<engine::Text>(body->Find("Content")->GetComponent<engine::Text>());
            auto* time = engine::GameObject::Create("Time", body);
            auto* timeRect = time->AddComponent<engine::RectTransform>();
            timeRect->set_sizeDelta({800.0f, 100.0f});
            popup->timeText = engine::Ref<engine::Text>(time->AddComponent<engine::Text>());
            // Keeps the countdown text from catching taps.
            popup->timeText->set_raycastTarget(false);
            // The name given here is the one ClickChildBtn compares with, hence the shared
            // constant.
            game::PopupTemplates::AddButton(*popup, game::ComSpecialSaleTipPopup::kPurchaseButton,
                                            "txt_store_sale_tip_go");
            game::PopupTemplates::AddCloseButton(*popup);
            return root;
        });
    }
    // The value itself carries nothing; initialising the constant is what makes the loop run at
    // load time.
    return true;
}();

} // namespace
