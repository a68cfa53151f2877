/*
 * Sells the player the energy a spender is short of, for gems, and reports the outcome through a
 * callback. Show stores the needed energy and the callback on the new popup, Start turns the need
 * into a missing amount and a gem price, and a press on the buy button reaches Buy through
 * ClickChildBtn. Buy pays and grants in one commit, sets purchaseResult and closes; CloseBtnClick
 * or ClosePopup then passes that flag to the callback. Show has to store needEnergy before Start
 * runs, because the amount and the price are worked out there and reused by the later steps.
 */
#include "game/progress/rewards/ComEnergyNotEnoughPopupView.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "framework/data/LooseCommit.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "platform/native/MirraPluginManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <cstdint>
#include <limits>

namespace game {

namespace {
constexpr float kPriceBackgroundPadding = 165.0f;

// May come back empty, so callers test the result before using it.
std::shared_ptr<GameRecordStateModel> Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}
} // namespace

ComEnergyNotEnoughPopupView* ComEnergyNotEnoughPopupView::Show(int needEnergy,
                                                               std::function<void(int)> closeResultAc,
                                                               PrePopHideType hideType) {
    auto* popup = ComPopupManager::ShowPopupOf<ComEnergyNotEnoughPopupView>(kTemplatePath, hideType,
                                                                           "ComEnergyNotEnoughPopupView->Show");
    if (popup == nullptr) {
        return nullptr;
    }
    popup->needEnergy = needEnergy;
    // Read before the move on the next line, which leaves closeResultAc in an unspecified state.
    popup->CheckValueNotCallBackEvent = !closeResultAc;
    popup->closeResultAc = std::move(closeResultAc);
    return popup;
}

// With a price of 30, 12 gems held and the word "Buy" this gives "Buy  <color=#FF0000>30</color>";
// holding exactly 30 already gives the white FFFFFF.
std::string ComEnergyNotEnoughPopupView::PriceText(int needDiamond, int diamonds, const std::string& buyWord) {
    return base::Format("{2}  <color=#{1}>{0}</color>", needDiamond, diamonds < needDiamond ? "FF0000" : "FFFFFF",
                        buyWord);
}

void ComEnergyNotEnoughPopupView::Start() {
    ComPopupBase::Start();
    game::GameDDNAShopEnterData::EnterOOEPopup();
    auto record = Record();
    const int energy = record ? record->energy() : 0;
    // A need of 20 with 15 held leaves 5 to sell; with 25 held the difference of -5 is raised to
    // 0. The subtraction is done in 64 bits so that extreme values cannot overflow an int.
    offsetEnergy = static_cast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(needEnergy) - energy, 0));
    needDiamond = record ? record->GetDiamonByEnergy(offsetEnergy) : 1;
    UpdatePrice();
    if (!_priceListening) {
        // The listener captures a Ref and tests it, so a signal that arrives after the popup is
        // gone does nothing.
        engine::Ref<ComEnergyNotEnoughPopupView> self(this);
        _priceListener = studio::MirraSignals::updatePriceSignal().AddListener([self] {
            if (self) {
                self->UpdatePrice();
            }
        });
        _priceListening = true;
    }
}

// Runs from Start and again on each price signal. needDiamond stays as Start computed it; what is
// read afresh is the gems held, which decide the colour, and the localised buy word.
void ComEnergyNotEnoughPopupView::UpdatePrice() {
    engine::Text* label = costDiamondText.get();
    if (label == nullptr) {
        return;
    }
    auto record = Record();
    label->set_text(PriceText(needDiamond, record ? record->diamond() : 0, studio::GameLocalization::Get("txt_com_buy")));
    // The text has to be set first, since the background takes its width from it: a preferred
    // width of 120 gives 285. The height is kept.
    if (auto* background = dynamic_cast<engine::RectTransform*>(label->transform()->parent())) {
        background->set_sizeDelta({label->preferredWidth() + kPriceBackgroundPadding, background->sizeDelta().y});
    }
}

