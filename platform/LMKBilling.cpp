#include "platform/LMKBilling.h"

#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/sdk/BillingSdk.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"

namespace platform {

namespace {

// The bridge's events of one engine world, relaying the agent's (hooked on first use).
struct BillingBridgeEvents {
    base::Event<BillerErrors> init;
    base::Event<PurchaseIAPResult> purchased;
    base::Event<bool> restored;
    base::Subscription initHook;
    base::Subscription purchasedHook;
    base::Subscription restoredHook;
    bool hooked = false;
};

PurchaseIAPResult ToResult(const sdk::BillingSdk::Answer& answer) {
    PurchaseIAPResult result;
    result.purchasedItem.id = answer.productId;
    result.purchasedItem.transactionId = answer.transactionId;
    result.result = static_cast<PurchaseIAPResultCode>(answer.result);
    result.error = static_cast<BillerErrors>(answer.error);
    result.purchasedItem.receipt = answer.receipt;
    if (result.result == PurchaseIAPResultCode::Success && !LMKBilling::VerifyReceipt(result.purchasedItem)) {
        engine::Debug::LogError("LMKBilling: refusing the purchase of " +
                                engine::SystemInfo::MaskSecret(answer.productId) + " (transaction " +
                                engine::SystemInfo::MaskSecret(answer.transactionId) +
                                "): its receipt does not verify");
        result.result = PurchaseIAPResultCode::Failed;
        result.error = BillerErrors::UNKNOWN_ERROR;
        result.purchasedItem.transactionId.clear();
        result.purchasedItem.receipt.clear();
    }
    return result;
}

// Constant time, so a forger learns nothing from how long the comparison takes.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diff == 0;
}

BillingBridgeEvents& Events() {
    static BillingBridgeEvents fallback;
    engine::Engine* e = engine::Engine::Current();
    BillingBridgeEvents& events = e != nullptr ? e->Service<BillingBridgeEvents>() : fallback;
    if (!events.hooked) {
        events.hooked = true;
        sdk::BillingSdk& agent = sdk::BillingSdk::Current();
        BillingBridgeEvents* target = &events;
        events.initHook = agent.InitEvent().SubscribeScoped(
            [target](int error) { target->init.Invoke(static_cast<BillerErrors>(error)); });
        events.purchasedHook = agent.PurchasedEvent().SubscribeScoped(
            [target](const sdk::BillingSdk::Answer& answer) { target->purchased.Invoke(ToResult(answer)); });
        events.restoredHook =
            agent.RestoredEvent().SubscribeScoped([target](bool ok) { target->restored.Invoke(ok); });
    }
    return events;
}

} // namespace

std::string PurchaseIAPResultCodeName(PurchaseIAPResultCode code) {
    switch (code) {
    case PurchaseIAPResultCode::Success:
        return "Success";
    case PurchaseIAPResultCode::Cancelled:
        return "Cancelled";
    case PurchaseIAPResultCode::Failed:
        return "Failed";
    }
    return std::to_string(static_cast<int>(code));
}

void LMKBilling::InitBillingAgent() {
    Events();
}

void LMKBilling::PurchaseItem(const std::string& productId, std::function<void()>) {
    Events();
    sdk::BillingSdk::Current().PurchaseItem(productId);
}

void LMKBilling::RestorePurchases(std::function<void()>) {
    Events();
    sdk::BillingSdk::Current().RestorePurchases();
}

bool LMKBilling::IsPurchased(const std::string& productId) {
    return sdk::BillingSdk::Current().IsPurchased(productId);
}

bool LMKBilling::IsNoAdsItem(const std::string& productId) {
    return sdk::BillingSdk::Current().IsNoAdsItem(productId);
}

bool LMKBilling::IsConsumable(const std::string& productId) {
    return sdk::BillingSdk::Current().IsConsumable(productId);
}

std::string LMKBilling::GetLocalizedPriceString(const std::string& productId) {
    return sdk::BillingSdk::Current().GetLocalizedPriceString(productId);
}

std::string LMKBilling::GetISOCurrencySymbol(const std::string& productId) {
    return sdk::BillingSdk::Current().GetISOCurrencySymbol(productId);
}

double LMKBilling::GetPriceInLocalCurrency(const std::string& productId) {
    return sdk::BillingSdk::Current().GetPriceInLocalCurrency(productId);
}

void LMKBilling::ClearTransactions() {
    sdk::BillingSdk::Current().ClearTransactions();
}

bool LMKBilling::ConsumePurchase(const std::string& productId, const std::string& transactionId) {
    return sdk::BillingSdk::Current().ConsumePurchase(productId, transactionId);
}

bool LMKBilling::VerifyReceipt(const InAppPurchasableItem& item) {
    if (item.id.empty() || item.receipt.empty()) {
        return false;
    }
    return SameText(item.receipt, sdk::BillingSdk::ReceiptFor(item.id, item.transactionId));
}

bool LMKBilling::ReadBillingInitialisedFlag() {
    const sdk::BillingSdk& agent = sdk::BillingSdk::Current();
    if (!agent.FlagReadable()) {
        throw sdk::SdkError("_vexaBillingAgent._isInitialised cannot be read");
    }
    return agent.IsInitialised();
}

base::Event<BillerErrors>& LMKBilling::OnBillingInitEvent() {
    return Events().init;
}

base::Event<PurchaseIAPResult>& LMKBilling::OnItemPurchasedEvent() {
    return Events().purchased;
}

base::Event<bool>& LMKBilling::OnPurchasesRestoredEvent() {
    return Events().restored;
}

} // namespace platform
