/*
 * Passes billing calls to the static LMKBilling bridge and keeps the little state that the
 * bridge's events need: whether billing is initialised, and which purchase or restore is waiting.
 * Init must run before any outcome can be heard, since it makes the subscriptions. Requests set
 * the in-progress flags, and the event handlers clear them before dispatching the framework
 * signals. Queries go straight to the bridge without checking the initialised flag.
 */
#include "platform/VexaIAPProvider.h"

#include "analytics/MirraFlurry.h"
#include "platform/LMKBilling.h"
#include "platform/MirraPurchaseHelper.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/inject/TypeRegistry.h"

#include <exception>

namespace platform {

// A name the bindings table may give the billing service (LoadBindingsCommand).
HF_REGISTER_BINDING_TYPE(fw::IBillingService, VexaIAPProvider, "IBillingService", "VexaIAPProvider");

void VexaIAPProvider::Log(const std::string& message) const {
    engine::Debug::Log(std::string(Tag) + ": " + message);
}

void VexaIAPProvider::Init() {
    engine::Debug::Log("VexaIAPProvider.Init");
    // Covers a bridge that finished initialising before this object subscribed. Only the flag is
    // taken over: no BillerInitDoneSignal is dispatched from here. If the read throws, the flag
    // stays false and the subscriptions below are still made, so a later init event can set it.
    try {
        if (platform::LMKBilling::ReadBillingInitialisedFlag()) {
            _isInitialised = true;
        }
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(Tag) + ": cannot read the billing agent's state (" + e.what() +
                                  "); billing counts as not initialised");
    }
    // The handlers capture this, so the subscriptions are kept in members and end with the
    // provider.
    _initHook = platform::LMKBilling::OnBillingInitEvent().SubscribeScoped(
        [this](fw::BillerErrors error) { OnBillingInit(error); });
    _restoredHook = platform::LMKBilling::OnPurchasesRestoredEvent().SubscribeScoped(
        [this](bool success) { OnPurchasesRestored(success); });
    _purchasedHook = platform::LMKBilling::OnItemPurchasedEvent().SubscribeScoped(
        [this](const fw::PurchaseIAPResult& result) { OnItemPurchased(result); });
}

// Starts nothing: readiness comes from the flag and the event handled in Init.
void VexaIAPProvider::InitBilling() {
    Log("InitBilling");
}

void VexaIAPProvider::PurchaseItem(const std::string& productId) {
    // The flag and the product are set before the bridge is called, so an outcome raised during
    // the call already finds its purchase.
    _isPurchaseInProgress = true;
    _purchasingProductId = productId;
    platform::LMKBilling::PurchaseItem(productId);
}

void VexaIAPProvider::RestorePurchases() {
    _isRestoreInProgress = true;
    platform::LMKBilling::RestorePurchases();
}

bool VexaIAPProvider::IsPurchased(const std::string& productId) const {
    return platform::LMKBilling::IsPurchased(productId);
}

bool VexaIAPProvider::IsConsumable(const std::string& productId) const {
    return platform::LMKBilling::IsConsumable(productId);
}

std::string VexaIAPProvider::GetLocalizedPriceString(const std::string& productId) const {
    return platform::LMKBilling::GetLocalizedPriceString(productId);
}

std::string VexaIAPProvider::GetISOCurrencySymbol(const std::string& productId) const {
    return platform::LMKBilling::GetISOCurrencySymbol(productId);
}

double VexaIAPProvider::GetPriceInLocalCurrency(const std::string& productId) const {
    return platform::LMKBilling::GetPriceInLocalCurrency(productId);
}

void VexaIAPProvider::ClearTransactions() {
    platform::LMKBilling::ClearTransactions();
}

// Forgets the waiting purchase on this side only; the bridge is not told. If "gems" is given up
// and its outcome still arrives, it is reported with purchaseInProgress 0 and dispatched like any
// other.
void VexaIAPProvider::AbandonPurchase() {
    if (_isPurchaseInProgress) {
        Log("giving up the purchase of " + _purchasingProductId);
    }
    _isPurchaseInProgress = false;
    _purchasingProductId.clear();
}

bool VexaIAPProvider::IsInitialisedWithLogging() const {
    if (!_isInitialised) {
        engine::Debug::LogError(std::string(Tag) +
                                ": Attempted to use purchasing api when vexa iap is not initialized. check "
                                "Failed to initialize in the log for more details");
    }
    return _isInitialised;
}

void VexaIAPProvider::SendEvent(const std::string& eventName,
                                const std::map<std::string, std::any>& eventParams) {
    analytics::MirraFlurry::LogEventDeltaDNA(eventName, eventParams);
}

std::map<std::string, std::any> VexaIAPProvider::ResponseParameters(const fw::PurchaseIAPResult& result,
                                                                    bool wasInProgress) {
    std::map<std::string, std::any> parameters;
    auto addText = [&](const char* name, const std::string& value) {
        if (!value.empty()) {
            parameters.emplace(name, value);
        }
    };
    addText(ProductIdParam, result.purchasedItem.id);
    // The result and the error are added even when they are 0, as plain ints, so a reader of the
    // std::any must cast to int. The two ids are std::string and are left out when empty.
    parameters.emplace(ResultParam, static_cast<int>(result.result));
    parameters.emplace(ErrorParam, static_cast<int>(result.error));
    parameters.emplace(InProgressParam, wasInProgress ? 1 : 0);
    addText(TransactionIdParam, result.purchasedItem.transactionId);
    return parameters;
}

// An error leaves _isInitialised as it was, so a true value read in Init is not taken back. The
// signal goes out for success and failure alike.
void VexaIAPProvider::OnBillingInit(fw::BillerErrors error) {
    if (error == fw::BillerErrors::NO_ERROR) {
        _isInitialised = true;
    } else {
        engine::Debug::LogWarning(std::string(Tag) + ": Failed to initialize, error " +
                                  std::to_string(static_cast<int>(error)));
    }
    if (_billerInitDoneSignal) {
        _billerInitDoneSignal->Dispatch(error);
    }
}

void VexaIAPProvider::OnItemPurchased(const fw::PurchaseIAPResult& result) {
    // Read before the flag is cleared below, because analytics must report the state in which the
    // outcome arrived.
    const bool wasInProgress = _isPurchaseInProgress;
    Log("OnItemPurchased " + platform::MirraPurchaseHelper::Output(result));
    SendEvent(PurchaseResponseEvent, ResponseParameters(result, wasInProgress));
    // An outcome naming another product (one reported late or on the store's own) does not end the
    // purchase that is waiting; one naming no product (a cancel, a failure) does.
    const std::string& product = result.purchasedItem.id;
    // With "gems" waiting, an outcome for "coins" leaves the flag set, while one for "gems" or
    // with an empty id clears it. This happens before the dispatch, so a listener that starts
    // another purchase from the signal does not have its new state wiped.
    if (product.empty() || product == _purchasingProductId) {
        _isPurchaseInProgress = false;
        _purchasingProductId.clear();
    }
    if (_purchasedIAPSignal) {
        _purchasedIAPSignal->Dispatch(result);
    }
}

void VexaIAPProvider::OnPurchasesRestored(bool success) {
    // Cleared on failure too, and before the dispatch, so listeners see the restore as ended.
    _isRestoreInProgress = false;
    if (_purchasesRestoredSignal) {
        _purchasesRestoredSignal->Dispatch(success);
    }
}

} // namespace platform
