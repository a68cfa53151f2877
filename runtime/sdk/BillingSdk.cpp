/*
 * Plays the part of a store's billing agent inside the process: a purchase takes a scripted
 * outcome, is numbered and signed, and its answer is raised as an event, through the main thread's
 * queue when an engine runs. Purchases sit in lists for unconsumed, late and owned items, which
 * are saved together as one JSON document so that they survive a restart. The next transaction
 * number is also saved in a file of its own. Current() loads the saved state on first use with an
 * engine, and Initialise() hands unconsumed purchases in again.
 */
#include "runtime/sdk/BillingSdk.h"

#include "runtime/base/DateTime.h"
#include "runtime/base/SplitList.h"
#include "runtime/base/WallClock.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/io/File.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

namespace sdk {

namespace {
// These go in an answer's result field, while the codes below go in its error field. The numbers
// overlap: 2 is kFailed as a result but kUserCancelled as an error.
constexpr int kBought = 0;
constexpr int kCancelled = 1;
constexpr int kFailed = 2;
// The agent's error codes for the two failing answers.
constexpr int kUserCancelled = 2;
constexpr int kStoreError = 1;
constexpr int kItemUnavailable = 3;
// The signing key when the setting is not given (the stand-in is no secret-keeping store).
constexpr const char* kDefaultReceiptKey = "hf-billing-standin-receipts";

// The environment is read on each call, so a changed key applies from the next receipt on. A
// variable that is set but empty counts as not given.
std::string ReceiptKey() {
    const char* key = std::getenv(BillingSdk::ReceiptKeySetting);
    return key != nullptr && *key != '\0' ? std::string(key) : std::string(kDefaultReceiptKey);
}

// An empty result means there is nowhere to save, either because no engine runs or because it has
// no data folder. Callers then skip the file and work in memory.
std::string PersistentFile(const char* name) {
    if (engine::Engine::Current() == nullptr) {
        return {};
    }
    const std::string& folder = engine::Application::persistentDataPath();
    if (folder.empty()) {
        return {};
    }
    return (std::filesystem::path(folder) / name).string();
}

std::string KeptPath() {
    return PersistentFile(BillingSdk::KeptFileName);
}

std::string CounterPath() {
    return PersistentFile(BillingSdk::CounterFileName);
}

// The counter's value in a kept document; 0 when it holds none.
std::int64_t KeptCounter(const nlohmann::json& doc) {
    auto it = doc.find("next");
    if (it == doc.end() || !it->is_number_integer()) {
        return 0;
    }
    // An unsigned number above the int64 maximum would turn negative when converted, so
    // 9223372036854775808 counts as 0, the same as no counter. The clamp below does the same for a
    // stored -5.
    const std::int64_t next =
        it->is_number_unsigned() && it->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()
            ? 0
            : it->get<std::int64_t>();
    return std::max<std::int64_t>(next, 0);
}

std::optional<nlohmann::json> ReadKeptDocument(const std::string& path) {
    const auto text = engine::File::ReadAllText(path);
    if (!text) {
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object,
    // so broken text and JSON of another type both end as nullopt.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        return std::nullopt;
    }
    return doc;
}

nlohmann::json ToJson(const BillingSdk::Answer& a) {
    return {{"productId", a.productId}, {"transactionId", a.transactionId}, {"receipt", a.receipt}};
}

// Both ids are required, while a missing receipt becomes an empty string. The result and error are
// not stored, since only successful purchases are ever kept. On false the answer is left
// untouched.
bool FromJson(const nlohmann::json& j, BillingSdk::Answer& a) {
    if (!j.is_object() || !j.contains("productId") || !j["productId"].is_string() ||
        !j.contains("transactionId") || !j["transactionId"].is_string()) {
        return false;
    }
    a.productId = j["productId"].get<std::string>();
    a.transactionId = j["transactionId"].get<std::string>();
    a.receipt = j.contains("receipt") && j["receipt"].is_string() ? j["receipt"].get<std::string>() : "";
    a.result = kBought;
    a.error = 0;
    return true;
}
} // namespace

// The receipt is an HMAC-SHA256 in lower-case hex, 64 characters for 32 bytes. The newline keeps
// the two ids apart: without it, "ab" with "c" would sign the same data as "a" with "bc".
std::string BillingSdk::ReceiptFor(const std::string& productId, const std::string& transactionId) {
    const std::string key = ReceiptKey();
    const std::string data = productId + "\n" + transactionId;
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac, &length);
    static const char* hex = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first, so 0xA7 becomes "a7".
        text.push_back(hex[mac[i] >> 4]);
        text.push_back(hex[mac[i] & 0x0f]);
    }
    return text;
}

