/*
 * Breaks one game transaction into separate item, real-money and currency events. MigrateEvent
 * builds a Transaction holding the shared parameters, the store-purchase flag and the id, then
 * takes the spent set and after it the received set through the same three passes. Items come
 * first, because they yield the product name the real-money pass depends on. The first item or
 * currency event to obtain a transaction id fixes it for those that follow.
 */
#include "platform/analytics/TransactionEventMigrator.h"

#include "platform/analytics/EventParamValue.h"
#include "runtime/base/Guid.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

using Level = studio::LogUtil::LogLevel;
constexpr const char* kLogKey = "TransactionEventMigrator->MigrateEvent";

// Takes a copy, so the caller's text keeps its case. The unsigned char parameter matters because
// std::tolower is undefined for negative values other than EOF, which a plain char can hold for
// bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

std::optional<std::string> TextParam(const EventMigrationUtil::Params& params, const char* key) {
    if (const std::string* text = EventParamValue::AsString(EventMigrationUtil::GetParam(params, key))) {
        return *text;
    }
    return std::nullopt;
}

std::any OptionalAny(const std::optional<std::string>& text) {
    return text ? std::any(*text) : std::any();
}

} // namespace

// Compares prefixes of the lowercased id, so "Main_2" and "MAIN" both give "Open Main Store". The
// default is kept for a missing or empty id; an id with an unknown prefix ends up at the last
// return instead.
std::string TransactionEventMigrator::GenerateReason(const std::optional<std::string>& shopId) {
    if (!shopId || shopId->empty()) {
        return REASON_DEFAULT;
    }
    const std::string id = Lower(*shopId);
    if (StartsWith(id, "none")) {
        return "None Store";
    }
    if (StartsWith(id, "main")) {
        return "Open Main Store";
    }
    if (StartsWith(id, "special") || StartsWith(id, "starter")) {
        return "Open Special Store";
    }
    if (StartsWith(id, "out of")) {
        return "No Enough Store";
    }
    return "Activity Store";
}

// The tests run from prefixes to fragments to whole words, and the first hit wins: "auto_button"
// gives "auto show", not "click button".
std::string TransactionEventMigrator::GenerateReasonExtra(const std::optional<std::string>& shopSource) {
    if (!shopSource || shopSource->empty()) {
        return REASON_EXTRA_DEFAULT;
    }
    const std::string source = Lower(*shopSource);
    if (StartsWith(source, "none")) {
        return "None";
    }
    if (StartsWith(source, "auto")) {
        return "auto show";
    }
    // Matches anywhere, so "toolbar" counts, and "bar_btn" is a bar click because this test comes
    // before the button one.
    if (Contains(source, "bar")) {
        return "click bar";
    }
    if (Contains(source, "button") || Contains(source, "btn")) {
        return "click button";
    }
    // This code and the three below must be the whole text once lowercased: "OOG" matches, while
    // "oog_popup" falls through to the default.
    if (source == "oog") {
        return "no enough gems";
    }
    if (source == "ooc") {
        return "no enough coins";
    }
    if (source == "ooe") {
        return "no enough energy";
    }
    if (source == "oom") {
        return "no enough materials";
    }
    return REASON_EXTRA_DEFAULT;
}

// Gathered once per game event and merged into each event made from it. GenerateReasonParams also
// reads the shop id and source back from this map, so without the shop step the reasons would lose
// their input.
TransactionEventMigrator::Params TransactionEventMigrator::MigrateCommonParams(const Params& parameters) {
    Params common;
    EventMigrationUtil::MigrateBaseParams(parameters, common);
    EventMigrationUtil::MigrateTimerParams(parameters, common);
    EventMigrationUtil::MigrateShopParams(parameters, common);
    EventMigrationUtil::MigrateButtonParams(parameters, common);
    return common;
}

void TransactionEventMigrator::MigrateEvent(const Params& parameters) {
    Transaction transaction;
    transaction.event = &parameters;
    transaction.common = MigrateCommonParams(parameters);
    transaction.storePurchase = IsStorePurchaseEvent(parameters);
    if (const auto spent = parameters.find("productsSpent"); spent != parameters.end()) {
        RecordProductTransactionEvent(transaction, spent->second, false);
    }
    if (const auto received = parameters.find("productsReceived"); received != parameters.end()) {
        RecordProductTransactionEvent(transaction, received->second, true);
    }
}