void ComEnergyNotEnoughPopupView::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kBuyButton) {
        Buy();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

void ComEnergyNotEnoughPopupView::Buy() {
    // One purchase per popup: a press while the popup closes (or after it bought) buys nothing.
    if (_buying || purchaseResult || isClosed() || !handleBackEvent) {
        return;
    }
    auto record = Record();
    if (!record) {
        engine::Debug::LogError("ComEnergyNotEnoughPopupView->Buy: no game record; nothing bought");
        return;
    }
    // Sent before the gem check, so a press by a player who cannot pay is reported too.
    game::GameDDNAShopClickData::LunchDDNA(base::Format("{0} Gems for energys", needDiamond));
    // Start fills offsetEnergy, so it is 0 when the energy held at that time already covered the
    // need. The popup then reports success without taking gems.
    if (offsetEnergy < 1) {
        // The energy came in meanwhile (regeneration, a reward): nothing to sell, the spender can pay.
        purchaseResult = true;
        CloseBtnClick();
        return;
    }
    UiDiamondControl* gemBar = UiDiamondControl::instance();
    // True when a result callback was given to Show.
    const bool hideBefore = !CheckValueNotCallBackEvent;
    const bool enough = gemBar != nullptr ? gemBar->CheckHaveEnoughValue(needDiamond, hideBefore)
                                          : record->diamond() >= needDiamond;
    // _buying and purchaseResult are still false here, so a later press can try again.
    if (!enough) {
        return;
    }
    // Set before the payment so that a second press during it is turned away by the guard at the
    // top; it is cleared again only if the payment fails.
    _buying = true;
    // The gems and the bought energy reach the file in one commit, so a stop in between can lose
    // neither. The energy is not capped at the maximum: what was paid is kept.
    const bool bought = PayTogether("energy for gems", record, {PayCurrency::Diamond, needDiamond}, [&] {
        // Summed in 64 bits and limited to the largest int: 2147483640 plus 20 is stored as
        // 2147483647 instead of wrapping to a negative number.
        const std::int64_t energy = static_cast<std::int64_t>(record->energy()) + offsetEnergy;
        record->set_energy(static_cast<int>(std::min<std::int64_t>(energy, std::numeric_limits<int>::max())));
        // The save result is the result of this step, so a failed save is passed back to
        // PayTogether as a failure.
        return record->SaveState();
    });
    // Runs whether or not the payment went through. The amount is 0 because the energy is added on
    // the record above, not through the bar.
    if (UiEnergyControl* energyBar = UiEnergyControl::instance()) {
        energyBar->AddValueForEffect(0);
    }
    // After a failed payment no transaction is reported and purchaseResult stays false, so closing
    // the popup tells the spender 0.
    if (!bought) {
        _buying = false;
        return;
    }
    analytics::Products received;
    received.AddVirtualCurrency("Energy", offsetEnergy);
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", needDiamond);
    // Holds both product lists by reference, so it may be called only until Buy returns.
    auto send = [&received, &spent](const MissionData* mission, const TaskData* task) {
        game::GameDDNATransactionData::LunchDDNA(&received, &spent, false, mission, task);
    };
    if (game::GameDDNAManager* manager = game::GameDDNAManager::Instance()) {
        manager->FindRelatedMissionByTask(send);
    } else {
        // Without a manager there is no mission to look up, and the transaction is sent with
        // neither mission nor task.
        send(nullptr, nullptr);
    }
    // With a callback present, a completed purchase keeps OnDestroy from sending the close event
    // as well.
    if (!CheckValueNotCallBackEvent) {
        _CanSendDDNAClose = false;
    }
    // Must be set before the close, which reads it to choose between 1 and 0.
    purchaseResult = true;
    CloseBtnClick();
}

// Reports before the base closes the popup. While handleBackEvent is false the callback is left in
// place, and ClosePopup delivers it instead.
void ComEnergyNotEnoughPopupView::CloseBtnClick() {
    if (handleBackEvent && closeResultAc) {
        // Runs once: the base stops taking input as it starts closing.
        auto action = std::move(closeResultAc);
        // Cleared before the call, so a close triggered from inside the callback finds nothing
        // left to run.
        closeResultAc = nullptr;
        action(purchaseResult ? 1 : 0);
    }
    ComPopupBase::CloseBtnClick();
}

void ComEnergyNotEnoughPopupView::ClosePopup() {
    // Sampled before the base call, which may change the closed state. A repeated call goes to the
    // base and does nothing more.
    const bool first = !isClosed();
    ComPopupBase::ClosePopup();
    if (!first) {
        return;
    }
    // Closed without its close button (by the stack or a scene change): the caller still hears once.
    if (closeResultAc) {
        auto action = std::move(closeResultAc);
        closeResultAc = nullptr;
        action(purchaseResult ? 1 : 0);
    }
    // The stored flag makes this a one-time step for the record: once it is set, later closes skip
    // the registration.
    if (auto record = Record(); record && !record->GetBool(_notificationsKey)) {
        platform::MirraPluginManager::RegisterNotifications();
        // Lives to the end of this block and so spans the write below it.
        const fw::LooseCommit asked("the notifications were asked for once; a setting");
        record->SetData(_notificationsKey, true);
    }
}

void ComEnergyNotEnoughPopupView::OnDestroy() {
    if (_priceListening) {
        studio::MirraSignals::updatePriceSignal().RemoveListener(_priceListener);
        _priceListening = false;
    }
    // The close event goes out before the shop data cache is cleared.
    if (_CanSendDDNAClose) {
        game::GameDDNAShopClickData::LunchDDNA_Close();
    }
    game::GameDDNAShopDataBase::ClearCache();
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComEnergyNotEnoughPopupView)

HF_TEMPLATE(game::ComEnergyNotEnoughPopupView::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComEnergyNotEnoughPopupView::kTemplatePath);
    auto* popup = root->AddComponent<game::ComEnergyNotEnoughPopupView>();
    // The buy button (its gem price on it) and the close button stand where a tap presses them.
    game::PopupTemplates::AddFrame(*popup, "txt_energy_not_enough_title", "txt_energy_not_enough_content");
    game::PopupTemplates::AddButton(*popup, game::ComEnergyNotEnoughPopupView::kBuyButton, "");
    // The price background becomes a child of the button just added, so the button has to exist by
    // now.
    engine::Transform* buy =
        game::PopupTemplates::Body(*popup)->Find(game::ComEnergyNotEnoughPopupView::kBuyButton);
    auto* background = engine::GameObject::Create("BuyBg", buy);
    background->AddComponent<engine::RectTransform>()->set_sizeDelta({200.0f, 90.0f});
    // The text's direct parent must be the RectTransform on BuyBg, because UpdatePrice resizes
    // whatever the parent is.
    popup->costDiamondText =
        game::PopupTemplates::AddText(background->transform(), "CostText", "", {200.0f, 90.0f});
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
