/*
 * Connects the game's purchase calls to the store agent and turns the agent's answers into the
 * game's result types. Events() hooks the agent's events once per engine world; each purchase
 * answer then passes through ToResult, which maps failures, verifies the receipt of a success and
 * remembers the product before subscribers hear of it. Most operations first ask HasAgent, which
 * decides once whether billing exists and keeps that decision. Purchase and restore outcomes come
 * back through the events, not as return values.
 */
#include "platform/LMKBilling.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "platform/LMKCore.h"
#include "runtime/base/SplitList.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/sdk/BillingSdk.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "runtime/sdk/PublisherSdk.h"

#include <optional>
#include <utility>

namespace platform {

namespace {

// The bridge's events of one engine world, relaying the agent's (hooked on first use).
struct BillingBridgeEvents {
    base::Event<fw::BillerErrors> init;
    base::Event<fw::PurchaseIAPResult> purchased;
    base::Event<bool> restored;
    // The hooks live in the same record as the events because their lambdas hold a raw pointer to
    // it; both must end together.
    base::Subscription initHook;
    base::Subscription purchasedHook;
    base::Subscription restoredHook;
    base::Subscription initFailedHook;
    bool hooked = false;
    // True from a restore request until the agent reports the restore or fails to initialise.
    bool restoreWaiting = false;
    bool receiptRefusalLogged = false;
    // Empty until HasAgent first decides; afterwards the answer stays fixed for this world.
    std::optional<bool> agentAvailable;
};

std::string Mask(const std::string& id) {
    return id.empty() ? id : engine::SystemInfo::MaskSecret(id);
}

using Failure = sdk::BillingSdk::PurchaseFailure;

// The store's reason of a failed purchase as the bridge reports it.
void MapPurchaseFailure(Failure reason, fw::PurchaseIAPResult& result) {
    // The starting value for every reason; only a cancellation changes it below.
    result.result = fw::PurchaseIAPResultCode::Failed;
    switch (reason) {
    case Failure::PurchasingUnavailable:
        result.error = fw::BillerErrors::PURCHASING_UNAVAILABLE;
        break;
    case Failure::ExistingPurchasePending:
        result.error = fw::BillerErrors::ATTEMPTING_TO_PURCHASE_PRODUCT_WITH_SAME_RECEIPT;
        break;
    case Failure::ProductUnavailable:
        result.error = fw::BillerErrors::PRODUCT_UNAVAILABLE;
        break;
    case Failure::UserCancelled:
        // A cancellation carries NO_ERROR, and so does a duplicate transaction, so receivers must
        // read the result code and not the error alone.
        result.result = fw::PurchaseIAPResultCode::Cancelled;
        result.error = fw::BillerErrors::NO_ERROR;
        break;
    case Failure::PaymentDeclined:
        result.error = fw::BillerErrors::PAYMENT_DECLINED;
        break;
    case Failure::DuplicateTransaction:
        // Stays a failure without error, but keeps the transaction id: the store ledger decides
        // whether a grant of it is still owed.
        result.error = fw::BillerErrors::NO_ERROR;
        break;
    case Failure::Unknown:
    case Failure::SignatureInvalid:
    // Also catches numbers outside the enum, since the reason is cast from the agent's plain
    // integer.
    default:
        result.error = fw::BillerErrors::UNKNOWN;
        break;
    }
    if (reason != Failure::DuplicateTransaction) {
        result.purchasedItem.transactionId.clear();
    }
    // Every failed result loses its receipt, including a duplicate that keeps its transaction id.
    result.purchasedItem.receipt.clear();
}

const char* FailureName(Failure reason) {
    switch (reason) {
    case Failure::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case Failure::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case Failure::ProductUnavailable:
        return "ProductUnavailable";
    case Failure::SignatureInvalid:
        return "SignatureInvalid";
    case Failure::UserCancelled:
        return "UserCancelled";
    case Failure::PaymentDeclined:
        return "PaymentDeclined";
    case Failure::DuplicateTransaction:
        return "DuplicateTransaction";
    case Failure::Unknown:
        return "Unknown";
    }
    // Reached only for a number that matches no enumerator, as the switch has no default.
    return "Unknown";
}

// Appends the bought product to the kept list ("id;" each), once: consumables are bought again and
// again, and the list would otherwise grow with every purchase.
void RememberPurchased(const std::string& productId) {
    if (productId.empty()) {
        return;
    }
    std::string list = engine::PlayerPrefs::GetString(LMKBilling::kPurchasedListKey, "");
    // With "a;b;" kept, buying b leaves the list as it is, while buying c makes it "a;b;c;".
    if (base::ListHolds(list, productId)) {
        return;
    }
    list += productId + ";";
    engine::PlayerPrefs::SetString(LMKBilling::kPurchasedListKey, list);
}

// The order matters: copy the answer, settle a reported failure, check the receipt of a success,
// and only then remember the product. The result and error numbers are cast directly, so the
// agent's codes must agree with the values of the fw enums.
fw::PurchaseIAPResult ToResult(const sdk::BillingSdk::Answer& answer) {
    fw::PurchaseIAPResult result;
    result.purchasedItem.id = answer.productId;
    result.purchasedItem.transactionId = answer.transactionId;
    result.result = static_cast<fw::PurchaseIAPResultCode>(answer.result);
    result.error = static_cast<fw::BillerErrors>(answer.error);
    result.purchasedItem.receipt = answer.receipt;
    // A negative number means the store gave no failure reason. With -1 the copied result stands
    // and goes on to the receipt check; from 0 upwards the reason overrides both the copied result
    // and the copied error.
    if (answer.failure >= 0) {
        const auto reason = static_cast<Failure>(answer.failure);
        engine::Debug::LogWarning("Billing::OnPurchaseFailed:" + Mask(answer.productId) + " reason " +
                                  FailureName(reason));
        MapPurchaseFailure(reason, result);
        return result;
    }
    if (result.result == fw::PurchaseIAPResultCode::Success && !LMKBilling::VerifyReceipt(result.purchasedItem)) {
        engine::Debug::LogError("LMKBilling: refusing the purchase of " +
                                engine::SystemInfo::MaskSecret(answer.productId) + " (transaction " +
                                engine::SystemInfo::MaskSecret(answer.transactionId) +
                                "): its receipt does not verify");
        // A success whose receipt is refused becomes a failure. It keeps its product id, so
        // receivers know which purchase ended, but loses its transaction id and receipt.
        result.result = fw::PurchaseIAPResultCode::Failed;
        result.error = fw::BillerErrors::UNKNOWN_ERROR;
        result.purchasedItem.transactionId.clear();
        result.purchasedItem.receipt.clear();
    }
    // Tested again because the receipt check may just have turned the success into a failure; a
    // refused product must not enter the kept list.
    if (result.result == fw::PurchaseIAPResultCode::Success) {
        if (base::ListHolds(sdk::BillingSdk::Current().NoAdsProductIds(), result.purchasedItem.id)) {
            engine::Debug::Log("Billing::ProcessPurchase : IsNoAdsItem=true calling PurchaseAd");
        }
        RememberPurchased(result.purchasedItem.id);
    }
    return result;
}

// Constant time, so a forger learns nothing from how long the comparison takes.
bool SameText(const std::string& a, const std::string& b) {
    // Also keeps the loop in range, as it indexes b by the size of a.
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // XOR gives 0 only for equal bytes and OR keeps any difference found: 0x41 against 0x43
        // gives 0x02, so diff stays non-zero whatever follows, and the loop never ends early.
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diff == 0;
}

// Gives the current engine's record, or one process-wide record when no engine is running, and
// hooks it to the agent on first use. The hooks capture the record's address, so it must not move
// while they are alive.
BillingBridgeEvents& Events() {
    static BillingBridgeEvents fallback;
    engine::Engine* e = engine::Engine::Current();
    BillingBridgeEvents& events = e != nullptr ? e->Service<BillingBridgeEvents>() : fallback;
    if (!events.hooked) {
        // Set before subscribing, so a nested call to Events() during the set-up returns the
        // record instead of hooking it twice.
        events.hooked = true;
        sdk::BillingSdk& agent = sdk::BillingSdk::Current();
        BillingBridgeEvents* target = &events;
        events.initHook = agent.InitEvent().SubscribeScoped([target](int error) {
            // Only the log line depends on 0; errors are passed to subscribers as well.
            if (error == 0) {
                engine::Debug::Log("Billing::OnInitialized");
            }
            target->init.Invoke(static_cast<fw::BillerErrors>(error));
        });
        events.initFailedHook =
            agent.InitFailedEvent().SubscribeScoped([target](sdk::BillingSdk::InitFailure why) {
                // A restore that was waiting is answered with false, before the initialisation
                // error goes out, because its own answer may never come. The exchange clears the
                // flag, so this happens once per request; with no restore waiting nothing is
                // raised here.
                if (std::exchange(target->restoreWaiting, false)) {
                    target->restored.Invoke(false);
                }
                engine::Debug::LogError("Billing::Vexa billing failed to initialize!");
                // Stays UNKNOWN for a reason that matches none of the cases.
                fw::BillerErrors error = fw::BillerErrors::UNKNOWN;
                switch (why) {
                case sdk::BillingSdk::InitFailure::PurchasingUnavailable:
                    engine::Debug::LogError("Billing::Failed to initialize - Billing disabled!");
                    error = fw::BillerErrors::PURCHASING_UNAVAILABLE;
                    break;
                case sdk::BillingSdk::InitFailure::NoProductsAvailable:
                    engine::Debug::LogError(
                        "Billing::Failed to initialize - No products available for purchase!");
                    error = fw::BillerErrors::NO_PRODUCTS_AVAILABLE;
                    break;
                case sdk::BillingSdk::InitFailure::AppNotKnown:
                    engine::Debug::LogError("Billing::Failed to initialize - Is your App correctly uploaded "
                                            "on the relevant publisher console?");
                    error = fw::BillerErrors::APP_NOT_KNOWN;
                    break;
                }
                target->init.Invoke(error);
            });
        // Each answer is converted once, before the bridge's event is raised, so all its
        // subscribers see the same checked result.
        events.purchasedHook = agent.PurchasedEvent().SubscribeScoped(
            [target](const sdk::BillingSdk::Answer& answer) { target->purchased.Invoke(ToResult(answer)); });
        events.restoredHook = agent.RestoredEvent().SubscribeScoped([target](bool ok) {
            // Cleared before the event is raised: a subscriber that starts another restore from
            // its callback sets the flag anew, and clearing it afterwards would lose that.
            target->restoreWaiting = false;
            target->restored.Invoke(ok);
        });
    }
    return events;
}

// On the phone the agent exists only when the SDK hands out its billing service; without it every
// call logs and answers its default.
bool HasAgent(const char* operation) {
    BillingBridgeEvents& events = Events();
    // Off the device the agent counts as present without asking the SDK. On the device the SDK is
    // asked once, so a billing service that appears after the first call is not noticed in this
    // world.
    if (!events.agentAvailable) {
        events.agentAvailable =
            !LMKCore::OnDevice() || sdk::PublisherSdk::Current().HasService(sdk::PublisherSdk::kBilling);
    }
    if (!*events.agentAvailable) {
        engine::Debug::LogError(std::string("LMKBilling::") + operation +
                                " called but billing was not initiated.");
    }
    return *events.agentAvailable;
}

} // namespace

// Runs Events() for its side effect of hooking the agent; calling it again changes nothing.
void LMKBilling::InitBillingAgent() {
    Events();
}

void LMKBilling::PurchaseItem(const std::string& productId, std::function<void()>) {
    if (!HasAgent("PurchaseItem")) {
        return;
    }
    // The outcome arrives through OnItemPurchasedEvent once ToResult has checked it.
    sdk::BillingSdk::Current().PurchaseItem(productId);
}

void LMKBilling::RestorePurchases(std::function<void()>) {
    if (!HasAgent("RestorePurchases")) {
        return;
    }
    // Set before the call because the agent may answer inside it. Set afterwards, the flag would
    // outlive that answer, and a later initialisation failure would report a second, false
    // outcome.
    Events().restoreWaiting = true;
    sdk::BillingSdk::Current().RestorePurchases();
}

bool LMKBilling::IsPurchased(const std::string& productId) {
    if (!HasAgent("IsPurchased")) {
        return false;
    }
    // The store alone: the kept list is a plain preference anyone can edit, and it keeps what the
    // store refunded.
    return sdk::BillingSdk::Current().IsPurchased(productId);
}

bool LMKBilling::IsNoAdsItem(const std::string& productId) {
    if (!HasAgent("IsNoAdsItem")) {
        return false;
    }
    return sdk::BillingSdk::Current().IsNoAdsItem(productId);
}

void LMKBilling::SetNoAdsProductIds(const std::vector<std::string>& productIds) {
    // The agent keeps them as one ";"-separated text.
    std::string joined;
    for (const std::string& id : productIds) {
        // An empty id, or one holding the separator, would be read back as different entries, so
        // it is left out: "a", "", "b;c" and "d" are joined as "a;d".
        if (id.empty() || id.find(';') != std::string::npos) {
            continue;
        }
        if (!joined.empty()) {
            joined += ';';
        }
        joined += id;
    }
    // Replaces the whole list; with no usable id the agent receives an empty text.
    sdk::BillingSdk::Current().set_NoAdsProductIds(joined);
}

bool LMKBilling::IsConsumable(const std::string& productId) {
    if (!HasAgent("IsConsumable")) {
        return false;
    }
    return sdk::BillingSdk::Current().IsConsumable(productId);
}

std::string LMKBilling::GetLocalizedPriceString(const std::string& productId) {
    if (!HasAgent("GetLocalizedPriceString")) {
        return {};
    }
    return sdk::BillingSdk::Current().GetLocalizedPriceString(productId);
}

std::string LMKBilling::GetISOCurrencySymbol(const std::string& productId) {
    if (!HasAgent("GetISOCurrencySymbol")) {
        return {};
    }
    return sdk::BillingSdk::Current().GetISOCurrencySymbol(productId);
}

double LMKBilling::GetPriceInLocalCurrency(const std::string& productId) {
    if (!HasAgent("GetPriceInLocalCurrency")) {
        // A price of 0 can therefore mean that billing is absent, not that the product is free.
        return 0;
    }
    return sdk::BillingSdk::Current().GetPriceInLocalCurrency(productId);
}

void LMKBilling::ClearTransactions() {
    if (!HasAgent("ClearTransactions")) {
        return;
    }
    sdk::BillingSdk::Current().ClearTransactions();
}

bool LMKBilling::ConsumePurchase(const std::string& productId, const std::string& transactionId) {
    return sdk::BillingSdk::Current().ConsumePurchase(productId, transactionId);
}

// Recomputes the receipt expected for the item's product and transaction ids and compares it with
// the one supplied. Without a configured key, outside a development build, it refuses before
// looking at the item.
bool LMKBilling::VerifyReceipt(const fw::InAppPurchasableItem& item) {
    // The stand-in's built-in key is known to anyone who reads the code: only a development build
    // may trust receipts signed with it.
    if (!sdk::BillingSdk::ReceiptKeyConfigured() && !fw::BuildSettings::IsDevelopmentBuild()) {
        BillingBridgeEvents& events = Events();
        // The exchange returns the old flag while setting it, so the explanation is logged once
        // per world although every receipt is refused.
        if (!std::exchange(events.receiptRefusalLogged, true)) {
            engine::Debug::LogError(std::string("LMKBilling: no receipt key is set (") +
                                    sdk::BillingSdk::ReceiptKeySetting +
                                    "); outside a development build no receipt verifies and nothing is granted");
        }
        return false;
    }
    // An item without a product id or a receipt is refused before any expected receipt is
    // computed.
    if (item.id.empty() || item.receipt.empty()) {
        return false;
    }
    return SameText(item.receipt, sdk::BillingSdk::ReceiptFor(item.id, item.transactionId));
}

bool LMKBilling::ReadBillingInitialisedFlag() {
    const sdk::BillingSdk& agent = sdk::BillingSdk::Current();
    // An unreadable flag throws instead of answering false, so callers can tell "not initialised"
    // from "cannot tell"; they must be ready for sdk::SdkError.
    if (!agent.FlagReadable()) {
        throw sdk::SdkError("_vexaBillingAgent._isInitialised cannot be read");
    }
    return agent.IsInitialised();
}

// Going through Events() means that asking for the event is enough to hook the agent. The
// reference belongs to the record of the engine current at this moment, so fetch it again after
// the engine changes; the two accessors below work the same way.
base::Event<fw::BillerErrors>& LMKBilling::OnBillingInitEvent() {
    return Events().init;
}

base::Event<fw::PurchaseIAPResult>& LMKBilling::OnItemPurchasedEvent() {
    return Events().purchased;
}

base::Event<bool>& LMKBilling::OnPurchasesRestoredEvent() {
    return Events().restored;
}

} // namespace platform
