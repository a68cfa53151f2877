#pragma once
// BillingSdk: the stand-in of the publisher SDK's in-app billing agent. There is no store here, so
// the catalogue comes from a JSON text and every purchase's outcome is scripted: bought, cancelled,
// failed, never answered, answered later on request, answered twice. Outcomes arrive as a native
// callback would, on the engine's main-thread queue (at the start of the next frame); without an
// engine they arrive at once. Every call the game makes is journalled in order. One instance per
// engine world; main thread only.
//
// Like a real store it signs what it sells: every bought answer carries a receipt, an HMAC-SHA256
// over product id and transaction id (ReceiptFor) with the key of the setting
// "HF_BILLING_RECEIPT_KEY" (environment; a built-in default otherwise, which the billing bridge
// trusts only in development builds). A bought purchase stays
// unconsumed until the game consumes it (ConsumePurchase) and is delivered again by every restore
// until then; non-consumables stay owned and are replayed by restores until refunded. Unconsumed
// and held (Late) purchases and owned products are kept in "billing_standin.json" in the
// persistent data folder, so a new engine world over the same folder (a restart) finds them; the
// transaction counter is kept there too and in a file of its own, so no transaction id is handed
// out twice in an installation, even after the purchases' file is lost.
//
//     auto& billing = sdk::BillingSdk::Current();
//     billing.LoadCatalogue(R"([{"id":"coins_small","price":"$0.99","currency":"USD","amount":0.99}])");
//     billing.Initialise(0);                    // ready; raises the init event
//     billing.SetNextOutcome(sdk::BillingSdk::Outcome::Cancel);

#include "runtime/base/Event.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sdk {

class BillingSdk {
public:
    // What the next purchase does.
    enum class Outcome {
        Success,   // bought: one answer with a fresh transaction id
        Cancel,    // the player cancelled: an answer without product or transaction id
        Fail,      // the store failed: an answer without product or transaction id
        NoAnswer,  // nothing ever arrives
        Late,      // held until DeliverLate
        Duplicate, // bought, and the same answer delivered twice
    };
    // Why the store could not start (the store's own reasons; the bridge maps them to its errors).
    enum class InitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    // Why the store failed a purchase.
    enum class PurchaseFailure {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown,
    };
    // Result codes as the agent reports them: 0 bought, 1 cancelled, 2 failed.
    struct Answer {
        std::string productId;
        std::string transactionId;
        int result = 0;
        int error = 0;
        std::string receipt; // bought answers only
        // The store's reason of a failed purchase (PurchaseFailure's number); -1 for none.
        int failure = -1;
    };
    // The agent's error codes of a failed start (BillerErrors of the bridge).
    enum InitError : int {
        InitReady = 0,
        InitUnknown = 1,
        InitUnavailable = 3, // no store account or billing not supported
        InitTimedOut = 4,
    };
    struct Product {
        std::string id;
        std::string price;    // the localised price text
        std::string currency; // ISO code
        double amount = 0;
        bool consumable = true;
        bool owned = false;
    };

    static BillingSdk& Current();

    // --- What the game calls ---
    bool IsInitialised() const { return initialised_; }
    void PurchaseItem(const std::string& productId);
    void RestorePurchases();
    bool IsPurchased(const std::string& productId);
    bool IsConsumable(const std::string& productId);
    // The product is one of the configured no-ads products.
    bool IsNoAdsItem(const std::string& productId);
    std::string GetLocalizedPriceString(const std::string& productId);
    std::string GetISOCurrencySymbol(const std::string& productId);
    double GetPriceInLocalCurrency(const std::string& productId);
    void ClearTransactions();
    // The game has granted the purchase: a consumable is used up (no restore delivers it again), a
    // non-consumable is acknowledged. False when no unconsumed purchase has that transaction.
    bool ConsumePurchase(const std::string& productId, const std::string& transactionId);
    base::Event<int>& InitEvent() { return initEvent_; }
    base::Event<InitFailure>& InitFailedEvent() { return initFailedEvent_; }
    base::Event<const Answer&>& PurchasedEvent() { return purchasedEvent_; }
    base::Event<bool>& RestoredEvent() { return restoredEvent_; }

