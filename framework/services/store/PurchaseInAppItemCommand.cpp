/*
 * Runs one store purchase from the press to its outcome. Execute sets up the listener, the modal,
 * the ledger's note and the timer, and only then asks the billing service. A matching outcome or
 * the timer ends the wait, whichever comes first. Both paths meet in Finish, which takes the setup
 * down once and releases the run.
 */
#include "framework/services/store/PurchaseInAppItemCommand.h"

#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/LooseCommit.h"
#include "framework/services/modality/AppModalHandle.h"
#include "runtime/engine/bootstrap/EngineDelayClock.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

namespace {
// Shared by every run, since a timer must be cancelled on the clock that scheduled it.
engine::EngineDelayClock& RealTime() {
    static engine::EngineDelayClock clock(engine::EngineDelayClock::Kind::Realtime);
    return clock;
}
} // namespace

// Finish zeroes both ids, so this acts only on a run destroyed while still waiting.
PurchaseInAppItemCommand::~PurchaseInAppItemCommand() {
    if (_listener != 0 && purchasedIAPSignal) {
        purchasedIAPSignal->RemoveListener(_listener);
    }
    if (_timer != 0) {
        RealTime().CancelTimer(_timer);
    }
}

void PurchaseInAppItemCommand::Execute() {
    engine::Debug::Log("PurchaseInAppItemCommand.Execute of " + iapConfigData.id);
    _productId = IAPConfigModel::GetIAPId(iapConfigData);
    // Weak, so that the signal and the clock do not keep the command alive by holding its
    // callbacks.
    std::weak_ptr<PurchaseInAppItemCommand> weak =
        std::static_pointer_cast<PurchaseInAppItemCommand>(shared_from_this());
    _listener = purchasedIAPSignal->AddListener([weak](const fw::PurchaseIAPResult& result) {
        if (auto self = weak.lock()) {
            self->OnPurchased(result);
        }
    });
    if (generalParamtersConfigModel->GetBool("ShouldShowWaitingModal", true)) {
        _modal = std::make_shared<AppModalHandle<>>(std::string(WaitingModal), IModalMaskType::Masked);
        modalityManager->Add(_modal, true, true);
    }
    LMPlayerPrefs::SetValue("restoredPurchases", 0);
    const LooseCommit press(
        "the press is noted before the store answers, so that its delivery finds the press's "
        "discount and package; nothing is paid or granted");
    iapLedger->BeginPurchase(_productId);
    // Retained before the store is asked, so that an answer arriving inside PurchaseItem finds
    // everything Finish has to undo.
    Retain();
    _timer = RealTime().ScheduleAt(RealTime().Now() + PurchaseTimeoutSeconds, [weak] {
        if (auto self = weak.lock()) {
            // This timer has fired, so its id is cleared and Finish does not cancel it.
            self->_timer = 0;
            self->OnTimedOut();
        }
    });
    billingService->PurchaseItem(_productId);
}

void PurchaseInAppItemCommand::OnPurchased(const fw::PurchaseIAPResult& result) {
    const std::string& product = result.purchasedItem.id;
    if (!product.empty() && product != _productId) {
        engine::Debug::Log("PurchaseInAppItemCommand - outcome for " + product + " while buying " +
                           _productId + "; still waiting");
        return;
    }
    Finish();
}

void PurchaseInAppItemCommand::OnTimedOut() {
    if (_finished) {
        return;
    }
    engine::Debug::LogWarning("PurchaseInAppItemCommand - no answer from the store for " + _productId +
                              " after " + std::to_string(static_cast<int>(PurchaseTimeoutSeconds)) +
                              "s; the purchase counts as failed");
    billingService->AbandonPurchase();
    // Finish releases the run, but the timer callback's own pointer keeps the command alive for
    // the dispatch below.
    Finish();
    fw::PurchaseIAPResult failed;
    failed.purchasedItem.id = _productId;
    failed.result = fw::PurchaseIAPResultCode::Failed;
    failed.error = fw::BillerErrors::PURCHASE_TIMED_OUT;
    iapPurchaseDoneSignal->Dispatch(failed);
}

void PurchaseInAppItemCommand::Finish() {
    if (_finished) {
        return;
    }
    _finished = true;
    if (_modal) {
        _modal->Close();
        _modal.reset();
    }
    if (_listener != 0) {
        purchasedIAPSignal->RemoveListener(_listener);
        _listener = 0;
    }
    if (_timer != 0) {
        RealTime().CancelTimer(_timer);
        _timer = 0;
    }
    Release();
}

} // namespace fw
