#pragma once
// TransactionEventMigrator: "transaction" (products spent and received) to one "item_transaction"
// per item, one "iap_transaction" for a real-money payment that bought named items, and one
// "currency_transaction" per currency, all sharing one transaction id: the store's own for a store
// purchase (see IAPPurchaseResponseMigrator), a new GUID otherwise. Deltas are signed: negative
// for what was spent. Owned by the before-geo preprocessor.

#include "platform/EventMigrationUtil.h"
#include "platform/analytics/EventPropertiesRecorder.h"
#include "platform/analytics/IDDNAToFirebaseEventMigrator.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class TransactionEventMigrator : public EventPropertiesRecorder, public IDDNAToFirebaseEventMigrator {
public:
    using Params = EventMigrationUtil::Params;

    static constexpr const char* EVENT_NAME_ITEM_TRANSACTION = "item_transaction";
    static constexpr const char* EVENT_NAME_IAP_TRANSACTION = "iap_transaction";
    static constexpr const char* EVENT_NAME_CURRENCY_TRANSACTION = "currency_transaction";
    static constexpr const char* PARAM_KEY_TRANSACTION_ID = "transaction_id";
    static constexpr const char* PARAM_KEY_BUTTON_SOURCE = "button_source";
    static constexpr const char* PARAM_KEY_LOCATION_SOURCE = "location_source";
    static constexpr const char* PARAM_KEY_REASON = "reason";
    static constexpr const char* PARAM_KEY_REASON_EXTRA = "reason_extra";
    static constexpr const char* REASON_DEFAULT = "NA";
    static constexpr const char* REASON_EXTRA_DEFAULT = "NA";
    static constexpr const char* PARAM_KEY_ITEM_NAME = "item_name";
    static constexpr const char* PARAM_KEY_ITEM_DELTA = "itemDelta";
    static constexpr const char* PARAM_KEY_ITEM_BALANCE = "item_balance";
    static constexpr const char* PARAM_KEY_CURRENCY_NAME = "currency_name";
    static constexpr const char* PARAM_KEY_SC_DELTA = "sc_delta";
    static constexpr const char* PARAM_KEY_CURRENCY_BALANCE = "currency_balance";
    static constexpr const char* PARAM_KEY_PRODUCT_NAME = "product_name";
    static constexpr const char* DDNA_PARAM_KEY_ITEMS = "items";
    static constexpr const char* DDNA_PARAM_KEY_ITEM = "item";
    static constexpr const char* DDNA_PARAM_KEY_ITEM_NAME = "itemName";
    static constexpr const char* DDNA_PARAM_KEY_ITEM_AMOUNT = "itemAmount";
    static constexpr const char* DDNA_PARAM_KEY_VIRTUAL_CURRENCIES = "virtualCurrencies";
    static constexpr const char* DDNA_PARAM_KEY_VIRTUAL_CURRENCY = "virtualCurrency";
    static constexpr const char* DDNA_PARAM_KEY_VIRTUAL_CURRENCY_NAME = "virtualCurrencyName";
    static constexpr const char* DDNA_PARAM_KEY_VIRTUAL_CURRENCY_AMOUNT = "virtualCurrencyAmount";
    static constexpr const char* DDNA_PARAM_KEY_REAL_CURRENCY = "realCurrency";

    std::string TargetEventName() const override { return "transaction"; }
    void MigrateEvent(const Params& parameters) override;

    // "NA", "None Store", "Open Main Store", "Open Special Store", "No Enough Store" or
    // "Activity Store" from the shop id.
    static std::string GenerateReason(const std::optional<std::string>& shopId);
    // "NA", "None", "auto show", "click bar", "click button" or "no enough ..." from the source.
    static std::string GenerateReasonExtra(const std::optional<std::string>& shopSource);

private:
    // What one game event shares across the events made from it.
    struct Transaction {
        const Params* event = nullptr;
        Params common;
        std::string transactionId;
        bool storePurchase = false;
    };

    static Params MigrateCommonParams(const Params& parameters);
    void RecordProductTransactionEvent(Transaction& transaction, const std::any& products, bool receiving);
    static bool IsStorePurchaseEvent(const Params& parameters);
    // The product name of the first named item, or "".
    std::string RecordItemTransactionEvents(Transaction& transaction, const Params& products, bool receiving);
    void RecordIAPTransactionEvents(Transaction& transaction, const Params& products,
                                    const std::string& productName);
    void RecordCurrencyTransactionEvents(Transaction& transaction, const Params& products, bool receiving);
    static void MigrateTransactionParams(const Transaction& transaction, Params& to);
    static void MigrateSourceParams(const Transaction& transaction, Params& to);
    static void FillUpTransactionId(Transaction& transaction, const std::string& productName);
    static void GenerateReasonParams(const Params& common, Params& to);
    // The child maps of the list under listKey whose entries hold childKey.
    static std::vector<const Params*> ExtractProductChildParams(const Params& products, const char* listKey,
                                                                const char* childKey);
    static const Params* ExtractProductChildParams(const std::any& entry, const char* childKey);
    static void MigrateItemParams(const Params& item, Params& to, bool receiving);
    static void MigrateItemBalance(const Params& item, Params& to);
    static void MigrateCurrencyParams(const Params& currency, Params& to, bool receiving);
    static void MigrateCurrencyBalance(const Params& currency, Params& to);
    static void MigrateIAPParams(const std::string& productName, Params& to);
    // The amount as a signed whole number; the value unchanged when it does not convert.
    static std::any AdjustValue(const std::any& value, bool receiving);
};

} // namespace platform