    // --- Script ---
    // Replaces the catalogue with a JSON array of products (id, price, currency, amount, consumable,
    // owned); false, with the catalogue unchanged, for a text that is not such an array.
    bool LoadCatalogue(const std::string& json);
    // Billing has started with the error code (0: ready, which sets the initialised flag, then hands
    // in every unconsumed purchase as a bought answer, as a delivered purchase arrives).
    void Initialise(int error);
    // The store could not start, for the reason (not initialised; raises the failed event).
    void FailInitialise(InitFailure reason);
    // The next purchase fails with the store's reason. A duplicate transaction names the
    // transaction the store says it already handled (transactionId).
    void FailNextPurchase(PurchaseFailure reason, std::string transactionId = {});
    // Reading the initialised flag fails (the game treats that as not initialised).
    void set_FlagReadable(bool readable) { flagReadable_ = readable; }
    bool FlagReadable() const { return flagReadable_; }
    // The configured no-ads product ids, joined by ";".
    void set_NoAdsProductIds(std::string ids) { noAdsProductIds_ = std::move(ids); }
    const std::string& NoAdsProductIds() const { return noAdsProductIds_; }
    // The outcome of the next purchases, in order; the default outcome once they are used up.
    void SetNextOutcome(Outcome outcome) { outcomes_.push_back(outcome); }
    void set_DefaultOutcome(Outcome outcome) { defaultOutcome_ = outcome; }
    // Delivers the answers held by Late outcomes (as bought); false when none is held.
    bool DeliverLate();
    // A bought answer nobody asked for (the store reporting an earlier purchase on its own).
    void DeliverUnsolicited(const std::string& productId, const std::string& transactionId);
    // The outcome of the next restores (true: succeeded); true when not scripted.
    void set_RestoreSucceeds(bool succeeds) { restoreSucceeds_ = succeeds; }
    // The store takes back a non-consumable: no longer owned, no restore replays it. False for a
    // product not owned.
    bool Refund(const std::string& productId);
    // The next bought answer carries a receipt that does not match it (a forged purchase).
    void set_TamperNextReceipt(bool tamper) { tamperNextReceipt_ = tamper; }
    // The app stops and starts again: what the store does not keep (scripted outcomes, the
    // initialised flag, the journal) goes; unconsumed, held and owned purchases are read back from
    // the kept file (in memory as they were when there is no persistent folder).
    void SimulateRestart();
    // While this answers false the app is dead (a test killed it): its consume calls are lost.
    void set_ProcessAlive(std::function<bool()> alive) { processAlive_ = std::move(alive); }
    // Purchases bought and not yet consumed, oldest first.
    const std::vector<Answer>& Unconsumed() const { return unconsumed_; }
    size_t HeldLate() const { return late_.size(); }

    // The receipt the store gives a purchase, and the signing key's setting.
    static std::string ReceiptFor(const std::string& productId, const std::string& transactionId);
    // The signing key is given by the setting, not the built-in default.
    static bool ReceiptKeyConfigured();
    static constexpr const char* ReceiptKeySetting = "HF_BILLING_RECEIPT_KEY";
    static constexpr const char* KeptFileName = "billing_standin.json";
    // The transaction counter, kept beside the purchases so that ids are never handed out twice.
    static constexpr const char* CounterFileName = "billing_standin_counter.json";
    // While set, every write of the kept files fails as on a full disk (the files keep what they had).
    void set_DiskFullForTests(bool full) { diskFull_ = full; }

    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    const std::map<std::string, Product>& Catalogue() const { return catalogue_; }

private:
    void Deliver(Answer answer);
    // A bought answer with a fresh transaction id, signed (or tampered, when scripted).
    Answer Bought(const std::string& productId);
    // The store took the money: unconsumed until consumed, owned when not consumable.
    void Sold(const Answer& bought);
    // Writes the kept purchases; false (logged, the file as it was) when the disk refuses.
    bool Keep();
    bool WriteKept(const std::string& path, const std::string& text);
    void LoadKept();
    void Post(std::function<void()> action);
    const Product* Find(const std::string& productId) const;

    bool initialised_ = false;
    bool flagReadable_ = true;
    bool restoreSucceeds_ = true;
    bool tamperNextReceipt_ = false;
    bool keptLoaded_ = false;
    bool diskFull_ = false;
    std::function<bool()> processAlive_;
    std::vector<Answer> unconsumed_;
    // Bought non-consumables, replayed by restores until refunded.
    std::vector<Answer> ownedPurchases_;
    std::int64_t nextTransaction_ = 1;
    Outcome defaultOutcome_ = Outcome::Success;
    std::deque<Outcome> outcomes_;
    struct ScriptedFailure {
        PurchaseFailure reason;
        std::string transactionId;
    };
    std::deque<ScriptedFailure> failures_;
    std::deque<Answer> late_;
    std::string noAdsProductIds_;
    std::map<std::string, Product> catalogue_;
    std::vector<std::string> calls_;
    base::Event<int> initEvent_;
    base::Event<InitFailure> initFailedEvent_;
    base::Event<const Answer&> purchasedEvent_;
    base::Event<bool> restoredEvent_;
};

} // namespace sdk