// Both texts must match exactly, case included. A missing one is an empty optional, which never
// equals a filled one, so the result is false.
bool TransactionEventMigrator::IsStorePurchaseEvent(const Params& parameters) {
    return TextParam(parameters, "transactionType") == std::optional<std::string>("PURCHASE") &&
           TextParam(parameters, "transactionName") == std::optional<std::string>("Store Purchase");
}

void TransactionEventMigrator::RecordProductTransactionEvent(Transaction& transaction,
                                                             const std::any& products, bool receiving) {
    const Params* set = EventParamValue::AsMap(products);
    if (!set || set->empty()) {
        return;
    }
    const std::string productName = RecordItemTransactionEvents(transaction, *set, receiving);
    RecordIAPTransactionEvents(transaction, *set, productName);
    RecordCurrencyTransactionEvents(transaction, *set, receiving);
}

// Returns pointers, not copies, so the product data must stay alive while a caller loops over
// them. A missing or empty list gives an empty vector and no warning, and an unusable entry is
// left out while the others are kept.
std::vector<const TransactionEventMigrator::Params*>
TransactionEventMigrator::ExtractProductChildParams(const Params& products, const char* listKey,
                                                    const char* childKey) {
    std::vector<const Params*> children;
    const EventParamValue::List* list =
        EventParamValue::AsList(EventMigrationUtil::GetParam(products, listKey));
    if (!list || list->empty()) {
        return children;
    }
    for (const std::any& entry : *list) {
        if (const Params* child = ExtractProductChildParams(entry, childKey)) {
            children.push_back(child);
        }
    }
    return children;
}

// Null covers three cases, each logged with a type name: the entry is not a map, it lacks
// childKey, or the child is not a map or is empty. A non-null result therefore has at least one
// parameter.
const TransactionEventMigrator::Params*
TransactionEventMigrator::ExtractProductChildParams(const std::any& entry, const char* childKey) {
    const Params* parent = EventParamValue::AsMap(entry);
    if (!parent) {
        EventMigrationUtil::Log(Level::Warning, kLogKey,
                                "can NOT parse child parent type: " + EventParamValue::TypeName(entry));
        return nullptr;
    }
    const auto it = parent->find(childKey);
    if (it == parent->end()) {
        EventMigrationUtil::Log(Level::Warning, kLogKey,
                                "no child in child obj type: " + EventParamValue::TypeName(entry) +
                                    " for key: " + childKey);
        return nullptr;
    }
    const Params* child = EventParamValue::AsMap(it->second);
    if (!child || child->empty()) {
        EventMigrationUtil::Log(Level::Warning, kLogKey,
                                "can NOT parse child obj type: " + EventParamValue::TypeName(it->second) +
                                    " for key: " + childKey);
        return nullptr;
    }
    return child;
}

// The direction alone sets the sign, whatever sign came in: 5 or -5 becomes 5 when receiving and
// -5 when spending.
std::any TransactionEventMigrator::AdjustValue(const std::any& value, bool receiving) {
    const std::optional<std::int64_t> amount = EventParamValue::ToInt64(value);
    if (!amount) {
        EventMigrationUtil::Log(Level::Warning, "TransactionEventMigrator->AdjustValue",
                                "can NOT adjust value type: " + EventParamValue::TypeName(value) +
                                    ", exception: not a whole number");
        return value;
    }
    const std::int64_t magnitude = *amount < 0 ? -*amount : *amount;
    return receiving ? magnitude : -magnitude;
}

void TransactionEventMigrator::MigrateItemParams(const Params& item, Params& to, bool receiving) {
    EventMigrationUtil::MigrateParam(item, to, DDNA_PARAM_KEY_ITEM_NAME, PARAM_KEY_ITEM_NAME);
    EventMigrationUtil::MigrateParam(
        item, to, DDNA_PARAM_KEY_ITEM_AMOUNT, PARAM_KEY_ITEM_DELTA, {},
        [receiving](const std::any& value) { return AdjustValue(value, receiving); });
    MigrateItemBalance(item, to);
}

