#include "runtime/sdk/BillingSdk.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"

#include <nlohmann/json.hpp>

namespace sdk {

namespace {
constexpr int kBought = 0;
constexpr int kCancelled = 1;
constexpr int kFailed = 2;
// The agent's error codes for the two failing answers.
constexpr int kUserCancelled = 2;
constexpr int kStoreError = 1;
} // namespace

BillingSdk& BillingSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<BillingSdk>();
    }
    static BillingSdk fallback;
    return fallback;
}

void BillingSdk::Post(std::function<void()> action) {
    if (engine::Engine* e = engine::Engine::Current()) {
        e->MainThread()->Post(std::move(action)); // dropped once the engine shuts down
        return;
    }
    action();
}

void BillingSdk::Deliver(Answer answer) {
    Post([this, answer = std::move(answer)] { purchasedEvent_.Invoke(answer); });
}

const BillingSdk::Product* BillingSdk::Find(const std::string& productId) const {
    auto it = catalogue_.find(productId);
    return it == catalogue_.end() ? nullptr : &it->second;
}

void BillingSdk::PurchaseItem(const std::string& productId) {
    calls_.push_back("PurchaseItem(" + productId + ")");
    Outcome outcome = defaultOutcome_;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    Answer bought{productId, "GPA." + std::to_string(nextTransaction_++), kBought, 0};
    switch (outcome) {
    case Outcome::Success:
        Deliver(bought);
        break;
    case Outcome::Duplicate:
        Deliver(bought);
        Deliver(bought);
        break;
    case Outcome::Cancel:
        Deliver(Answer{"", "", kCancelled, kUserCancelled});
        break;
    case Outcome::Fail:
        Deliver(Answer{"", "", kFailed, kStoreError});
        break;
    case Outcome::Late:
        late_.push_back(bought);
        break;
    case Outcome::NoAnswer:
        break;
    }
}

bool BillingSdk::DeliverLate() {
    if (late_.empty()) {
        return false;
    }
    while (!late_.empty()) {
        Deliver(late_.front());
        late_.pop_front();
    }
    return true;
}

void BillingSdk::DeliverUnsolicited(const std::string& productId, const std::string& transactionId) {
    Deliver(Answer{productId, transactionId, kBought, 0});
}

void BillingSdk::RestorePurchases() {
    calls_.push_back("RestorePurchases");
    const bool succeeds = restoreSucceeds_;
    Post([this, succeeds] { restoredEvent_.Invoke(succeeds); });
}

bool BillingSdk::IsPurchased(const std::string& productId) {
    calls_.push_back("IsPurchased(" + productId + ")");
    const Product* p = Find(productId);
    return p != nullptr && p->owned;
}

bool BillingSdk::IsNoAdsItem(const std::string& productId) {
    calls_.push_back("IsNoAdsItem(" + productId + ")");
    if (productId.empty()) {
        return false;
    }
    std::size_t start = 0;
    while (start <= noAdsProductIds_.size()) {
        std::size_t end = noAdsProductIds_.find(';', start);
        if (end == std::string::npos) {
            end = noAdsProductIds_.size();
        }
        if (noAdsProductIds_.compare(start, end - start, productId) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool BillingSdk::IsConsumable(const std::string& productId) {
    calls_.push_back("IsConsumable(" + productId + ")");
    const Product* p = Find(productId);
    return p != nullptr && p->consumable;
}

std::string BillingSdk::GetLocalizedPriceString(const std::string& productId) {
    calls_.push_back("GetLocalizedPriceString(" + productId + ")");
    const Product* p = Find(productId);
    return p != nullptr ? p->price : std::string();
}

std::string BillingSdk::GetISOCurrencySymbol(const std::string& productId) {
    calls_.push_back("GetISOCurrencySymbol(" + productId + ")");
    const Product* p = Find(productId);
    return p != nullptr ? p->currency : std::string();
}

double BillingSdk::GetPriceInLocalCurrency(const std::string& productId) {
    calls_.push_back("GetPriceInLocalCurrency(" + productId + ")");
    const Product* p = Find(productId);
    return p != nullptr ? p->amount : 0.0;
}

void BillingSdk::ClearTransactions() {
    calls_.push_back("ClearTransactions");
}

void BillingSdk::Initialise(int error) {
    if (error == 0) {
        initialised_ = true;
    }
    initEvent_.Invoke(error);
}

bool BillingSdk::LoadCatalogue(const std::string& json) {
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array()) {
        engine::Debug::LogError("BillingSdk: the catalogue is not a JSON array of products");
        return false;
    }
    std::map<std::string, Product> loaded;
    for (const auto& entry : doc) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            engine::Debug::LogError("BillingSdk: a catalogue entry without a product id");
            return false;
        }
        Product p;
        p.id = entry["id"].get<std::string>();
        auto text = [&](const char* key) {
            auto it = entry.find(key);
            return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        auto flag = [&](const char* key, bool fallback) {
            auto it = entry.find(key);
            return it != entry.end() && it->is_boolean() ? it->get<bool>() : fallback;
        };
        p.price = text("price");
        p.currency = text("currency");
        if (auto it = entry.find("amount"); it != entry.end() && it->is_number()) {
            p.amount = it->get<double>();
        }
        p.consumable = flag("consumable", true);
        p.owned = flag("owned", false);
        loaded[p.id] = p;
    }
    catalogue_ = std::move(loaded);
    return true;
}

} // namespace sdk