// Uses the same test as ReceiptKey(), so it is true exactly when receipts are signed with the
// environment's key and not the default.
bool BillingSdk::ReceiptKeyConfigured() {
    const char* key = std::getenv(ReceiptKeySetting);
    return key != nullptr && *key != '\0';
}

BillingSdk& BillingSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        BillingSdk& agent = e->Service<BillingSdk>();
        if (!agent.keptLoaded_) {
            // Set before loading, so a call to Current() made during the load gets this agent back
            // instead of loading a second time.
            agent.keptLoaded_ = true;
            agent.LoadKept();
        }
        return agent;
    }
    // While no engine runs, the whole process shares this one agent. Its purchases stay in memory,
    // because there is no path to save them to.
    static BillingSdk fallback;
    return fallback;
}

// Entries are appended to the lists, so a caller that loads again must clear them first, as
// SimulateRestart() does.
void BillingSdk::LoadKept() {
    const std::string path = KeptPath();
    if (path.empty()) {
        return;
    }
    // Tells a lost count from a first run. When neither file exists this stays false and numbering
    // begins at the member's initial value.
    bool counterExpected = false;
    std::int64_t counter = 0;
    if (std::filesystem::exists(path)) {
        counterExpected = true;
        const auto doc = ReadKeptDocument(path);
        if (!doc) {
            engine::Debug::LogError("BillingSdk: " + path +
                                    " is not a JSON object; starting without kept purchases");
        } else {
            auto list = [&](const char* key, auto&& add) {
                auto it = doc->find(key);
                if (it == doc->end() || !it->is_array()) {
                    return;
                }
                for (const auto& entry : *it) {
                    Answer a;
                    if (FromJson(entry, a)) {
                        add(std::move(a));
                    } else {
                        engine::Debug::LogError(std::string("BillingSdk: skipping a broken kept entry of ") +
                                                key);
                    }
                }
            };
            list("unconsumed", [&](Answer a) { unconsumed_.push_back(std::move(a)); });
            list("late", [&](Answer a) { late_.push_back(std::move(a)); });
            list("owned", [&](Answer a) { ownedPurchases_.push_back(std::move(a)); });
            counter = KeptCounter(*doc);
        }
    }
    // The counter is kept apart as well, so losing the purchases' file does not number
    // transactions from the start again.
    const std::string counterPath = CounterPath();
    if (std::filesystem::exists(counterPath)) {
        counterExpected = true;
        const auto doc = ReadKeptDocument(counterPath);
        counter = std::max(counter, doc ? KeptCounter(*doc) : 0);
    }
    // The larger of the two stored counts wins, and it can raise the number in memory but never
    // lower it, so a reload cannot hand out an id twice.
    if (counter > 0) {
        nextTransaction_ = std::max(nextTransaction_, counter);
    } else if (counterExpected) {
        // Transactions were numbered here before and the count is lost: numbers from the clock
        // (a thousand a second since 1970) stay above every number handed out earlier.
        const std::int64_t seconds =
            (base::WallClock::UtcNowTicks() - base::DateTime::UnixEpochTicks) / 10'000'000;
        // Ticks are 100 nanoseconds, hence the division by ten million. At 1,700,000,000 seconds
        // after the epoch, numbering goes on from 1700000000001.
        nextTransaction_ = std::max<std::int64_t>(nextTransaction_, seconds * 1000 + 1);
        engine::Debug::LogError(
            fmt::format("BillingSdk: the transaction counter is lost; numbering from {}", nextTransaction_));
    }
}

// A failure is logged and returned, but the lists in memory are not rolled back, so the next
// Keep() that succeeds writes the missed changes too.
bool BillingSdk::WriteKept(const std::string& path, const std::string& text) {
    if (!engine::File::WriteAtomically(path, text, diskFull_)) {
        engine::Debug::LogError("BillingSdk: cannot write " + path + "; it keeps what it had");
        return false;
    }
    return true;
}