// Each listed item has its balance under a key of its own, and all four are brought to
// item_balance: a "Water" item reads waterBalance. The name match is exact, and an item outside
// the table gets no balance.
void TransactionEventMigrator::MigrateItemBalance(const Params& item, Params& to) {
    static const std::map<std::string, const char*> kBalanceKeys{{"Corn", "cornBalance"},
                                                                 {"Iron Bar", "ironBarsBalance"},
                                                                 {"Snow Peas", "snowPeasBalance"},
                                                                 {"Water", "waterBalance"}};
    const std::optional<std::string> name = TextParam(item, DDNA_PARAM_KEY_ITEM_NAME);
    if (!name) {
        return;
    }
    if (const auto it = kBalanceKeys.find(*name); it != kBalanceKeys.end()) {
        EventMigrationUtil::MigrateParam(item, to, it->second, PARAM_KEY_ITEM_BALANCE);
    }
}

void TransactionEventMigrator::MigrateCurrencyParams(const Params& currency, Params& to, bool receiving) {
    EventMigrationUtil::MigrateParam(currency, to, DDNA_PARAM_KEY_VIRTUAL_CURRENCY_NAME,
                                     PARAM_KEY_CURRENCY_NAME);
    EventMigrationUtil::MigrateParam(
        currency, to, DDNA_PARAM_KEY_VIRTUAL_CURRENCY_AMOUNT, PARAM_KEY_SC_DELTA, {},
        [receiving](const std::any& value) { return AdjustValue(value, receiving); });
    MigrateCurrencyBalance(currency, to);
}

// Picks the source key by currency name and brings it to currency_balance: "Gem" reads
// hardCurrencyBalance. Each call also passes a function that reads the balance from
// EventMigrationUtil, so that lookup runs only if MigrateParam calls it. Other or missing names
// add no balance.
void TransactionEventMigrator::MigrateCurrencyBalance(const Params& currency, Params& to) {
    const std::optional<std::string> name = TextParam(currency, DDNA_PARAM_KEY_VIRTUAL_CURRENCY_NAME);
    if (name == std::optional<std::string>("Gem")) {
        EventMigrationUtil::MigrateParam(currency, to, "hardCurrencyBalance", PARAM_KEY_CURRENCY_BALANCE,
                                         [] { return std::any(EventMigrationUtil::HardCurrencyBalance()); });
    } else if (name == std::optional<std::string>("Coin")) {
        EventMigrationUtil::MigrateParam(currency, to, "softCurrencyBalance", PARAM_KEY_CURRENCY_BALANCE,
                                         [] { return std::any(EventMigrationUtil::SoftCurrencyBalance()); });
    } else if (name == std::optional<std::string>("Energy")) {
        EventMigrationUtil::MigrateParam(currency, to, "energyBalance", PARAM_KEY_CURRENCY_BALANCE,
                                         [] { return std::any(EventMigrationUtil::EnergyBalance()); });
    }
}

void TransactionEventMigrator::MigrateIAPParams(const std::string& productName, Params& to) {
    if (productName.empty()) {
        return;
    }
    EventMigrationUtil::Log(Level::Verbose, "TransactionEventMigrator->MigrateIAPParams",
                            "product name: " + productName);
    to[PARAM_KEY_PRODUCT_NAME] = productName;
}

// Sets the id once; later calls return at the top, which is how the events come to share it. A
// store purchase looks its id up by product name, and if none is found the id stays empty, so the
// next item or currency event tries again.
void TransactionEventMigrator::FillUpTransactionId(Transaction& transaction, const std::string& productName) {
    if (!transaction.transactionId.empty()) {
        return;
    }
    if (transaction.storePurchase) {
        transaction.transactionId = EventMigrationUtil::GetRealTransactionId(productName).value_or("");
    } else {
        transaction.transactionId = base::Guid::NewGuid().ToString();
    }
    EventMigrationUtil::Log(Level::Verbose, "TransactionEventMigrator->FillUpTransactionId",
                            "fill up transaction id: " + transaction.transactionId +
                                ", for store purchase: " + (transaction.storePurchase ? "True" : "False") +
                                ", product: " + productName);
}

