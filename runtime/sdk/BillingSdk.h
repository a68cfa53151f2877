#pragma once
// BillingSdk: the stand-in of the publisher SDK's in-app billing agent. There is no store here, so
// the catalogue comes from a JSON text and every purchase's outcome is scripted: bought, cancelled,
// failed, never answered, answered later on request, answered twice. Outcomes arrive as a native
// callback would, on the engine's main-thread queue (at the start of the next frame); without an
// engine they arrive at once. Every call the game makes is journalled in order. One instance per
// engine world; main thread only.
//
//     auto& billing = sdk::BillingSdk::Current();
//     billing.LoadCatalogue(R"([{"id":"coins_small","price":"$0.99","currency":"USD","amount":0.99}])");
//     billing.Initialise(0);                    // ready; raises the init event
//     billing.SetNextOutcome(sdk::BillingSdk::Outcome::Cancel);

#include "runtime/base/Event.h"

#include <deque>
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
    // Result codes as the agent reports them: 0 bought, 1 cancelled, 2 failed.
    struct Answer {
        std::string productId;
        std::string transactionId;
        int result = 0;
        int error = 0;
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
    base::Event<int>& InitEvent() { return initEvent_; }
    base::Event<const Answer&>& PurchasedEvent() { return purchasedEvent_; }
    base::Event<bool>& RestoredEvent() { return restoredEvent_; }

    // --- Script ---
    // Replaces the catalogue with a JSON array of products (id, price, currency, amount, consumable,
    // owned); false, with the catalogue unchanged, for a text that is not such an array.
    bool LoadCatalogue(const std::string& json);
    // Billing has started with the error code (0: ready, which sets the initialised flag).
    void Initialise(int error);
    // Reading the initialised flag fails (the game treats that as not initialised).
    void set_FlagReadable(bool readable) { flagReadable_ = readable; }
    bool FlagReadable() const { return flagReadable_; }
    // The configured no-ads product ids, joined by ";".
    void set_NoAdsProductIds(std::string ids) { noAdsProductIds_ = std::move(ids); }
    // The outcome of the next purchases, in order; the default outcome once they are used up.
    void SetNextOutcome(Outcome outcome) { outcomes_.push_back(outcome); }
    void set_DefaultOutcome(Outcome outcome) { defaultOutcome_ = outcome; }
    // Delivers the answers held by Late outcomes (as bought); false when none is held.
    bool DeliverLate();
    // A bought answer nobody asked for (the store reporting an earlier purchase on its own).
    void DeliverUnsolicited(const std::string& productId, const std::string& transactionId);
    // The outcome of the next restores (true: succeeded); true when not scripted.
    void set_RestoreSucceeds(bool succeeds) { restoreSucceeds_ = succeeds; }

    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    const std::map<std::string, Product>& Catalogue() const { return catalogue_; }

private:
    void Deliver(Answer answer);
    void Post(std::function<void()> action);
    const Product* Find(const std::string& productId) const;

    bool initialised_ = false;
    bool flagReadable_ = true;
    bool restoreSucceeds_ = true;
    int nextTransaction_ = 1;
    Outcome defaultOutcome_ = Outcome::Success;
    std::deque<Outcome> outcomes_;
    std::deque<Answer> late_;
    std::string noAdsProductIds_;
    std::map<std::string, Product> catalogue_;
    std::vector<std::string> calls_;
    base::Event<int> initEvent_;
    base::Event<const Answer&> purchasedEvent_;
    base::Event<bool> restoredEvent_;
};

} // namespace sdk