// Writes the complete state each time, so it must run after the lists have changed. Having no path
// counts as success, since there is nothing to save.
bool BillingSdk::Keep() {
    const std::string path = KeptPath();
    if (path.empty()) {
        return true;
    }
    nlohmann::json doc = {{"unconsumed", nlohmann::json::array()},
                          {"late", nlohmann::json::array()},
                          {"owned", nlohmann::json::array()},
                          {"next", nextTransaction_}};
    for (const auto& a : unconsumed_) {
        doc["unconsumed"].push_back(ToJson(a));
    }
    for (const auto& a : late_) {
        doc["late"].push_back(ToJson(a));
    }
    for (const auto& a : ownedPurchases_) {
        doc["owned"].push_back(ToJson(a));
    }
    return WriteKept(path, doc.dump());
}

// Creates the answer but puts it in no list; the caller passes it to Sold() or parks it in late_.
// With the counter at 7, the id is GPA.7 and 8 is what gets stored.
BillingSdk::Answer BillingSdk::Bought(const std::string& productId) {
    Answer bought{productId, "GPA." + std::to_string(nextTransaction_++), kBought, 0, ""};
    // The advanced counter is written before the answer leaves this method, so stopping right
    // afterwards skips a number instead of reusing it.
    if (const std::string counter = CounterPath(); !counter.empty()) {
        WriteKept(counter, nlohmann::json{{"next", nextTransaction_}}.dump());
    }
    bought.receipt = ReceiptFor(bought.productId, bought.transactionId);
    // The flag works for one receipt only. Changing the first hex digit, "3f" to "0f" or "0f" to
    // "1f", guarantees a mismatch while the length and alphabet stay valid.
    if (std::exchange(tamperNextReceipt_, false)) {
        bought.receipt[0] = bought.receipt[0] == '0' ? '1' : '0';
    }
    return bought;
}

// With an engine the action runs later from the main thread's queue. Without one it runs at once,
// so listeners are called before the caller's method returns.
void BillingSdk::Post(std::function<void()> action) {
    if (engine::Engine* e = engine::Engine::Current()) {
        e->MainThread()->Post(std::move(action)); // dropped once the engine shuts down
        return;
    }
    action();
}

void BillingSdk::Deliver(Answer answer) {
    // The answer is moved into the closure because the action may run after the caller's own copy
    // is gone.
    Post([this, answer = std::move(answer)] { purchasedEvent_.Invoke(answer); });
}

// Returns null for an unlisted product. The pointer leads into the catalogue and must not be held
// across LoadCatalogue(), which replaces all entries.
const BillingSdk::Product* BillingSdk::Find(const std::string& productId) const {
    auto it = catalogue_.find(productId);
    return it == catalogue_.end() ? nullptr : &it->second;
}

// The order of checks decides what a call uses up. The scripted outcome is taken first, even if
// the product turns out to be unlisted or a scripted failure then overrides it. An unlisted
// product returns before the failure queue is touched, so that failure waits for the next
// purchase. With one Success and one failure queued, a single purchase of a listed product
// consumes both and fails.
void BillingSdk::PurchaseItem(const std::string& productId) {
    calls_.push_back("PurchaseItem(" + productId + ")");
    Outcome outcome = defaultOutcome_;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    // A loaded catalogue that does not list the product: the store cannot sell it.
    if (!catalogue_.empty() && Find(productId) == nullptr && outcome != Outcome::NoAnswer) {
        Deliver(Answer{productId, "", kFailed, kItemUnavailable, ""});
        return;
    }
    if (!failures_.empty()) {
        ScriptedFailure failure = std::move(failures_.front());
        failures_.pop_front();
        Answer failed{productId, failure.transactionId, kFailed, kStoreError, ""};
        // The precise reason travels in the failure field, while error holds the general store
        // code. A user's cancellation also changes the result to kCancelled.
        failed.failure = static_cast<int>(failure.reason);
        if (failure.reason == PurchaseFailure::UserCancelled) {
            failed.result = kCancelled;
        }
        Deliver(failed);
        return;
    }
    switch (outcome) {
    case Outcome::Success: {
        Answer bought = Bought(productId);
        // Recorded before delivery, because a listener may call ConsumePurchase() from within the
        // event and must find the purchase in unconsumed_.
        Sold(bought);
        Deliver(bought);
        break;
    }
    // One purchase with one number is kept once and announced twice. If the listener consumes it
    // on the first event, consuming it again on the second returns false.
    case Outcome::Duplicate: {
        Answer bought = Bought(productId);
        Sold(bought);
        Deliver(bought);
        Deliver(bought);
        break;
    }
    case Outcome::Cancel:
        // Cancelled and failed outcomes carry no product id, so a listener has to know by itself
        // which purchase was pending.
        Deliver(Answer{"", "", kCancelled, kUserCancelled, ""});
        break;
    case Outcome::Fail:
        Deliver(Answer{"", "", kFailed, kStoreError, ""});
        break;
    case Outcome::Late:
        // The purchase already has its number and receipt, but it is neither unconsumed nor owned
        // until DeliverLate() moves it on. Saving it here lets it survive a restart.
        late_.push_back(Bought(productId));
        Keep();
        break;
    case Outcome::NoAnswer:
        break;
    }
}