// Reads the shop values from common, because this runs before common is merged into the event.
void TransactionEventMigrator::GenerateReasonParams(const Params& common, Params& to) {
    to[PARAM_KEY_REASON] = GenerateReason(TextParam(common, EventMigrationUtil::PARAM_KEY_SHOP_ID));
    to[PARAM_KEY_REASON_EXTRA] =
        GenerateReasonExtra(TextParam(common, EventMigrationUtil::PARAM_KEY_SHOP_SOURCE));
}

void TransactionEventMigrator::MigrateTransactionParams(const Transaction& transaction, Params& to) {
    to[PARAM_KEY_TRANSACTION_ID] = transaction.transactionId;
}

void TransactionEventMigrator::MigrateSourceParams(const Transaction& transaction, Params& to) {
    EventMigrationUtil::MigrateParam(*transaction.event, to, "buttonSource", PARAM_KEY_BUTTON_SOURCE);
    EventMigrationUtil::AddParam(to, PARAM_KEY_LOCATION_SOURCE,
                                 OptionalAny(EventMigrationUtil::LocationSource()), true);
}

std::string TransactionEventMigrator::RecordItemTransactionEvents(Transaction& transaction,
                                                                  const Params& products, bool receiving) {
    std::string productName;
    for (const Params* item :
         ExtractProductChildParams(products, DDNA_PARAM_KEY_ITEMS, DDNA_PARAM_KEY_ITEM)) {
        Params event;
        MigrateItemParams(*item, event, receiving);
        // Tested while the event holds only the item's own parameters; once common is merged in,
        // an empty item could no longer be told apart.
        if (event.empty()) {
            continue;
        }
        // The first non-empty name is kept: items "Corn" then "Water" return "Corn", and an
        // unnamed first item leaves the place to the next.
        if (productName.empty()) {
            if (const std::string* name =
                    EventParamValue::AsString(EventMigrationUtil::GetParam(event, PARAM_KEY_ITEM_NAME))) {
                productName = *name;
            }
        }
        // Has to follow the name search, since a store purchase looks up its id with that name,
        // and precede MigrateTransactionParams, which copies the id.
        FillUpTransactionId(transaction, productName);
        MigrateTransactionParams(transaction, event);
        GenerateReasonParams(transaction.common, event);
        MigrateSourceParams(transaction, event);
        EventMigrationUtil::MergeParams(transaction.common, event, false);
        RecordEventAndUserProperties(EVENT_NAME_ITEM_TRANSACTION, std::move(event));
    }
    return productName;
}

void TransactionEventMigrator::RecordIAPTransactionEvents(Transaction& transaction, const Params& products,
                                                          const std::string& productName) {
    const Params* real =
        EventParamValue::AsMap(EventMigrationUtil::GetParam(products, DDNA_PARAM_KEY_REAL_CURRENCY));
    if (!real || real->empty()) {
        return;
    }
    Params event;
    MigrateIAPParams(productName, event);
    // The product name is the only parameter that can be present yet, so a real payment without a
    // named item in the same set ends here.
    if (event.empty()) {
        return;
    }
    // No fill-up is needed first: a product name exists only if the item pass has already called
    // FillUpTransactionId for this Transaction.
    MigrateTransactionParams(transaction, event);
    MigrateSourceParams(transaction, event);
    EventMigrationUtil::MergeParams(transaction.common, event, false);
    RecordEventAndUserProperties(EVENT_NAME_IAP_TRANSACTION, std::move(event));
}

void TransactionEventMigrator::RecordCurrencyTransactionEvents(Transaction& transaction,
                                                               const Params& products, bool receiving) {
    for (const Params* currency : ExtractProductChildParams(products, DDNA_PARAM_KEY_VIRTUAL_CURRENCIES,
                                                            DDNA_PARAM_KEY_VIRTUAL_CURRENCY)) {
        Params event;
        MigrateCurrencyParams(*currency, event, receiving);
        if (event.empty()) {
            continue;
        }
        // Currencies have no product name to look up. The empty one matters only if no earlier
        // event has obtained an id.
        FillUpTransactionId(transaction, "");
        MigrateTransactionParams(transaction, event);
        GenerateReasonParams(transaction.common, event);
        EventMigrationUtil::MergeParams(transaction.common, event, false);
        RecordEventAndUserProperties(EVENT_NAME_CURRENCY_TRANSACTION, std::move(event));
    }
}

} // namespace platform
