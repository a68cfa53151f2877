/*
 * Reads the product and transaction ids from a purchase response and hands the pair to
 * EventMigrationUtil, without recording an event.
 */
#include "platform/analytics/IAPPurchaseResponseMigrator.h"

#include "platform/EventMigrationUtil.h"
#include "platform/analytics/EventParamValue.h"

namespace platform {

void IAPPurchaseResponseMigrator::MigrateEvent(const std::map<std::string, std::any>& parameters) {
    const auto text = [&](const char* key) {
        const std::string* value = EventParamValue::AsString(EventMigrationUtil::GetParam(parameters, key));
        // A missing id, or one not held as std::string, becomes "", and the pair is still logged
        // and handed on.
        return value ? *value : std::string();
    };
    const std::string product = text("purchaseProductID");
    const std::string transaction = text("purchaseTransactionID");
    EventMigrationUtil::Log(studio::LogUtil::LogLevel::Info, "IAPPurchaseResponseMigrator->MigrateEvent",
                            "record: production id: " + product + ", transaction id: " + transaction);
    EventMigrationUtil::AddRealTransactionRecord(product, transaction);
}

} // namespace platform