// A non-consumable enters two lists: unconsumed_ until it is acknowledged through
// ConsumePurchase(), and ownedPurchases_ until it is refunded. A product missing from the
// catalogue is treated like a consumable.
void BillingSdk::Sold(const Answer& bought) {
    unconsumed_.push_back(bought);
    const Product* p = Find(bought.productId);
    if (p != nullptr && !p->consumable) {
        catalogue_[bought.productId].owned = true;
        ownedPurchases_.push_back(bought);
    }
    Keep();
}

bool BillingSdk::DeliverLate() {
    if (late_.empty()) {
        return false;
    }
    while (!late_.empty()) {
        Answer bought = late_.front();
        // Removed from late_ before Sold() saves, so the file never shows the purchase in both
        // lists. The answer is copied first because popping destroys the element.
        late_.pop_front();
        Sold(bought);
        Deliver(bought);
    }
    Keep();
    return true;
}

// The receipt is valid for the given ids, but the purchase enters no list, so it is not saved,
// replayed or made consumable by this call.
void BillingSdk::DeliverUnsolicited(const std::string& productId, const std::string& transactionId) {
    Deliver(Answer{productId, transactionId, kBought, 0, ReceiptFor(productId, transactionId)});
}

// Drops the scripts, the call log and the ready state. With a save path the lists come back from
// disk, so changes that could not be written are lost; without one they stay in memory. The
// catalogue, its owned flags and the default outcome are kept.
void BillingSdk::SimulateRestart() {
    initialised_ = false;
    outcomes_.clear();
    failures_.clear();
    calls_.clear();
    tamperNextReceipt_ = false;
    if (!KeptPath().empty()) {
        unconsumed_.clear();
        late_.clear();
        ownedPurchases_.clear();
        LoadKept();
    }
}

bool BillingSdk::ConsumePurchase(const std::string& productId, const std::string& transactionId) {
    // The hook is optional. When it reports a dead process, the call has no effect and does not
    // even reach the call log.
    if (processAlive_ && !processAlive_()) {
        return false;
    }
    calls_.push_back("ConsumePurchase(" + productId + ")");
    auto it = std::find_if(unconsumed_.begin(), unconsumed_.end(), [&](const Answer& a) {
        return a.productId == productId && a.transactionId == transactionId;
    });
    if (it == unconsumed_.end()) {
        return false;
    }
    // Only the pending entry goes; a non-consumable stays in ownedPurchases_ and still counts as
    // purchased.
    unconsumed_.erase(it);
    Keep();
    return true;
}

// Ownership may rest on the catalogue flag alone, as when a product is loaded as already owned, so
// both sources are checked. A consumable held only in unconsumed_ is not owned and gives false.
bool BillingSdk::Refund(const std::string& productId) {
    auto it = std::find_if(ownedPurchases_.begin(), ownedPurchases_.end(),
                           [&](const Answer& a) { return a.productId == productId; });
    auto product = catalogue_.find(productId);
    const bool owned = it != ownedPurchases_.end() || (product != catalogue_.end() && product->second.owned);
    if (!owned) {
        return false;
    }
    ownedPurchases_.erase(std::remove_if(ownedPurchases_.begin(), ownedPurchases_.end(),
                                         [&](const Answer& a) { return a.productId == productId; }),
                          ownedPurchases_.end());
    // Pending entries go too, otherwise a restore or the next Initialise() would hand the refunded
    // product in again.
    unconsumed_.erase(std::remove_if(unconsumed_.begin(), unconsumed_.end(),
                                     [&](const Answer& a) { return a.productId == productId; }),
                      unconsumed_.end());
    if (product != catalogue_.end()) {
        product->second.owned = false;
    }
    Keep();
    return true;
}

void BillingSdk::RestorePurchases() {
    calls_.push_back("RestorePurchases");
    // Read once, so changing the setting before the queued event runs does not alter this
    // restore's answer.
    const bool succeeds = restoreSucceeds_;
    if (succeeds) {
        // A restore reports what the store holds: every purchase not consumed yet, and the owned
        // non-consumables (each once).
        std::vector<Answer> replay = unconsumed_;
        for (const auto& owned : ownedPurchases_) {
            // Matching is by transaction, not product. With GPA.1 unconsumed and GPA.1 and GPA.2
            // owned, two answers are sent, not three.
            const bool listed = std::any_of(replay.begin(), replay.end(), [&](const Answer& a) {
                return a.transactionId == owned.transactionId;
            });
            if (!listed) {
                replay.push_back(owned);
            }
        }
        for (auto& answer : replay) {
            Deliver(std::move(answer));
        }
    }
    // Posted after the answers, so listeners hear of the restored purchases before the completion
    // event. A failed restore raises this event alone.
    Post([this, succeeds] { restoredEvent_.Invoke(succeeds); });
}

bool BillingSdk::IsPurchased(const std::string& productId) {
    calls_.push_back("IsPurchased(" + productId + ")");
    const Product* p = Find(productId);
    // The list is needed beside the flag: saved purchases can be loaded before any catalogue, and
    // a new catalogue sets the flags from its own text.
    return (p != nullptr && p->owned) ||
           std::any_of(ownedPurchases_.begin(), ownedPurchases_.end(),
                       [&](const Answer& a) { return a.productId == productId; });
}

bool BillingSdk::IsNoAdsItem(const std::string& productId) {
    calls_.push_back("IsNoAdsItem(" + productId + ")");
    return base::ListHolds(noAdsProductIds_, productId);
}

// An unknown product is reported as not consumable, although a listed one without the field
// defaults to consumable.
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
    // Only the call is recorded; pending, late and owned purchases stay as they are.
    calls_.push_back("ClearTransactions");
}

void BillingSdk::FailInitialise(InitFailure reason) {
    initialised_ = false;
    // Raised directly instead of through Post(), so listeners have run by the time this returns.
    initFailedEvent_.Invoke(reason);
}

void BillingSdk::FailNextPurchase(PurchaseFailure reason, std::string transactionId) {
    // Failures queue up, and PurchaseItem() takes one for each purchase that gets as far as
    // checking for them.
    failures_.push_back({reason, std::move(transactionId)});
}

// The ready state is set before the event, so a listener already sees it. The event runs directly
// and ahead of the purchases handed in again. A nonzero error is passed on without changing the
// state.
void BillingSdk::Initialise(int error) {
    if (error == 0) {
        initialised_ = true;
    }
    initEvent_.Invoke(error);
    if (error == 0) {
        // As a store's queue of unfinished purchases does: everything bought and not consumed (a
        // grant that could not be recorded) is handed in again once billing is ready.
        for (const Answer& held : unconsumed_) {
            Deliver(held);
        }
    }
}

// Entries are collected in a separate map and swapped in at the end, so one bad entry rejects the
// whole text and leaves the old catalogue in place. An empty array is accepted, and PurchaseItem()
// then sells any product id.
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
        // A field of the wrong type counts as missing, so a price given as the number 5 becomes an
        // empty string.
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
        // A repeated id overwrites the earlier entry, so the last one in the array wins.
        loaded[p.id] = p;
    }
    catalogue_ = std::move(loaded);
    return true;
}

} // namespace sdk
